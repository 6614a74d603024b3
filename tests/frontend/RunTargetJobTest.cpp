// The six jobs whose input is their command's target value, through run against the fake
// library: the properties each value sends, the self-test notice, and the values refused
// before anything is printed or sent.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/frontend/support/DriveFeatureHarness.h"
#include "tests/support/Golden.h"
#include "tests/support/RequestProperties.h"

using namespace vexra::test;

namespace {

// Checks how a command id and its target value turn into one library request. Each table row runs
// on a fresh DriveFeatureHarness, whose fake library records the requests and whose console text
// is kept apart from the returned result. The request tests compare the properties as an ordered
// list of name=value strings, the golden tests compare the whole request with a stored text, and
// the refusal tests expect a message instead of a request. The ids below must match those the
// feature knows, since run picks the job by id.
const int32_t SELF_TEST = 22;
const int32_t STANDBY = 23;
const int32_t HDA_TEMPERATURE = 33;
const int32_t PHY_COUNTERS = 34;
const int32_t LATENCY = 35;
const int32_t NVME_LOG = 41;
// Compared with the whole console text, so the final newline counts too.
const std::string NOTICE = "Running drive self-test routine. This can take several minutes to complete.\n";

// One row holds the targets as typed, then the method name, properties and notice expected from
// them. The lambda at the end of the table turns name into the test's name, so it must be unique
// in the table and hold only letters, digits or underscores. The order of sent matters, and a
// property name may occur twice in it.
struct JobCase {
    const char* name;
    int32_t id;
    std::map<std::string, std::string> targets;
    std::string job;
    std::vector<std::string> sent;
    bool notice;
};

class RunTargetJobRequests : public ::testing::TestWithParam<JobCase> {};

TEST_P(RunTargetJobRequests, SendTheValuesProperties)
{
    DriveFeatureHarness drive;
    const auto shown = render(drive.run(GetParam().id, parsedCommand("start", GetParam().targets)));
    EXPECT_EQ(0, shown.code) << shown.text;
    // Ends the test unless exactly one request was recorded, since the checks below read the last
    // one.
    ASSERT_EQ(1u, drive.library.requests.size());
    // The quotes around the job are part of the searched text, so a longer method name that merely
    // contains it does not match.
    EXPECT_NE(std::string::npos,
              drive.lastRequest().find("<Object name=\"" + GetParam().job + "\" type=\"Method\">"));
    // A missing, extra or reordered property fails here. An empty sent list means that the handler
    // adds no properties of its own.
    EXPECT_EQ(GetParam().sent, handlerProperties(drive.lastRequest()));
    EXPECT_EQ(GetParam().notice ? NOTICE : "", drive.consoleText());
}

// The properties every self-test row starts with, whether or not a test type was typed.
const std::vector<std::string> SHORT_CAPTIVE = {"TestType=short", "Mode=captive"};

// A typed test type does not replace the short default but follows it as a second TestType. The
// row that types "Extended" thus expects TestType=short, Mode=captive, TestType=extended, with the
// typed word in lower case. The list is copied first, so the shared constant stays as it is.
std::vector<std::string> shortCaptiveThen(const std::string& testType)
{
    std::vector<std::string> sent = SHORT_CAPTIVE;
    sent.push_back("TestType=" + testType);
    return sent;
}

// Both latency words set one boolean: reads sends True and writes sends False. Log words are
// matched in any case and become numbers, so "queuemetrics" sends LogId=203, while an empty log
// value sends no LogId and so asks for all logs. A latency job run without its own target still
// sends its request, only with no properties.
INSTANTIATE_TEST_SUITE_P(
    Table, RunTargetJobRequests,
    ::testing::Values(
        JobCase{"SelfTestNoValue",
                SELF_TEST,
                {{"-morvassd", "1"}, {"-selftest", ""}},
                "DriveSelfTest",
                SHORT_CAPTIVE,
                true},
        JobCase{"SelfTestShort",
                SELF_TEST,
                {{"-morvassd", "1"}, {"-selftest", "short"}},
                "DriveSelfTest",
                shortCaptiveThen("short"),
                true},
        JobCase{"SelfTestExtendedAnyCase",
                SELF_TEST,
                {{"-morvassd", "1"}, {"-selftest", "Extended"}},
                "DriveSelfTest",
                shortCaptiveThen("extended"),
                true},
        JobCase{"SelfTestConveyance",
                SELF_TEST,
                {{"-morvassd", "1"}, {"-selftest", "CONVEYANCE"}},
                "DriveSelfTest",
                shortCaptiveThen("conveyance"),
                true},
        // Only a typed "-selftest" announces the test.
        JobCase{"SelfTestWithoutItsTarget",
                SELF_TEST,
                {{"-morvassd", "1"}},
                "DriveSelfTest",
                SHORT_CAPTIVE,
                false},
        JobCase{"LatencyReads",
                LATENCY,
                {{"-latencystatistics", "READS"}},
                "LatencyTracking",
                {"LatencyStatisticsForReadCommands=True"},
                false},
        JobCase{"LatencyWrites",
                LATENCY,
                {{"-latencystatistics", "writes"}},
                "LatencyTracking",
                {"LatencyStatisticsForReadCommands=False"},
                false},
        JobCase{"LatencyWithoutItsTarget", LATENCY, {}, "LatencyTracking", {}, false},
        JobCase{"LogErrorInfo", NVME_LOG, {{"-nvmelog", "errorinfo"}}, "NVMeLog", {"LogId=1"}, false},
        JobCase{
            "LogSmartHealthInfo", NVME_LOG, {{"-nvmelog", "SmartHealthInfo"}}, "NVMeLog", {"LogId=2"}, false},
        JobCase{"LogFirmwareSlotInfo",
                NVME_LOG,
                {{"-nvmelog", "FIRMWARESLOTINFO"}},
                "NVMeLog",
                {"LogId=3"},
                false},
        JobCase{"LogTemperatureStatistics",
                NVME_LOG,
                {{"-nvmelog", "temperaturestatistics"}},
                "NVMeLog",
                {"LogId=197"},
                false},
        JobCase{"LogQueueMetrics", NVME_LOG, {{"-nvmelog", "queuemetrics"}}, "NVMeLog", {"LogId=203"}, false},
        JobCase{"LogAll", NVME_LOG, {{"-nvmelog", ""}, {"-morvassd", "0"}}, "NVMeLog", {}, false},
        JobCase{"Standby", STANDBY, {{"-morvassd", "1"}, {"-standby", ""}}, "StandbyImmediate", {}, false},
        JobCase{"HdaTemperature", HDA_TEMPERATURE, {{"-hdatemperature", ""}}, "HDATemperature", {}, false},
        JobCase{"PhyCounters", PHY_COUNTERS, {{"-phycounters", ""}}, "PhyCounters", {}, false}),
    [](const ::testing::TestParamInfo<JobCase>& info) { return std::string(info.param.name); });

// golden serves both as the stem of the stored file and as the test's name, so the naming limits
// of JobCase apply to it as well.
struct GoldenCase {
    const char* golden;
    int32_t id;
    std::map<std::string, std::string> targets;
};

class RunTargetJobGoldens : public ::testing::TestWithParam<GoldenCase> {};

// Each descriptor's type and display name, and the drive, as the library receives them.
TEST_P(RunTargetJobGoldens, MatchTheRequest)
{
    DriveFeatureHarness drive;
    drive.run(GetParam().id, parsedCommand("show", GetParam().targets));
    // For example, the latency row is compared with requests/target_job_latency_reads.xml.
    expectGolden(std::string("requests/") + GetParam().golden + ".xml", drive.lastRequest());
}

// The rows also vary how the drive is given: index 1, index 0 and the path physicaldrive0.
INSTANTIATE_TEST_SUITE_P(
    Table, RunTargetJobGoldens,
    ::testing::Values(GoldenCase{"target_job_self_test_extended",
                                 SELF_TEST,
                                 {{"-morvassd", "1"}, {"-selftest", "extended"}}},
                      GoldenCase{"target_job_latency_reads",
                                 LATENCY,
                                 {{"-latencystatistics", "reads"}, {"-morvassd", "0"}}},
                      GoldenCase{"target_job_nvme_log_queue_metrics",
                                 NVME_LOG,
                                 {{"-nvmelog", "QueueMetrics"}, {"-morvassd", "physicaldrive0"}}}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.golden); });

