/*
 * Copies, wipes and empties memory for the rest of the toolkit. Failures of a copy come back as a
 * number, never as an exception, so a caller that ignores the result simply finds the destination
 * unchanged.
 */
#include "zol/core/Memory.h"

#include <cstring>

#include "zol/core/GlobalLogging.h"
#include "zol/core/Strings.h"

namespace zol {
namespace core {

namespace {
const int32_t resultSuccess = 0;
const int32_t resultInvalidArgument = 22; // EINVAL
const int32_t resultOutOfRange = 34;      // ERANGE
} // namespace

int32_t memCopy(void* destination, uint32_t destinationSize, const void* source, uint32_t sourceSize)
{
    if (sourceSize > destinationSize) {
        // Logged before the pointer test, so a null pointer with an oversize source shows too.
        ZOL_LOG_FATAL("Invalid call to memCopy: source size ("
                      << strings::uint32ToString(sourceSize) << ") is greater than destination size ("
                      << strings::uint32ToString(destinationSize) << ")");
        return (destination == nullptr || source == nullptr) ? resultInvalidArgument : resultOutOfRange;
    }
    // Null is refused even for zero bytes; callers copying from an empty buffer get 22 and lose
    // nothing.
    if (destination == nullptr || source == nullptr) {
        return resultInvalidArgument;
    }
    if (sourceSize > 0) {
        std::memmove(destination, source, sourceSize);
    }
    return resultSuccess;
}

void memZero(void* destination, uint32_t size)
{
    if (destination == nullptr || size == 0) {
        return;
    }
    // A plain memset just before a free could be optimised away; this call is not.
    explicit_bzero(destination, size);
}

void clearString(std::string& text)
{
    text.clear();
}

} // namespace core
} // namespace zol
