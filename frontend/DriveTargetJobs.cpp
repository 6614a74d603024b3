// The drive jobs whose input is the value of the command's own target, and the read scan.

#include "frontend/MorvaSSDFeature.h"

namespace pal {
namespace morvassd {

// Not built yet: the command is answered as not implemented.
cli::framework::ResultBase* MorvaSSDFeature::runTargetJob(const std::string&,
                                                          const cli::framework::ParsedCommand&)
{
    return notImplemented();
}

// Not built yet: the command is answered as not implemented.
cli::framework::ResultBase* MorvaSSDFeature::startReadScan(const std::string&,
                                                           const cli::framework::ParsedCommand&)
{
    return notImplemented();
}

} // namespace morvassd
} // namespace pal
