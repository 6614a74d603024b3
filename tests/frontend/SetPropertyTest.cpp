// The set handler against the fake library, for what the command line cannot reach: checks
// the engine already makes, "-force", and a reply that carries no status.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/frontend/support/DriveFeatureHarness.h"

using vexra::test::DriveFeatureHarness;
using vexra::test::parsedCommand;
using vexra::test::render;

namespace {

class SetPropertyRefusals : public ::testing::TestWithParam<vexra::test::RefusalCase> {};

// No note comes before a refusal of the target or of the property.
TEST_P(SetPropertyRefusals, SayNothingAndSendNothing)
{
    vexra::test::expectRefusal(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SetPropertyRefusals,
    ::testing::Values(
        vexra::test::RefusalCase{
            "NoDriveTarget", 11, {}, "-morvassd target not found.", {{"TempThreshold", "50"}}},
        vexra::test::RefusalCase{"NoDriveValue",
                                 11,
                                 {{"-morvassd", ""}},
                                 "Must specify an morva ssd index.",
                                 {{"TempThreshold", "50"}}},
        // The key is named, not the command: ReadErrorRecoveryTime sets ReadErrorRecoveryTimer.
        vexra::test::RefusalCase{"ValueEmpty",
                                 7,
                                 {{"-morvassd", "1"}},
                                 "Must specify a value for the given property: ReadErrorRecoveryTimer",
                                 {{"ReadErrorRecoveryTimer", ""}}}),
    [](const ::testing::TestParamInfo<vexra::test::RefusalCase>& info) {
        return std::string(info.param.name);
    });

TEST(SetProperty, MissingPropertyIsError7)
{
    DriveFeatureHarness drive;
    const auto shown = render(drive.run(11, parsedCommand("set", {{"-morvassd", "0"}})));
    EXPECT_EQ(7, shown.code);
    EXPECT_EQ("Error: Property not found: TempThreshold", shown.text);
    EXPECT_EQ("", drive.consoleText());
    EXPECT_TRUE(drive.library.requests.empty());
}

TEST(SetProperty, ForceSkipsTheNote)
{
    DriveFeatureHarness drive;
    drive.run(11, parsedCommand("set", {{"-morvassd", "0"}}, {{"-force", ""}}, {{"TempThreshold", "50"}}));
    EXPECT_EQ("", drive.consoleText());
    EXPECT_EQ(1u, drive.library.requests.size());
}

TEST(SetProperty, ReplyWithoutStatusKeepsTheDefaultMessage)
{
    DriveFeatureHarness drive;
    drive.library.reply = "<Object/>";
    const auto shown = render(
        drive.run(26, parsedCommand("set", {{"-morvassd", "0"}}, {}, {{"LatencyTrackingEnabled", "1"}})));
    EXPECT_EQ(0, shown.code);
    EXPECT_EQ("Set LatencyTrackingEnabled successful. Completed successfully.", shown.text);
}

} // namespace
