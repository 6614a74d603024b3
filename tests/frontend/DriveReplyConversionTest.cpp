// Reply conversion: a reply's "output" object as the tree of results every output format
// renders, the hidden properties, and the error code the reply's status fields give.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/frontend/support/DriveFeatureHarness.h"
#include "tests/support/Golden.h"
#include "tests/support/Process.h"
#include "tests/support/Validate.h"
#include "zol/interfaces/cli/cliframework/ResultBase.h"
#include "zol/interfaces/zoli/interface/RequestBuilder.h"

using cli::framework::OutputType;
using cli::framework::ResultBase;
using vexra::test::DriveFeatureHarness;

namespace {

// Puts one reply text through getOutputResult() on a feature of its own. No library is loaded and
// nothing is sent, so the text is the only input, and nothing kept from an earlier call can change
// the answer.
std::unique_ptr<ResultBase> convert(const std::string& reply)
{
    DriveFeatureHarness drive;
    // getOutputResult() hands back an owned raw pointer, which is wrapped at once. The harness is
    // destroyed on return while callers go on using the result, so a result must not depend on the
    // feature that made it.
    return std::unique_ptr<ResultBase>(drive.feature().getOutputResult(reply));
}

std::string rendered(const std::string& reply, OutputType type)
{
    // The reply is converted afresh for each format, so one rendering cannot influence the next.
    // The result is used without a null check: even a reply with nothing to show has to give a
    // result object.
    std::unique_ptr<ResultBase> result = convert(reply);
    // Must come before output(), which takes no format argument and renders in the type set here.
    result->setOutputType(type);
    return result->output();
}

TEST(DriveReplyConversion, NestedDrivesInEveryFormat)
{
    const std::string reply = vexra::test::goldenText("replies/two_drives.xml");
    // An empty text would convert to a result with code 0 and "No results", so a golden file that
    // came back empty is stopped here rather than showing up as a string of confusing mismatches.
    ASSERT_FALSE(reply.empty());
    EXPECT_EQ(5, convert(reply)->getErrorCode()) << "the last failing drive's status decides";

    vexra::test::expectGolden("results/drive_reply_two_drives.txt", rendered(reply, OutputType::Text));
    vexra::test::expectGolden("results/drive_reply_two_drives.csv", rendered(reply, OutputType::Csv));
    const std::string json = rendered(reply, OutputType::Json);
    const std::string nvmxml = rendered(reply, OutputType::NvmXml);
    const std::string esx = rendered(reply, OutputType::EsxXml);
    vexra::test::expectGolden("results/drive_reply_two_drives.json", json);
    vexra::test::expectGolden("results/drive_reply_two_drives.nvmxml.xml", nvmxml);
    vexra::test::expectGolden("results/drive_reply_two_drives.esx.xml", esx);
    // A golden comparison only shows that the text is the same as the stored one. Parsing the
    // three structured formats also catches a stored file that is itself malformed.
    std::string why;
    EXPECT_TRUE(vexra::test::isValidJson(json, &why)) << why;
    EXPECT_TRUE(vexra::test::isWellFormedXml(nvmxml, &why)) << why;
    EXPECT_TRUE(vexra::test::isWellFormedXml(esx, &why)) << why;
}

// Having nothing to show is not an error at this stage: the code stays 0 and a fixed text is
// printed, even where the reply cannot be parsed.
TEST(DriveReplyConversion, NoOutputGivesAnEmptyResult)
{
    // Each text lacks output in its own way: another category, an Output object with nothing in
    // it, a property as the root, an unrelated root, text that is not XML, and no text. The loop
    // variable is a std::string because the list holds plain literals and convert() and the
    // failure messages use it as a string.
    for (const std::string reply :
         {"<Object><Object category=\"status\"/></Object>", "<Object><Object category=\"Output\"/></Object>",
          "<Property name=\"x\" value=\"y\"/>", "<List/>", "not XML at all", ""}) {
        std::unique_ptr<ResultBase> result = convert(reply);
        EXPECT_EQ(0, result->getErrorCode()) << reply;
        EXPECT_EQ("\nNo results\n", result->output()) << reply;
    }
}

TEST(DriveReplyConversion, FirstOutputOfAnyCaseIsTaken)
{
    // The two objects differ in the case of their category and in their content. Seeing A shows
    // that "OUTPUT" matches, and the absence of B shows that the search stops at the first match
    // instead of merging the two.
    EXPECT_EQ("\nA : 1\n",
              rendered("<Object><Object category=\"OUTPUT\"><Property name=\"A\" value=\"1\"/></Object>"
                       "<Object category=\"output\"><Property name=\"B\" value=\"2\"/></Object></Object>",
                       OutputType::Text));
}

// The payload property is dropped before rendering, whether the root is Message or Object. In the
// first reply AA goes and Kept stays; in the second AA goes and BB, which has the same name, is
// printed.
TEST(DriveReplyConversion, HiddenPayloadGoesUnderAMessageRootToo)
{
    EXPECT_EQ("\nKept : 1\n",
              rendered("<Message><Object category=\"output\"><Property name=\"VendorUniqueIdentifyPayload\" "
                       "value=\"AA\"/><Property name=\"Kept\" value=\"1\"/></Object></Message>",
                       OutputType::Text));
    // Only the first property of the name goes, in each object.
    EXPECT_EQ(
        "\nVendorUniqueIdentifyPayload : BB\n",
        rendered(
            "<Object><Object category=\"output\"><Property name=\"VendorUniqueIdentifyPayload\" "
            "value=\"AA\"/><Property name=\"VendorUniqueIdentifyPayload\" value=\"BB\"/></Object></Object>",
            OutputType::Text));
}

// Of the status fields only the message is printed, under the label Status, so Category 4 does not
// appear. The expected text leaves out the heading "\n- S -\n", which substr() cuts off by its
// length of 7 characters without comparing it; the full output is that heading followed by
// "\nStatus : Done\n".
TEST(DriveReplyConversion, StatusFieldsShowOnlyTheMessage)
{
    // A Message property with a description no longer reads as the message.
    EXPECT_EQ("\nStatus : Done\n",
              rendered("<Object><Object category=\"output\"><Object category=\"STATUS\" name=\"S\"><Property "
                       "name=\"Category\" value=\"4\"/><Property name=\"Message\" value=\"Done\"/><Property "
                       "name=\"Message\" description=\"x\" value=\"Hidden\"/></Object></Object></Object>",
                       OutputType::Text)
                  .substr(std::string("\n- S -\n").size()));
}

struct CodeCase {
    // Pasted unescaped into an XML attribute, so a new case must not contain quotes or markup
    // characters.
    const char* code;
    int32_t expected;
};

class DriveReplyCodes : public ::testing::TestWithParam<CodeCase> {};

// The number is read as decimal text and must fit 0 to 255. So "012" is 12 and not octal 10, "256"
// gives 3 although its low byte is 0, and "4294967297" gives 3 although it would wrap to 1 in 32
// bits. A sign, a leading space, a hexadecimal prefix or an empty value also gives 3, so a code
// that cannot be read never passes for success.
TEST_P(DriveReplyCodes, ComeFromTheStatusCodeAndFailuresStayFailures)
{
    // The status object sits inside the output object, which makes it part of what is shown. A
    // status directly under the root is the reply's own and is tested with the show commands.
    const std::string reply = std::string("<Object><Object category=\"output\"><Object category=\"status\">"
                                          "<Property name=\"Code\" value=\"") +
                              GetParam().code + "\"/></Object></Object></Object>";
    EXPECT_EQ(GetParam().expected, convert(reply)->getErrorCode()) << GetParam().code;
}

// A drive's code follows the same rule as the reply's own: only a decimal 0 succeeds, and
// what cannot be a shell status becomes 3.
INSTANTIATE_TEST_SUITE_P(Table, DriveReplyCodes,
                         ::testing::Values(CodeCase{"0", 0}, CodeCase{"12", 12}, CodeCase{"255", 255},
                                           CodeCase{"012", 12}, CodeCase{"-1", 3}, CodeCase{"0x1F", 3},
                                           CodeCase{"", 3}, CodeCase{" 5", 3}, CodeCase{"256", 3},
                                           CodeCase{"4294967297", 3}, CodeCase{"00", 0}, CodeCase{"error", 3},
                                           CodeCase{"99999999999999999999999", 3}));

// Several drives: the last one that failed decides, and 0 only when none did.
TEST(DriveReplyConversion, LastFailingChildDecidesTheCode)
{
    // Builds one drive: a named object whose status object carries the given code.
    const auto child = [](const std::string& name, const std::string& code) {
        return "<Object name=\"" + name + "\"><Object category=\"status\"><Property name=\"Code\" value=\"" +
               code + "\"/></Object></Object>";
    };
    // Wraps the drives in the root and output objects. Their order in the text is the order in
    // which their codes are weighed.
    const auto reply = [&](const std::string& children) {
        return "<Object><Object category=\"output\">" + children + "</Object></Object>";
    };
    // A later success must not clear an earlier failure: 5 then 0 stays 5.
    EXPECT_EQ(5, convert(reply(child("a", "5") + child("b", "0")))->getErrorCode());
    EXPECT_EQ(5, convert(reply(child("a", "0") + child("b", "5")))->getErrorCode());
    // Here 5 is replaced by 6 because b failed later, and the 0 of c then changes nothing. Neither
    // the first failure nor the last child would give 6.
    EXPECT_EQ(6, convert(reply(child("a", "5") + child("b", "6") + child("c", "0")))->getErrorCode());
    // "00" counts as success by its value, so it must not be taken for a failure because its text
    // differs from "0".
    EXPECT_EQ(0, convert(reply(child("a", "0") + child("b", "00")))->getErrorCode());
    // An attribute list after the failing child leaves the code alone.
    EXPECT_EQ(
        5,
        convert(reply(child("a", "5") + "<Object category=\"attributeList\" key=\"L\"/>"))->getErrorCode());
}

} // namespace

