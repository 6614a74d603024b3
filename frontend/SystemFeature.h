#pragma once

#include <string>
#include <vector>

#include "zol/interfaces/cli/cliframework/FeatureBase.h"

namespace pal {
namespace system {

// The system feature: shows and changes the tool's own configuration file. Owned by the framework once
// registered. It publishes no command yet and answers every id as not implemented.
class SystemFeature : public cli::framework::FeatureBase {
public:
    SystemFeature();
    ~SystemFeature() override;

    cli::framework::ResultBase* run(const int& commandSpecId,
                                    const cli::framework::ParsedCommand& parsedCommand) override;
    void getPaths(std::vector<cli::framework::CommandSpec>& commands) override;

    const std::string& getName() const { return name; }

private:
    std::string name;
};

} // namespace system
} // namespace pal
