// The job exchange in-process against the fake library: what the send step adds to a request,
// the receive handshake and its failures, and how the reply's status decides the outcome.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/frontend/support/DriveFeatureHarness.h"
#include "tests/support/Fixtures.h"
#include "zol/core/Status.h"
#include "zol/core/Strings.h"
#include "zol/core/XmlConverter.h"
#include "zol/interfaces/zoli/interface/RequestBuilder.h"

using vexra::test::DriveFeatureHarness;
using vexra::test::FakeFeatureLibrary;
using vexra::test::render;

namespace {

// What one send leaves behind: the rendered result, the raw reply text and the status read from
// it.
struct Exchange {
    // Code -1 with the text "<null>" stands for a null result, which is how success is reported.
    vexra::test::Rendered outcome;
    std::string reply;
    zol::core::Status status;
};

// Sends one job with the given reply served, after a load of the fake library.
Exchange exchange(DriveFeatureHarness& drive, const std::string& served)
{
    // The reply has to be in place before the send, since sending and receiving happen in one
    // call.
    drive.library.reply = served;
    Exchange result{{0, ""}, "", zol::core::Status()};
    // Null means that the load worked; a failure result is owned by the unique_ptr. EXPECT is used
    // because ASSERT cannot return from a function that has a value to return.
    std::unique_ptr<cli::framework::ResultBase> failure(drive.feature().loadLibrary());
    EXPECT_EQ(nullptr, failure);
    const zol::interfaces::zoli::Request request =
        zol::interfaces::zoli::createRequest("MorvaSSD", "GetProperties", true, "");
    // Fills the reply and the status through its arguments, while the return value carries only a
    // failure.
    std::unique_ptr<cli::framework::ResultBase> answer(
        drive.feature().sendJobWithStatus(*request, result.reply, result.status));
    result.outcome = render(answer);
    return result;
}

TEST(DriveJobExchange, AddsProductsAndModuleFoldersAfterTheRequestsOwnProperties)
{
    DriveFeatureHarness drive;
    // The load must come before sendJob, which otherwise refuses to send.
    ASSERT_EQ(nullptr, std::unique_ptr<cli::framework::ResultBase>(drive.feature().loadLibrary()));
    const zol::interfaces::zoli::Request request =
        zol::interfaces::zoli::createRequest("SMART", "Method", true, "");
    // Gives the request a property of its own, so the order of the additions can be checked.
    zol::interfaces::zoli::addPropertyValue(request, zol::core::Property("ID", "ID", "string"), "5");
    std::string reply;
    std::unique_ptr<cli::framework::ResultBase> failure(drive.feature().sendJob(*request, reply));
    EXPECT_EQ(nullptr, failure);

    // The request keeps what was added, and the library got exactly its text.
    ASSERT_EQ(4u, request->properties.size());
    EXPECT_EQ(zol::core::strings::xmlElementToString(*request), drive.library.requests.at(0));
    const auto& products = *request->properties[2];
    const auto& folders = *request->properties[3];
    EXPECT_EQ("Scan", request->properties[0]->getAttribute("name"));
    EXPECT_EQ("ID", request->properties[1]->getAttribute("name"));

    std::vector<std::string> expected;
    for (const auto& row : vexra::test::readTsv("tests/frontend/fixtures/supported_products.tsv")) {
        expected.push_back(row.at(0));
    }
    // Catches a missing or shortened fixture before the long joined text is compared.
    ASSERT_EQ(39u, expected.size());
    EXPECT_EQ("SupportedProducts", products.getAttribute("name"));
    EXPECT_EQ("Supported Products", products.getAttribute("displayName"));
    EXPECT_EQ("vectorOfStrings", products.getAttribute("type"));
    // The list travels as one attribute with "~" between the names, so the products A and B would
    // be sent as "A~B". The order must be that of the fixture.
    EXPECT_EQ(zol::core::strings::join(expected, "~"), products.getAttribute("value"));
    EXPECT_EQ(expected, drive.feature().getSupportedProducts());

    EXPECT_EQ("AdditionalModuleDirs", folders.getAttribute("name"));
    EXPECT_EQ("Additional Module Directories", folders.getAttribute("displayName"));
    // The comparison is made on the marked text, so the expected value does not depend on where
    // the tests are installed.
    EXPECT_EQ("@INSTALL@/FirmwareModules", vexra::test::markInstallFolder(folders.getAttribute("value")));
    // The size attribute is 0 even though the value holds text.
    EXPECT_EQ("0", folders.getAttribute("size"));
}

// Calls sendJob without loadLibrary. The harness does not load by itself, so the call must end
// with code 1 and leave the library without a request.
TEST(DriveJobExchange, NothingIsSentWithoutALoadedLibrary)
{
    DriveFeatureHarness drive;
    const zol::interfaces::zoli::Request request =
        zol::interfaces::zoli::createRequest("MorvaSSD", "Method", true, "");
    std::string reply;
    const auto outcome =
        render(std::unique_ptr<cli::framework::ResultBase>(drive.feature().sendJob(*request, reply)));
    EXPECT_EQ(1, outcome.code);
    EXPECT_EQ("Error: ZOL Interface not loaded", outcome.text);
    EXPECT_TRUE(drive.library.requests.empty());
}

// One way the library can answer the receive calls, with the outcome and the exact calls expected.
struct ReceiveCase {
    // Becomes the last part of the test name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    FakeFeatureLibrary::Receive mode;
    // Handed to the fake library as its receive code. It is 0 in the rows whose mode is not Code.
    int32_t code;
    int32_t expectedCode;
    std::string expectedText;
    // The logged calls in order. The part before the arrow shows whether a buffer was passed and
    // its size; the part after it shows the returned code and the size reported back.
    std::vector<std::string> receives;
};

// The failing rows append the code the library returned, so the text shows which answer ended the
// exchange.
const std::string RECEIVE_FAILED =
    "Error: ZOL Interface failure receiving XML Response. ZOL Interface error code = ";

class DriveJobReceive : public ::testing::TestWithParam<ReceiveCase> {};

TEST_P(DriveJobReceive, HandshakeOutcomes)
{
    DriveFeatureHarness drive;
    // The mode and code must be set before exchange runs, because it loads, sends and receives in
    // one go.
    drive.library.receive = GetParam().mode;
    drive.library.receiveCode = GetParam().code;
    // This reply has 9 characters, which is the 9 that appears as the size in the expected calls.
    const Exchange result = exchange(drive, "<Object/>");
    EXPECT_EQ(GetParam().expectedCode, result.outcome.code);
    EXPECT_EQ(GetParam().expectedText, result.outcome.text);
    std::vector<std::string> receives;
    for (const std::string& call : drive.library.calls) {
        // rfind with position 0 can match only at the start, so this is a prefix test that leaves
        // out the other logged calls.
        if (call.rfind("ReceiveXMLMessage", 0) == 0) {
            receives.push_back(call);
        }
    }
    // Comparing whole lists also pins the number of calls: no second receive may follow a first
    // one that failed.
    EXPECT_EQ(GetParam().receives, receives);
}

// The first call passes no buffer and must return 8 with the size, and the second passes a buffer
// of that size and must return 0. A 0 on the first call is therefore a failure, as is an 8 on the
// second. Any failure here gives code 2.
INSTANTIATE_TEST_SUITE_P(Table, DriveJobReceive,
                         ::testing::Values(ReceiveCase{"SizeThenReply",
                                                       FakeFeatureLibrary::Receive::Handshake,
                                                       0,
                                                       -1,
                                                       "<null>",
                                                       {"ReceiveXMLMessage 4294967297 null 0 -> 8 9",
                                                        "ReceiveXMLMessage 4294967297 buffer 9 -> 0 9"}},
                                           ReceiveCase{"ZeroWithoutABuffer",
                                                       FakeFeatureLibrary::Receive::ZeroFirst,
                                                       0,
                                                       2,
                                                       RECEIVE_FAILED + "0",
                                                       {"ReceiveXMLMessage 4294967297 null 0 -> 0 9"}},
                                           ReceiveCase{"EightTwice",
                                                       FakeFeatureLibrary::Receive::EightTwice,
                                                       0,
                                                       2,
                                                       RECEIVE_FAILED + "8",
                                                       {"ReceiveXMLMessage 4294967297 null 0 -> 8 9",
                                                        "ReceiveXMLMessage 4294967297 buffer 9 -> 8 9"}},
                                           ReceiveCase{"AllBitsSet",
                                                       FakeFeatureLibrary::Receive::Code,
                                                       -1,
                                                       2,
                                                       RECEIVE_FAILED + "-1",
                                                       {"ReceiveXMLMessage 4294967297 null 0 -> -1 0"}},
                                           ReceiveCase{"OtherCode",
                                                       FakeFeatureLibrary::Receive::Code,
                                                       5,
                                                       2,
                                                       RECEIVE_FAILED + "5",
                                                       {"ReceiveXMLMessage 4294967297 null 0 -> 5 0"}}),
                         [](const ::testing::TestParamInfo<ReceiveCase>& info) {
                             // Replaces the default numeric suffix, so a failing test is listed
                             // under its row's name.
                             return std::string(info.param.name);
                         });

// The receive works here and only reading the text as XML fails, hence code 10 and not the 2 of a
// failed receive. The raw text must still reach the caller.
TEST(DriveJobExchange, ReplyThatIsNotXmlIsError10WithTheTextKept)
{
    DriveFeatureHarness drive;
    const Exchange result = exchange(drive, "this is not XML");
    EXPECT_EQ(10, result.outcome.code);
    EXPECT_EQ("Error: ZOL Interface failure receiving XML Response. No valid data received.",
              result.outcome.text);
    EXPECT_EQ("this is not XML", result.reply);
}

// One reply with the outcome and the status it must lead to. The status is checked separately
// because the outcome carries only a code and a text.
struct StatusCase {
    const char* name;
    std::string reply;
    int32_t expectedCode; // -1: success
    // Starts with "Error: " and the status message, or names the category and code if the message
    // is empty.
    std::string expectedText;
    // The numeric value after conversion, whereas the error text repeats the category as it was
    // typed. For 0x1F that is 1 * 16 + 15 = 31.
    int32_t statusCategory;
    int32_t statusCode;
    std::string statusMessage;
};

// The arguments go into the XML without escaping, so they must not contain quotes, ampersands or
// angle brackets.
std::string statusObject(const std::string& category, const std::string& code, const std::string& message)
{
    return "<Object category=\"status\"><Property name=\"Category\" value=\"" + category +
           "\"/><Property name=\"Code\" value=\"" + code + "\"/><Property name=\"Message\" value=\"" +
           message + "\"/></Object>";
}

class DriveJobStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(DriveJobStatus, DecidesTheOutcome)
{
    DriveFeatureHarness drive;
    const Exchange result = exchange(drive, GetParam().reply);
    EXPECT_EQ(GetParam().expectedCode, result.outcome.code);
    EXPECT_EQ(GetParam().expectedText, result.outcome.text);
    // The reply must come through unchanged whether the job succeeded or failed.
    EXPECT_EQ(GetParam().reply, result.reply);
    EXPECT_EQ(GetParam().statusCategory, result.status.getCategory());
    EXPECT_EQ(GetParam().statusCode, result.status.getCode());
    EXPECT_EQ(GetParam().statusMessage, result.status.getMessage());
}

// A status counts at the root or directly below it, and a deeper one is ignored. Property names
// are matched with their case, so "code" is not read as Code. A failing code gives outcome 3
// whatever its number, while the status keeps the number itself. If two statuses succeed the first
// one is kept, and if a property is repeated within one status the last value counts.
INSTANTIATE_TEST_SUITE_P(
    Table, DriveJobStatus,
    ::testing::Values(
        StatusCase{"NoStatus", "<Object><Object category=\"output\"/></Object>", -1, "<null>", 0, 0,
                   "Completed successfully."},
        StatusCase{"CodeZeroWithMessage", "<Object>" + statusObject("0", "0", "All good") + "</Object>", -1,
                   "<null>", 0, 0, "All good"},
        StatusCase{"FailureWithMessage",
                   "<Object>" + statusObject("10", "34", "Feature is not supported.") + "</Object>", 3,
                   "Error: Feature is not supported.", 10, 34, "Feature is not supported."},
        StatusCase{"FailureWithoutMessage", "<Object>" + statusObject("7", "5", "") + "</Object>", 3,
                   "Error: Category = 7 Code = 5", 7, 5, ""},
        StatusCase{"CategoryAsTypedInTheMessage", "<Object>" + statusObject("0x1F", "5", "") + "</Object>", 3,
                   "Error: Category = 0x1F Code = 5", 31, 5, ""},
        StatusCase{"RootIsTheStatus", statusObject("11", "3", "Invalid job name"), 3,
                   "Error: Invalid job name", 11, 3, "Invalid job name"},
        StatusCase{"MessageRoot", "<Message>" + statusObject("11", "5", "Invalid method type") + "</Message>",
                   3, "Error: Invalid method type", 11, 5, "Invalid method type"},
        StatusCase{"LowerCaseNamesAreNotRead",
                   "<Object><Object category=\"status\"><Property name=\"code\" value=\"5\"/>"
                   "<Property name=\"message\" value=\"x\"/></Object></Object>",
                   -1, "<null>", 0, 0, ""},
        StatusCase{"NestedTooDeep",
                   "<Object><Object name=\"Drive\">" + statusObject("10", "5", "deep") + "</Object></Object>",
                   -1, "<null>", 0, 0, "Completed successfully."},
        // Every status counts: the first failure is reported, and a success never hides one.
        StatusCase{"TwoFailingStatusObjects",
                   "<Object>" + statusObject("1", "5", "a") + statusObject("1", "6", "b") + "</Object>", 3,
                   "Error: a", 1, 5, "a"},
        StatusCase{"SuccessThenFailure",
                   "<Object>" + statusObject("0", "0", "fine") + statusObject("2", "6", "b") + "</Object>", 3,
                   "Error: b", 2, 6, "b"},
        StatusCase{"RootAndChildStatusesBothSucceed",
                   "<Object category=\"status\"><Property name=\"Code\" value=\"0\"/><Property "
                   "name=\"Message\" value=\"first\"/>" +
                       statusObject("0", "00", "second") + "</Object>",
                   -1, "<null>", 0, 0, "first"},
        StatusCase{"LastPropertyOfANameWins",
                   "<Object><Object category=\"status\"><Property name=\"Code\" value=\"5\"/>"
                   "<Property name=\"Code\" value=\"0\"/></Object></Object>",
                   -1, "<null>", 0, 0, ""}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

// Pairs the text of a Code property with the number expected from it.
struct CodeTextCase {
    const char* code;
    int32_t expected; // what replyStatusCode makes of it, at the root and on a drive alike
};

class DriveReplyStatusCode : public ::testing::TestWithParam<CodeTextCase> {};

// Only a decimal 0 is a success; a code the shell cannot show as a failure becomes 3.
TEST_P(DriveReplyStatusCode, OneRuleForEveryStatus)
{
    const std::string code = GetParam().code;
    // The rule is checked on its own first and then through a complete exchange, so a difference
    // between the two shows up.
    EXPECT_EQ(GetParam().expected, pal::morvassd::MorvaSSDFeature::replyStatusCode(code)) << code;

    DriveFeatureHarness drive;
    const std::string reply = "<Object>" + statusObject("10", code, "Drive not responding") + "</Object>";
    const Exchange root = exchange(drive, reply);
    // The outcome knows only success, -1, and failure, 3, while the status holds the converted
    // code. For "012" the outcome is 3 and the status code 12.
    EXPECT_EQ(GetParam().expected == 0 ? -1 : 3, root.outcome.code) << code;
    EXPECT_EQ(GetParam().expected, root.status.getCode()) << code;
    // A success has no error text, so the message is compared only for failures.
    if (GetParam().expected != 0) {
        EXPECT_EQ("Error: Drive not responding", root.outcome.text) << code;
    }
}

// Leading zeros are dropped and do not mean octal, so "012" gives 12. Values up to 255 are kept,
// and 256 becomes 3. 4294967296 is 2 to the power of 32 and would wrap to 0 in 32 bits, turning a
// failure into a success, so it must give 3 too. Signs, blanks, hexadecimal forms and other text
// also give 3, even "-0" and "0x0".
INSTANTIATE_TEST_SUITE_P(
    Table, DriveReplyStatusCode,
    ::testing::Values(CodeTextCase{"0", 0}, CodeTextCase{"00", 0}, CodeTextCase{"000", 0},
                      CodeTextCase{"5", 5}, CodeTextCase{"012", 12}, CodeTextCase{"255", 255},
                      CodeTextCase{"00000000000000000000042", 42}, CodeTextCase{"256", 3},
                      CodeTextCase{"4294967296", 3}, CodeTextCase{"99999999999999999999999", 3},
                      CodeTextCase{"error", 3}, CodeTextCase{"FAILED", 3}, CodeTextCase{"x5", 3},
                      CodeTextCase{"0.5", 3}, CodeTextCase{"0x", 3}, CodeTextCase{"0x0", 3},
                      CodeTextCase{"-", 3}, CodeTextCase{"-1", 3}, CodeTextCase{"-0", 3},
                      CodeTextCase{"+5", 3}, CodeTextCase{" 5", 3}, CodeTextCase{"", 3}));

// An empty Code is no decimal 0, so it is a failure; a status without any Code property
// reports nothing and the job counts as successful, as before.
TEST(DriveJobExchange, EmptyCodeFailsAndAMissingOneDoesNot)
{
    DriveFeatureHarness empty;
    const std::string emptyCode = "<Object>" + statusObject("4", "", "") + "</Object>";
    const Exchange withEmpty = exchange(empty, emptyCode);
    EXPECT_EQ(3, withEmpty.outcome.code);
    // The text ends after the blank because the code is repeated as typed, and here it is empty.
    EXPECT_EQ("Error: Category = 4 Code = ", withEmpty.outcome.text);

    DriveFeatureHarness missing;
    const std::string noCode =
        "<Object><Object category=\"status\"><Property name=\"Message\" value=\"m\"/></Object></Object>";
    const Exchange withoutCode = exchange(missing, noCode);
    EXPECT_EQ(-1, withoutCode.outcome.code);
    // The message is still taken over from a status without a Code.
    EXPECT_EQ("m", withoutCode.status.getMessage());
}

} // namespace
