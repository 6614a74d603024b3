// Reading replies and the configuration file: what becomes an element, what is dropped,
// and that no document, however broken or deep, takes the process down.

#include <gtest/gtest.h>

#include <dirent.h>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/Process.h"
#include "tests/zol/core/OutputCapture.h"
#include "zol/core/GlobalLogging.h"
#include "zol/core/XmlConverter.h"

using zol::core::XmlConverter;
using namespace zol::core::xml;

namespace {

// The reader's results are written again with toString, which puts this text first whether or not
// the input had a declaration.
const std::string DECL = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// Answers "none" when the text gives no element, so a failed read shows up as a plain mismatch
// instead of a null dereference.
std::string roundTrip(const std::string& text)
{
    const std::unique_ptr<XmlElement> element = XmlConverter::toXml(text);
    return element ? element->toString() : "none";
}

// Opens the tag the given number of times and then closes it as often: nested(2) is
// "<Object><Object></Object></Object>". All opening tags come before all closing ones, which lets
// a caller cut the text in the middle.
std::string nested(uint32_t levels, const std::string& tag = "Object")
{
    std::string text;
    for (uint32_t i = 0; i < levels; ++i) {
        text += "<" + tag + ">";
    }
    for (uint32_t i = 0; i < levels; ++i) {
        text += "</" + tag + ">";
    }
    return text;
}

// Runs toXml in a child with the string log attached and answers what it recorded.
std::string logOf(const std::string& text)
{
    namespace logging = zol::core::global_logging;
    // Logging is global state, so it is switched on in the child and leaves the test process as it
    // was. The child prints the log, which comes back as its output.
    const vexra::test::ChildOutput child = vexra::test::runInChild([text] {
        logging::initialize();
        logging::enableLogging();
        logging::enableStringLog();
        const bool none = XmlConverter::toXml(text) == nullptr;
        logging::disableLogging();
        std::cout << logging::stringLog->str();
        // The exit code is 0 when toXml gave none, so this helper suits texts that are expected to
        // be refused or to hold no element. For any other text the check below fails.
        return none ? 0 : 1;
    });
    EXPECT_EQ(0, child.exitCode);
    return child.out;
}

// "hh:mm:ss:ffffff [error] XmlConverter.cpp(123) toXml: text" without time and line.
std::string withoutTimeAndLine(const std::string& log)
{
    std::string result;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find('\n', start);
        // The last line may lack a line break. It then runs to the end of the log, and the loop
        // still ends because start moves past the size.
        if (end == std::string::npos) {
            end = log.size();
        }
        std::string line = log.substr(start, end - start);
        const size_t severity = line.find(" [");
        const size_t open = line.find('(');
        const size_t close = line.find(") ");
        // A line without all three marks is kept whole, such as a further line of a logged text
        // that spans several.
        if (severity != std::string::npos && open != std::string::npos && close != std::string::npos) {
            // The first part runs from "[" up to and including "(", and the rest begins at ")". So
            // "10:00:00:000001 [error] XmlConverter.cpp(123) toXml: x" becomes "[error]
            // XmlConverter.cpp(N) toXml: x".
            line = line.substr(severity + 1, open - severity) + "N" + line.substr(close);
        }
        result += line + "\n";
        start = end + 1;
    }
    return result;
}

} // namespace

// The documents are already in the form the writer produces: sorted attributes, double quotes,
// properties before lists before objects. Any other form would read correctly and still not come
// back the same.
TEST(XmlRead, RoundTripsExactly)
{
    const std::string documents[] = {
        DECL + "<Object category=\"status\" name=\"n\"><Property name=\"Code\" value=\"0\"/></Object>",
        DECL + "<Message><Property name=\"p\"/><List name=\"l\"><Object></Object></List>"
               "<Object><Object><Property value=\"&amp;&lt;&gt;&quot;&apos;\"/></Object></Object></Message>",
        DECL + "<List></List>",
        DECL + "<Property/>",
    };
    for (const std::string& document : documents) {
        EXPECT_EQ(document, roundTrip(document));
    }
}

