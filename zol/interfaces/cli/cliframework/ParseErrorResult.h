#pragma once

#include "zol/interfaces/cli/cliframework/SyntaxErrorResult.h"
#include "zol/interfaces/cli/cliframework/Token.h"

namespace cli {
namespace framework {

// A command line that matches no published command: "Invalid command." or, built from
// the token where the parse failed, "Invalid command. Error at or around '<text>'.".
class ParseErrorResult : public SyntaxErrorResult {
public:
    ParseErrorResult();
    explicit ParseErrorResult(const Token& token);
    ~ParseErrorResult() override;
};

} // namespace framework
} // namespace cli
