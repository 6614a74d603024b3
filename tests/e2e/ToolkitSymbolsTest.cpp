#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <vector>

#include "tests/support/Process.h"

// Users of the toolkit reach the log's switches through the program's dynamic symbol table.
TEST(ToolkitSymbols, LogSwitchesAreExported)
{
    const auto nm = vexra::test::runProcess("/usr/bin/nm", {"-DC", "--defined-only", VEXRA_BINARY});
    ASSERT_EQ(0, nm.exitCode) << nm.err;
    const char* const names[] = {
        "zol::core::global_logging::fileEnabled",    "zol::core::global_logging::stringEnabled",
        "zol::core::global_logging::consoleEnabled", "zol::core::global_logging::fileLog",
        "zol::core::global_logging::fileLogName",    "zol::core::global_logging::stringLog",
        "zol::core::global_logging::consoleLog",     "zol::core::global_logging::backend",
        "zol::core::global_logging::severityLevel",  "zol::core::global_logging::fileLogAppend",
    };
    std::vector<std::string> lines;
    std::istringstream listing(nm.out);
    for (std::string line; std::getline(listing, line);) {
        lines.push_back(line);
    }
    for (const char* name : names) {
        // A data symbol: "<address> B|D <name>", the name perhaps followed by an ABI tag.
        bool found = false;
        for (const std::string& line : lines) {
            const auto at = line.find(std::string(" ") + name);
            if (at == std::string::npos || at < 2) {
                continue;
            }
            const std::string rest = line.substr(at + 1 + std::strlen(name));
            const char kind = line[at - 1];
            if ((rest.empty() || rest[0] == '[') && (kind == 'B' || kind == 'D')) {
                found = true;
            }
        }
        EXPECT_TRUE(found) << name << " is not an exported variable";
    }
}