// Children are stored by kind, so the mixed order of the input is lost between kinds but kept
// within one: property 1 still comes before property 2.
TEST(XmlRead, ChildrenSortedByKindAndUnknownContentDropped)
{
    EXPECT_EQ(
        DECL + "<Object><Property name=\"1\"/><Property name=\"2\"/><List></List><Object></Object></Object>",
        roundTrip("<Object><Property name=\"1\"/><List/><Object/><Property name=\"2\"/></Object>"));
    // Comments, unknown tags, element text and a nested message vanish with their contents.
    EXPECT_EQ(DECL + "<Object a=\"1\"><Object></Object></Object>",
              roundTrip("<Object a='1'><!-- c --><Other><Object/></Other>text<Message><Property/></Message>"
                        "<Object>more</Object></Object>"));
    // Lists keep only objects; properties keep no children.
    EXPECT_EQ(DECL + "<List><Object></Object></List>", roundTrip("<List><Property/><List/><Object/></List>"));
    EXPECT_EQ(DECL + "<Property name=\"p\"/>", roundTrip("<Property name=\"p\"><Object/>word</Property>"));
    EXPECT_EQ(DECL + "<Message></Message>", roundTrip("<?xml version=\"1.0\"?><!DOCTYPE m><Message/>"));
    // Only the first root counts.
    EXPECT_EQ(DECL + "<Object name=\"1\"></Object>", roundTrip("<Object name=\"1\"/><Object name=\"2\"/>"));
}

// The extra attributes value2 and name2 check that a longer name is not taken for the shorter one.
// Both the named entity and the numeric reference are resolved, while the spaces around "a" stay.
TEST(XmlRead, AttributesAreResolvedAndNotTrimmed)
{
    const std::unique_ptr<XmlElement> element =
        XmlConverter::toXml("<Property name=\" a \" value=\"&lt;&#65;\" value2=\"x\" name2=\"y\"/>");
    ASSERT_NE(nullptr, element);
    EXPECT_EQ(" a ", element->getAttribute("name"));
    EXPECT_EQ("<A", element->getAttribute("value"));
}

// These texts parse but their first node is no known element: nothing at all, a tag in the wrong
// case, an unknown root, or a comment standing before the object. None of that is logged as an
// error.
TEST(XmlRead, ParsedButNoElementGivesNoneWithoutLog)
{
    const std::string texts[] = {"", "   ", "<object/>", "<Root><Object/></Root>", "<!-- first --><Object/>"};
    for (const std::string& text : texts) {
        EXPECT_EQ(nullptr, XmlConverter::toXml(text)) << text;
        EXPECT_EQ("", logOf(text)) << text;
    }
}

// Text that cannot be parsed leaves two records: a fixed message, then the refused text itself.
// This is what sets it apart in the log from text that parses but holds no element.
TEST(XmlRead, NotXmlGivesNoneAndTwoErrorRecords)
{
    const std::string texts[] = {"word", "<Object>", "<Object><Property>", "<Object a=\"1/>"};
    for (const std::string& text : texts) {
        EXPECT_EQ(nullptr, XmlConverter::toXml(text)) << text;
        EXPECT_EQ(
            "[error] XmlConverter.cpp(N) toXml: Unable to convert the given xml string to an XmlElement\n"
            "[error] XmlConverter.cpp(N) toXml: " +
                text + "\n",
            withoutTimeAndLine(logOf(text)));
    }
}

TEST(XmlRead, NestingBound)
{
    const uint32_t bound = XmlConverter::MAX_DOCUMENT_DEPTH;
    const std::unique_ptr<XmlElement> deepest = XmlConverter::toXml(nested(bound));
    ASSERT_NE(nullptr, deepest);
    // The same nested text can serve as input and expected output because objects are written with
    // both tags even when empty.
    EXPECT_EQ(DECL + nested(bound), deepest->toString());
    EXPECT_EQ(nullptr, XmlConverter::toXml(nested(bound + 1)));
    // Empty-element tags, closing tags and markup inside comments, CDATA and quoted
    // values do not add levels.
    std::string flat = "<Object>";
    // With twice the bound in repetitions, any item here that wrongly added even one lasting level
    // would push the count over the bound and the text would be refused.
    for (uint32_t i = 0; i < 2 * bound; ++i) {
        flat += "<Property a=\"<x>\" b='/'/><!-- <Object> --><![CDATA[<Object>]]><Object></Object>";
    }
    flat += "</Object>";
    EXPECT_NE(nullptr, XmlConverter::toXml(flat));
    // Names holding quotes and a processing instruction that ends later still count each
    // level the reader nests.
    const std::string levels[] = {"<Object><a\">", "<Object><a b\"c='1'>", "<Object><?></Object>?><a>"};
    for (const std::string& level : levels) {
        // Two levels from the prefix and bound - 2 from nested make exactly the bound, which is
        // accepted. One more level on the next line is refused.
        EXPECT_NE(nullptr, XmlConverter::toXml(level + nested(bound - 2) + "</a></Object>")) << level;
        EXPECT_EQ(nullptr, XmlConverter::toXml(level + nested(bound - 1) + "</a></Object>")) << level;
    }
}

