/*
 * Pins down what memCopy, memZero and clearString do to memory, which result codes memCopy returns
 * and what an oversized copy logs. A table covers sizes and null pointers, and overlapping copies
 * are compared with results worked out by hand. The exact log text comes from a forked child, so
 * the log set-up made there does not reach the other tests.
 */
#include <gtest/gtest.h>

#include <regex>

#include "tests/zol/core/OutputCapture.h"
#include "zol/core/GlobalLogging.h"
#include "zol/core/Memory.h"

using zol::core::memCopy;

namespace {

// Turns "Memory.cpp(57)" into "Memory.cpp(N)", so that moving code in the source does not break
// the expected text.
std::string withoutLineNumbers(const std::string& text)
{
    return std::regex_replace(text, std::regex("\\.cpp\\(\\d+\\)"), ".cpp(N)");
}

} // namespace

TEST(Memory, CopyResults)
{
    struct Case {
        const char* name;
        bool destinationValid;
        uint32_t destinationSize;
        bool sourceValid;
        uint32_t sourceSize;
        int32_t result;
        bool logged;
    };
    // A null pointer gives 22 even when the sizes are wrong too, yet the oversize record is still
    // written: 8 bytes into 4 with a null destination is both 22 and logged. Null pointers alone
    // are not logged.
    const Case cases[] = {
        {"oversize", true, 4, true, 8, 34, true},
        {"oversize with null destination", false, 4, true, 8, 22, true},
        {"oversize with null source", true, 4, false, 8, 22, true},
        {"both null, zero sizes", false, 0, false, 0, 22, false},
        {"null source", true, 8, false, 4, 22, false},
        {"zero bytes", true, 8, true, 0, 0, false},
        {"equal sizes", true, 8, true, 8, 0, false},
        {"smaller source", true, 8, true, 3, 0, false},
    };
    for (const Case& c : cases) {
        // 0xEE does not occur in the source, so an untouched byte is recognisable. The array has
        // eight bytes even where the stated size is 4, which makes a write past that size visible.
        uint8_t destination[8] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
        const uint8_t source[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        vexra::test::CerrCapture capture;
        const int32_t result = memCopy(c.destinationValid ? destination : nullptr, c.destinationSize,
                                       c.sourceValid ? source : nullptr, c.sourceSize);
        EXPECT_EQ(c.result, result) << c.name;
        // A refused copy must leave the eight bytes as they were; with result 0 and 3 source
        // bytes, only bytes 0 to 2 change.
        const uint32_t copied = result == 0 ? c.sourceSize : 0;
        for (uint32_t i = 0; i < 8; ++i) {
            EXPECT_EQ(i < copied ? source[i] : 0xEE, destination[i]) << c.name << " byte " << i;
        }
        const std::string text = capture.text();
        EXPECT_EQ(c.logged, text.find("[fatal] ") != std::string::npos) << c.name << ": " << text;
    }
}

TEST(Memory, OverlappingAreasCopyLikeATemporary)
{
    uint8_t forward[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // A plain loop from the front would read bytes it had just overwritten and give 1 2 1 2 1 2 1
    // 2.
    EXPECT_EQ(0, memCopy(forward + 2, 6, forward, 6));
    const uint8_t forwardExpected[8] = {1, 2, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(0, std::memcmp(forwardExpected, forward, 8));

    uint8_t backward[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // The opposite overlap, where a loop from the back would go wrong. The last three bytes lie
    // outside the target and stay 6 7 8.
    EXPECT_EQ(0, memCopy(backward, 8, backward + 3, 5));
    const uint8_t backwardExpected[8] = {4, 5, 6, 7, 8, 6, 7, 8};
    EXPECT_EQ(0, std::memcmp(backwardExpected, backward, 8));
}

// The text reaches standard error exactly, with no line end, also while the log is off.
TEST(Memory, OversizeFatalRecordOnStandardError)
{
    const auto child = vexra::test::runInChild([] {
        zol::core::global_logging::initialize();
        uint8_t destination[4] = {};
        const uint8_t source[8] = {};
        memCopy(destination, 4, source, 8);
        memCopy(nullptr, 0, nullptr, 4294967295u);
        return 0;
    });
    EXPECT_EQ(0, child.exitCode);
    EXPECT_EQ("", child.out);
    EXPECT_EQ("[fatal] Memory.cpp(N) memCopy: Invalid call to memCopy: source size (8) is greater than "
              "destination size (4)"
              "[fatal] Memory.cpp(N) memCopy: Invalid call to memCopy: source size (4294967295) is greater "
              "than destination size (0)",
              withoutLineNumbers(child.err));
}

TEST(Memory, ZeroAndClear)
{
    uint8_t area[6] = {1, 2, 3, 4, 5, 6};
    zol::core::memZero(area, 0);
    EXPECT_EQ(1, area[0]);
    // The 1 and the 6 at the borders show a write outside the four bytes.
    zol::core::memZero(area + 1, 4);
    const uint8_t expected[6] = {1, 0, 0, 0, 0, 6};
    EXPECT_EQ(0, std::memcmp(expected, area, 6));
    zol::core::memZero(nullptr, 4);

    std::string text = "secret";
    const std::string copy = text;
    zol::core::clearString(text);
    EXPECT_EQ("", text);
    EXPECT_EQ("secret", copy);
}
