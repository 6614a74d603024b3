// The read scan, which no command line reaches: its handler called through the feature's run
// with the parts its unpublished command has, against the fake library.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/frontend/support/DriveFeatureHarness.h"
#include "tests/support/Golden.h"
#include "tests/support/RequestProperties.h"

using namespace vexra::test;

namespace {

// Checks that the read scan sends a HealthScan request with ReadScan=true and, if given, the
// FullScan property. Most rows go through run with the id below, while the golden test calls the
// handler directly on the feature. Scan word and depth are both checked before sending, so a
// refused row leaves no request behind.
const int32_t READ_SCAN = 47;

// The targets of the read scan: its own and the drive.
std::map<std::string, std::string> scanTargets(const std::string& scan)
{
    return {{"-scan", scan}, {"-morvassd", "0"}};
}

// scan is the typed value of -scan, and properties holds FullScan or is empty. The two stay apart
// because a target selects the scan and a property sets its depth.
struct ScanCase {
    const char* name;
    std::string scan;
    std::map<std::string, std::string> properties;
    std::vector<std::string> sent;
};

class StartReadScanRequests : public ::testing::TestWithParam<ScanCase> {};

TEST_P(StartReadScanRequests, SendTheScanAndItsDepth)
{
    DriveFeatureHarness drive;
    const auto shown =
        render(drive.run(READ_SCAN, parsedCommand("start", {{"-scan", GetParam().scan}, {"-morvassd", "0"}},
                                                  {}, GetParam().properties)));
    EXPECT_EQ(0, shown.code) << shown.text;
    ASSERT_EQ(1u, drive.library.requests.size());
    EXPECT_NE(std::string::npos, drive.lastRequest().find("<Object name=\"HealthScan\" type=\"Method\">"));
    EXPECT_EQ(GetParam().sent, handlerProperties(drive.lastRequest()));
    EXPECT_EQ("", drive.consoleText());
}

// The scan word is matched in any case but always sent as ReadScan=true. FullScan keeps its typed
// spelling, so "TRUE" goes out as FullScan=TRUE, and it is left out when not given.
INSTANTIATE_TEST_SUITE_P(
    Table, StartReadScanRequests,
    ::testing::Values(
        ScanCase{"Fast", "ReadScan", {}, {"ReadScan=true"}},
        ScanCase{"LowerCaseTarget", "readscan", {}, {"ReadScan=true"}},
        ScanCase{"FullAsTyped", "ReadScan", {{"FullScan", "TRUE"}}, {"ReadScan=true", "FullScan=TRUE"}},
        ScanCase{
            "FastSaidOutright", "READSCAN", {{"FullScan", "false"}}, {"ReadScan=true", "FullScan=false"}}),
    [](const ::testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

TEST(StartReadScan, RequestNamesTheDriveAndTheBooleans)
{
    DriveFeatureHarness drive;
    // Calls the handler itself, so the method name is passed in by hand instead of being chosen
    // through the id.
    drive.loadedCall([](pal::morvassd::MorvaSSDFeature& feature) {
        return feature.startReadScan(
            "HealthScan",
            parsedCommand("start", {{"-scan", "ReadScan"}, {"-morvassd", "1"}}, {}, {{"FullScan", "True"}}));
    });
    expectGolden("requests/read_scan_full.xml", drive.lastRequest());
}

class StartReadScanRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(StartReadScanRefusals, AreCode8WithNothingSent)
{
    expectRefusal(GetParam());
}

const std::string BAD_SCAN = "Must specify ReadScan as option for -scan target.";
const std::string BAD_FULL_SCAN = "Must specify true|false for the given property: FullScan";

// The first row has a valid depth, so only its scan word can cause the refusal. The depth takes
// just the words true and false: "yes", "1" and an empty value are refused, although leaving the
// property out is fine.
INSTANTIATE_TEST_SUITE_P(
    Table, StartReadScanRefusals,
    ::testing::Values(
        RefusalCase{
            "OtherScanWithAGoodDepth", READ_SCAN, scanTargets("FullScan"), BAD_SCAN, {{"FullScan", "true"}}},
        RefusalCase{"EmptyScan", READ_SCAN, scanTargets(""), BAD_SCAN, {}},
        RefusalCase{"DepthYes", READ_SCAN, scanTargets("ReadScan"), BAD_FULL_SCAN, {{"FullScan", "yes"}}},
        RefusalCase{"DepthOne", READ_SCAN, scanTargets("ReadScan"), BAD_FULL_SCAN, {{"FullScan", "1"}}},
        RefusalCase{"DepthEmpty", READ_SCAN, scanTargets("ReadScan"), BAD_FULL_SCAN, {{"FullScan", ""}}}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

} // namespace
