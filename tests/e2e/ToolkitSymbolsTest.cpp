#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <vector>

#include "tests/support/Process.h"

namespace {

// The defined dynamic symbols of the shipped binary, demangled, one "<address> <kind> <name>"
// line each.
std::vector<std::string> dynamicSymbolLines()
{
    const auto nm = vexra::test::runProcess("/usr/bin/nm", {"-DC", "--defined-only", VEXRA_BINARY});
    EXPECT_EQ(0, nm.exitCode) << nm.err;
    std::vector<std::string> lines;
    std::istringstream listing(nm.out);
    for (std::string line; std::getline(listing, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

// Users of the toolkit reach the log's switches through the program's dynamic symbol table.
TEST(ToolkitSymbols, LogSwitchesAreExported)
{
    const char* const names[] = {
        "zol::core::global_logging::fileEnabled",    "zol::core::global_logging::stringEnabled",
        "zol::core::global_logging::consoleEnabled", "zol::core::global_logging::fileLog",
        "zol::core::global_logging::fileLogName",    "zol::core::global_logging::stringLog",
        "zol::core::global_logging::consoleLog",     "zol::core::global_logging::backend",
        "zol::core::global_logging::severityLevel",  "zol::core::global_logging::fileLogAppend",
    };
    const std::vector<std::string> lines = dynamicSymbolLines();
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

// The asynchronous engine's thread bodies stand in the table although nothing on a command
// line's road calls them.
TEST(ToolkitSymbols, EngineThreadBodiesAreExported)
{
    const char* const names[] = {
        "zol::core::AsyncEngine::ioSender(int)",
        "zol::core::AsyncEngine::ioCallback(int)",
    };
    const std::vector<std::string> lines = dynamicSymbolLines();
    for (const char* name : names) {
        // A function: "<address> T <name>", the name ending the line.
        const std::string entry = std::string(" T ") + name;
        bool found = false;
        for (const std::string& line : lines) {
            found = found || (line.size() > entry.size() &&
                              line.compare(line.size() - entry.size(), entry.size(), entry) == 0);
        }
        EXPECT_TRUE(found) << name << " is not an exported function";
    }
}
