#pragma once

#include <string>
#include <vector>

#include "zol/interfaces/cli/cliframework/FeatureBase.h"

namespace cli {
namespace version {

// The version feature: shows the tool's version and licence text. Owned by the framework once registered.
// It publishes no command yet and answers every id as not implemented.
class VersionFeature : public cli::framework::FeatureBase {
public:
    VersionFeature();
    ~VersionFeature() override;

    cli::framework::ResultBase* run(const int& commandSpecId,
                                    const cli::framework::ParsedCommand& parsedCommand) override;
    void getPaths(std::vector<cli::framework::CommandSpec>& commands) override;

    const std::string& getName() const { return name; }

private:
    std::string name;
};

} // namespace version
} // namespace cli
