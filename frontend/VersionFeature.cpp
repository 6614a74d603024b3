#include "frontend/VersionFeature.h"

#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/cli/cliframework/NotImplementedErrorResult.h"

namespace cli {
namespace version {

VersionFeature::VersionFeature() : name("Version")
{
    cli::framework::FunctionTrace trace(__FILE__, "VersionFeature", __LINE__);
}

VersionFeature::~VersionFeature() {}

cli::framework::ResultBase* VersionFeature::run(const int& commandSpecId,
                                                const cli::framework::ParsedCommand&)
{
    cli::framework::FunctionTrace trace(__FILE__, "run", __LINE__);
    switch (commandSpecId) {
    default:
        return new cli::framework::NotImplementedErrorResult(commandSpecId, name);
    }
}

void VersionFeature::getPaths(std::vector<cli::framework::CommandSpec>&)
{
    cli::framework::FunctionTrace trace(__FILE__, "getPaths", __LINE__);
}

} // namespace version
} // namespace cli
