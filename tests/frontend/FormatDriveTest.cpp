// The format handler called directly, for what the command line cannot reach: format types in
// other letter cases, and namespace values the engine never lets through.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/frontend/support/DriveFeatureHarness.h"

using vexra::test::DriveFeatureHarness;
using vexra::test::parsedCommand;

namespace {

struct TypeCase {
    const char* type;
    // Only the opening of the progress line. The test adds the remark about the duration, which is
    // the same for each type.
    std::string progress;
};

class FormatDriveTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(FormatDriveTypes, ChooseTheTextsIgnoringCaseAndSendTheTypeAsPassed)
{
    DriveFeatureHarness drive;
    const std::string type = GetParam().type;
    // Calls formatDrive() on the feature itself, so the type is handed over directly instead of
    // being derived from a command id as run() would do.
    drive.loadedCall([&](pal::morvassd::MorvaSSDFeature& feature) {
        // With -force there is no question to answer, so the console holds just the progress line
        // and can be compared whole.
        return feature.formatDrive(type, parsedCommand("start", {{"-morvassd", "0"}}, {{"-force", ""}}));
    });
    EXPECT_EQ(GetParam().progress + "(This can take several minutes to complete)\n", drive.consoleText());
    ASSERT_EQ(1u, drive.library.requests.size());
    // The pattern runs to the end of the element, so nothing may follow the type. For "dELETE" the
    // text is chosen as if it were "Delete", yet the request must still carry "dELETE".
    EXPECT_NE(std::string::npos,
              drive.lastRequest().find("name=\"Type\" size=\"0\" type=\"string\" value=\"" + type + "\"/>"));
}

// Erase stands for a type that is not a delete in any letter case: it gets the formatting text
// too.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatDriveTypes,
    ::testing::Values(TypeCase{"Delete", "Deleting..."}, TypeCase{"dELETE", "Deleting..."},
                      TypeCase{"NVMeFormat", "Formatting..."}, TypeCase{"Erase", "Formatting..."}),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.type); });

class FormatDriveNamespaceRefusals : public ::testing::TestWithParam<vexra::test::RefusalCase> {};

// Even with -force nothing is announced: the progress line comes only before a send.
TEST_P(FormatDriveNamespaceRefusals, SayNothingAndSendNothing)
{
    vexra::test::expectRefusal(GetParam());
}

// Builds one refusal in which only the namespace differs, so the drive and the format target
// cannot be the cause. The name also becomes the test's name and must be unique.
vexra::test::RefusalCase namespaceRefusal(const char* name, const std::string& value)
{
    // The options come last in a RefusalCase, so the empty braces before them have to stay for
    // -force to land in the right place.
    return {name,
            32,
            {{"-morvassd", "0"}, {"-nvmeformat", ""}, {"-namespace", value}},
            "Invalid value for -namespace target. The value must be a valid namespace ID or 0xFFFFFFFF.",
            {},
            {{"-force", ""}}};
}

INSTANTIATE_TEST_SUITE_P(Table, FormatDriveNamespaceRefusals,
                         ::testing::Values(namespaceRefusal("Empty", ""), namespaceRefusal("Minus", "-1"),
                                           namespaceRefusal("Plus", "+1")),
                         [](const ::testing::TestParamInfo<vexra::test::RefusalCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
