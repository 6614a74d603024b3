// The "-morvassd" target: what each kind of value becomes and the bounds each kind is held to.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/frontend/support/DriveFeatureHarness.h"
#include "zol/interfaces/cli/cliframework/CliConstants.h"

using cli::framework::CommandSpecPart;
using vexra::test::DriveFeatureHarness;

namespace {

struct TargetCase {
    const char* name;
    // Keeps a target that was not typed apart from one typed without a value. With the required
    // rule the two give different errors.
    bool given;
    std::string value;
    bool required; // TARGET_MORVASSD_ID_REQUIRED instead of TARGET_MORVASSD
    // Compared only when the target resolves; after an error the id is not looked at.
    std::string expectedId;
    std::string expectedError; // empty: goes on
};

class DriveTarget : public ::testing::TestWithParam<TargetCase> {};

// Runs resolveDriveTarget() alone, without loading the library or sending. It reports through two
// channels: the returned result is null when the command may go on, and the id comes back through
// the reference argument.
TEST_P(DriveTarget, Resolves)
{
    DriveFeatureHarness drive;
    cli::framework::ParsedCommand parsed = vexra::test::parsedCommand("show", {});
    // The key is written only when given, because assigning through operator[] would create it and
    // make an absent target look like an empty one.
    if (GetParam().given) {
        parsed.targets["-morvassd"] = GetParam().value;
    }
    const CommandSpecPart& rule =
        GetParam().required ? cli::framework::TARGET_MORVASSD_ID_REQUIRED : cli::framework::TARGET_MORVASSD;
    std::string driveId;
    const auto outcome = vexra::test::render(std::unique_ptr<cli::framework::ResultBase>(
        drive.feature().resolveDriveTarget(parsed, driveId, rule)));
    if (GetParam().expectedError.empty()) {
        // "<null>" is how render() shows a null result, meaning no error. The id may still be
        // empty, which is the outcome when no particular drive was named and none is required.
        EXPECT_EQ("<null>", outcome.text);
        EXPECT_EQ(GetParam().expectedId, driveId);
    } else {
        EXPECT_EQ(8, outcome.code);
        EXPECT_EQ("Error: " + GetParam().expectedError, outcome.text);
    }
}

// The longest serial number accepted. One more character, as in the SerialOf61 case, is refused.
const std::string SERIAL_60(60, 'a');

// The form of the value decides its kind. Digits are an index and keep their zeros, so "0007"
// stays "0007" while 10000 is out of range. Text with PHYSICALDRIVE, in either case and with or
// without the device prefix, is a path: its number may be missing, negative or a fraction, but 1a
// and the five-digit 12345 are refused. The rest is a serial number, which is upper-cased and held
// only to its length.
INSTANTIATE_TEST_SUITE_P(
    Table, DriveTarget,
    ::testing::Values(
        TargetCase{"Absent", false, "", false, "", ""},
        TargetCase{"AbsentButRequired", false, "", true, "", "-morvassd target not found."},
        TargetCase{"NoValue", true, "", false, "", ""},
        TargetCase{"NoValueButRequired", true, "", true, "", "Must specify an morva ssd index."},
        TargetCase{"Index", true, "7", false, "7", ""},
        TargetCase{"IndexOfFourDigits", true, "0007", false, "0007", ""},
        TargetCase{"IndexOutOfRange", true, "10000", false, "", "Index Out of Range."},
        TargetCase{"PathUpperCased", true, "physicaldrive12", false, "PHYSICALDRIVE12", ""},
        TargetCase{"PathWithPrefix", true, "\\\\.\\PhysicalDrive3", false, "\\\\.\\PHYSICALDRIVE3", ""},
        TargetCase{"PathFractionNumber", true, "PHYSICALDRIVE1.5", false, "PHYSICALDRIVE1.5", ""},
        TargetCase{"PathNegative", true, "PHYSICALDRIVE-1", false, "PHYSICALDRIVE-1", ""},
        TargetCase{"PathWithoutNumber", true, "PHYSICALDRIVE", false, "PHYSICALDRIVE", ""},
        TargetCase{"PathNumberTooLong", true, "PHYSICALDRIVE12345", false, "", "Invalid Physical Drive Path"},
        TargetCase{"PathNumberNotANumber", true, "PHYSICALDRIVE1a", false, "", "Invalid Physical Drive Path"},
        TargetCase{"SerialUpperCased", true, "phlj7001", false, "PHLJ7001", ""},
        TargetCase{"SerialOf60", true, SERIAL_60, false, std::string(60, 'A'), ""},
        TargetCase{"SerialOf61", true, SERIAL_60 + "b", false, "", "Invalid morvassd target"},
        // Bytes outside ASCII pass through the upper-casing unchanged.
        TargetCase{"SerialWithHighBytes", true, "\xe9t\xff", false, "\xe9T\xff", ""}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

} // namespace
