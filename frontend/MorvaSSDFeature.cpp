#include "frontend/MorvaSSDFeature.h"

#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/cli/cliframework/NotImplementedErrorResult.h"

namespace pal {
namespace morvassd {

MorvaSSDFeature::MorvaSSDFeature() : name("MorvaSSD")
{
    cli::framework::FunctionTrace trace(__FILE__, "MorvaSSDFeature", __LINE__);
}

MorvaSSDFeature::~MorvaSSDFeature() {}

cli::framework::ResultBase* MorvaSSDFeature::run(const int& commandSpecId,
                                                 const cli::framework::ParsedCommand&)
{
    cli::framework::FunctionTrace trace(__FILE__, "run", __LINE__);
    switch (commandSpecId) {
    default:
        return new cli::framework::NotImplementedErrorResult(commandSpecId, name);
    }
}

void MorvaSSDFeature::getPaths(std::vector<cli::framework::CommandSpec>&)
{
    cli::framework::FunctionTrace trace(__FILE__, "getPaths", __LINE__);
}

} // namespace morvassd
} // namespace pal
