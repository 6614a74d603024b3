// Loading the feature library in-process against the fake library: the search, every failure
// with its message and code, the calls in their order, and the unload when the feature goes.
// The real loader and the real files are proven end to end with the stand-in library.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/MorvaSSDGlobals.h"
#include "tests/frontend/support/DriveFeatureHarness.h"
#include "tests/support/Fixtures.h"

using pal::morvassd::FeatureLibrary;
using pal::morvassd::LIBRARY_CANDIDATE_PATHS;
using vexra::test::DriveFeatureHarness;
using vexra::test::render;

namespace {

// Checks loading and unloading of the feature library by arranging fake files and a fake library
// in a DriveFeatureHarness, loading, and comparing the recorded calls as text. Files, missing
// functions and answers have to be arranged before the load, because the load acts on them. The
// harness starts with the installed library in place, so a test that needs it gone replaces the
// whole file set. Expected call lists are joined from this constant, where the number after
// SetLSIPath is the length of the path: 41 characters for the plain name, 45 with _IR2 or _IR3, 44
// with _IT.
const std::vector<std::string> LSI_CALLS = {"SetLSIPath 41 /usr/lib/vexra/libLSI.AdapterAPI.so.7.0.6",
                                            "SetLSIPath 45 /usr/lib/vexra/libLSI.AdapterAPI.so.7.0.6_IR2",
                                            "SetLSIPath 45 /usr/lib/vexra/libLSI.AdapterAPI.so.7.0.6_IR3",
                                            "SetLSIPath 44 /usr/lib/vexra/libLSI.AdapterAPI.so.7.0.6_IT"};

// Takes the first list by value, so appending changes a copy and the caller's own list stays as it
// was.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(DriveLibraryCandidates, ExecutableFolderFirstAndNoRelativeCandidate)
{
    // Folder and file name are joined without a separator, so the folder has to end in a slash, as
    // /usr/bin/ does below.
    const std::string installed = std::string(VEXRA_TEST_INSTALL_DIR) + "libMorva.SSDFeatures.so.2.0.0";
    EXPECT_EQ((std::vector<std::string>{"/usr/bin/libMorva.SSDFeatures.so.2.0.0", installed}),
              pal::morvassd::libraryCandidatePaths("/usr/bin/"));
    // "./" stands for a folder that could not be resolved: the working folder is never searched.
    EXPECT_EQ(std::vector<std::string>{installed}, pal::morvassd::libraryCandidatePaths("./"));
    // ASSERT stops the test on a wrong count, because back() on an empty list is undefined. The
    // tests below rely on the same order: front() is the first choice and back() the installed
    // library.
    ASSERT_EQ(2u, LIBRARY_CANDIDATE_PATHS.size());
    EXPECT_EQ(installed, LIBRARY_CANDIDATE_PATHS.back());
}

TEST(DriveLibraryLoading, LastExistingCandidateIsOpenedAndCallsComeInOrder)
{
    DriveFeatureHarness drive;
    // With this entry both candidates exist, as the installed one is already there. Opening the
    // back one then shows that a later match wins over an earlier one.
    drive.files.put(LIBRARY_CANDIDATE_PATHS.front(), "");
    // Mixed case must still turn both switches on, so the expected calls include the logger and
    // the four paths.
    drive.files.put(DriveFeatureHarness::CONFIG_PATH,
                    vexra::test::configDocument("TrUe", "/tmp/debug.log", "TRUE"));

    EXPECT_EQ(nullptr, drive.feature().loadLibrary());
    EXPECT_TRUE(drive.feature().isLibraryLoaded());
    EXPECT_EQ(LIBRARY_CANDIDATE_PATHS.back(), drive.library.openedPath);
    // 14 is the length of /tmp/debug.log. The logger comes after Load and before the adapter
    // paths.
    EXPECT_EQ(concat({"GetVer", "Load 1", "EnableLogger 14 0 1 /tmp/debug.log"}, LSI_CALLS),
              drive.library.libraryCalls());

    drive.destroyFeature();
    // Unload has to be second to last: its code lives in the library and cannot be called once
    // close has let the library go.
    EXPECT_EQ("Unload", drive.library.calls[drive.library.calls.size() - 2]);
    EXPECT_EQ("close", drive.library.calls.back());
}

TEST(DriveLibraryLoading, BesideTheExecutableAloneIsUsed)
{
    DriveFeatureHarness drive;
    // A fresh file set drops what the harness had put there, the installed library included, so
    // the configuration has to be added again.
    drive.files = vexra::test::MemoryFileAccess();
    drive.files.put(DriveFeatureHarness::CONFIG_PATH, vexra::test::configDocument("false", "x", "false"));
    drive.files.put(LIBRARY_CANDIDATE_PATHS.front(), "");
    EXPECT_EQ(nullptr, drive.feature().loadLibrary());
    EXPECT_EQ(LIBRARY_CANDIDATE_PATHS.front(), drive.library.openedPath);
}

struct LoadFailure {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and do all
    // their work through the harness they are given.
    void (*arrange)(DriveFeatureHarness& drive);
    int32_t code;
    std::string message;
    // The library calls made, and whether Unload comes when the feature goes.
    std::vector<std::string> calls;
    bool unloads;
};

// Held as a std::string so that the table can join it to a literal with +, which two character
// pointers would not allow.
const std::string CONFIG_PATH_TEXT = DriveFeatureHarness::CONFIG_PATH;

class DriveLibraryLoadFailures : public ::testing::TestWithParam<LoadFailure> {};

// Goes through run rather than loadLibrary, so the error is checked in the form a command returns
// it, with its prefix and code.
TEST_P(DriveLibraryLoadFailures, GiveTheirErrorAndStopTheCommand)
{
    DriveFeatureHarness drive;
    GetParam().arrange(drive);
    const auto result = drive.run(0, vexra::test::parsedCommand("show", {{"-morvassd", ""}}));
    const auto shown = render(result);
    EXPECT_EQ(GetParam().code, shown.code);
    EXPECT_EQ("Error: " + GetParam().message, shown.text);
    EXPECT_TRUE(drive.library.requests.empty()) << "no job is sent after a failed load";
    EXPECT_EQ(GetParam().calls, drive.library.libraryCalls());

    // Marks where the calls of the run end, so that the slice taken after the feature is destroyed
    // holds just the exit calls.
    const size_t before = drive.library.calls.size();
    drive.destroyFeature();
    const std::vector<std::string> atExit(drive.library.calls.begin() + before, drive.library.calls.end());
    // Compares both ways: Unload must come first where the row expects it, and must not where Load
    // was not called. The empty check guards front() when there is no exit call at all.
    EXPECT_EQ(GetParam().unloads, !atExit.empty() && atExit.front() == "Unload");
}

// The rows follow the load step by step: search, open, version, required functions, configuration.
// A missing SendXMLMessage or ReceiveXMLMessage stops it before Load is called, so nothing needs
// unloading. The version 20000400 + 3 * 2^32 is 12904902288; its low 32 bits alone are 20000400,
// so that row catches a comparison cut to 32 bits. Failures after Load carry code 4 instead of 1,
// and Unload must follow when the feature goes.
INSTANTIATE_TEST_SUITE_P(
    Table, DriveLibraryLoadFailures,
    ::testing::Values(
        LoadFailure{"NoCandidate",
                    [](DriveFeatureHarness& d) {
                        // No library file is left for the search to find; the configuration stays
                        // valid so that it cannot be the cause of the failure.
                        d.files = vexra::test::MemoryFileAccess();
                        d.files.put(DriveFeatureHarness::CONFIG_PATH,
                                    vexra::test::configDocument("false", "x", "false"));
                    },
                    1,
                    "Failed to find valid library: libMorva.SSDFeatures.so.2.0.0",
                    {},
                    false},
        LoadFailure{"OpenFails",
                    [](DriveFeatureHarness& d) { d.library.openStatus.assign(1, 2, "System error."); },
                    1,
                    "Failed to open connection to ZOL Interface.",
                    {},
                    false},
        LoadFailure{"NoGetVer",
                    [](DriveFeatureHarness& d) { d.library.missing = {FeatureLibrary::GetVer}; },
                    1,
                    "Invalid ZOL Interface version.",
                    {},
                    false},
        LoadFailure{"WrongVersion",
                    [](DriveFeatureHarness& d) { d.library.version = 20000401; },
                    1,
                    "Invalid ZOL Interface version.",
                    {"GetVer"},
                    false},
        LoadFailure{"VersionInTheLow32BitsOnly",
                    [](DriveFeatureHarness& d) { d.library.version = 20000400ull + (3ull << 32); },
                    1,
                    "Invalid ZOL Interface version.",
                    {"GetVer"},
                    false},
        LoadFailure{"NoLoad",
                    [](DriveFeatureHarness& d) { d.library.missing = {FeatureLibrary::Load}; },
                    1,
                    "Failed to load ZOL Interface functions.",
                    {"GetVer"},
                    false},
        LoadFailure{"NoSend",
                    [](DriveFeatureHarness& d) { d.library.missing = {FeatureLibrary::SendXMLMessage}; },
                    1,
                    "Failed to load ZOL Interface functions.",
                    {"GetVer"},
                    false},
        LoadFailure{"NoReceive",
                    [](DriveFeatureHarness& d) { d.library.missing = {FeatureLibrary::ReceiveXMLMessage}; },
                    1,
                    "Failed to load ZOL Interface functions.",
                    {"GetVer"},
                    false},
        LoadFailure{"LoggerRejectsThePath",
                    [](DriveFeatureHarness& d) {
                        // The error is returned only after the four SetLSIPath calls, which the
                        // expected list still holds behind EnableLogger: a refused log path does
                        // not cut the rest of the setup short.
                        d.library.enableLoggerAnswer = 6;
                        d.files.put(DriveFeatureHarness::CONFIG_PATH,
                                    vexra::test::configDocument("true", "/nowhere/x.log", "true"));
                    },
                    4, "Invalid debug LogFile given: /nowhere/x.log",
                    concat({"GetVer", "Load 1", "EnableLogger 14 0 1 /nowhere/x.log"}, LSI_CALLS), true},
        LoadFailure{"ConfigurationNotXml",
                    [](DriveFeatureHarness& d) { d.files.put(DriveFeatureHarness::CONFIG_PATH, "not xml"); },
                    4,
                    "Invalid or corrupted configuration file: " + CONFIG_PATH_TEXT,
                    {"GetVer", "Load 1"},
                    true},
        LoadFailure{"ConfigurationEmpty",
                    [](DriveFeatureHarness& d) { d.files.put(DriveFeatureHarness::CONFIG_PATH, ""); },
                    4,
                    "Invalid or corrupted configuration file: " + CONFIG_PATH_TEXT,
                    {"GetVer", "Load 1"},
                    true}),
    [](const ::testing::TestParamInfo<LoadFailure>& info) { return std::string(info.param.name); });

TEST(DriveLibraryLoading, OptionalFunctionsMayBeMissing)
{
    // Without EnableLogger the debug-log switch is never read, so even a broken file passes.
    DriveFeatureHarness noLogger;
    noLogger.library.missing = {FeatureLibrary::EnableLogger};
    // The same empty file fails the load with code 4 in the table above, where EnableLogger is
    // present.
    noLogger.files.put(DriveFeatureHarness::CONFIG_PATH, "");
    EXPECT_EQ(nullptr, noLogger.feature().loadLibrary());
    EXPECT_EQ((std::vector<std::string>{"GetVer", "Load 1"}), noLogger.library.libraryCalls());

    DriveFeatureHarness noLsi;
    noLsi.library.missing = {FeatureLibrary::SetLSIPath};
    // The adapter switch is on, yet no SetLSIPath call is expected: the absent function is skipped
    // without an error.
    noLsi.files.put(DriveFeatureHarness::CONFIG_PATH, vexra::test::configDocument("false", "x", "true"));
    EXPECT_EQ(nullptr, noLsi.feature().loadLibrary());
    EXPECT_EQ((std::vector<std::string>{"GetVer", "Load 1"}), noLsi.library.libraryCalls());

    DriveFeatureHarness noUnload;
    noUnload.library.missing = {FeatureLibrary::Unload};
    EXPECT_EQ(nullptr, noUnload.feature().loadLibrary());
    noUnload.destroyFeature();
    // The library is still closed when there is no Unload to call first. The next check also shows
    // that libraryCalls leaves close out of its list.
    EXPECT_EQ("close", noUnload.library.calls.back());
    EXPECT_EQ((std::vector<std::string>{"GetVer", "Load 1"}), noUnload.library.libraryCalls());
}

// The two outcomes are kept apart because one switch must not turn on the other; the rows include
// each of them on alone.
struct SwitchCase {
    const char* enableLog;
    const char* enableLSIAdapter;
    bool logs;
    bool passesLsiPaths;
};

class DriveLibrarySwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(DriveLibrarySwitches, OnlyTrueInAnyCaseSwitchesOn)
{
    DriveFeatureHarness drive;
    drive.files.put(DriveFeatureHarness::CONFIG_PATH,
                    vexra::test::configDocument(GetParam().enableLog, "/l", GetParam().enableLSIAdapter));
    EXPECT_EQ(nullptr, drive.feature().loadLibrary());
    // Built up in call order, logger before paths, because whole lists are compared and a swapped
    // order fails.
    std::vector<std::string> expected = {"GetVer", "Load 1"};
    if (GetParam().logs) {
        // 2 is the length of /l.
        expected.push_back("EnableLogger 2 0 1 /l");
    }
    if (GetParam().passesLsiPaths) {
        expected = concat(expected, LSI_CALLS);
    }
    EXPECT_EQ(expected, drive.library.libraryCalls());
}

// The whole value has to match, apart from case: yes and 1 do not count, and neither does true
// with a space before or after it, so nothing is trimmed.
INSTANTIATE_TEST_SUITE_P(Table, DriveLibrarySwitches,
                         ::testing::Values(SwitchCase{"true", "false", true, false},
                                           SwitchCase{"TRUE", "tRuE", true, true},
                                           SwitchCase{"yes", "1", false, false},
                                           SwitchCase{"false", "true", false, true},
                                           SwitchCase{" true", "true ", false, false}));

TEST(DriveLibraryLoading, MissingLogFileGivesAnEmptyPath)
{
    DriveFeatureHarness drive;
    // The document has neither a log file nor an adapter switch. The missing path is passed as
    // empty, with length 0 and nothing after the last space, and the missing switch counts as off.
    drive.files.put(DriveFeatureHarness::CONFIG_PATH,
                    "<Object name=\"VEXRA Config\"><Property category=\"attribute\" name=\"EnableLog\" "
                    "type=\"string\" value=\"true\"/></Object>");
    EXPECT_EQ(nullptr, drive.feature().loadLibrary());
    EXPECT_EQ((std::vector<std::string>{"GetVer", "Load 1", "EnableLogger 0 0 1 "}),
              drive.library.libraryCalls());
}

TEST(DriveLibraryLoading, EveryDriveCommandLoadsAgainAndNoOtherFeatureDoes)
{
    DriveFeatureHarness drive;
    std::vector<cli::framework::CommandSpec> specs;
    drive.feature().getPaths(specs);
    EXPECT_TRUE(drive.library.calls.empty()) << "publishing the commands touches no library";
    drive.run(0, vexra::test::parsedCommand("show", {{"-morvassd", ""}}));
    drive.run(99, vexra::test::parsedCommand("show", {}));
    // Two runs give two GetVer calls, so the second command loads again instead of relying on the
    // first load, even though it names no drive target.
    EXPECT_EQ(2, std::count(drive.library.calls.begin(), drive.library.calls.end(), "GetVer"));
}

} // namespace
