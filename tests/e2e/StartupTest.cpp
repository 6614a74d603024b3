#include <gtest/gtest.h>

#include "tests/support/Process.h"

using vexra::test::runVexra;

TEST(Startup, BinaryRunsAndExits)
{
    const auto r = runVexra({"version"});
    EXPECT_NE(r.exitCode, 127) << "the vexra binary could not be started";
    EXPECT_LT(r.exitCode, 128) << "vexra ended on a signal";
}
