// Failures that must never end in exit status 0, on the built vexra against the stand-in:
// status codes a library may write, several statuses in one reply, several drives in one
// result, dumps that save no file, numbers left unfinished and values no request can carry.
// Crafted replies live in tests/e2e/fixtures/replies beside this suite.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/support/DriveCase.h"
#include "tests/e2e/support/StandinRun.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"
#include "zol/core/Strings.h"

using namespace vexra::test;

namespace {

const std::string NOT_CARRIED =
    ". A drive request cannot carry control characters other than tab, line feed and carriage return, "
    "bytes that are not UTF-8, U+FFFE or U+FFFF.";

const std::string INVALID_NAMESPACE =
    "Invalid value for -namespace target. The value must be a valid namespace ID.";
const std::string NO_RESULTS = "\nNo results\n\n";

struct FailureCase {
    const char* name;
    std::vector<std::string> words;
    std::string reply; // a file of tests/e2e/fixtures/replies served for every job; "" for the model
    std::vector<std::pair<std::string, std::string>> fill; // placeholders of the reply and their text
    int exitCode;
    std::string out;
    size_t sends;      // SendXMLMessage calls in the stand-in's log
    bool asked = true; // whether the library was called at all
};

class DriveFailureCodesE2E : public ::testing::TestWithParam<FailureCase> {};

TEST_P(DriveFailureCodesE2E, EndWithAFailureStatus)
{
    const FailureCase& c = GetParam();
    StandinRun drive;
    drive.besideExecutable();
    const TempFolder work("vexra-failures");
    drive.workIn(work.path());
    if (!c.reply.empty()) {
        std::string reply = replyFixture(c.reply);
        ASSERT_FALSE(reply.empty()) << c.reply;
        for (const auto& fill : c.fill) {
            zol::core::strings::replaceAll(reply, fill.first, fill.second);
        }
        drive.serve(reply);
    }

    const auto r = drive.run(c.words);
    EXPECT_EQ(c.exitCode, r.exitCode);
    EXPECT_EQ(c.out, r.out);
    EXPECT_EQ("", r.err);
    EXPECT_EQ(c.sends, drive.requests().size());
    EXPECT_EQ(c.asked, !drive.calls().empty())
        << "the library is asked nothing for a value no request carries";
}

const std::vector<std::string> SET_PHY_CONFIG = {"set", "-morvassd", "1", "PhyConfig=2"};

FailureCase rootCode(const char* name, const std::string& code)
{
    return {
        name, SET_PHY_CONFIG, "status_code.xml", {{"@CODE@", code}}, 3, errorShows("Drive not responding"),
        1};
}

FailureCase unfinished(const char* name, std::vector<std::string> words, const std::string& message)
{
    return {name, std::move(words), "", {}, 8, errorShows(message), 0};
}

const std::vector<std::string> DUMP_ONE = {"dump", "-morvassd", "0", "-nlog"};
const std::vector<std::string> DUMP_TO_FILE = {"dump", "-destination", "x.bin", "-morvassd", "0", "-nlog"};
const std::vector<std::string> DUMP_EVERY = {"dump", "-nlog"};
const std::string NO_OUTPUT = "";
const std::string EMPTY_OUTPUT = "<Object category=\"output\"/>";

// A dump whose reply, otherwise a success, holds no drive object.
FailureCase withoutDrives(const char* name, std::vector<std::string> words, const std::string& output,
                          int exitCode, const std::string& out)
{
    return {name, std::move(words), "dump_without_drives.xml", {{"@OUTPUT@", output}}, exitCode, out, 1};
}

const std::string DETACH_USAGE =
    "detach [-help|-h] [-output|-o (text|nvmxml|json)] -namespace (namespace id) -morvassd "
    "(Index|SerialNumber|PhysicalPath) [-nvmecontroller (controller ID integer)]";
const std::string SHOW_SMART_USAGE =
    "show [-help|-h] [-display|-d (Property1,...)] [-all|-a] [-output|-o (text|nvmxml|json)] -smart [(id)] "
    "[-morvassd [(Index|SerialNumber|PhysicalPath)]]";

// A "-0x" typed as a target's value: a syntax error, and the library is never asked.
FailureCase dashedValue(const char* name, std::vector<std::string> words, const std::string& usage)
{
    const std::string out =
        "Syntax Error: Invalid command. Error at or around '-0x'.\nDid you mean: \n" + usage;
    return {name, std::move(words), "", {}, 201, out + "\n\n", 0, false};
}

FailureCase notCarried(const char* name, std::vector<std::string> words, const std::string& part)
{
    return {name, std::move(words), "", {}, 8, errorShows("Invalid value for " + part + NOT_CARRIED), 0,
            false};
}

const std::string SMART_C2 =
    "\n- Morva SSD ZLVM8234005K1P0DGN -\n\nStatus : Invalid property specified.\n\n"
    "- Morva SSD SVRN7211004Q480BGN -\n\n- C2 -\n\nID : C2\nDescription : Temperature\n"
    "Normalized : 69\nThreshold : 0\nWorst : 58\nRaw : 31\nStatus : OK\n\n";

INSTANTIATE_TEST_SUITE_P(
    Table, DriveFailureCodesE2E,
    ::testing::Values(
        // One rule for a status code: only a decimal 0 succeeds, anything else unreadable is 3.
        rootCode("CodeWord", "error"), rootCode("CodeCapitals", "FAILED"), rootCode("CodeLetterFirst", "x5"),
        rootCode("CodeFraction", "0.5"), rootCode("CodeHexPrefix", "0x"), rootCode("CodeSign", "-"),
        rootCode("CodeBeyondAByte", "256"), rootCode("CodeEmpty", ""),
        FailureCase{"CodeZeroWithLeadingZero",
                    SET_PHY_CONFIG,
                    "status_code.xml",
                    {{"@CODE@", "00"}},
                    0,
                    "Set PhyConfig successful. Drive not responding\n",
                    1},
        // Several statuses at the root: the first failure is the job's.
        FailureCase{"SeveralRootStatuses",
                    {"show", "-morvassd", "0"},
                    "two_root_statuses.xml",
                    {},
                    3,
                    errorShows("No device selected."),
                    1},
        // Several drives: the drive that failed first is not hidden by one that succeeds.
        FailureCase{"EarlierDriveFailed", {"show", "-smart", "C2"}, "", {}, 36, SMART_C2, 1},
        // Dumps that saved no file.
        FailureCase{"DumpPayloadThatDoesNotDecode",
                    {"dump", "-morvassd", "0", "-nlog"},
                    "dump_undecodable_payload.xml",
                    {},
                    3,
                    dumpShows({{"nlog_ZLVM8234005K1P0DGN",
                                "Error: Failed to write nlog data to nlog_ZLVM8234005K1P0DGN.bin"}}),
                    1},
        FailureCase{"DumpToAMissingFolder",
                    {"dump", "-destination", "/nonexistent/x.bin", "-morvassd", "0", "-nlog"},
                    "",
                    {},
                    3,
                    dumpShows({{"nlog_ZLVM8234005K1P0DGN",
                                "Error: Failed to write nlog data to /nonexistent/x.bin"}}),
                    1},
        FailureCase{"DumpToAFullDisk",
                    {"dump", "-destination", "/dev/full", "-morvassd", "0", "-nlog"},
                    "",
                    {},
                    3,
                    dumpShows({{"nlog_ZLVM8234005K1P0DGN", "Error: Failed to write nlog data to /dev/full"}}),
                    1},
        FailureCase{"DumpTheDriveDoesNotSupport",
                    {"dump", "-morvassd", "1", "-telemetrylog"},
                    "",
                    {},
                    3,
                    dumpShows({{"TelemetryLog_SVRN7211004Q480BGN",
                                "Error: The selected drive does not support this feature."}}),
                    1},
        // The one drive asked for saved nothing; every drive may rightly give none.
        withoutDrives("DumpOfOneDriveWithoutOutput", DUMP_ONE, NO_OUTPUT, 3,
                      errorShows("No Payload data found")),
        withoutDrives("DumpOfOneDriveWithEmptyOutput", DUMP_ONE, EMPTY_OUTPUT, 3,
                      errorShows("No Payload data found")),
        withoutDrives("DumpToAFileWithoutOutput", DUMP_TO_FILE, NO_OUTPUT, 3,
                      errorShows("No Payload data found")),
        withoutDrives("DumpToAFileWithEmptyOutput", DUMP_TO_FILE, EMPTY_OUTPUT, 3,
                      errorShows("No Payload data found")),
        withoutDrives("DumpOfEveryDriveWithoutOutput", DUMP_EVERY, NO_OUTPUT, 0, NO_RESULTS),
        withoutDrives("DumpOfEveryDriveWithEmptyOutput", DUMP_EVERY, EMPTY_OUTPUT, 0, NO_RESULTS),
        // A bare hexadecimal prefix is refused wherever the tool checks a number, and for the SMART
        // id; nothing is sent.
        unfinished("NamespaceDeleteForced", {"delete", "-f", "-namespace", "0x", "-morvassd", "0"},
                   INVALID_NAMESPACE),
        unfinished("NamespaceAttach",
                   {"attach", "-namespace", "0X", "-morvassd", "0", "-nvmecontroller", "1"},
                   INVALID_NAMESPACE),
        unfinished("NamespaceDetach", {"detach", "-namespace", "0x", "-morvassd", "0"}, INVALID_NAMESPACE),
        unfinished("SmartId", {"show", "-smart", "0x", "-morvassd", "1"}, "Invalid ID given 0x"),
        unfinished("SmartIdCapital", {"show", "-smart", "0X", "-morvassd", "1"}, "Invalid ID given 0X"),
        // A target's value cannot start with "-" on the command line: the parser stops it first.
        dashedValue("NamespaceDetachSigned", {"detach", "-namespace", "-0x", "-morvassd", "0"}, DETACH_USAGE),
        dashedValue("SmartIdSigned", {"show", "-smart", "-0x", "-morvassd", "1"}, SHOW_SMART_USAGE),
        unfinished("FormatLbaFormat", {"start", "-f", "-morvassd", "0", "-nvmeformat", "LBAFormat=0x"},
                   "Invalid LBAFormat given 0x"),
        unfinished(
            "FormatNamespace", {"start", "-f", "-morvassd", "0", "-nvmeformat", "-namespace", "0X"},
            "Invalid value for -namespace target. The value must be a valid namespace ID or 0xFFFFFFFF."),
        unfinished("LogAddress", {"dump", "-morvassd", "1", "-gpl", "0x"}, "Invalid log address given 0x"),
        unfinished("PageNum", {"dump", "-morvassd", "1", "-gpl", "1", "PageNum=0x"},
                   "Invalid PageNum given 0x"),
        unfinished("SectorCount", {"dump", "-morvassd", "1", "-gpl", "1", "SectorCount=-0x"},
                   "Invalid SectorCount given -0x"),
        unfinished("EyeDiagramLane", {"show", "-eye_diagram", "-morvassd", "0", "Lane=0x"},
                   "Invalid Lane given 0x"),
        unfinished("NamespaceSize", {"create", "-morvassd", "0", "-namespace", "Size=0x"},
                   "Invalid Size given 0x"),
        unfinished("NamespaceMultiPath",
                   {"create", "-morvassd", "0", "-namespace", "Size=10", "MultiPathIoCapabilities=0X"},
                   "Invalid MultiPathIoCapabilities given 0X"),
        // A value XML cannot carry never reaches the library, which is not even loaded.
        notCarried("ControlCharacterInTarget", {"show", "-morvassd", "ZLV\x01M"}, "-morvassd"),
        notCarried("EscapeInProperty", {"set", "-morvassd", "0", "TempThreshold=5\x1b"}, "TempThreshold"),
        notCarried("NotUtf8InOption", {"show", "-display", "Model\xff", "-morvassd", "0"}, "-display"),
        notCarried("NonCharacterInTarget", {"show", "-morvassd", "ZL\xef\xbf\xbe"}, "-morvassd")),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

} // namespace
