// The drive feature's real road on the built binary: the copied vexra loads the stand-in
// feature library through the dynamic loader, sends its jobs and prints the replies. The
// stand-in's call log shows what the library saw.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/support/StandinRun.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Golden.h"
#include "tests/support/Process.h"
#include "tests/support/Validate.h"
#include "zol/core/Strings.h"

using namespace vexra::test;

namespace {

// Start of the message for a receive that answered with an unexpected code. The table rows below
// append that code as signed decimal text, so an answer with all bits set reads "-1" and not a
// large unsigned number.
const std::string RECEIVE_FAILED =
    "Error: ZOL Interface failure receiving XML Response. ZOL Interface error code = ";
// Expected log lines in call order. The tests splice them into longer lists and compare whole
// vectors, so a changed order fails as surely as a changed path; two entries share the number 45
// and differ just in the suffix.
const std::vector<std::string> LSI_CALLS = {"SetLSIPath 41 /usr/lib/vexra/libLSI.AdapterAPI.so.7.0.6",
                                            "SetLSIPath 45 /usr/lib/vexra/libLSI.AdapterAPI.so.7.0.6_IR2",
                                            "SetLSIPath 45 /usr/lib/vexra/libLSI.AdapterAPI.so.7.0.6_IR3",
                                            "SetLSIPath 44 /usr/lib/vexra/libLSI.AdapterAPI.so.7.0.6_IT"};

// The calls of a run without the job's own (send and receive), which the tests check apart.
std::vector<std::string> loadingCalls(const StandinRun& drive)
{
    std::vector<std::string> result;
    for (const std::string& call : drive.calls()) {
        // rfind with position 0 can match nowhere but at the start, so this is a prefix test; a
        // name that appears later in a call's arguments does not drop the call.
        if (call.rfind("SendXMLMessage", 0) != 0 && call.rfind("ReceiveXMLMessage", 0) != 0) {
            result.push_back(call);
        }
    }
    return result;
}

// Loads an expected request and puts this run's install folder in place of the marker. The
// marker's slash is replaced too, so the separator has to come from installDir(). One occurrence
// is replaced, and a golden without the marker is returned unchanged.
std::string requestGolden(const std::string& name)
{
    std::string text = goldenText("requests/" + name + ".xml");
    const std::string marker = "@INSTALL@/";
    const std::string::size_type at = text.find(marker);
    if (at != std::string::npos) {
        text.replace(at, marker.size(), installDir());
    }
    return text;
}

TEST(DriveE2E, HelpListsEveryDriveCommandWithItsDescription)
{
    StandinRun drive;
    const auto text = drive.run({"help"});
    EXPECT_EQ(0, text.exitCode);
    std::string usage = text.out;
    // The usage text holds the path of the executable that was run. It is turned into a fixed word
    // so that the golden does not depend on where the copy lies.
    zol::core::strings::replaceAll(usage, drive.executable(), "vexra");
    expectGolden("help/drive_commands.txt", usage);

    const auto json = drive.run({"help", "-output", "json"});
    std::string why;
    EXPECT_TRUE(isValidJson(json.out, &why)) << why;
    const auto rows = readTsv("tests/frontend/fixtures/drive_commands.tsv");
    // Without this stop, a table that came back empty or cut short would let the loop below pass
    // with little or nothing checked.
    ASSERT_EQ(47u, rows.size());
    for (const auto& row : rows) {
        // The key and its description are matched as one piece, tabs and line breaks included, so
        // a description printed under another command does not count.
        const std::string entry = "\t\"" + row.at(3) + "\": {\n\t\t\"Description\":\"" + row.at(6) + "\",";
        // Both sides are booleans, so the check works in two directions: a row marked "yes" must
        // be in the JSON, and a row marked otherwise must be absent from it.
        EXPECT_EQ(row.at(1) == "yes", json.out.find(entry) != std::string::npos) << row.at(3);
    }
    EXPECT_TRUE(drive.calls().empty()) << "help loads no library";
}

TEST(DriveE2E, SyntaxErrorsNeverLoadTheLibrary)
{
    StandinRun drive;
    // A loadable library is put in place first, so an empty call log means that the command
    // stopped before loading and not that there was nothing to load.
    drive.besideExecutable();
    // The lines fail for different reasons: the first spells the property without the final "r"
    // that the third has, the second gives ReadScan as the scan value, and the third leaves out
    // the drive after -morvassd.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"set", "-morvassd", "0", "ReadErrorRecoveryTime=5"},
          std::vector<std::string>{"start", "-morvassd", "0", "-scan", "ReadScan"},
          std::vector<std::string>{"set", "-morvassd", "ReadErrorRecoveryTimer=5"}}) {
        const auto r = drive.run(words);
        EXPECT_EQ(201, r.exitCode) << words.back();
        EXPECT_EQ(0u, r.out.rfind("Syntax Error: ", 0)) << r.out;
    }
    EXPECT_TRUE(drive.calls().empty());
}