// The reader's recursion would overflow the stack long before this depth.
TEST(XmlRead, HostileDepthAnswersNone)
{
    // A stack overflow cannot be caught as a test failure, so the reading is done in a child: a
    // crash there shows as an exit code other than 0.
    const vexra::test::ChildOutput child = vexra::test::runInChild([] {
        std::string open;
        for (int i = 0; i < 100000; ++i) {
            open += "<Object>";
        }
        const bool allNone = XmlConverter::toXml(open) == nullptr &&
                             XmlConverter::toXml(nested(100000)) == nullptr &&
                             XmlConverter::toXml(nested(100000, "List")) == nullptr &&
                             XmlConverter::toXml("<Message>" + nested(100000, "x") + "</Message>") == nullptr;
        return allNone ? 0 : 1;
    });
    EXPECT_EQ(0, child.exitCode);

    // The reader takes quotes as part of element and attribute names, and ends "<?>" only at
    // a later "?>"; none of these may hide levels from the bound.
    std::string hiddenClosers;
    for (int round = 0; round < 1000; ++round) {
        // "<Object>" is 8 characters long, so 200 * 8 is where the closing tags begin. They end up
        // inside the instruction and close nothing, so each round leaves 200 levels open and 1000
        // rounds leave 200000. A count that ended the instruction at its first ">" would see no
        // more than 200.
        hiddenClosers += nested(200).substr(0, 200 * 8) + "<?>" + nested(200).substr(200 * 8) + "?>";
    }
    const std::string tricks[] = {"<a\">" + nested(100000), "<a'>" + nested(100000),
                                  "<Object b\"c='1'>" + nested(100000), "<Object a=\"1\"\">" + nested(100000),
                                  hiddenClosers};
    for (const std::string& trick : tricks) {
        const vexra::test::ChildOutput tricked =
            vexra::test::runInChild([&trick] { return XmlConverter::toXml(trick) == nullptr ? 0 : 1; });
        // Each trick has a child of its own, so a crash points to one input, and the label is cut
        // to 40 characters because the texts are huge.
        EXPECT_EQ(0, tricked.exitCode) << trick.substr(0, 40);
    }
    const std::string log = withoutTimeAndLine(logOf(nested(100000)));
    // Too deep a document is reported like text that does not parse. Just the start is compared,
    // as the deep text itself would follow.
    EXPECT_EQ(0u, log.find("[error] XmlConverter.cpp(N) toXml: Unable to convert the given xml string"));
}

// Every input the fuzzer ever stopped on stays a regression case.
TEST(XmlRead, FuzzRegressionFixtures)
{
    const std::string folder = std::string(VEXRA_SOURCE_DIR) + "/tests/zol/core/fixtures/xml_regressions/";
    DIR* dir = opendir(folder.c_str());
    // A missing folder stops the test here, before the null pointer reaches readdir.
    ASSERT_NE(nullptr, dir);
    int count = 0;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        const std::string text = vexra::test::readFile(folder + name);
        const std::unique_ptr<XmlElement> element = XmlConverter::toXml(text);
        // Either outcome is accepted, since the inputs may be broken. What counts is that the call
        // returns, and that any element it gives can be written out again.
        if (element) {
            EXPECT_EQ(0u, element->toString().find(DECL)) << name;
        }
        ++count;
    }
    closedir(dir);
    // Without this check an empty folder would let the test pass without reading a single input.
    EXPECT_GT(count, 0);
}
