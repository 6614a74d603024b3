#pragma once

#include <cstdio>
#include <string>

namespace pal {

// Writes a result's rendering and one line break to `out` and flushes it. When that fails
// (a full disk, a closed descriptor), says so on `err`, naming the program, and answers an
// exit status that tells the failure: `status` when it already does, 1 otherwise. A write
// that succeeds answers `status` unchanged. `main` passes standard output and error.
int printResult(std::FILE* out, std::FILE* err, const std::string& programName, const std::string& text,
                int status);

} // namespace pal
