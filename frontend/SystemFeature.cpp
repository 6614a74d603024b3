#include "frontend/SystemFeature.h"

#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/cli/cliframework/NotImplementedErrorResult.h"

namespace pal {
namespace system {

SystemFeature::SystemFeature() : name("System")
{
    cli::framework::FunctionTrace trace(__FILE__, "SystemFeature", __LINE__);
}

SystemFeature::~SystemFeature() {}

cli::framework::ResultBase* SystemFeature::run(const int& commandSpecId, const cli::framework::ParsedCommand&)
{
    cli::framework::FunctionTrace trace(__FILE__, "run", __LINE__);
    switch (commandSpecId) {
    default:
        return new cli::framework::NotImplementedErrorResult(commandSpecId, name);
    }
}

void SystemFeature::getPaths(std::vector<cli::framework::CommandSpec>&)
{
    cli::framework::FunctionTrace trace(__FILE__, "getPaths", __LINE__);
}

} // namespace system
} // namespace pal