// One way for loading to fail. The name becomes part of the test's name, so it must be unique in
// the table and made of letters and digits.
struct LoadFailure {
    const char* name;
    const char* lacking; // the variant beside the executable; null: no library at all
    const char* version; // the version knob, or null
    int exitCode;
    std::string message;
    // The whole call log expected, which shows how far loading got before it gave up.
    std::vector<std::string> calls;
};

class DriveE2ELoadFailures : public ::testing::TestWithParam<LoadFailure> {};

TEST_P(DriveE2ELoadFailures, EndTheCommandWithTheirMessage)
{
    StandinRun drive;
    if (GetParam().lacking != nullptr) {
        drive.besideExecutable(GetParam().lacking);
    }
    if (GetParam().version != nullptr) {
        drive.knob("VERSION", GetParam().version);
    }
    // The variant and the knob have to be set up before this line, since the command loads the
    // library while it runs.
    const auto r = drive.run({"show", "-morvassd"});
    EXPECT_EQ(GetParam().exitCode, r.exitCode);
    EXPECT_EQ(GetParam().message + "\n", r.out);
    // Error messages are part of standard output in this tool, so the error stream must stay empty
    // even when the command fails.
    EXPECT_EQ("", r.err);
    EXPECT_EQ(GetParam().calls, drive.calls()) << "a library that failed to load is not unloaded";
}

// The expected logs show the order of the steps. The version is checked first, and a library
// without GetVer gets the same message as one with a wrong version. Load, SendXMLMessage and
// ReceiveXMLMessage are all looked up before Load is called: when SendXMLMessage is missing, the
// log still ends at GetVer. The value 4314967696 is 4294967296 + 20000400, so its low 32 bits are
// 20000400; it must be refused, which a comparison cut to 32 bits would not do.
INSTANTIATE_TEST_SUITE_P(
    Table, DriveE2ELoadFailures,
    ::testing::Values(
        LoadFailure{"NoLibrary",
                    nullptr,
                    nullptr,
                    1,
                    "Error: Failed to find valid library: libMorva.SSDFeatures.so.2.0.0",
                    {}},
        LoadFailure{"WrongVersion", "", "20000401", 1, "Error: Invalid ZOL Interface version.", {"GetVer"}},
        LoadFailure{"VersionRightInTheLow32Bits",
                    "",
                    "4314967696",
                    1,
                    "Error: Invalid ZOL Interface version.",
                    {"GetVer"}},
        LoadFailure{"NoGetVer", "GetVer", nullptr, 1, "Error: Invalid ZOL Interface version.", {}},
        LoadFailure{
            "NoLoad", "Load", nullptr, 1, "Error: Failed to load ZOL Interface functions.", {"GetVer"}},
        LoadFailure{"NoSendXMLMessage",
                    "SendXMLMessage",
                    nullptr,
                    1,
                    "Error: Failed to load ZOL Interface functions.",
                    {"GetVer"}},
        LoadFailure{"NoReceiveXMLMessage",
                    "ReceiveXMLMessage",
                    nullptr,
                    1,
                    "Error: Failed to load ZOL Interface functions.",
                    {"GetVer"}}),
    [](const ::testing::TestParamInfo<LoadFailure>& info) { return std::string(info.param.name); });

TEST(DriveE2E, FileThatIsNoLibraryCannotBeOpened)
{
    StandinRun drive;
    // The file exists under the library's name, so the search succeeds and opening it is what
    // fails. That is why the message differs from the one for a library that is not found.
    ASSERT_TRUE(writeFile(drive.libraryFile(), "not a shared object"));
    const auto r = drive.run({"show", "-morvassd"});
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ("Error: Failed to open connection to ZOL Interface.\n", r.out);
    EXPECT_EQ("", r.err) << "the loader's complaint stays out of the output";
}

