// The identify structures and the controller list through run against the fake library: which
// structure code and namespace each combination of targets sends, and the target checks made
// before anything is sent.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/frontend/support/DriveFeatureHarness.h"
#include "tests/support/Golden.h"
#include "tests/support/RequestProperties.h"

using namespace vexra::test;

namespace {

// Checks how the -nvmecontroller and -namespace targets select the structure code and namespace id
// of an Identify request. The controller list and the identify command have separate ids but end
// in the same library method, so the two properties tell their requests apart. The selection table
// covers accepted combinations, one golden test covers the full request text, and the refusal
// table covers bad or conflicting targets, where the order of the checks decides which message
// appears.
const int32_t IDENTIFY_DEVICE = 31;
const int32_t CONTROLLER_LIST = 42;
// Both commands share this text, although identify also accepts the words allocated and attached
// where the controller list takes only a number.
const std::string INVALID_NAMESPACE =
    "Invalid value for -namespace target. The value must be a valid namespace ID.";
// Only identify gives this answer. For the controller list the same two targets belong together,
// and -namespace narrows the list.
const std::string CONFLICT =
    "Conflicting targets provided. Please specify -nvmecontroller or -namespace, not both.";

// One row gives the targets as typed and the properties they must produce, structure code first
// and namespace id second. An empty sent list stands for a request without either property.
struct SelectionCase {
    const char* name;
    int32_t id;
    std::map<std::string, std::string> targets;
    std::vector<std::string> sent;
};

class ShowIdentifySelections : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(ShowIdentifySelections, SendTheStructureAndNamespace)
{
    DriveFeatureHarness drive;
    const auto shown = render(drive.run(GetParam().id, parsedCommand("show", GetParam().targets)));
    // On a failure the result's text is printed as well, which shows the refusal message behind an
    // unexpected code.
    EXPECT_EQ(0, shown.code) << shown.text;
    ASSERT_EQ(1u, drive.library.requests.size());
    // The method name is fixed here and not part of the row, because it is the same for both
    // command ids.
    EXPECT_NE(std::string::npos, drive.lastRequest().find("<Object name=\"Identify\" type=\"Method\">"));
    // The values are compared as text, so leading zeros in a namespace id make a difference.
    EXPECT_EQ(GetParam().sent, handlerProperties(drive.lastRequest()));
}

// The controller list sends code 19 with id 0 for all controllers, or 18 with the given namespace.
// Identify sends 1 for -nvmecontroller whatever its value, 16 for allocated and 2 for attached,
// each with id 0, and 17 with the id for a number. Ids go out as typed: "007" keeps its zeros, and
// 4294967296, one more than an unsigned 32-bit number can hold, is still sent. With neither
// target, identify still sends its request, but without these properties.
INSTANTIATE_TEST_SUITE_P(
    Table, ShowIdentifySelections,
    ::testing::Values(SelectionCase{"ControllerListAll",
                                    CONTROLLER_LIST,
                                    {{"-nvmecontroller", ""}},
                                    {"ControllerNamespaceStructure=19", "NamespaceId=0"}},
                      SelectionCase{"ControllerListOfNamespace",
                                    CONTROLLER_LIST,
                                    {{"-nvmecontroller", ""}, {"-namespace", "5"}, {"-morvassd", "0"}},
                                    {"ControllerNamespaceStructure=18", "NamespaceId=5"}},
                      SelectionCase{"ControllerListNamespaceAsTyped",
                                    CONTROLLER_LIST,
                                    {{"-nvmecontroller", ""}, {"-namespace", "007"}},
                                    {"ControllerNamespaceStructure=18", "NamespaceId=007"}},
                      SelectionCase{"ControllerListNoRangeCheck",
                                    CONTROLLER_LIST,
                                    {{"-nvmecontroller", ""}, {"-namespace", "4294967296"}},
                                    {"ControllerNamespaceStructure=18", "NamespaceId=4294967296"}},
                      SelectionCase{"ControllerData",
                                    IDENTIFY_DEVICE,
                                    {{"-identify", ""}, {"-nvmecontroller", ""}},
                                    {"ControllerNamespaceStructure=1", "NamespaceId=0"}},
                      SelectionCase{"ControllerDataIgnoresAControllerValue",
                                    IDENTIFY_DEVICE,
                                    {{"-identify", ""}, {"-nvmecontroller", "3"}},
                                    {"ControllerNamespaceStructure=1", "NamespaceId=0"}},
                      SelectionCase{"AllocatedAnyCase",
                                    IDENTIFY_DEVICE,
                                    {{"-identify", ""}, {"-namespace", "ALLOCATED"}},
                                    {"ControllerNamespaceStructure=16", "NamespaceId=0"}},
                      SelectionCase{"AttachedAnyCase",
                                    IDENTIFY_DEVICE,
                                    {{"-identify", ""}, {"-namespace", "Attached"}},
                                    {"ControllerNamespaceStructure=2", "NamespaceId=0"}},
                      SelectionCase{"NamespaceData",
                                    IDENTIFY_DEVICE,
                                    {{"-identify", ""}, {"-namespace", "3"}},
                                    {"ControllerNamespaceStructure=17", "NamespaceId=3"}},
                      SelectionCase{
                          "NothingSelected", IDENTIFY_DEVICE, {{"-identify", ""}, {"-morvassd", "1"}}, {}}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

TEST(ShowIdentify, RequestCarriesTheDriveAndBothPropertiesInTheirTypes)
{
    DriveFeatureHarness drive;
    // The drive is given by a serial number in lower case here, where the table rows use an index
    // or no drive at all.
    drive.run(
        IDENTIFY_DEVICE,
        parsedCommand("show", {{"-identify", ""}, {"-namespace", "3"}, {"-morvassd", "zlvm8234005k1p0dgn"}}));
    // The stored request also fixes what the name=value list leaves out, such as the property
    // types and the drive.
    expectGolden("requests/identify_namespace_data_serial.xml", drive.lastRequest());
}

// These rows use the command ids and targets of the selection table, but expect a message where
// that table expects properties.
class ShowIdentifyRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ShowIdentifyRefusals, AreCode8WithNothingSent)
{
    expectRefusal(GetParam());
}

// A namespace id must be plain digits, so "0x1", "-1", a word and an empty value are refused. For
// identify, the conflict between the two targets is found before the namespace value is looked at:
// "bogus" yields the conflict message, not the one about the value. The drive comes before the
// namespace as well, since the last row has both "x" and an index of 10000 and expects the index
// message.
INSTANTIATE_TEST_SUITE_P(
    Table, ShowIdentifyRefusals,
    ::testing::Values(RefusalCase{"ListNamespaceWord",
                                  CONTROLLER_LIST,
                                  {{"-nvmecontroller", ""}, {"-namespace", "all"}},
                                  INVALID_NAMESPACE},
                      RefusalCase{"ListNamespaceHex",
                                  CONTROLLER_LIST,
                                  {{"-nvmecontroller", ""}, {"-namespace", "0x1"}},
                                  INVALID_NAMESPACE},
                      RefusalCase{"ListNamespaceEmpty",
                                  CONTROLLER_LIST,
                                  {{"-nvmecontroller", ""}, {"-namespace", ""}},
                                  INVALID_NAMESPACE},
                      // Allocated is a structure word of identify, not a namespace id.
                      RefusalCase{"ListNamespaceStructureWord",
                                  CONTROLLER_LIST,
                                  {{"-nvmecontroller", ""}, {"-namespace", "allocated"}},
                                  INVALID_NAMESPACE},
                      RefusalCase{"BothTargetsWithAnId",
                                  IDENTIFY_DEVICE,
                                  {{"-identify", ""}, {"-nvmecontroller", ""}, {"-namespace", "1"}},
                                  CONFLICT},
                      RefusalCase{"BothTargetsWithAnyValue",
                                  IDENTIFY_DEVICE,
                                  {{"-identify", ""}, {"-nvmecontroller", ""}, {"-namespace", "bogus"}},
                                  CONFLICT},
                      // A value that selects no structure is refused, not sent as a request for none.
                      RefusalCase{"IdentifyNamespaceWord",
                                  IDENTIFY_DEVICE,
                                  {{"-identify", ""}, {"-namespace", "all"}},
                                  INVALID_NAMESPACE},
                      RefusalCase{"IdentifyNamespaceSigned",
                                  IDENTIFY_DEVICE,
                                  {{"-identify", ""}, {"-namespace", "-1"}},
                                  INVALID_NAMESPACE},
                      RefusalCase{"IdentifyNamespaceEmpty",
                                  IDENTIFY_DEVICE,
                                  {{"-identify", ""}, {"-namespace", ""}},
                                  INVALID_NAMESPACE},
                      RefusalCase{"DriveTargetFirst",
                                  CONTROLLER_LIST,
                                  {{"-nvmecontroller", ""}, {"-namespace", "x"}, {"-morvassd", "10000"}},
                                  "Index Out of Range."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

} // namespace
