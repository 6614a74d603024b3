#pragma once

#include "zol/interfaces/cli/cliframework/SyntaxErrorResult.h"

namespace cli {
namespace framework {

// A command line that leaves nothing to parse: "No Input.".
class NoInputErrorResult : public SyntaxErrorResult {
public:
    NoInputErrorResult();
    ~NoInputErrorResult() override;
};

} // namespace framework
} // namespace cli
