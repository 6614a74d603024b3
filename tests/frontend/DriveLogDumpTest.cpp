// The five log dumps through run against the fake library and the in-memory disk: the
// requests they send, the checks made before sending, and what each drive object of a reply
// becomes: a file with its decoded bytes or an entry saying why there is none.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/frontend/support/DriveFeatureHarness.h"
#include "tests/support/Golden.h"
#include "tests/support/RequestProperties.h"

using vexra::test::DriveFeatureHarness;
using vexra::test::parsedCommand;
using vexra::test::render;

namespace {

// Runs dump commands through a DriveFeatureHarness and checks both ends of the path: the request
// XML that reaches the fake library, and what its reply turns into. A test that cares about the
// reply sets drive.library.reply before run, mostly from driveObject pieces wrapped by dumpReply.
// The result of run goes through render, which gives a code and a text, and drive.files then tells
// what was written. Files named from the reply show up in writtenPaths and those at the user's
// -destination in writtenThroughPaths, so a write made the wrong way can be told from the right
// one.
const int32_t NLOG = 37;
// The first argument of run selects the command: 37 stands beside Nlog in the first test's table,
// and 40 is run with -gpl.
const int32_t GPL = 40;

// A successful dump reply whose output holds the given drive objects.
std::string dumpReply(const std::string& drives)
{
    // The drives text goes in as it is, so it has to be well-formed XML. Empty text leaves an
    // output element with nothing in it, which is not the same reply as one without an output
    // element; the tests cover both.
    return "<Object name=\"Nlog\" type=\"Method\"><Object category=\"status\">"
           "<Property name=\"Category\" value=\"0\"/><Property name=\"Code\" value=\"0\"/>"
           "<Property name=\"Message\" value=\"Completed successfully.\"/></Object>"
           "<Object category=\"output\">" +
           drives + "</Object></Object>";
}

// Name and key together decide the file: nlog and A1 give nlog_A1.bin. No argument is escaped
// here, so a test can pass a character reference for a NUL or a slash and have it reach the code
// under test as the character itself.
std::string driveObject(const std::string& name, const std::string& key, const std::string& hex)
{
    return "<Object key=\"" + key + "\" name=\"" + name +
           "\"><Property category=\"payload\" name=\"payload\" type=\"bytepointer\" value=\"" + hex +
           "\"/></Object>";
}

TEST(DriveLogDump, EachLogSendsItsJobForEveryDriveOrTheOneNamed)
{
    // The number is the command. The text serves twice, as the target typed behind a dash and as
    // the name expected on the root object of the request.
    const std::vector<std::pair<int32_t, std::string>> logs = {
        {36, "TelemetryLog"}, {37, "Nlog"}, {38, "EventLog"}, {39, "AssertLog"}};
    for (const auto& log : logs) {
        SCOPED_TRACE(log.second);
        // A fresh harness for each log keeps the expected number of requests at one.
        DriveFeatureHarness all;
        all.run(log.first, parsedCommand("dump", {{"-" + log.second, ""}}));
        ASSERT_EQ(1u, all.library.requests.size());
        const std::string request = all.lastRequest();
        // Position 0 ties the match to the start of the request: the XML declaration, a root
        // object named after the log, then the Scan property.
        EXPECT_EQ(0u,
                  request.find("<?xml version=\"1.0\" encoding=\"utf-8\"?><Object name=\"" + log.second +
                               "\" type=\"Method\"><Property category=\"attribute\" displayName=\"Scan\""));
        // Without a drive target the request must not mention Devices at all; leaving the drives
        // out is how the job covers every drive.
        EXPECT_EQ(std::string::npos, request.find("Devices"));
    }
    DriveFeatureHarness one;
    // The serial number is typed in lower case and has to be sent in upper case.
    one.run(NLOG, parsedCommand("dump", {{"-nlog", ""}, {"-morvassd", "zlvm8234"}}));
    EXPECT_NE(std::string::npos,
              one.lastRequest().find("<Property category=\"attribute\" name=\"SerialNumber\" type=\"string\" "
                                     "value=\"ZLVM8234\"/>"));
}

// The request carries each value as typed, hexadecimal included, in an element sized by its type.
TEST(DriveLogDump, GeneralPurposeLogSendsTheTypedAddressPageAndSectorCount)
{
    DriveFeatureHarness drive;
    // Options are the third argument and stay empty here; page and sector count travel in the
    // fourth, as properties.
    drive.run(GPL, parsedCommand("dump", {{"-gpl", "0x30"}, {"-morvassd", "1"}}, {},
                                 {{"PageNum", "2"}, {"SectorCount", "0x10"}}));
    vexra::test::expectGolden("requests/dump_gpl_address_page_sectors.xml", drive.lastRequest());

    DriveFeatureHarness addressOnly;
    // Page and sector count that were not typed are left out of the request: the list must hold
    // the address alone, with no default values beside it.
    addressOnly.run(GPL, parsedCommand("dump", {{"-gpl", "7"}}));
    EXPECT_EQ(std::vector<std::string>{"LogAddress=7"},
              vexra::test::handlerProperties(addressOnly.lastRequest()));
}

// Shared by two rows, because a drive target without a value is refused in the same way as no
// drive target at all.
const std::string DESTINATION_NEEDS_ONE_DRIVE =
    "-destination can only be used when one -morvassd is selected.";

class DriveLogDumpRefusals : public ::testing::TestWithParam<vexra::test::RefusalCase> {};

// Nothing sent, so nothing written either.
TEST_P(DriveLogDumpRefusals, SendNothing)
{
    vexra::test::expectRefusal(GetParam());
}

// Limits are tried one step past the end: 0x100 is 256 where a byte ends at 255, and 65536 comes
// right after the sixteen-bit maximum of 65535. The messages repeat the value as typed, so 0x100
// is not turned into 256. In the sector count row PageNum is a valid 0, which leaves SectorCount
// as the only cause. Within a row the properties stand before the options, so a row with
// -destination needs the empty braces in between.
INSTANTIATE_TEST_SUITE_P(
    Table, DriveLogDumpRefusals,
    ::testing::Values(
        vexra::test::RefusalCase{"DestinationWithoutADrive",
                                 NLOG,
                                 {{"-nlog", ""}},
                                 DESTINATION_NEEDS_ONE_DRIVE,
                                 {},
                                 {{"-destination", "x.bin"}}},
        vexra::test::RefusalCase{"DestinationWithADriveTargetWithoutValue",
                                 GPL,
                                 {{"-gpl", "1"}, {"-morvassd", ""}},
                                 DESTINATION_NEEDS_ONE_DRIVE,
                                 {},
                                 {{"-destination", "x.bin"}}},
        vexra::test::RefusalCase{
            "AddressAboveAByte", GPL, {{"-gpl", "0x100"}}, "Invalid log address given 0x100"},
        vexra::test::RefusalCase{
            "AddressNotANumber", GPL, {{"-gpl", "sixteen"}}, "Invalid log address given sixteen"},
        vexra::test::RefusalCase{"PageAboveSixteenBits",
                                 GPL,
                                 {{"-gpl", "1"}},
                                 "Invalid PageNum given 65536",
                                 {{"PageNum", "65536"}}},
        vexra::test::RefusalCase{"SectorCountNotANumber",
                                 GPL,
                                 {{"-gpl", "1"}},
                                 "Invalid SectorCount given -1",
                                 {{"PageNum", "0"}, {"SectorCount", "-1"}}},
        vexra::test::RefusalCase{
            "DriveIndexOutOfRange", NLOG, {{"-nlog", ""}, {"-morvassd", "10000"}}, "Index Out of Range."}),
    [](const ::testing::TestParamInfo<vexra::test::RefusalCase>& info) {
        // GoogleTest needs these names to be unique and made of letters, digits or underscores, so
        // a new row has to follow that form.
        return std::string(info.param.name);
    });

// One reply and all that must come of it. A drive object that saves no file still adds a line to
// the text, so there can be more lines than written paths.
struct Saved {
    const char* name;
    std::string drives;                         // the drive objects of the reply's output
    std::map<std::string, std::string> options; // "-destination", which comes with drive 0
    int32_t code;                               // the dump's: that of the last entry without a file
    std::string text;                           // the rendered result
    std::vector<std::string> writes;            // every path written, in order (the user's through)
    std::map<std::string, std::string> files;   // what the disk then holds, besides the configuration
};

class DriveLogDumpReplies : public ::testing::TestWithParam<Saved> {};

TEST_P(DriveLogDumpReplies, BecomeFilesAndOneEntryPerDrive)
{
    DriveFeatureHarness drive;
    // Present in every row, so that each reply is also checked for leaving an unrelated or
    // same-named earlier dump intact.
    drive.files.put("nlog_EARLIER.bin", "earlier dump");
    drive.library.reply = dumpReply(GetParam().drives);
    std::map<std::string, std::string> targets = {{"-nlog", ""}};
    // A -destination is refused before sending unless one drive is selected, so a row with options
    // has to name a drive to get as far as the reply.
    if (!GetParam().options.empty()) {
        targets["-morvassd"] = "0";
    }
    const auto shown = render(drive.run(NLOG, parsedCommand("dump", targets, GetParam().options)));
    EXPECT_EQ(GetParam().code, shown.code);
    EXPECT_EQ(GetParam().text, shown.text);
    const bool userPath = GetParam().options.count("-destination") != 0;
    EXPECT_EQ(GetParam().writes, userPath ? drive.files.writtenThroughPaths() : drive.files.writtenPaths());
    // The other way of writing must stay unused; otherwise a log saved both at the user's path and
    // under its own name would go unnoticed.
    EXPECT_TRUE((userPath ? drive.files.writtenPaths() : drive.files.writtenThroughPaths()).empty());
    std::map<std::string, std::string> expected = GetParam().files;
    // emplace leaves an entry alone if the row already gives one for this name; otherwise the
    // earlier content is expected unchanged.
    expected.emplace("nlog_EARLIER.bin", "earlier dump");
    for (const auto& file : expected) {
        // Reads back just the listed files. A file too many is caught by the comparison of written
        // paths above.
        EXPECT_EQ(file.second, drive.files.text(file.first)) << file.first;
    }
}

// Payload text is read as pairs of hexadecimal digits in either case: 000A0D1AFF7f gives six
// bytes, and the expected string states its length because its first byte is zero. ABC has an odd
// digit, while 0x41 and 4G contain characters that are not hexadecimal, so no write is tried for
// them. In file names a slash, a control character or a leading dot becomes an underscore:
// ../../etc/passwd with key x gives _._.._etc_passwd_x.bin. The message keeps the name as the
// reply gave it.
INSTANTIATE_TEST_SUITE_P(
    Table, DriveLogDumpReplies,
    ::testing::Values(
        Saved{"EveryByteValueOfEachDriveToItsOwnFile",
              driveObject("nlog", "A1", "000A0D1AFF7f") + driveObject("nlog", "B2", "41"),
              {},
              0,
              "\nnlog_A1 : Successfully written nlog data to nlog_A1.bin\n"
              "nlog_B2 : Successfully written nlog data to nlog_B2.bin\n",
              {"nlog_A1.bin", "nlog_B2.bin"},
              {{"nlog_A1.bin", std::string("\x00\x0A\x0D\x1A\xFF\x7F", 6)}, {"nlog_B2.bin", "A"}}},
        Saved{"DriveFailureMissingPayloadAndPayloadOfAnyCase",
              "<Object key=\"A1\" name=\"nlog\"><Object category=\"status\"><Property name=\"Code\" "
              "value=\"3\"/><Property name=\"Message\" value=\"The selected drive does not support this "
              "feature.\"/></Object></Object>"
              "<Object key=\"B2\" name=\"nlog\"><Property category=\"attribute\" name=\"AssertCount\" "
              "value=\"0\"/></Object>"
              "<Object key=\"C3\" name=\"nlog\"><Property category=\"PayLoad\" value=\"4243\"/></Object>",
              {},
              3,
              "\nnlog_A1 : Error: The selected drive does not support this feature.\n"
              "nlog_B2 : Error: No Payload data found\n"
              "nlog_C3 : Successfully written nlog data to nlog_C3.bin\n",
              {"nlog_C3.bin"},
              {{"nlog_C3.bin", "BC"}}},
        // Nothing to write must not empty the earlier dump of the same name.
        Saved{"PayloadWithoutBytesLeavesTheEarlierFile",
              driveObject("nlog", "EARLIER", "ABC") + driveObject("nlog", "EARLIER", "") +
                  driveObject("nlog", "EARLIER", "0x41") + driveObject("nlog", "EARLIER", "4G"),
              {},
              3,
              "\nnlog_EARLIER : Error: Failed to write nlog data to nlog_EARLIER.bin\n"
              "nlog_EARLIER : Error: Failed to write nlog data to nlog_EARLIER.bin\n"
              "nlog_EARLIER : Error: Failed to write nlog data to nlog_EARLIER.bin\n"
              "nlog_EARLIER : Error: Failed to write nlog data to nlog_EARLIER.bin\n",
              {},
              {}},
        // Reply text decides the file name, so it can name no other folder and no hidden file,
        // and no control character reaches it.
        Saved{"NamesFromTheReplyStayInTheWorkingFolder",
              driveObject("../../etc/passwd", "x", "01") + driveObject("/tmp/abs", "K", "02") +
                  driveObject(".hidden", "K", "03") + driveObject("a&#x0;b", "c&#x2F;d", "04") +
                  driveObject("nlog", "../K", "05") + driveObject("a&#xA;b&#x1B;[2J", "k&#x7F;&#x1F;", "06"),
              {},
              0,
              "\n_._.._etc_passwd_x : Successfully written ../../etc/passwd data to _._.._etc_passwd_x.bin\n"
              "_tmp_abs_K : Successfully written /tmp/abs data to _tmp_abs_K.bin\n"
              "_hidden_K : Successfully written .hidden data to _hidden_K.bin\n"
              "a_b_c_d : Successfully written a" +
                  std::string(1, '\0') +
                  "b data to a_b_c_d.bin\n"
                  "nlog_.._K : Successfully written nlog data to nlog_.._K.bin\n"
                  "a_b_[2J_k__ : Successfully written a\nb\x1B[2J data to a_b_[2J_k__.bin\n",
              {"_._.._etc_passwd_x.bin", "_tmp_abs_K.bin", "_hidden_K.bin", "a_b_c_d.bin", "nlog_.._K.bin",
               "a_b_[2J_k__.bin"},
              {{"_._.._etc_passwd_x.bin", "\x01"},
               {"a_b_c_d.bin", "\x04"},
               {"nlog_.._K.bin", "\x05"},
               {"a_b_[2J_k__.bin", "\x06"}}},
        // A reply that names no drive writes "_.bin"; one path named twice keeps the first file.
        Saved{"EmptyOrRepeatedNameKeepsTheFirstFile",
              driveObject("", "", "01") + driveObject("nlog", "A1", "02") + driveObject("nlog", "A1", "03") +
                  "<Object><Property category=\"payload\" value=\"04\"/></Object>",
              {},
              3,
              "\n_ : Successfully written  data to _.bin\n"
              "nlog_A1 : Successfully written nlog data to nlog_A1.bin\n"
              "nlog_A1 : Error: Failed to write nlog data to nlog_A1.bin\n"
              "_ : Error: Failed to write  data to _.bin\n",
              {"_.bin", "nlog_A1.bin"},
              {{"_.bin", "\x01"}, {"nlog_A1.bin", "\x02"}}},
        // The user's path takes the first drive object's log; a later one would overwrite it.
        Saved{"DestinationKeepsTheFirstDriveObject",
              driveObject("nlog", "A1", "01") + driveObject("", "", "02"),
              {{"-destination", "../logs/nlog.bin"}},
              3,
              "\nnlog_A1 : Successfully written nlog data to ../logs/nlog.bin\n"
              "_ : Error: Failed to write  data to ../logs/nlog.bin\n",
              {"../logs/nlog.bin"},
              {{"../logs/nlog.bin", "\x01"}}},
        Saved{"OutputWithoutDrives", "", {}, 0, "\nNo results\n", {}, {}}),
    [](const ::testing::TestParamInfo<Saved>& info) { return std::string(info.param.name); });

TEST(DriveLogDump, FileThatCannotBeWrittenIsReportedAndTheOthersStillTried)
{
    DriveFeatureHarness drive;
    // Failed attempts are recorded as well, which lets the last check see that the second drive
    // was still tried after the first had failed.
    drive.files.failWrite(true);
    drive.library.reply = dumpReply(driveObject("nlog", "A1", "01") + driveObject("nlog", "B2", "02"));
    const auto shown = render(drive.run(NLOG, parsedCommand("dump", {{"-nlog", ""}})));
    EXPECT_EQ(3, shown.code);
    EXPECT_EQ("\nnlog_A1 : Error: Failed to write nlog data to nlog_A1.bin\n"
              "nlog_B2 : Error: Failed to write nlog data to nlog_B2.bin\n",
              shown.text);
    EXPECT_EQ((std::vector<std::string>{"nlog_A1.bin", "nlog_B2.bin"}), drive.files.writtenPaths());
}

// The dump fails with the code of its last entry that saved no file: the library's own code
// for that drive where it gave one, 3 otherwise; the entries' texts stay as they are.
TEST(DriveLogDump, LastEntryWithoutAFileDecidesTheCode)
{
    // The code is inserted as text, so that a case can also give one that is not a number.
    const auto failing = [](const std::string& key, const std::string& code) {
        return "<Object key=\"" + key +
               "\" name=\"nlog\"><Object category=\"status\"><Property name=\"Code\" "
               "value=\"" +
               code + "\"/><Property name=\"Message\" value=\"m\"/></Object></Object>";
    };
    // Has neither a status nor a payload, so the entry fails without a code of its own and counts
    // as 3.
    const std::string noPayload = "<Object key=\"N\" name=\"nlog\"/>";
    // Order matters: 14 followed by a saved file stays 14, 14 followed by a missing payload
    // becomes 3, and the reverse order ends at 14. After 36 comes oops, which cannot be read as a
    // number, so the last entry counts as 3 instead of leaving 36 in place. In the final case 00
    // reads as zero, which is no failure, and the payload beside it is saved.
    const std::pair<std::string, int32_t> cases[] = {
        {failing("A", "14") + driveObject("nlog", "B", "01"), 14},
        {failing("A", "14") + noPayload, 3},
        {noPayload + failing("A", "14"), 14},
        {failing("A", "36") + failing("B", "oops"), 3},
        {"<Object key=\"A\" name=\"nlog\"><Object category=\"status\"><Property name=\"Code\" value=\"00\"/>"
         "</Object><Property category=\"payload\" value=\"01\"/></Object>",
         0},
    };
    for (const auto& c : cases) {
        // A new harness for each case, so that no file or request carries over from the one
        // before.
        DriveFeatureHarness drive;
        drive.library.reply = dumpReply(c.first);
        EXPECT_EQ(c.second, render(drive.run(NLOG, parsedCommand("dump", {{"-nlog", ""}}))).code) << c.first;
    }
}

// The one drive asked for must answer with its log; every drive may rightly give none.
TEST(DriveLogDump, ReplyWithoutADriveObjectFailsOnlyForASelectedDrive)
{
    // One of two ways for a reply to hold no drive object: here the output element is missing, in
    // the next one it is there but empty. With a selected drive both must give the same error.
    const std::string noOutput = "<Object name=\"Nlog\" type=\"Method\"/>";
    const std::string emptyOutput = dumpReply("");
    const std::string noPayload = "Error: No Payload data found";
    struct Case {
        std::string reply;
        std::map<std::string, std::string> targets;
        std::map<std::string, std::string> options;
        int32_t code;
        std::string text;
        // Has a default so that the cases that write nothing can leave it out.
        std::vector<std::string> written = {}; // through the user's path
    };
    // The index 0 selects one drive, while the case further down that gives -morvassd an empty
    // value does not.
    const std::map<std::string, std::string> one = {{"-nlog", ""}, {"-morvassd", "0"}};
    const std::map<std::string, std::string> toFile = {{"-destination", "x.bin"}};
    // In the first four cases the error is the whole result, so its text lacks the leading line
    // break and the drive label that the per-drive entries have. Adding -destination must not
    // change the error or create x.bin.
    const Case cases[] = {
        {noOutput, one, {}, 3, noPayload},
        {emptyOutput, one, {}, 3, noPayload},
        {noOutput, one, toFile, 3, noPayload},
        {emptyOutput, one, toFile, 3, noPayload},
        // A drive target without a value selects every drive.
        {emptyOutput, {{"-nlog", ""}, {"-morvassd", ""}}, {}, 0, "\nNo results\n"},
        {dumpReply(driveObject("nlog", "A1", "01")),
         one,
         toFile,
         0,
         "\nnlog_A1 : Successfully written nlog data to x.bin\n",
         {"x.bin"}},
    };
    for (const Case& c : cases) {
        // Several cases share a reply, so the trace narrows a failure down to the reply but not to
        // a single case.
        SCOPED_TRACE(c.reply);
        DriveFeatureHarness drive;
        drive.library.reply = c.reply;
        const auto shown = render(drive.run(NLOG, parsedCommand("dump", c.targets, c.options)));
        EXPECT_EQ(c.code, shown.code);
        EXPECT_EQ(c.text, shown.text);
        EXPECT_EQ(c.written, drive.files.writtenThroughPaths());
        // With or without -destination, no file may appear under a name taken from the reply.
        EXPECT_TRUE(drive.files.writtenPaths().empty());
    }
}

TEST(DriveLogDump, ReplyWithoutOutputOrWithAFailedStatusWritesNothing)
{
    DriveFeatureHarness drive;
    // The first run names no drive, so a reply without output counts as success with nothing to
    // show.
    drive.library.reply = "<Object name=\"Nlog\" type=\"Method\"/>";
    const auto empty = render(drive.run(NLOG, parsedCommand("dump", {{"-nlog", ""}})));
    EXPECT_EQ(0, empty.code);
    EXPECT_EQ("\nNo results\n", empty.text);

    // A failed status on the whole reply outranks its output, so the valid payload for A1 must not
    // be written. The 4 in this status is not passed on: the dump returns 3, unlike a code inside
    // a drive object, which comes back unchanged when it decides the result.
    drive.library.reply = "<Object><Object category=\"status\"><Property name=\"Code\" value=\"4\"/>"
                          "<Property name=\"Message\" value=\"Provided device index is invalid.\"/></Object>"
                          "<Object category=\"output\">" +
                          driveObject("nlog", "A1", "01") + "</Object></Object>";
    const auto failed = render(drive.run(NLOG, parsedCommand("dump", {{"-nlog", ""}, {"-morvassd", "7"}})));
    EXPECT_EQ(3, failed.code);
    EXPECT_EQ("Error: Provided device index is invalid.", failed.text);
    // Both runs used this harness, so the check covers the first one as well.
    EXPECT_TRUE(drive.files.writtenPaths().empty());
}

} // namespace