TEST(DriveE2E, CallsComeInOrderAndUnloadComesLast)
{
    StandinRun drive;
    drive.besideExecutable();
    // The capitals are deliberate input: "True" and "TRUE" must switch things on just as the
    // lower-case "true" of the next test does.
    drive.configure("True", "/tmp/vexra-debug.log", "TRUE");
    const auto r = drive.run({"show", "-morvassd", "0"});
    EXPECT_EQ(0, r.exitCode) << r.out;
    // The first number after EnableLogger is the length of the path: "/tmp/vexra-debug.log" has 20
    // characters. A changed path needs a changed number.
    std::vector<std::string> expected = {"GetVer", "Load 1", "EnableLogger 20 0 1 /tmp/vexra-debug.log"};
    expected.insert(expected.end(), LSI_CALLS.begin(), LSI_CALLS.end());
    expected.push_back("Unload");
    EXPECT_EQ(expected, loadingCalls(drive));
    const auto calls = drive.calls();
    // Three opening calls, four paths, one send, two receives and Unload make 11, which puts the
    // send at index 7 and the receives at 8 and 9. The stop also keeps the indexing below within
    // the vector.
    ASSERT_EQ(11u, calls.size());
    EXPECT_EQ(0u, calls[7].rfind("SendXMLMessage ", 0));
    // The job id 4294967297 is 2^32 + 1, so an id cut to 32 bits anywhere on the way would show up
    // as 1. The first receive passes no buffer and size 0, and the answer 8 leads to a second
    // receive with a buffer.
    EXPECT_EQ(0u, calls[8].rfind("ReceiveXMLMessage 4294967297 null 0 -> 8 ", 0)) << calls[8];
    EXPECT_EQ(0u, calls[9].rfind("ReceiveXMLMessage 4294967297 buffer ", 0)) << calls[9];
}

TEST(DriveE2E, OptionalExportsMayBeMissing)
{
    for (const std::string lacking : {"EnableLogger", "SetLSIPath", "Unload"}) {
        StandinRun drive;
        drive.besideExecutable(lacking);
        // The previous test shows that a configuration like this one leads to EnableLogger and
        // SetLSIPath calls, so each missing export is one the run would otherwise have used.
        drive.configure("true", "/tmp/vexra-debug.log", "true");
        const auto r = drive.run({"show", "-morvassd", "1"});
        EXPECT_EQ(0, r.exitCode) << lacking << ": " << r.out;
        for (const std::string& call : loadingCalls(drive)) {
            EXPECT_NE(0u, call.rfind(lacking, 0)) << lacking << " was called";
        }
    }
}

TEST(DriveE2E, RejectedLogFileFailsTheCommandAfterTheLsiPathsAndStillUnloads)
{
    StandinRun drive;
    drive.besideExecutable();
    drive.configure("true", "/no/such/folder/debug.log", "true");
    // Makes EnableLogger answer 6, which the command must treat as a refused log file.
    drive.knob("ENABLELOGGER", "6");
    const auto r = drive.run({"show", "-morvassd"});
    EXPECT_EQ(4, r.exitCode);
    EXPECT_EQ("Error: Invalid debug LogFile given: /no/such/folder/debug.log\n", r.out);
    // Here the number is 25, the length of "/no/such/folder/debug.log". The path calls still
    // follow the refusal, so the error is held back until they are done and reported after that.
    std::vector<std::string> expected = {"GetVer", "Load 1", "EnableLogger 25 0 1 /no/such/folder/debug.log"};
    expected.insert(expected.end(), LSI_CALLS.begin(), LSI_CALLS.end());
    expected.push_back("Unload");
    // The full log is compared, not the one filtered by loadingCalls, so a send or receive would
    // make this fail.
    EXPECT_EQ(expected, drive.calls()) << "no job is sent";
}

TEST(DriveE2E, UnreadableConfigurationFailsTheDebugLogStep)
{
    // A folder where the file should be can be neither read nor replaced, even by root.
    StandinRun drive;
    drive.besideExecutable();
    std::filesystem::create_directory(configFilePath());
    const auto r = drive.run({"show", "-morvassd"});
    EXPECT_EQ(4, r.exitCode);
    EXPECT_EQ("Error: Invalid or corrupted configuration file: " + configFilePath() + "\n", r.out);
    // The log shows when the configuration is read: after Load and before the logger and path
    // calls, with Unload still made on the way out. The extra parentheses keep the commas inside
    // the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<std::string>{"GetVer", "Load 1", "Unload"}), drive.calls());
}

