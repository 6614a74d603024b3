/*
 * Checks that the built binary starts and ends without a signal, and that the JSON and XML
 * validators used by other suites reject broken input and accept good input.
 */
#include <gtest/gtest.h>

#include "tests/support/Process.h"
#include "tests/support/Validate.h"

using namespace vexra::test;

TEST(Startup, BinaryRunsAndExits)
{
    const auto r = runVexra({"version"});
    EXPECT_NE(r.exitCode, 127) << "the vexra binary could not be started";
    EXPECT_EQ(r.signal, 0) << "vexra ended on a signal";
}

TEST(Startup, ValidatorsTellGoodFromBad)
{
    EXPECT_TRUE(isValidJson("{\"a\":[1,\"x\"]}"));
    EXPECT_FALSE(isValidJson("{\"a\":}"));
    EXPECT_TRUE(isWellFormedXml("<?xml version=\"1.0\"?><a b=\"1\">x</a>"));
    EXPECT_FALSE(isWellFormedXml("<a><b></a>"));
}
