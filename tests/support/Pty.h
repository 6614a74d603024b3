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
ProcessResult runVexraOnPty(const std::vector<std::string>& args, uint16_t columns,
                            const std::string& input = "");

// Puts this process's standard input on a fresh pseudo-terminal of `columns` columns for
// the life of the object (columns 0: on /dev/null, so no terminal at all), and restores the
// former standard input afterwards. For in-process checks of terminal-width handling.
class ScopedStdinTerminal {
public:
    explicit ScopedStdinTerminal(uint16_t columns);
    ~ScopedStdinTerminal();
    ScopedStdinTerminal(const ScopedStdinTerminal&) = delete;
    ScopedStdinTerminal& operator=(const ScopedStdinTerminal&) = delete;

private:
    int savedStdin = -1;
    int master = -1;
};

} // namespace vexra::test
