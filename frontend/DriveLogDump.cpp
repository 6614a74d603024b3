// The binary log dumps, saved to files.

#include "frontend/MorvaSSDFeature.h"

namespace pal {
namespace morvassd {

// Not built yet: the command is answered as not implemented.
cli::framework::ResultBase* MorvaSSDFeature::dumpBinaryLog(const std::string&,
                                                           const cli::framework::ParsedCommand&)
{
    return notImplemented();
}

} // namespace morvassd
} // namespace pal
