// The firmware update.

#include "frontend/MorvaSSDFeature.h"

namespace pal {
namespace morvassd {

// Not built yet: the command is answered as not implemented.
cli::framework::ResultBase* MorvaSSDFeature::updateFirmware(const cli::framework::ParsedCommand&)
{
    return notImplemented();
}

} // namespace morvassd
} // namespace pal