TEST(DriveE2E, InstallFolderLibraryWinsOverTheOneBesideTheExecutable)
{
    StandinRun drive;
    // The one beside the executable would fail its version check if it were used.
    drive.besideExecutable("GetVer");
    drive.inInstallFolder();
    const auto r = drive.run({"show", "-morvassd"});
    EXPECT_EQ(0, r.exitCode) << r.out;
    // The variant beside the executable has no GetVer to log, so this first entry can come just
    // from the library in the install folder.
    EXPECT_EQ("GetVer", drive.calls().front());
}

// One way for the exchange to go wrong once the library is loaded.
struct ExchangeFailure {
    const char* name;
    const char* receive;
    int exitCode;
    std::string message;
    // The expected receives, each written as "job id, buffer, answer" with spaces between, for
    // example "4294967297 null 8".
    std::vector<std::string> receives;
};

class DriveE2EExchangeFailures : public ::testing::TestWithParam<ExchangeFailure> {};

TEST_P(DriveE2EExchangeFailures, GiveTheirCodeAndMessage)
{
    StandinRun drive;
    drive.besideExecutable();
    drive.knob("RECEIVE", GetParam().receive);
    const auto r = drive.run({"show", "-morvassd", "0"});
    EXPECT_EQ(GetParam().exitCode, r.exitCode);
    EXPECT_EQ(GetParam().message + "\n", r.out);
    // Job id, buffer and answer of each receive; the sizes follow the reply's length.
    std::vector<std::string> receives;
    for (const std::string& call : drive.calls()) {
        const std::vector<std::string> fields = zol::core::strings::split(call, " ");
        // A receive line splits into seven fields: name, job id, buffer, size passed, "->", answer
        // and size returned. Fields 3 and 6 are left out of the comparison because they change
        // with the reply.
        if (fields.size() == 7 && fields[0] == "ReceiveXMLMessage") {
            receives.push_back(fields[1] + " " + fields[2] + " " + fields[5]);
        }
    }
    EXPECT_EQ(GetParam().receives, receives);
    // A failed exchange must still release the library, unlike a failed load, after which no
    // Unload is expected.
    EXPECT_EQ("Unload", drive.calls().back());
}

// A good exchange answers 8 to the receive without a buffer and 0 to the one with it. A first
// answer other than 8, even 0, ends the exchange at once with that code, so those rows list one
// receive. A second 8 is a failure too and is not tried again. In the last row both answers are
// right but the text is not XML, which gives exit status 10 and its own message.
INSTANTIATE_TEST_SUITE_P(
    Table, DriveE2EExchangeFailures,
    ::testing::Values(
        ExchangeFailure{"ZeroWithoutABuffer", "zero-first", 2, RECEIVE_FAILED + "0", {"4294967297 null 0"}},
        ExchangeFailure{"EightTwice",
                        "eight-twice",
                        2,
                        RECEIVE_FAILED + "8",
                        {"4294967297 null 8", "4294967297 buffer 8"}},
        ExchangeFailure{"FailureCode", "code:5", 2, RECEIVE_FAILED + "5", {"4294967297 null 5"}},
        ExchangeFailure{"AllBitsSet", "code:-1", 2, RECEIVE_FAILED + "-1", {"4294967297 null -1"}},
        ExchangeFailure{"NotXml",
                        "not-xml",
                        10,
                        "Error: ZOL Interface failure receiving XML Response. No valid data received.",
                        {"4294967297 null 8", "4294967297 buffer 0"}}),
    [](const ::testing::TestParamInfo<ExchangeFailure>& info) { return std::string(info.param.name); });

TEST(DriveE2E, FailureStatusOfTheReplyIsError3)
{
    StandinRun drive;
    drive.besideExecutable();
    // The refusal concerns the whole job, so it is printed as an error with exit status 3 and no
    // drive heading. Compare PerDriveFailureIsTheExitStatus, where the drive's own code is used.
    const auto r = drive.run({"show", "-morvassd", "7"});
    EXPECT_EQ(3, r.exitCode);
    EXPECT_EQ("Error: Provided device index is invalid. Device could not be found.\n", r.out);
}

struct RequestCase {
    // Name of a file under requests, without ".xml". It also names the test, so it must be unique
    // and hold just letters, digits and underscores.
    const char* golden;
    std::vector<std::string> words;
};