// A RefusalCase holds a name, the id, the targets and the expected message. Its last part, the
// properties, is left out here because these jobs take their input from targets.
class RunTargetJobRefusals : public ::testing::TestWithParam<RefusalCase> {};

// No notice is printed for a refused self-test.
TEST_P(RunTargetJobRefusals, AreCode8WithNothingPrintedOrSent)
{
    expectRefusal(GetParam());
}

const std::string BAD_SELF_TEST = "Invalid self test given. Supported values are 'short', 'extended', and "
                                  "'conveyance'. If nothing is specified, a short test will be ran.";
// Unlike the messages for the self-test and the log, this one offers no default, so an empty value
// is refused.
const std::string BAD_LATENCY = "Invalid latency log given. Supported values are 'reads' and 'writes'.";
const std::string BAD_LOG = "Invalid NVMe log given. Supported values are 'ErrorInfo', 'SmartHealthInfo', "
                            "'FirmwareSlotInfo', 'TemperatureStatistics', 'QueueMetrics', or not specified "
                            "for all of them.";

// Only whole words count: "read" lacks its last letter, "SMART" is just the start of
// SmartHealthInfo, and "2" is the number that word is sent as, not a value to type. "captive" is
// refused because it belongs to Mode, not to TestType. The last row has both a bad drive path and
// a bad test type and expects the drive message, which fixes the order of the two checks.
INSTANTIATE_TEST_SUITE_P(
    Table, RunTargetJobRefusals,
    ::testing::Values(
        RefusalCase{"SelfTestLong", SELF_TEST, {{"-morvassd", "1"}, {"-selftest", "long"}}, BAD_SELF_TEST},
        RefusalCase{
            "SelfTestCaptive", SELF_TEST, {{"-morvassd", "1"}, {"-selftest", "captive"}}, BAD_SELF_TEST},
        RefusalCase{"LatencyEmpty", LATENCY, {{"-latencystatistics", ""}}, BAD_LATENCY},
        RefusalCase{"LatencyRead", LATENCY, {{"-latencystatistics", "read"}}, BAD_LATENCY},
        RefusalCase{"LogSmart", NVME_LOG, {{"-nvmelog", "SMART"}}, BAD_LOG},
        RefusalCase{"LogById", NVME_LOG, {{"-nvmelog", "2"}}, BAD_LOG},
        RefusalCase{"DriveTargetFirst",
                    SELF_TEST,
                    {{"-morvassd", "PHYSICALDRIVE1a"}, {"-selftest", "long"}},
                    "Invalid Physical Drive Path"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

} // namespace
