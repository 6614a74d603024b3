#pragma once

#include <string>
#include <vector>

#include "zol/interfaces/cli/cliframework/FeatureBase.h"

namespace pal {
namespace morvassd {

// The drive feature: publishes the drive commands and carries them out through the maker's feature library,
// which it loads per command and unloads when it is destroyed. Owned by the framework once registered. It
// publishes no command yet and answers every id as not implemented.
class MorvaSSDFeature : public cli::framework::FeatureBase {
public:
    MorvaSSDFeature();
    ~MorvaSSDFeature() override;

    cli::framework::ResultBase* run(const int& commandSpecId,
                                    const cli::framework::ParsedCommand& parsedCommand) override;
    void getPaths(std::vector<cli::framework::CommandSpec>& commands) override;

    const std::string& getName() const { return name; }

private:
    std::string name;
};

} // namespace morvassd
} // namespace pal