namespace {

// The tree kept from the exchange serves only the very text it was parsed from, once.
TEST(DriveReplyConversion, ReplyKeptFromTheExchangeNeverStandsInForAnotherText)
{
    // One harness serves the whole test, unlike in convert(), because the kept tree lives in the
    // feature and would be lost with it.
    DriveFeatureHarness drive;
    drive.library.reply =
        "<Object><Object category=\"output\"><Property name=\"A\" value=\"1\"/></Object></Object>";
    // The library has to be loaded before sendJob() can use it. A null result means success here
    // and for the send below.
    ASSERT_EQ(nullptr, std::unique_ptr<ResultBase>(drive.feature().loadLibrary()));
    const zol::interfaces::zoli::Request request =
        zol::interfaces::zoli::createRequest("MorvaSSD", "GetProperties", true, "");
    std::string reply;
    // This exchange fills reply and leaves its parsed tree behind in the feature, which is the
    // state the three conversions below depend on.
    ASSERT_EQ(nullptr, std::unique_ptr<ResultBase>(drive.feature().sendJob(*request, reply)));

    // Same shape and same length as the real reply, with only the name and the value changed, so a
    // comparison by length or by structure would wrongly accept the kept tree.
    const std::string other =
        "<Object><Object category=\"output\"><Property name=\"B\" value=\"2\"/></Object></Object>";
    // The foreign text goes first, while the kept tree is still unused. Printing A here would mean
    // that the tree was taken without comparing the texts.
    EXPECT_EQ("\nB : 2\n", std::unique_ptr<ResultBase>(drive.feature().getOutputResult(other))->output());
    EXPECT_EQ("\nA : 1\n", std::unique_ptr<ResultBase>(drive.feature().getOutputResult(reply))->output());
    // The kept tree serves one conversion, so this repeat has to work from the text again and
    // still give the same result.
    EXPECT_EQ("\nA : 1\n", std::unique_ptr<ResultBase>(drive.feature().getOutputResult(reply))->output());
}

} // namespace
