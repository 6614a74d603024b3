#pragma once

#include <string>
#include <vector>

#include "zol/interfaces/cli/cliframework/FeatureBase.h"
#include "zol/interfaces/cli/cliframework/ObjectListResult.h"

namespace cli {
namespace version {

// The tool's fixed identity, shown by the version command.
extern const std::string TOOL_NAME;
extern const std::string TOOL_VERSION;
extern const std::string TOOL_DESCRIPTION;

// The version feature: publishes the "version" command and answers it with the tool's
// name, version and description and, on request, its licence text. It needs neither the
// feature library nor a drive. Owned by the framework once registered; every result it
// returns is new and belongs to the caller.
class VersionFeature : public cli::framework::FeatureBase {
public:
    VersionFeature();
    ~VersionFeature() override;

    cli::framework::ResultBase* run(const int& commandSpecId,
                                    const cli::framework::ParsedCommand& parsedCommand) override;
    void getPaths(std::vector<cli::framework::CommandSpec>& commands) override;

    // One property list under "Version Information": Name, Version and Description, with
    // License after them for "-all", or License alone for "-display license".
    cli::framework::ObjectListResult* showVersion(const cli::framework::ParsedCommand& parsedCommand);

    const std::string& getName() const { return name; }

private:
    std::string name;
};

} // namespace version
} // namespace cli