class DriveE2ERequests : public ::testing::TestWithParam<RequestCase> {};

// The same requests the in-process tests check, now as the library received them.
TEST_P(DriveE2ERequests, ReachTheLibraryAsWritten)
{
    StandinRun drive;
    drive.besideExecutable();
    const auto r = drive.run(GetParam().words);
    EXPECT_EQ(0, r.exitCode) << r.out;
    // One command must send exactly one request; the stop also guards the index on the next line.
    ASSERT_EQ(1u, drive.requests().size());
    EXPECT_EQ(requestGolden(GetParam().golden), drive.requests()[0]);
}

// The rows cover a drive given by index, one given by path, -morvassd with no value, and a command
// without -morvassd at all.
INSTANTIATE_TEST_SUITE_P(
    Table, DriveE2ERequests,
    ::testing::Values(RequestCase{"show_drives_default", {"show", "-morvassd"}},
                      RequestCase{"show_drives_all_index", {"show", "-all", "-morvassd", "1"}},
                      RequestCase{"show_smart_id_path",
                                  {"show", "-smart", "5", "-morvassd", "physicaldrive1"}},
                      RequestCase{"show_sensors_display", {"show", "-display", "Temperature", "-sensor"}},
                      RequestCase{"show_performance", {"show", "-performance", "-morvassd", "0"}},
                      RequestCase{"show_eye_diagram_lane_group",
                                  {"show", "-eye_diagram", "-morvassd", "0", "Lane=1", "Group=b"}}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.golden); });

