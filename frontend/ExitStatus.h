#pragma once

#include <cstdint>

namespace pal {

// The process exit status for a result's error code. Codes 0 to 255 pass as they are;
// any other code (negative, or a large one carried over from a feature-library reply)
// becomes 255, because the shell keeps only the low byte and a failure must never read
// as success. The rendered code itself is left alone.
int exitStatusFor(int32_t errorCode);

} // namespace pal
