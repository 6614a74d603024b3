// The set and reset commands on the built vexra against the stand-in library: the request each
// command sends, what it prints, and the values refused before anything is sent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/support/DriveCase.h"
#include "tests/e2e/support/StandinRun.h"
#include "tests/support/Golden.h"
#include "tests/support/Process.h"
#include "zol/core/Strings.h"

using namespace vexra::test;

namespace {

// Follows the set and reset commands from the typed Key=value to the request and the printed
// answer. Accepted values run in the first table, where the whole request is compared with a
// golden template filled from the row. Refused values run in the second table through
// expectDriveCase, and these stop either in the command itself or in the library after a request.
// A last test follows one signed hexadecimal pattern through to the library. Both tables share the
// temperature note, which must match standard error exactly, final line end included.
const std::string TEMP_THRESHOLD_NOTE =
    "NOTE: NVMe* 2.5\" Drives begin thermal throttling at 66 deg C and NVMe* AIC drives begin thermal "
    "throttling at 75 deg C. Setting a TempThreshold value above these temperatures will mean the drive "
    "will start being thermally throttled before the drive generates a warning. Please consult the product "
    "specifications for the drive being used to set this value correctly.\n";
// Starts with a blank because it is appended to the success sentence. Only the PhyConfig and
// PhySpeed rows add it; the other rows leave it out, and as the whole output is compared, they
// also prove that it is not printed there.
const std::string POWER_CYCLE = " The device must be power cycled for the change to take effect.";

// One accepted setting. The rows fill it by position, so a field added or moved here must be added
// or moved in every row; most fields share one type, and the compiler would not notice two of them
// swapped.
struct SetCase {
    // Becomes the last part of the test name, so it must be unique within the table and hold
    // nothing but letters and digits; Googletest rejects duplicates, blanks and punctuation.
    const char* name;
    // The command word, which is "set" except in the ResetCRCError row, where it is "reset".
    const char* verb;
    const char* drive;  // the index typed and sent
    // Passed as a single argument. The part before the equals sign also decides whether the test
    // expects the temperature note.
    const char* typed;  // Key=value as typed
    // Often differs from the typed key: MaximumLBA travels under MaxAddress, and the three write
    // cache settings all share WriteCache.
    const char* job;    // the job the request names
    // The value here is the parsed one and not the typed text: 0x32 becomes 50, 0x10 becomes 16,
    // FALSE becomes False, and 1 for a boolean becomes True. A string setting such as 50% or 1.5
    // is sent as typed. The quotes belong to the XML attributes, so the text goes into the element
    // unchanged.
    const char* record; // the descriptor record sent: displayName, name, size, type and value
    // Written without the final line end, which the test adds. It is a std::string, unlike its
    // neighbours, because some rows join it from two parts.
    std::string out;
};

// The request the stand-in received, with the job, drive and property filled into the template.
std::string expectedRequest(const SetCase& c)
{
    // Loads the template afresh for each call and fills the copy in place, so one row's values
    // cannot leak into the next. A placeholder left unfilled would stay in the text and make the
    // comparison fail.
    std::string text = goldenText("requests/set_request_template.xml");
    // The slash is part of what gets replaced, so any separator after the directory has to come
    // from installDir() itself.
    zol::core::strings::replaceAll(text, "@INSTALL@/", installDir());
    zol::core::strings::replaceAll(text, "@JOB@", c.job);
    // The same string that was typed after -morvassd, which ties the drive in the request to the
    // drive on the command line.
    zol::core::strings::replaceAll(text, "@INDEX@", c.drive);
    // Every setting is sent with the category "attribute", so the rows leave it out and give only
    // the attributes that follow. The first literal is wrapped in std::string because two
    // character pointers cannot be added. For PhyConfig the result is one Property element that
    // ends in type="uint16" value="2".
    zol::core::strings::replaceAll(text, "@PROPERTY@",
                                   std::string("<Property category=\"attribute\" ") + c.record + "/>");
    return text;
}

// A separate fixture from the one for refusals, because a Googletest fixture has one parameter
// type and these rows are SetCase, not DriveCase.
class DriveE2ESetCommands : public ::testing::TestWithParam<SetCase> {};

// Checks a row from both ends: first what the user sees, which is the exit status, the output and
// the note, and then what the library was sent. The early checks use EXPECT, so a wrong message
// does not hide a wrong request.
TEST_P(DriveE2ESetCommands, SendTheParsedValueAndReportSuccess)
{
    // A new run for each row, so that the count of requests below covers this command alone.
    StandinRun drive;
    drive.besideExecutable();
    const SetCase& c = GetParam();
    // The arguments go in as a list, without a shell, so a value such as 50% needs no quoting.
    const auto r = drive.run({c.verb, "-morvassd", c.drive, c.typed});
    // Shows the output on failure, because vexra prints its error messages to standard output and
    // the reason for a non-zero status is found there.
    EXPECT_EQ(0, r.exitCode) << r.out;
    // Compares the whole output, so an extra line or a second message fails as well.
    EXPECT_EQ(c.out + "\n", r.out);
    // With a start position of 0, rfind can only match at the very beginning, which makes this a
    // test for a prefix. "TempThreshold=0x32" gives 0 and so true, while "MaximumLBA=50%" gives
    // npos and so false. The equals sign keeps a longer key with the same beginning from matching.
    const bool noted = std::string(c.typed).rfind("TempThreshold=", 0) == 0;
    // Rows without the note must leave standard error empty, so this also catches a note printed
    // for the wrong setting.
    EXPECT_EQ(noted ? TEMP_THRESHOLD_NOTE : "", r.err) << "the note goes to standard error only";
    // ASSERT and not EXPECT, because the next line reads the first element, which does not exist
    // when nothing was sent. A command sent twice fails here too.
    ASSERT_EQ(1u, drive.requests().size());
    // The complete text is compared, so a changed job, size or type, or one property too many,
    // fails just as a wrong value does.
    EXPECT_EQ(expectedRequest(c), drive.requests()[0]);
}

// Drive 0 is the NVMe drive, drive 1 the SATA drive; each value is one the stand-in accepts,
// and the hexadecimal and mixed-case ones show the type's own text form in the request.
INSTANTIATE_TEST_SUITE_P(
    Table, DriveE2ESetCommands,
    ::testing::Values(
        SetCase{
            "EnduranceAnalyzer", "set", "1", "EnduranceAnalyzer=reset", "EnduranceAnalyzer",
            "displayName=\"Endurance Analyzer\" name=\"EnduranceAnalyzer\" size=\"6\" type=\"string\" "
            "value=\"reset\"",
            "Set EnduranceAnalyzer successful. Timed workload indicators reset. Run a workload of 60 minutes "
            "or more before reading EnduranceAnalyzer."},
        SetCase{"MaximumLBA", "set", "0", "MaximumLBA=50%", "MaxAddress",
                "displayName=\"Maximum LBA\" name=\"MaximumLBA\" size=\"4\" type=\"string\" value=\"50%\"",
                "Set MaximumLBA successful."},
        SetCase{"PhyConfig", "set", "1", "PhyConfig=2", "PhyConfig",
                "displayName=\"Phy Config\" name=\"PhyConfig\" size=\"2\" type=\"uint16\" value=\"2\"",
                "Set PhyConfig successful." + POWER_CYCLE},
        SetCase{"PhysicalSectorSize", "set", "1", "PhysicalSectorSize=4096", "SCTFeatureControl",
                "displayName=\"Physical Sector Size\" name=\"PhysicalSectorSize\" size=\"2\" type=\"uint16\" "
                "value=\"4096\"",
                "Set PhysicalSectorSize successful."},
        SetCase{
            "PLITestTimeInterval", "set", "1", "PLITestTimeInterval=0x6", "SCTFeatureControl",
            "displayName=\"PLI Test Time Interval\" name=\"PLITestTimeInterval\" size=\"2\" type=\"uint16\" "
            "value=\"6\"",
            "Set PLITestTimeInterval successful."},
        SetCase{"PowerGovernorMode", "set", "0", "PowerGovernorMode=1", "PowerGovernor",
                "displayName=\"Power Governor Mode\" name=\"PowerGovernorMode\" size=\"4\" type=\"uint32\" "
                "value=\"1\"",
                "Set PowerGovernorMode successful."},
        SetCase{"ReadErrorRecoveryTimer", "set", "1", "ReadErrorRecoveryTimer=65535", "ErrorRecoveryControl",
                "displayName=\"Read Error Recovery Timer\" name=\"ReadErrorRecoveryTimer\" size=\"2\" "
                "type=\"uint16\" value=\"65535\"",
                "Set ReadErrorRecoveryTimer successful."},
        SetCase{"PhySpeed", "set", "1", "PhySpeed=1.5", "PhySpeed",
                "displayName=\"Phy Speed\" name=\"PhySpeed\" size=\"4\" type=\"string\" value=\"1.5\"",
                "Set PhySpeed successful." + POWER_CYCLE},
        SetCase{"SSCEnabled", "set", "1", "SSCEnabled=FALSE", "SpreadSpectrumClocking",
                "displayName=\"SSC Enabled\" name=\"SSCEnabled\" size=\"1\" type=\"boolean\" value=\"False\"",
                "Set SSCEnabled successful."},
        SetCase{"TemperatureLoggingInterval", "set", "1", "TemperatureLoggingInterval=60",
                "SCTFeatureControl",
                "displayName=\"Temperature Logging Interval\" name=\"TemperatureLoggingInterval\" size=\"2\" "
                "type=\"uint16\" value=\"60\"",
                "Set TemperatureLoggingInterval successful."},
        SetCase{"TempThreshold", "set", "0", "TempThreshold=0x32", "NVMeFeatures",
                "displayName=\"Temperature Threshold\" name=\"TempThreshold\" size=\"4\" type=\"sint32\" "
                "value=\"50\"",
                "Set TempThreshold successful."},
        SetCase{"WriteCacheState", "set", "1", "WriteCacheState=2", "WriteCache",
                "displayName=\"Write Cache State\" name=\"WriteCacheState\" size=\"2\" type=\"uint16\" "
                "value=\"2\"",
                "Set WriteCacheState successful."},
        SetCase{
            "WriteCacheReorderingStateEnabled", "set", "1", "WriteCacheReorderingStateEnabled=true",
            "WriteCache",
            "displayName=\"Write Cache Reordering State Enabled\" name=\"WriteCacheReorderingStateEnabled\" "
            "size=\"1\" type=\"boolean\" value=\"True\"",
            "Set WriteCacheReorderingStateEnabled successful."},
        SetCase{
            "DIPMEnabled", "set", "1", "DIPMEnabled=1", "DIPM",
            "displayName=\"DIPM Enabled\" name=\"DIPMEnabled\" size=\"1\" type=\"boolean\" value=\"True\"",
            "Set DIPMEnabled successful."},
        SetCase{"WriteErrorRecoveryTimer", "set", "1", "WriteErrorRecoveryTimer=0", "ErrorRecoveryControl",
                "displayName=\"Write Error Recovery Timer\" name=\"WriteErrorRecoveryTimer\" size=\"2\" "
                "type=\"uint16\" value=\"0\"",
                "Set WriteErrorRecoveryTimer successful."},
        SetCase{"WriteCacheEnabled", "set", "1", "WriteCacheEnabled=0", "WriteCache",
                "displayName=\"Write Cache Enabled\" name=\"WriteCacheEnabled\" size=\"1\" type=\"boolean\" "
                "value=\"False\"",
                "Set WriteCacheEnabled successful."},
        SetCase{
            "SMBusAddress", "set", "0", "SMBusAddress=255", "NVMeFeatures",
            "displayName=\"SM Bus Address\" name=\"SMBusAddress\" size=\"4\" type=\"uint32\" value=\"255\"",
            "Set SMBusAddress successful."},
        SetCase{"LatencyTrackingEnabled", "set", "0", "LatencyTrackingEnabled=True", "LatencyTracking",
                "displayName=\"Latency Tracking Enabled\" name=\"LatencyTrackingEnabled\" size=\"1\" "
                "type=\"boolean\" value=\"True\"",
                "Set LatencyTrackingEnabled successful."},
        SetCase{"ResetCRCError", "reset", "0", "ResetCRCError=TRUE", "NVMeFeatures",
                "displayName=\"Reset CRC Error\" name=\"ResetCRCError\" size=\"1\" type=\"boolean\" "
                "value=\"True\"",
                "Set ResetCRCError successful."},
        SetCase{
            "AggregationThreshold", "set", "0", "AggregationThreshold=255", "NVMeFeatures",
            "displayName=\"Aggregation Threshold\" name=\"AggregationThreshold\" size=\"4\" type=\"uint32\" "
            "value=\"255\"",
            "Set AggregationThreshold successful."},
        SetCase{"AggregationTime", "set", "0", "AggregationTime=0x10", "NVMeFeatures",
                "displayName=\"Aggregation Time\" name=\"AggregationTime\" size=\"4\" type=\"uint32\" "
                "value=\"16\"",
                "Set AggregationTime successful."}),
    [](const ::testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

// A set request carries its value in a child object, so its handler puts nothing on the root.
const std::vector<std::string> SET_SENT = {};

// Rows here tell two kinds of refusal apart by their fifth entry. std::nullopt means that no
// request was sent, whereas SET_SENT, an empty list, means that one was sent with no properties on
// its root. Swapping the two would change what is checked.
class DriveE2ESetRefusals : public ::testing::TestWithParam<DriveCase> {};

// Each refusal is checked in full: status, message, request and note.
TEST_P(DriveE2ESetRefusals, EndWithTheirMessage)
{
    expectDriveCase(GetParam());
}

// Several numbers lie just past a limit. 65536 is one more than a uint16 holds, and the first
// table accepts 65535. 4294967296 is one more than a uint32 holds, and 2147483648 one more than a
// signed 32-bit number. 4294967346 is 4294967296 + 50, and 0x100000032 is the same number in
// hexadecimal, so both would turn into the valid threshold 50 if only the low 32 bits were kept.
// 81 fits the type, so it is sent and the library refuses it with status 3.
INSTANTIATE_TEST_SUITE_P(Table, DriveE2ESetRefusals,
                         ::testing::Values(
                             // Values that do not fit the setting's type: code 8, nothing sent.
                             DriveCase{"Uint16TooLarge",
                                       {"set", "-morvassd", "1", "PhyConfig=65536"},
                                       "",
                                       8,
                                       std::nullopt,
                                       errorShows("Invalid value given for PhyConfig"),
                                       ""},
                             DriveCase{"Uint32TooLarge",
                                       {"set", "-morvassd", "0", "PowerGovernorMode=4294967296"},
                                       "",
                                       8,
                                       std::nullopt,
                                       errorShows("Invalid value given for PowerGovernorMode"),
                                       ""},
                             DriveCase{"NotANumber",
                                       {"set", "-morvassd", "1", "WriteCacheState=two"},
                                       "",
                                       8,
                                       std::nullopt,
                                       errorShows("Invalid value given for WriteCacheState"),
                                       ""},
                             DriveCase{"Fraction",
                                       {"set", "-morvassd", "0", "AggregationTime=1.5"},
                                       "",
                                       8,
                                       std::nullopt,
                                       errorShows("Invalid value given for AggregationTime"),
                                       ""},
                             DriveCase{"NotABoolean",
                                       {"set", "-morvassd", "1", "SSCEnabled=yes"},
                                       "",
                                       8,
                                       std::nullopt,
                                       errorShows("Invalid value given for SSCEnabled"),
                                       ""},
                             DriveCase{"ResetNotABoolean",
                                       {"reset", "-morvassd", "0", "ResetCRCError=on"},
                                       "",
                                       8,
                                       std::nullopt,
                                       errorShows("Invalid value given for ResetCRCError"),
                                       ""},
                             // The note comes before the value is parsed.
                             DriveCase{"SignedWithMinus",
                                       {"set", "-morvassd", "0", "TempThreshold=-5"},
                                       "",
                                       8,
                                       std::nullopt,
                                       errorShows("Invalid value given for TempThreshold"),
                                       TEMP_THRESHOLD_NOTE},
                             // A number beyond 32 bits would otherwise be cut to its low bits and sent as 50.
                             DriveCase{"SignedBeyond32Bits",
                                       {"set", "-morvassd", "0", "TempThreshold=4294967346"},
                                       "",
                                       8,
                                       std::nullopt,
                                       errorShows("Invalid value given for TempThreshold"),
                                       TEMP_THRESHOLD_NOTE},
                             DriveCase{"SignedAboveItsLargestValue",
                                       {"set", "-morvassd", "0", "TempThreshold=2147483648"},
                                       "",
                                       8,
                                       std::nullopt,
                                       errorShows("Invalid value given for TempThreshold"),
                                       TEMP_THRESHOLD_NOTE},
                             DriveCase{"SignedPatternBeyond32Bits",
                                       {"set", "-morvassd", "0", "TempThreshold=0x100000032"},
                                       "",
                                       8,
                                       std::nullopt,
                                       errorShows("Invalid value given for TempThreshold"),
                                       TEMP_THRESHOLD_NOTE},
                             // A bare hexadecimal prefix is no number: it would otherwise be sent as 0.
                             DriveCase{"BareHexPrefix",
                                       {"set", "-morvassd", "1", "PhyConfig=0X"},
                                       "",
                                       8,
                                       std::nullopt,
                                       errorShows("Invalid value given for PhyConfig"),
                                       ""},
                             DriveCase{"SignedBareHexPrefix",
                                       {"set", "-morvassd", "0", "TempThreshold=0x"},
                                       "",
                                       8,
                                       std::nullopt,
                                       errorShows("Invalid value given for TempThreshold"),
                                       TEMP_THRESHOLD_NOTE},
                             // A bad drive target stops before the note.
                             DriveCase{"DriveTarget",
                                       {"set", "-morvassd", "10000", "TempThreshold=50"},
                                       "",
                                       8,
                                       std::nullopt,
                                       errorShows("Index Out of Range."),
                                       ""},
                             // The library's own refusals come back as error 3 with its message.
                             DriveCase{"LibraryRange",
                                       {"set", "-morvassd", "0", "TempThreshold=81"},
                                       "",
                                       3,
                                       SET_SENT,
                                       errorShows("Invalid temperature threshold given."),
                                       TEMP_THRESHOLD_NOTE},
                             DriveCase{"LibraryDrive",
                                       {"set", "-morvassd", "0", "DIPMEnabled=true"},
                                       "",
                                       3,
                                       SET_SENT,
                                       errorShows("Drive does not support DIPM."),
                                       ""}),
                         [](const ::testing::TestParamInfo<DriveCase>& info) {
                             // Turns the row's name into the test name, so a failure names the
                             // case and not just its index. Two rows with one name would stop the
                             // test program at start.
                             return std::string(info.param.name);
                         });

// For a signed setting, hexadecimal is read as a 32-bit pattern: 0xFFFFFFFF has all bits set,
// which is -1 in two's complement. The same amount in decimal, 4294967295, lies above the largest
// signed value of 2147483647, and the table above shows that decimal numbers past that limit are
// refused. The two notations therefore need separate range checks.
TEST(DriveE2ESet, SignedPatternOfAllOnesIsMinusOne)
{
    // Driven by hand and not through expectDriveCase, since the point is the value inside the
    // request, which the DriveCase rows for set do not show: their list covers the root only.
    StandinRun drive;
    drive.besideExecutable();
    const auto r = drive.run({"set", "-morvassd", "0", "TempThreshold=0xFFFFFFFF"});
    // This is the library's message. A failed parse would read "Invalid value given for
    // TempThreshold", so the wording proves that the value got past the command's own check.
    EXPECT_EQ("Error: Invalid temperature threshold given.\n", r.out) << "the library sees -1";
    // Guards the index below and confirms that the refusal came after sending.
    ASSERT_EQ(1u, drive.requests().size());
    // Looks only for the type and the value side by side, because the first table already compares
    // the rest of a TempThreshold request. An unsigned reading would show 4294967295 here and
    // fail.
    EXPECT_NE(std::string::npos, drive.requests()[0].find("type=\"sint32\" value=\"-1\""));
}

} // namespace
