#pragma once

#include <cstdint>
#include <string>

namespace zol {
namespace core {

// Raw memory routines; every toolkit byte copy goes through memCopy. They keep no state and
// touch only the memory they are given, so any thread may call them.

// Copies sourceSize bytes to the start of destination; overlapping areas are copied as if
// through a temporary. Returns 0, 22 (EINVAL) for a null pointer, or 34 (ERANGE) when the
// source is larger than the destination. An oversize request is logged as fatal, which
// always reaches standard error, and copies nothing.
int32_t memCopy(void* destination, uint32_t destinationSize, const void* source, uint32_t sourceSize);

// Sets size bytes to 0 with stores the compiler may not drop, so released buffers hold no
// stale data. A null destination writes nothing.
void memZero(void* destination, uint32_t size);

// Empties the text; other copies keep theirs.
void clearString(std::string& text);

} // namespace core
} // namespace zol