TEST(DriveE2E, DisplayNamesWhatIsShown)
{
    StandinRun drive;
    drive.besideExecutable();
    // An unknown property does not fail the command. It keeps its place in the requested order, is
    // printed as not found, and the exit status stays 0.
    const auto r = drive.run({"show", "-display", "SerialNumber,NoSuchThing", "-morvassd", "0"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(
        "\n- Morva SSD ZLVM8234005K1P0DGN -\n\nSerialNumber : ZLVM8234005K1P0DGN\nNoSuchThing : Property not "
        "found\n\n",
        r.out);
}

TEST(DriveE2E, EyeDiagramValuesAreChecked)
{
    StandinRun drive;
    drive.besideExecutable();
    const auto badLane = drive.run({"show", "-eye_diagram", "-morvassd", "0", "Lane=x"});
    EXPECT_EQ(8, badLane.exitCode);
    EXPECT_EQ("Error: Invalid Lane given x\n", badLane.out);
    // This has to be checked before the next run, which does send a request.
    EXPECT_TRUE(drive.requests().empty()) << "nothing is sent for a bad lane";

    // The group is the library's to check; its refusal comes back as that drive's status.
    const auto badGroup = drive.run({"show", "-eye_diagram", "-morvassd", "0", "Group=C"});
    EXPECT_EQ(36, badGroup.exitCode);
    EXPECT_EQ("\n- Morva SSD ZLVM8234005K1P0DGN -\n\nStatus : Invalid arguments.\n\n", badGroup.out);

    const auto good = drive.run({"show", "-eye_diagram", "-morvassd", "0", "Lane=1", "Group=B"});
    EXPECT_EQ(0, good.exitCode);
    EXPECT_NE(std::string::npos, good.out.find("EyeHeight - mV : 161\n")) << good.out;
}

TEST(DriveE2E, CannedReplyPrintsNestedObjectsSortedListsAndHidesThePayload)
{
    StandinRun drive;
    drive.besideExecutable();
    // The knob takes the path of a reply file, and the same reply serves both runs below, so the
    // text and JSON results can be compared against one source.
    drive.knob("REPLY", goldenFile("replies/two_drives.xml"));
    const auto text = drive.run({"show", "-morvassd"});
    EXPECT_EQ(5, text.exitCode) << "the last drive's status code is the exit status";
    // The command ends its output with one newline more than the golden text holds.
    EXPECT_EQ(goldenText("results/drive_reply_two_drives.txt") + "\n", text.out);
    const auto json = drive.run({"show", "-output", "json", "-morvassd"});
    EXPECT_EQ(5, json.exitCode);
    EXPECT_EQ(goldenText("results/drive_reply_two_drives.json") + "\n", json.out);
}

TEST(DriveE2E, ModelRepliesShowUnitsAndSortedAttributeLists)
{
    StandinRun drive;
    drive.besideExecutable();
    const auto r = drive.run({"show", "-sensor", "-morvassd", "0"});
    EXPECT_EQ(0, r.exitCode);
    // Units appear in two forms: a single value carries the unit in its label, while the entries
    // of the sensor list carry it after the number.
    EXPECT_NE(std::string::npos, r.out.find("Temperature - Celsius : 36\n")) << r.out;
    EXPECT_NE(std::string::npos,
              r.out.find("- TemperatureSensors -\n\nTemperatureSensor1 : 36 Celsius\n"
                         "TemperatureSensor2 : 38 Celsius\nTemperatureSensor3 : 41 Celsius\n"))
        << r.out;
}

TEST(DriveE2E, PerDriveFailureIsTheExitStatus)
{
    StandinRun drive;
    drive.besideExecutable();
    // The drive is found but rejects the property, so its heading is printed with a status line,
    // and the drive's code 36 becomes the exit status in place of the general 3.
    const auto r = drive.run({"show", "-smart", "FF", "-morvassd", "0"});
    EXPECT_EQ(36, r.exitCode);
    EXPECT_EQ("\n- Morva SSD ZLVM8234005K1P0DGN -\n\nStatus : Invalid property specified.\n\n", r.out);
}

struct TargetCase {
    const char* name;
    std::string target;
    int exitCode;
    std::string shown; // the drive shown, or the error message
};

class DriveE2ETargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(DriveE2ETargets, ResolveOrFail)
{
    StandinRun drive;
    drive.besideExecutable();
    // Showing just the serial number makes the output say which drive the target was resolved to.
    const auto r = drive.run({"show", "-display", "SerialNumber", "-morvassd", GetParam().target});
    EXPECT_EQ(GetParam().exitCode, r.exitCode);
    if (GetParam().exitCode == 0) {
        // The serial number is expected twice, once in the heading and once as the property's
        // value.
        EXPECT_EQ("\n- Morva SSD " + GetParam().shown + " -\n\nSerialNumber : " + GetParam().shown + "\n\n",
                  r.out);
    } else {
        EXPECT_EQ("Error: " + GetParam().shown + "\n", r.out);
        // A malformed target is refused by the command itself, before a request is sent.
        EXPECT_TRUE(drive.requests().empty());
    }
}

// Index 0 is the drive ZLVM8234005K1P0DGN and index 1 is SVRN7211004Q480BGN. Leading zeros are
// accepted ("0001" is drive 1), while "10000" is out of range. Paths and serial numbers match
// whatever their case. The tail of a path must be a number and not too long, so "1a" and "10000"
// both fail there with the path message, not the index one. A serial of 61 characters is refused
// as a target.
INSTANTIATE_TEST_SUITE_P(
    Table, DriveE2ETargets,
    ::testing::Values(TargetCase{"Index", "1", 0, "SVRN7211004Q480BGN"},
                      TargetCase{"IndexWithLeadingZeros", "0001", 0, "SVRN7211004Q480BGN"},
                      TargetCase{"IndexOutOfRange", "10000", 8, "Index Out of Range."},
                      TargetCase{"PathUpperCasedWithPrefix", "physicalDrive0", 0, "ZLVM8234005K1P0DGN"},
                      TargetCase{"PathTailNotANumber", "PHYSICALDRIVE1a", 8, "Invalid Physical Drive Path"},
                      TargetCase{"PathTailTooLong", "PhysicalDrive10000", 8, "Invalid Physical Drive Path"},
                      TargetCase{"SerialUpperCased", "svrn7211004q480bgn", 0, "SVRN7211004Q480BGN"},
                      TargetCase{"SerialTooLong", std::string(61, 'S'), 8, "Invalid morvassd target"}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

TEST(DriveE2E, PathIsSentWithTheDevicePrefix)
{
    StandinRun drive;
    drive.besideExecutable();
    drive.run({"show", "-morvassd", "physicaldrive1"});
    ASSERT_EQ(1u, drive.requests().size());
    // With the C++ escapes undone, the value looked for is \\.\PHYSICALDRIVE1: the typed
    // "physicaldrive1" in capitals with the device prefix in front.
    EXPECT_NE(std::string::npos,
              drive.requests()[0].find("<Property category=\"attribute\" name=\"Path\" type=\"string\" "
                                       "value=\"\\\\.\\PHYSICALDRIVE1\"/>"));
}

} // namespace
