/*
 * Pins the text helpers of the command line framework by comparing their results with literal
 * strings: folding, trimming, comparing, number checks, splitting, formatting and escaping for
 * JSON and XML. Tables hold the cases where many inputs share one rule. The escaping tests also
 * tie the helpers together, since text counts as fit for XML exactly when XML escaping would leave
 * it unchanged in the replacement table. Many inputs are raw bytes, so that malformed UTF-8 is
 * covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zol/interfaces/cli/cliframework/CliText.h"

using namespace cli::framework;

TEST(CliText, LowerFoldsOnlyAsciiCapitals)
{
    EXPECT_EQ("show-all", stringToLower("Show-ALL"));
    // The first two bytes are the UTF-8 form of a capital A with diaeresis and the last is a stray
    // byte. They pass through, and only the X is folded.
    EXPECT_EQ("\xc3\x84x\x80", stringToLower("\xc3\x84X\x80"));
}

TEST(CliText, TrimRemovesOnlyBlanksAndTabs)
{
    EXPECT_EQ("a b", stringTrim(" \t a b\t "));
    // A line break is not a blank here, so it survives at both ends.
    EXPECT_EQ("\na\n", stringTrim("\na\n"));
    EXPECT_EQ("", stringTrim(""));
    EXPECT_EQ("", stringTrim(" \t \t"));
}

TEST(CliText, CaseBlindEqualityNeedsEqualLengths)
{
    EXPECT_TRUE(stringsIEqual("JSON", "json"));
    EXPECT_FALSE(stringsIEqual("json", "json "));
    EXPECT_TRUE(stringsIEqual("", ""));
}

TEST(CliText, NumericTable)
{
    struct Case {
        const char* text;
        bool allowHex;
        bool numeric;
    };
    // Without hex, a leading zero may not be followed by anything, so "0" passes but "01" and
    // "0.5" fail, while "-05" passes because the sign comes first. A lone "-" or "-." also counts
    // as numeric. With hex allowed, "0x" needs at least one hex digit after it.
    const Case cases[] = {
        {"0", false, true},    {"123", false, true}, {"-12.5", false, true}, {"-05", false, true},
        {"5.", false, true},   {".5", false, true},  {"-", false, true},     {"-.", false, true},
        {"", false, false},    {"01", false, false}, {"00", false, false},   {"1.2.3", false, false},
        {"1e5", false, false}, {"+5", false, false}, {"0x1F", false, false}, {" 5", false, false},
        {"0x1F", true, true},  {"0Xff", true, true}, {"12", true, true},     {"0x", true, false},
        {"0x1G", true, false}, {"0.5", true, false}, {"-0x1", true, false},  {"012", true, false},
        {"0.5", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.numeric, stringIsNumeric(c.text, c.allowHex)) << "'" << c.text << "' hex " << c.allowHex;
    }
}

TEST(CliText, SplitKeepsEmptyPiecesAndTrims)
{
    EXPECT_EQ((std::vector<std::string>{"0", "1", "2"}), stringSplit("0, 1 ,2", ','));
    EXPECT_EQ((std::vector<std::string>{"0", "", "1"}), stringSplit("0,,1", ','));
    EXPECT_EQ((std::vector<std::string>{"0", ""}), stringSplit("0,", ','));
    EXPECT_EQ((std::vector<std::string>{"", "a"}), stringSplit(",a", ','));
    // Empty text gives one empty piece, not an empty list, and a null pointer reads the same way,
    // so a caller can use the first piece.
    EXPECT_EQ((std::vector<std::string>{""}), stringSplit("", ','));
    EXPECT_EQ((std::vector<std::string>{""}), stringSplit(nullptr, ','));
}

TEST(CliText, FormatHasNoLengthLimitAndKeepsArgumentsLiteral)
{
    EXPECT_EQ("option '-x'", stringFormat("%s '%s'", "option", "-x"));
    const std::string longText(100000, 'z');
    EXPECT_EQ("<" + longText + ">", stringFormat("<%s>", longText.c_str()));
    // Percent signs inside an argument are copied, not read as further format directives.
    EXPECT_EQ("100% '%s'", stringFormat("%s", "100% '%s'"));
    EXPECT_EQ("-7", stringFormat("%d", -7));
}

TEST(CliText, JsonEscapingCoversQuotesBackslashesAndControlBytes)
{
    EXPECT_EQ("plain text, 'quoted' & <b>", stringEscapeJson("plain text, 'quoted' & <b>"));
    EXPECT_EQ("a\\\"b\\\\c\\nd\\te\\rf\\u0001g\\u001f", stringEscapeJson("a\"b\\c\nd\te\rf\x01g\x1f"));
    EXPECT_EQ("\xc3\xa4", stringEscapeJson("\xc3\xa4"));
    // The quoted form shows inner double quotes as apostrophes and escapes the rest.
    EXPECT_EQ("\"say 'hi' \\\\ \\n\xef\xbf\xbd\"", stringQuoteJson("say \"hi\" \\ \n\xff"));
    EXPECT_EQ("\"\"", stringQuoteJson(""));
}

TEST(CliText, XmlEscapingQuotesOnlyInAttributes)
{
    EXPECT_EQ("a &amp; b &lt;c&gt; \"d\" 'e'", stringEscapeXml("a & b <c> \"d\" 'e'"));
    // The third argument selects attribute text, where double quotes must become entities; element
    // text keeps them.
    EXPECT_EQ("&quot;d&quot;&amp;", stringEscapeXml("\"d\"&", true));
    EXPECT_EQ("plain", stringEscapeXml("plain"));
}

// Typed words may hold any byte; the escaped forms must still parse.
TEST(CliText, EscapingReplacesWhatTheFormatCannotCarry)
{
    const std::string fffd = "\xef\xbf\xbd";
    struct Case {
        std::string text;
        std::string json;
        std::string xml;
    };
    const Case cases[] = {
        {"a\xff"
         "b",
         "a" + fffd + "b", "a" + fffd + "b"},
        {"\xc3", fffd, fffd},                                     // sequence cut short
        {"\xc0\xaf", fffd + fffd, fffd + fffd},                   // overlong form
        {"\xed\xa0\x80", fffd + fffd + fffd, fffd + fffd + fffd}, // surrogate
        {"\x01\x1f\x7f", "\\u0001\\u001f\x7f", fffd + fffd + "\x7f"},
        {"\t\n\r", "\\t\\n\\r", "\t\n\r"},
        {"\xef\xbf\xbe", "\xef\xbf\xbe", fffd},
        {"\xf0\x9f\x98\x80 \xe2\x80\xa8", "\xf0\x9f\x98\x80 \xe2\x80\xa8", "\xf0\x9f\x98\x80 \xe2\x80\xa8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.json, stringEscapeJson(c.text)) << c.text;
        EXPECT_EQ(c.xml, stringEscapeXml(c.text)) << c.text;
        EXPECT_EQ(c.xml, stringEscapeXml(c.text, true)) << c.text;
        // What escaping must change is exactly what a document cannot carry as it stands.
        EXPECT_EQ(c.xml == c.text, stringIsXmlText(c.text, true)) << c.text;
    }
    // A file that must read back as written takes tabs but no line breaks.
    EXPECT_TRUE(stringIsXmlText("a\tb", false));
    EXPECT_FALSE(stringIsXmlText("a\nb", false));
    EXPECT_FALSE(stringIsXmlText("a\rb", false));
    EXPECT_TRUE(stringIsXmlText("", false));
}
