#pragma once

#include <vector>

#include "zol/interfaces/cli/cliframework/CommandSpec.h"
#include "zol/interfaces/cli/cliframework/ParsedCommand.h"
#include "zol/interfaces/cli/cliframework/ResultBase.h"

namespace cli {
namespace framework {

// The interface of every feature: it publishes its commands (`getPaths`), runs the one
// the framework matched (`run`), and shares the common option checks (`validate`) that
// no feature replaces. The framework owns registered features and deletes them through
// the virtual destructor. Results returned by `run` and `validate` belong to the caller.
class FeatureBase {
public:
    FeatureBase();
    virtual ~FeatureBase();

    // Runs the command with the given id; may return null (nothing is printed then).
    virtual ResultBase* run(const int& commandSpecId, const ParsedCommand& parsedCommand) = 0;

    // Null when the options may run together; otherwise a syntax error for the first
    // rule broken.
    virtual ResultBase* validate(const ParsedCommand& parsedCommand);

    // Appends the feature's command specifications; keeps no state between calls.
    virtual void getPaths(std::vector<CommandSpec>& commands) = 0;
};

} // namespace framework
} // namespace cli
