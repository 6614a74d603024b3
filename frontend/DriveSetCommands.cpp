// The set commands and the CRC reset: one drive setting per command.

#include "frontend/MorvaSSDFeature.h"

namespace pal {
namespace morvassd {

// Not built yet: the command is answered as not implemented.
cli::framework::ResultBase* MorvaSSDFeature::setProperty(zol::core::Property, const std::string&,
                                                         const cli::framework::ParsedCommand&)
{
    return notImplemented();
}

} // namespace morvassd
} // namespace pal
