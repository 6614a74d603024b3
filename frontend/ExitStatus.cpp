/*
 * Folds every error code into one byte: 256 and -1 both give 255, while 8 stays 8.
 */
#include "frontend/ExitStatus.h"

namespace pal {

int exitStatusFor(int32_t errorCode)
{
    if (errorCode < 0 || errorCode > 255) {
        return 255;
    }
    return static_cast<int>(errorCode);
}

} // namespace pal
