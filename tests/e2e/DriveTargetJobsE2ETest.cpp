// Self-test, latency statistics, NVMe logs and the plain SATA jobs on the built vexra against
// the stand-in: the properties each target value sends, the self-test notice on standard
// error, what the library shows, and the values refused before anything is sent.

#include <gtest/gtest.h>

#include "tests/e2e/support/DriveCase.h"
#include "tests/support/Golden.h"

using namespace vexra::test;

namespace {

// Runs jobs whose target takes a value or none at all, and checks how that value turns into
// request properties. The rows go through one parameterized test into expectDriveCase, and two
// small helpers build the longer expected outputs around the parts that differ. The notice is
// expected once the self-test type has been accepted, even when the drive then refuses the test;
// an unknown type stops earlier and leaves standard error empty.
const std::string NOTICE = "Running drive self-test routine. This can take several minutes to complete.\n";
// The full list when no type is named. A named type does not replace the first entry but is added
// as a third, so naming "short" sends TestType=short twice.
const std::vector<std::string> SHORT_CAPTIVE = {"TestType=short", "Mode=captive"};

// Takes the type in lower case, as the library reports it, even where the row types EXTENDED or
// Conveyance.
std::string selfTestShows(const std::string& testType)
{
    // Everything but the type is fixed, because each self-test that runs in these rows completes.
    // The adjacent literals join before the addition, so the code line reads "SelfTestStatusCode :
    // 0".
    return sataDriveShows("TestType : " + testType +
                          "\nMode : captive\nSelfTestStatus : Completed without error\nSelfTestStatusCode : "
                          "0\nSelfTestProgress : 100");
}

// forReads is the text True or False, the same word that the request carries. The buckets come as
// finished lines without a line end after the last.
std::string latencyShows(const std::string& forReads, const std::string& buckets)
{
    // The buckets stand in text order and not by duration: 128-256us comes before 32-64us because
    // "1" sorts before "3". Putting them in order of time would break the match.
    return nvmeDriveShows("LatencyStatisticsForReadCommands : " + forReads +
                          "\nMajorVersion : 1\nMinorVersion : 0\n\n- LatencyBuckets -\n\n" + buckets);
}

// Has no members, so rows share nothing through it and can run in any order or alone.
class DriveTargetJobsE2E : public ::testing::TestWithParam<DriveCase> {};

// One body serves all jobs, as they differ only in their data.
TEST_P(DriveTargetJobsE2E, SendTheTargetsValue)
{
    expectDriveCase(GetParam());
}

// Names are matched without regard to case, so temperaturestatistics sends LogId=197, but they
// must be complete: SMART is refused although SmartHealthInfo begins with it. Without a name no
// LogId is sent. Rows with no properties spell out an empty vector, since a bare pair of braces
// would make an empty optional, which means that nothing was sent. Googletest builds this table
// while it initializes, so the golden file of NVMeLogAll is read before the first test runs, even
// if that row is filtered out.
INSTANTIATE_TEST_SUITE_P(
    Table, DriveTargetJobsE2E,
    ::testing::Values(
        DriveCase{"SelfTestShortByDefault",
                  {"start", "-morvassd", "1", "-selftest"},
                  "",
                  0,
                  SHORT_CAPTIVE,
                  selfTestShows("short"),
                  NOTICE},
        // The type named follows the short one, and the library takes the last.
        DriveCase{"SelfTestLastTypeWins",
                  {"start", "-morvassd", "1", "-selftest", "Conveyance"},
                  "",
                  0,
                  std::vector<std::string>{"TestType=short", "Mode=captive", "TestType=conveyance"},
                  selfTestShows("conveyance"),
                  NOTICE},
        DriveCase{"SelfTestExtended",
                  {"start", "-morvassd", "1", "-selftest", "EXTENDED"},
                  "",
                  0,
                  std::vector<std::string>{"TestType=short", "Mode=captive", "TestType=extended"},
                  selfTestShows("extended"),
                  NOTICE},
        DriveCase{"SelfTestRefusedByTheNvmeDrive",
                  {"start", "-morvassd", "0", "-selftest", "short"},
                  "",
                  44,
                  std::vector<std::string>{"TestType=short", "Mode=captive", "TestType=short"},
                  nvmeDriveShows("Status : The selected device does not support SMART Self-Test."),
                  NOTICE},
        DriveCase{"SelfTestUnknownType",
                  {"start", "-morvassd", "1", "-selftest", "long"},
                  "",
                  8,
                  std::nullopt,
                  errorShows("Invalid self test given. Supported values are 'short', 'extended', and "
                             "'conveyance'. If nothing is specified, a short test will be ran."),
                  ""},
        DriveCase{"LatencyReads",
                  {"show", "-latencystatistics", "READS", "-morvassd", "0"},
                  "",
                  0,
                  std::vector<std::string>{"LatencyStatisticsForReadCommands=True"},
                  latencyShows("True", "0-32us : 1822301 commands\n128-256us : 311 commands\n256us+ : 7 "
                                       "commands\n32-64us : 402117 commands\n64-128us : 9120 commands"),
                  ""},
        DriveCase{"LatencyWrites",
                  {"show", "-latencystatistics", "writes", "-morvassd", "0"},
                  "",
                  0,
                  std::vector<std::string>{"LatencyStatisticsForReadCommands=False"},
                  latencyShows("False", "0-32us : 2400115 commands\n128-256us : 97 commands\n256us+ : 2 "
                                        "commands\n32-64us : 88120 commands\n64-128us : 4011 commands"),
                  ""},
        DriveCase{"LatencyNeitherReadsNorWrites",
                  {"show", "-latencystatistics", "both", "-morvassd", "0"},
                  "",
                  8,
                  std::nullopt,
                  errorShows("Invalid latency log given. Supported values are 'reads' and 'writes'."),
                  ""},
        DriveCase{"NVMeLogByName",
                  {"show", "-morvassd", "0", "-nvmelog", "temperaturestatistics"},
                  "",
                  0,
                  std::vector<std::string>{"LogId=197"},
                  nvmeDriveShows("- TemperatureStatistics -\n\nCurrentTemperature - Celsius : 36\n"
                                 "HighestTemperature - Celsius : 61\nLowestTemperature - Celsius : 21"),
                  ""},
        DriveCase{"NVMeLogFirmwareSlots",
                  {"show", "-morvassd", "0", "-nvmelog", "FirmwareSlotInfo"},
                  "",
                  0,
                  std::vector<std::string>{"LogId=3"},
                  nvmeDriveShows("- FirmwareSlotInfo -\n\nActiveFirmwareSlot : 1\nSlot1 : 2CV1C029\n"
                                 "Slot2 : 2CV1C025"),
                  ""},
        DriveCase{"NVMeLogAll",
                  {"show", "-morvassd", "0", "-nvmelog"},
                  "",
                  0,
                  std::vector<std::string>{},
                  goldenText("results/target_job_nvme_logs_all.txt") + "\n",
                  ""},
        DriveCase{
            "NVMeLogUnknownName",
            {"show", "-morvassd", "0", "-nvmelog", "SMART"},
            "",
            8,
            std::nullopt,
            errorShows("Invalid NVMe log given. Supported values are 'ErrorInfo', 'SmartHealthInfo', "
                       "'FirmwareSlotInfo', 'TemperatureStatistics', 'QueueMetrics', or not specified for "
                       "all of them."),
            ""},
        DriveCase{"Standby",
                  {"start", "-morvassd", "1", "-standby"},
                  "",
                  0,
                  std::vector<std::string>{},
                  sataDriveShows("PowerMode : Standby"),
                  ""},
        DriveCase{"PhyCounters",
                  {"show", "-phycounters", "-morvassd", "1"},
                  "",
                  0,
                  std::vector<std::string>{},
                  sataDriveShows(
                      "CRCErrorsWithinHostToDeviceFIS : 0\nRErrResponseForDataFIS : 2\n"
                      "RErrResponseForHostToDeviceFIS : 1\nPhyRdyToPhyNRdyEvents : 4\nComresetCount : 3"),
                  ""},
        DriveCase{"HdaTemperatureNotOnNvme",
                  {"show", "-hdatemperature", "-morvassd", "0"},
                  "",
                  3,
                  std::vector<std::string>{},
                  nvmeDriveShows("Status : The selected drive does not support this feature."),
                  ""}),
    [](const ::testing::TestParamInfo<DriveCase>& info) { return std::string(info.param.name); });

} // namespace
