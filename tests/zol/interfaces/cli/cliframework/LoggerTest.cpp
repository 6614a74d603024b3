/*
 * Checks how buffered text, traces and direct messages reach a channel through the logger's level
 * filter. Tests on the fixture write to the global logger and read the result back from a string
 * stream. A message is written as its level, a colon and its text, provided the level is not above
 * the maximum.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/cli/cliframework/Logger.h"

using namespace cli::framework;

namespace {

// Attaches a stream channel to the global logger for one test and restores it after.
class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedLevel = logger.messageLevel;
        savedMax = logger.getMaxLevel();
        logger.messageLevel = 2;
        logger.setChannel(&channel);
    }
    void TearDown() override
    {
        // Detach first: the channel is a fixture member and is destroyed soon after this, while
        // the logger lives on.
        logger.setChannel(nullptr);
        logger.messageLevel = savedLevel;
        logger.setMaxLevel(savedMax);
        logger.buffer.str("");
    }

    std::ostringstream out;
    // Declared after out, since it is constructed from it.
    StreamChannel channel{out};
    int32_t savedLevel = 0;
    int32_t savedMax = 0;
};

} // namespace

TEST(LoggerNoChannel, FlushEmptiesTheBufferAndWritesNothing)
{
    Logger local;
    local.buffer << "Found verb: show" << std::endl;
    local.flush();
    EXPECT_EQ("", local.buffer.str());
    local.flush();
    EXPECT_EQ("", local.buffer.str());
    EXPECT_EQ(nullptr, logger.getChannel());
}

TEST_F(LoggerTest, FlushedLinePassesTracesAreDroppedAtDefaultLevels)
{
    logger.buffer << "Found verb: show" << std::endl;
    logger.flush();
    {
        // The inner scope ends the trace's life, so its exit message has been offered to the
        // logger before the check.
        FunctionTrace trace(__FILE__, "asStr", __LINE__);
    }
    EXPECT_EQ("2: Found verb: show\n\n", out.str());
    EXPECT_EQ("", logger.buffer.str());
}

TEST_F(LoggerTest, TraceAtLevelThreeShowsNoFileOrLine)
{
    logger.setMaxLevel(3);
    {
        FunctionTrace trace("some/file.cpp", "asStr", 42);
    }
    EXPECT_EQ("3: Entering asStr\n3: Exiting asStr\n", out.str());
}

TEST_F(LoggerTest, LevelBoundary)
{
    logger.setMaxLevel(1);
    logger.log(1, "equal");
    logger.log(2, "above");
    logger.log(-5, "negative");
    EXPECT_EQ("1: equal\n-5: negative\n", out.str());
}

TEST(LogMessage, Defaults)
{
    LogMessage m;
    EXPECT_EQ(3, m.getLevel());
    EXPECT_EQ("", m.getMessage());
    EXPECT_EQ(0, m.getLine());
    LogMessage n(1, "x");
    EXPECT_EQ("", n.getFile());
}
