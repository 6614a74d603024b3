// The five show commands through run against the fake library: the request each sends (as a
// golden file), the value checks made before sending, and what comes back.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/frontend/support/DriveFeatureHarness.h"
#include "tests/support/Golden.h"
#include "tests/support/Process.h"
#include "tests/support/RequestProperties.h"

using vexra::test::DriveFeatureHarness;
using vexra::test::parsedCommand;
using vexra::test::render;

namespace {

struct ShowCase {
    // Serves twice: as the file name under requests/ and as the test's name. It must therefore be
    // unique in the table and hold only letters, digits and underscores, as GoogleTest requires.
    const char* golden;
    int32_t id;
    // Keys keep their leading dash. An empty value stands for a target typed without one, which
    // differs from leaving the key out.
    std::map<std::string, std::string> targets;
    std::map<std::string, std::string> options;
    std::map<std::string, std::string> properties;
};

class DriveShowRequests : public ::testing::TestWithParam<ShowCase> {};

TEST_P(DriveShowRequests, SendTheExpectedRequest)
{
    DriveFeatureHarness drive;
    const auto result = drive.run(
        GetParam().id, parsedCommand("show", GetParam().targets, GetParam().options, GetParam().properties));
    // No reply is set on the fake library, so the command ends with the text for a reply without
    // output. This also shows that the command ran through to the conversion.
    EXPECT_EQ("\nNo results\n", render(result).text);
    // Fatal, because lastRequest() has nothing meaningful to compare if no request went out. The
    // exact count also catches a command that sends twice.
    ASSERT_EQ(1u, drive.library.requests.size());
    vexra::test::expectGolden(std::string("requests/") + GetParam().golden + ".xml", drive.lastRequest());
}

// The display list in the serial case is deliberately untidy, with an empty entry and a name
// containing a space. Its golden file fixes what such a list turns into in the request.
INSTANTIATE_TEST_SUITE_P(
    Table, DriveShowRequests,
    ::testing::Values(
        ShowCase{"show_drives_default", 0, {{"-morvassd", ""}}, {}, {}},
        ShowCase{"show_drives_all_index", 0, {{"-morvassd", "1"}}, {{"-all", ""}}, {}},
        ShowCase{"show_drives_display_serial",
                 0,
                 {{"-morvassd", "phlj7001"}},
                 {{"-display", "ModelNumber,Firmware,,Model Number"}},
                 {}},
        ShowCase{"show_smart_id_path", 18, {{"-smart", "5"}, {"-morvassd", "physicaldrive1"}}, {}, {}},
        ShowCase{"show_sensors_display", 19, {{"-sensor", ""}}, {{"-display", "Temperature"}}, {}},
        ShowCase{"show_performance", 20, {{"-performance", ""}, {"-morvassd", "0"}}, {}, {}},
        ShowCase{"show_eye_diagram_lane_group",
                 46,
                 {{"-eye_diagram", ""}, {"-morvassd", "0"}},
                 {},
                 {{"Lane", "1"}, {"Group", "b"}}}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.golden); });

// With neither an id nor a drive typed, the request must leave both parts out rather than send
// them empty.
TEST(DriveShowCommands, SmartWithoutAnIdAddsNone)
{
    DriveFeatureHarness drive;
    drive.run(18, parsedCommand("show", {{"-smart", ""}}));
    ASSERT_EQ(1u, drive.library.requests.size());
    EXPECT_EQ(std::string::npos, drive.lastRequest().find("name=\"ID\""));
    EXPECT_EQ(std::string::npos, drive.lastRequest().find("Devices"));
}

