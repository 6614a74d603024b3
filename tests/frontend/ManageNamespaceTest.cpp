// Namespace create, delete, attach and detach through run against the fake library: the
// properties each sends, the delete question and its answers, and the controller check.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/frontend/support/DriveFeatureHarness.h"
#include "tests/support/Golden.h"
#include "tests/support/RequestProperties.h"

using namespace vexra::test;

namespace {

// The id alone selects the action: the table test below passes the same word, "verb", for each
// command and still expects different actions.
const int32_t CREATE = 27;
const int32_t DELETE = 28;
const int32_t ATTACH = 29;
const int32_t DETACH = 30;
// Compared with the whole console text, so the line break and the space after the colon are part
// of what is fixed.
const std::string QUESTION =
    "WARNING! You have selected to delete the namespace!\nProceed with the delete? (Y|N): ";
// Held without the "Error: " that a rendered refusal starts with.
const std::string BAD_NAMESPACE =
    "Invalid value for -namespace target. The value must be a valid namespace ID.";

struct ActionCase {
    const char* name;
    int32_t id;
    std::map<std::string, std::string> targets;
    std::map<std::string, std::string> options;
    std::map<std::string, std::string> properties;
    // The properties as "name=value", in the order they are sent. The comparison is between whole
    // lists, so a missing, added or moved property fails the test.
    std::vector<std::string> sent;
};

class ManageNamespaceRequests : public ::testing::TestWithParam<ActionCase> {};

// Answers that would decline are typed, so a question asked where none belongs shows.
TEST_P(ManageNamespaceRequests, SendTheActionAndItsValuesWithoutAsking)
{
    // If a question were asked by mistake, "n" would cancel the command, no request would be sent
    // and the count below would fail.
    DriveFeatureHarness drive("n\n");
    const auto shown = render(drive.run(
        GetParam().id, parsedCommand("verb", GetParam().targets, GetParam().options, GetParam().properties)));
    // The rendered text is attached to a failure, since a refusal explains there why the code is
    // not 0.
    EXPECT_EQ(0, shown.code) << shown.text;
    ASSERT_EQ(1u, drive.library.requests.size());
    EXPECT_NE(std::string::npos,
              drive.lastRequest().find("<Object name=\"NamespaceManagement\" type=\"Method\">"));
    // Compares the values as read back from the request, so markup typed into a namespace has to
    // be escaped on sending to come back as one value with no second Action.
    EXPECT_EQ(GetParam().sent, handlerProperties(drive.lastRequest()));
    EXPECT_EQ("", drive.consoleText());
}

// MultiPathIoCapabilities goes out as 0 when it is not typed, even for a delete or an attach, and
// create sends an empty NamespaceId. The other properties appear only when typed. The order is the
// handler's own: the typed map is sorted by name and would put LBAFormat before Size. A controller
// comes last and keeps its zero, as in "01".
INSTANTIATE_TEST_SUITE_P(
    Table, ManageNamespaceRequests,
    ::testing::Values(
        ActionCase{"CreateWithSizeOnly",
                   CREATE,
                   {{"-namespace", ""}, {"-morvassd", "0"}},
                   {},
                   {{"Size", "1000"}},
                   {"Action=create", "Size=1000", "MultiPathIoCapabilities=0", "NamespaceId="}},
        // Typed values pass as typed: the library checks them.
        ActionCase{"CreateWithEveryProperty",
                   CREATE,
                   {{"-namespace", ""}, {"-morvassd", "0"}},
                   {},
                   {{"MultiPathIoCapabilities", "1"},
                    {"ProtectionInformation", "x"},
                    {"LBAFormat", "0x1"},
                    {"Size", "-5"}},
                   {"Action=create", "Size=-5", "LBAFormat=0x1", "ProtectionInformation=x",
                    "MultiPathIoCapabilities=1", "NamespaceId="}},
        ActionCase{"DeleteForced",
                   DELETE,
                   {{"-namespace", "1"}, {"-morvassd", "0"}},
                   {{"-force", ""}},
                   {},
                   {"Action=delete", "MultiPathIoCapabilities=0", "NamespaceId=1"}},
        ActionCase{"AttachToAController",
                   ATTACH,
                   {{"-namespace", "2"}, {"-morvassd", "0"}, {"-nvmecontroller", "01"}},
                   {},
                   {},
                   {"Action=attach", "MultiPathIoCapabilities=0", "NamespaceId=2", "NVMeControllerID=01"}},
        ActionCase{"AttachNamespaceAsTyped",
                   ATTACH,
                   {{"-namespace", "0xFFFFFFFF"}, {"-morvassd", "0"}},
                   {},
                   {},
                   {"Action=attach", "MultiPathIoCapabilities=0", "NamespaceId=0xFFFFFFFF"}},
        // Only a bare prefix is refused: one with a digit is a number.
        ActionCase{"DetachNamespaceHexZeroAsTyped",
                   DETACH,
                   {{"-namespace", "-0x0"}, {"-morvassd", "0"}},
                   {},
                   {},
                   {"Action=detach", "MultiPathIoCapabilities=0", "NamespaceId=-0x0"}},
        // Markup in a typed value stays inside that one value.
        ActionCase{"NamespaceMarkupStaysOneValue",
                   ATTACH,
                   {{"-namespace", "1\"/><Property name=\"Action\" value=\"delete"}, {"-morvassd", "0"}},
                   {},
                   {},
                   {"Action=attach", "MultiPathIoCapabilities=0",
                    "NamespaceId=1\"/><Property name=\"Action\" value=\"delete"}},
        ActionCase{"DetachWithoutAController",
                   DETACH,
                   {{"-namespace", "1"}, {"-morvassd", "0"}},
                   {},
                   {},
                   {"Action=detach", "MultiPathIoCapabilities=0", "NamespaceId=1"}}),
    [](const ::testing::TestParamInfo<ActionCase>& info) { return std::string(info.param.name); });

// The lists above hold only names and values. The full request in the golden file also fixes the
// type sent with each property, including the multipath one, which is left to its default here.
TEST(ManageNamespace, CreateRequestCarriesEachDescriptorsType)
{
    DriveFeatureHarness drive;
    drive.run(CREATE, parsedCommand("create", {{"-namespace", ""}, {"-morvassd", "0"}}, {},
                                    {{"Size", "1000"}, {"LBAFormat", "1"}, {"ProtectionInformation", "0"}}));
    expectGolden("requests/namespace_create_every_property.xml", drive.lastRequest());
}

// Complements the attach case in the table, which cannot see the type of the controller property.
TEST(ManageNamespace, AttachRequestCarriesTheControllerAsUint16)
{
    DriveFeatureHarness drive;
    drive.run(ATTACH,
              parsedCommand("attach", {{"-namespace", "2"}, {"-morvassd", "0"}, {"-nvmecontroller", "1"}}));
    expectGolden("requests/namespace_attach_controller.xml", drive.lastRequest());
}

struct AnswerCase {
    const char* name;
    // The whole of the typed input, line ends included. An empty string means the input ends
    // before an answer is given.
    std::string answers;
    bool proceeds;
};

class ManageNamespaceDeleteAnswers : public ::testing::TestWithParam<AnswerCase> {};

// Without -force the delete waits for an answer, and nothing may reach the library unless that
// answer is a yes.
TEST_P(ManageNamespaceDeleteAnswers, DecideWhetherTheDeleteIsSent)
{
    DriveFeatureHarness drive(GetParam().answers);
    const auto shown =
        render(drive.run(DELETE, parsedCommand("delete", {{"-namespace", "1"}, {"-morvassd", "0"}})));
    // Equality with a single question shows that an unclear answer is not followed by a second
    // prompt.
    EXPECT_EQ(QUESTION, drive.consoleText());
    // Declining is an ordinary outcome and not a failure, so code 0 holds on both paths. Only the
    // text and the number of requests tell them apart.
    EXPECT_EQ(0, shown.code);
    if (GetParam().proceeds) {
        ASSERT_EQ(1u, drive.library.requests.size());
        EXPECT_EQ((std::vector<std::string>{"Action=delete", "MultiPathIoCapabilities=0", "NamespaceId=1"}),
                  handlerProperties(drive.lastRequest()));
    } else {
        EXPECT_EQ("Cancelled", shown.text);
        EXPECT_TRUE(drive.library.requests.empty());
    }
}

// Both "y" and "Yes" go ahead. An unknown letter, an empty line and the end of input all count as
// no, so a script without input cannot delete by accident.
INSTANTIATE_TEST_SUITE_P(
    Table, ManageNamespaceDeleteAnswers,
    ::testing::Values(AnswerCase{"Yes", "y\n", true}, AnswerCase{"YesCapital", "Yes\n", true},
                      AnswerCase{"No", "n\n", false}, AnswerCase{"Other", "x\n", false},
                      AnswerCase{"EmptyLineThenEnd", "\n", false}, AnswerCase{"EndOfInput", "", false}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// The namespace id is checked where it is added, so an unforced delete asks first.
TEST(ManageNamespace, DeleteOfABarePrefixIsRefusedOnceConfirmed)
{
    // The yes is needed to get as far as the namespace check; with a no the command would end as
    // cancelled and the bad id would go unnoticed.
    DriveFeatureHarness drive("y\n");
    const auto shown =
        render(drive.run(DELETE, parsedCommand("delete", {{"-namespace", "0x"}, {"-morvassd", "0"}})));
    // The question appears although the id is unusable, which fixes the order: drive, then
    // question, then namespace.
    EXPECT_EQ(QUESTION, drive.consoleText());
    EXPECT_EQ(8, shown.code);
    EXPECT_EQ("Error: " + BAD_NAMESPACE, shown.text);
    // Confirming does not commit the command to a send: the namespace check can still stop it.
    EXPECT_TRUE(drive.library.requests.empty());
}

// Instantiated twice, as Table and as BarePrefix, so a case name has to be unique only within its
// own table. The second one forces its delete, because an unforced one would ask its question
// before refusing the id.
class ManageNamespaceRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ManageNamespaceRefusals, AreCode8WithNothingAskedOrSent)
{
    expectRefusal(GetParam());
}

// The controller is held to a stricter rule than the namespace, which may be hexadecimal or
// signed.
const std::string BAD_CONTROLLER = "Invalid value for -nvmecontroller target. The value must be an integer.";

// A controller must be plain digits: "01" is sent in the requests above, while "0x1", "+1" and an
// empty value are refused for attach or detach. The two deletes carry no -force, so they would
// show the question if the drive were checked any later. A missing drive and an empty one give
// different messages.
INSTANTIATE_TEST_SUITE_P(
    Table, ManageNamespaceRefusals,
    ::testing::Values(RefusalCase{"ControllerHex",
                                  ATTACH,
                                  {{"-namespace", "2"}, {"-morvassd", "0"}, {"-nvmecontroller", "0x1"}},
                                  BAD_CONTROLLER},
                      RefusalCase{"ControllerSigned",
                                  DETACH,
                                  {{"-namespace", "1"}, {"-morvassd", "0"}, {"-nvmecontroller", "+1"}},
                                  BAD_CONTROLLER},
                      RefusalCase{"ControllerEmpty",
                                  ATTACH,
                                  {{"-namespace", "2"}, {"-morvassd", "0"}, {"-nvmecontroller", ""}},
                                  BAD_CONTROLLER},
                      // The drive is checked before the delete question is asked.
                      RefusalCase{
                          "DeleteDriveMissing", DELETE, {{"-namespace", "1"}}, "-morvassd target not found."},
                      RefusalCase{"DeleteDriveEmpty",
                                  DELETE,
                                  {{"-namespace", "1"}, {"-morvassd", ""}},
                                  "Must specify an morva ssd index."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// A bare hexadecimal prefix is a namespace id left unfinished.
INSTANTIATE_TEST_SUITE_P(
    BarePrefix, ManageNamespaceRefusals,
    ::testing::Values(RefusalCase{"DeleteForced",
                                  DELETE,
                                  {{"-namespace", "0x"}, {"-morvassd", "0"}},
                                  BAD_NAMESPACE,
                                  {},
                                  {{"-force", ""}}},
                      RefusalCase{
                          "Attach", ATTACH, {{"-namespace", "0X"}, {"-morvassd", "0"}}, BAD_NAMESPACE},
                      RefusalCase{"DetachSigned",
                                  DETACH,
                                  {{"-namespace", "-0x"}, {"-morvassd", "0"}, {"-nvmecontroller", "1"}},
                                  BAD_NAMESPACE}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

} // namespace
