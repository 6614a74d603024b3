#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/Process.h"

namespace vexra::test {

// Runs `program` with standard input, output and error all on one pseudo-terminal of the
// given size, for checks that depend on the terminal (word wrap to its width). Output
// post-processing is switched off on the terminal, so `out` holds the bytes the program
// wrote (both streams, interleaved as written) with no line feed turned into CR LF; `err`
// stays empty. `input` is typed on the terminal without echo.
ProcessResult runOnPty(const std::string& program, const std::vector<std::string>& args, uint16_t columns,
                       uint16_t rows = 24, const std::string& input = "", const std::string* argv0 = nullptr);

// Runs the built vexra binary on a pseudo-terminal of `columns` columns.
ProcessResult runVexraOnPty(const std::vector<std::string>& args, uint16_t columns, const std::string& input = "");

}  // namespace vexra::test