// The id is any text the library may match; a bare hexadecimal prefix is one left unfinished.
TEST(DriveShowCommands, SmartIdGoesAsTypedUnlessABarePrefix)
{
    // Hexadecimal with digits, a sign and plain words are all accepted, since the id is text at
    // this point. A new harness for each id keeps the requests apart.
    for (const std::string id : {"0x0", "-0xC2", "x", "0"}) {
        DriveFeatureHarness drive;
        drive.run(18, parsedCommand("show", {{"-smart", id}, {"-morvassd", "1"}}));
        // Compares the whole list, so "-0xC2" must arrive as exactly one property, "ID=-0xC2",
        // with nothing added beside it.
        EXPECT_EQ(std::vector<std::string>{"ID=" + id}, vexra::test::handlerProperties(drive.lastRequest()));
    }
    // What is missing is a digit after the prefix: "0x0" passes above and "0x" is refused here, in
    // either letter case and with a sign in front.
    for (const std::string id : {"0x", "0X", "-0x"}) {
        vexra::test::expectRefusal(
            {"SmartBarePrefix", 18, {{"-smart", id}, {"-morvassd", "1"}}, "Invalid ID given " + id});
    }
}

struct BadValueCase {
    const char* name;
    std::map<std::string, std::string> properties;
    // Written without the leading "Error: ", which the test adds.
    std::string message;
};

class DriveShowBadValues : public ::testing::TestWithParam<BadValueCase> {};

// The drive target is a good one in each case, so the refusal can only come from the properties.
// The lane is checked before the send: 65536 is one more than 16 unsigned bits hold, and -1 is
// refused even beside a group.
TEST_P(DriveShowBadValues, AreRefusedBeforeAnythingIsSent)
{
    DriveFeatureHarness drive;
    const auto shown = render(drive.run(
        46, parsedCommand("show", {{"-eye_diagram", ""}, {"-morvassd", "0"}}, {}, GetParam().properties)));
    EXPECT_EQ(8, shown.code);
    EXPECT_EQ("Error: " + GetParam().message, shown.text);
    EXPECT_TRUE(drive.library.requests.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, DriveShowBadValues,
    ::testing::Values(BadValueCase{"LaneNotANumber", {{"Lane", "one"}}, "Invalid Lane given one"},
                      BadValueCase{"LaneTooLarge", {{"Lane", "65536"}}, "Invalid Lane given 65536"},
                      BadValueCase{
                          "LaneNegative", {{"Lane", "-1"}, {"Group", "A"}}, "Invalid Lane given -1"}),
    [](const ::testing::TestParamInfo<BadValueCase>& info) { return std::string(info.param.name); });

TEST(DriveShowCommands, BadDriveTargetStopsBeforeTheRequest)
{
    DriveFeatureHarness drive;
    // 10000 is all digits, so it is treated as an index that is too large and not as a serial
    // number. The error has to end the command before the library is called.
    const auto shown = render(drive.run(0, parsedCommand("show", {{"-morvassd", "10000"}})));
    EXPECT_EQ(8, shown.code);
    EXPECT_EQ("Error: Index Out of Range.", shown.text);
    EXPECT_TRUE(drive.library.requests.empty());
}

TEST(DriveShowCommands, ReturnsTheReplysOutputOrTheExchangeError)
{
    DriveFeatureHarness drive;
    // The fake library answers with whatever reply holds at the time of the call, so it is set
    // before each run and replaced for the second one.
    drive.library.reply = vexra::test::goldenText("replies/two_drives.xml");
    const auto shown = render(drive.run(0, parsedCommand("show", {{"-morvassd", ""}})));
    // A failing drive inside the output still gives a normal rendering. The code says 5 while the
    // text is the full result and not an error message.
    EXPECT_EQ(5, shown.code);
    vexra::test::expectGolden("results/drive_reply_two_drives.txt", shown.text);

    drive.library.reply =
        "<Object><Object category=\"status\"><Property name=\"Code\" value=\"4\"/></Object></Object>";
    const auto failed = render(drive.run(18, parsedCommand("show", {{"-smart", ""}})));
    // Here the status is the reply's own, so the exchange itself failed. The result code is 3
    // while the library's 4 appears only in the text, and the missing category leaves an empty gap
    // between the two labels.
    EXPECT_EQ(3, failed.code);
    EXPECT_EQ("Error: Category =  Code = 4", failed.text);
}

} // namespace
