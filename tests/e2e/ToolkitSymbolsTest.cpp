#include <gtest/gtest.h>

#include "tests/support/Symbols.h"

// Users of the toolkit reach the log's switches through the program's dynamic symbol table.
TEST(ToolkitSymbols, LogSwitchesAreExported)
{
    const auto symbols = vexra::test::dynamicSymbols(VEXRA_BINARY);
    const char* const names[] = {
        "zol::core::global_logging::fileEnabled",    "zol::core::global_logging::stringEnabled",
        "zol::core::global_logging::consoleEnabled", "zol::core::global_logging::fileLog",
        "zol::core::global_logging::fileLogName",    "zol::core::global_logging::stringLog",
        "zol::core::global_logging::consoleLog",     "zol::core::global_logging::backend",
        "zol::core::global_logging::severityLevel",  "zol::core::global_logging::fileLogAppend",
    };
    for (const char* name : names) {
        // A writable data symbol, initialised or not.
        const auto it = symbols.find(name);
        ASSERT_NE(it, symbols.end()) << name << " is not exported";
        EXPECT_TRUE(it->second.type == 'B' || it->second.type == 'D')
            << name << " is not an exported variable";
    }
}

// The asynchronous engine's thread bodies stand in the table although nothing on a command
// line's road calls them.
TEST(ToolkitSymbols, EngineThreadBodiesAreExported)
{
    const auto symbols = vexra::test::dynamicSymbols(VEXRA_BINARY);
    for (const char* name :
         {"zol::core::AsyncEngine::ioSender(int)", "zol::core::AsyncEngine::ioCallback(int)"}) {
        const auto it = symbols.find(name);
        ASSERT_NE(it, symbols.end()) << name << " is not exported";
        EXPECT_EQ(it->second.type, 'T') << name << " is not an exported function";
    }
}
