#pragma once

#include <string>
#include <vector>

#include "zol/interfaces/cli/cliframework/CommandSpec.h"
#include "zol/interfaces/cli/cliframework/FeatureBase.h"

namespace cli {
namespace framework {

// The built-in help: publishes the "help" command (optional properties Name and verb)
// and answers it with the matching commands of every registered feature, in the
// framework's sort order. Built from commands it is the temporary help of a command line
// given with "-help" and describes just those, each in full. Results belong to the caller.
class HelpFeature : public FeatureBase {
public:
    HelpFeature();
    explicit HelpFeature(const CommandSpec& spec);
    explicit HelpFeature(const std::vector<CommandSpec>& specs);
    ~HelpFeature() override;

    // Never null and never an error: a new HelpResult.
    ResultBase* run(const int& commandSpecId, const ParsedCommand& parsedCommand) override;
    void getPaths(std::vector<CommandSpec>& commands) override;

    // True when the filter occurs in the command name, both lower-cased; an empty filter
    // matches every name.
    bool matchCommandName(const std::string& filter, const std::string& commandName);

private:
    std::string name;
    std::vector<CommandSpec> specs;
};

} // namespace framework
} // namespace cli
