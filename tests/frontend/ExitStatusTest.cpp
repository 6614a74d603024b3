/*
 * Checks that exit codes from 0 to 255 pass through unchanged and that others become 255, so 256,
 * whose low byte is 0, cannot look like success.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "frontend/ExitStatus.h"

TEST(ExitStatus, CodesOutsideAByteNeverReadAsSuccess)
{
    const std::pair<int32_t, int> cases[] = {
        {0, 0},
        {1, 1},
        {3, 3},
        {201, 201},
        {255, 255},
        {256, 255},
        {512, 255},
        {-1, 255},
        {-256, 255},
        {std::numeric_limits<int32_t>::max(), 255},
        {std::numeric_limits<int32_t>::min(), 255},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.second, pal::exitStatusFor(c.first)) << c.first;
    }
}
