#pragma once

#include "zol/interfaces/cli/cliframework/SyntaxErrorResult.h"
#include "zol/interfaces/cli/cliframework/Token.h"

namespace cli {
namespace framework {

// An option, target or property given twice:
// "Duplicate token found. The <Kind> '<text>' was found more than once.".
class DuplicateTokenErrorResult : public SyntaxErrorResult {
public:
    explicit DuplicateTokenErrorResult(const Token& token);
    ~DuplicateTokenErrorResult() override;
};

} // namespace framework
} // namespace cli
