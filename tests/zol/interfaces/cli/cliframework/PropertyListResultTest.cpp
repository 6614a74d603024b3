/*
 * Property lists are built from key and value texts, rendered, and compared with exact strings or,
 * through expectAllRenderings, with golden files and parsers. The literals pin details such as
 * quoting, escaping and separators. The later tests cover what happens around the rendering: how
 * lists hold and share their values, which bytes are replaced in each form, and how keys and list
 * names become XML element names.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/zol/interfaces/cli/cliframework/RenderingGoldens.h"
#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/DataResultFormat.h"
#include "zol/interfaces/cli/cliframework/PropertyListResult.h"
#include "zol/interfaces/cli/cliframework/SimpleResult.h"

using namespace cli::framework;
using vexra::test::expectAllRenderings;

TEST(PropertyListResult, EmptyListRendersNoResults)
{
    PropertyListResult list;
    expectAllRenderings(list, "results/property_list_empty");
    EXPECT_EQ("No results\n", list.outputText());
    EXPECT_EQ("<Root></Root>\n", list.outputXml());
    EXPECT_EQ("\t{\n\t}", list.outputJson());
    EXPECT_EQ("", list.outputCSV());
}

TEST(PropertyListResult, ExampleEntries)
{
    PropertyListResult list;
    list.insert("Index", "0");
    list.insert("Version", "3.0.20");
    expectAllRenderings(list, "results/property_list_example");
    EXPECT_EQ("Index: 0\nVersion: 3.0.20\n", list.outputText());
    EXPECT_EQ("Index,0,Version,3.0.20,", list.outputCSV());
    // A value goes out bare only if its text counts as a number: "0" does, while "3.0.20" with its
    // second dot is quoted.
    EXPECT_EQ("\t{\n\t\t\"Index\":0,\n\t\t\"Version\":\"3.0.20\"\n\t}", list.outputJson());
}

TEST(PropertyListResult, NamedListWithDuplicateKeysAndTagNames)
{
    PropertyListResult list;
    list.setName("Version Information");
    list.insert("Name", "first");
    list.insert("Name", "second");
    list.insert("Temperature (C)", "41");
    expectAllRenderings(list, "results/property_list_named");
    // Inserting an existing key adds a second entry instead of replacing the first. Lookup ignores
    // case and returns the earliest match, so "NAME" finds "first". A missing key reads as empty
    // text, and a partial key such as "Nam" does not match.
    EXPECT_EQ(3, list.getCount());
    EXPECT_EQ("first", list["NAME"]);
    EXPECT_EQ("", list["missing"]);
    EXPECT_TRUE(list.contains("name"));
    EXPECT_FALSE(list.contains("Nam"));
}

// Drive texts carry whatever the library put there; every structured form must stay
// parseable and keep the text readable.
TEST(PropertyListResult, SpecialCharactersStayWellFormed)
{
    PropertyListResult list;
    list.setName("A&B <list>");
    list.insert("Model \"X\"", "say \"hi\"");
    list.insert("Path", "C:\\drive\\0");
    list.insert("Compare", "a < b && c > d");
    list.insert("Lines", "one\ntwo\tthree");
    // This key cannot be an element name as it stands: by the rules of xmlTagName the leading
    // digit gets an underscore in front, and the space and the colon each become one, giving
    // "_1st_key_".
    list.insert("1st key:", "7");
    expectAllRenderings(list, "results/property_list_markup");
}

TEST(PropertyListResult, JsonValueForms)
{
    // Pins which texts become bare JSON values. A leading zero followed by more characters keeps
    // the quotes (007, 0.5), as does a dot without digits on both sides. True and false are
    // matched in any case and written in lower case. Inside strings, double quotes turn into
    // single quotes, while backslashes and control characters are escaped.
    const struct {
        const char* value;
        const char* json;
    } cases[] = {
        {"42", "42"},
        {"-7", "-7"},
        {"1.5", "1.5"},
        {"-1.5", "-1.5"},
        {"0", "0"},
        {"-0.5", "-0.5"},
        {"0.5", "\"0.5\""},
        {"007", "\"007\""},
        {"0x1F", "\"0x1F\""},
        {"-", "\"-\""},
        {".", "\".\""},
        {"5.", "\"5.\""},
        {".5", "\".5\""},
        {"-05", "\"-05\""},
        {"-.", "\"-.\""},
        {"", "\"\""},
        {"True", "true"},
        {"FALSE", "false"},
        {"a\"b\"", "\"a'b'\""},
        {"a\\b", "\"a\\\\b\""},
        {"a\nb", "\"a\\nb\""},
        {"\x01", "\"\\u0001\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        PropertyListResult list;
        list.insert("K", c.value);
        EXPECT_EQ(std::string("\t{\n\t\t\"K\":") + c.json + "\n\t}", list.outputJson());
        // The parser does not depend on the table, so a wrong expected string cannot let invalid
        // JSON pass.
        EXPECT_TRUE(vexra::test::isValidJson(list.outputJson()));
    }
}

TEST(PropertyListResult, ValueRendersByItsOwnOutputType)
{
    PropertyListResult list;
    SimpleResult* value = new SimpleResult("v");
    // The list itself stays at Text, yet the value appears as JSON, because a nested result is
    // rendered by its own output type.
    value->setOutputType(Json);
    list.insert("K", value);
    EXPECT_EQ("K: {\n\t\"Result\":\"v\"\n}\n", list.outputText());
}

TEST(PropertyListResult, CopiesShareValuesAndFreeThemOnce)
{
    auto original = std::make_unique<PropertyListResult>();
    original->insert("A", "1");
    original->insert("B", new SimpleResult("2"));
    PropertyListResult copy(*original);
    PropertyListResult assigned;
    assigned = copy;
    EXPECT_EQ(original->propertiesBegin()->second, copy.propertiesBegin()->second);
    // The original goes first, so both copies must still render values that it once shared with
    // them.
    original.reset();
    EXPECT_EQ("A: 1\nB: 2\n", copy.outputText());
    EXPECT_EQ("A: 1\nB: 2\n", assigned.outputText());
}

TEST(PropertyListResult, NullValueIsIgnored)
{
    PropertyListResult list;
    // The cast selects the overload that takes a result rather than a text.
    list.insert("K", static_cast<ResultBase*>(nullptr));
    EXPECT_EQ(0, list.getCount());
}

// Firmware strings can carry padding bytes and stray non-UTF-8 bytes; the structured forms
// must still parse, and valid UTF-8 passes unchanged.
TEST(PropertyListResult, ControlAndNonUtf8BytesStayParseable)
{
    PropertyListResult list;
    // The explicit length keeps the two NUL bytes; built from the bare literal, the string would
    // end after "P1".
    list.insert("Model", std::string("P1\0\0", 4));
    list.insert("Serial", "S\x01\x1f-\xff\xc3");
    list.insert("Unit", "Temp\xc3\xa9rature \xe2\x82\xac");
    list.insert("Surrogate", "\xed\xa0\x80");
    for (const OutputType type : {NvmXml, EsxXml}) {
        list.setOutputType(type);
        std::string why;
        EXPECT_TRUE(vexra::test::isWellFormedXml(list.output(), &why)) << why << list.output();
    }
    std::string why;
    EXPECT_TRUE(vexra::test::isValidJson(list.outputJson(), &why)) << why << list.outputJson();
    // Each byte that XML cannot carry becomes one U+FFFD (EF BF BD). The encoded surrogate ED A0
    // 80 therefore yields three of them, not one.
    EXPECT_EQ("<Root>\n\t<Model>P1\xEF\xBF\xBD\xEF\xBF\xBD</Model>\n"
              "\t<Serial>S\xEF\xBF\xBD\xEF\xBF\xBD-\xEF\xBF\xBD\xEF\xBF\xBD</Serial>\n"
              "\t<Unit>Temp\xc3\xa9rature \xe2\x82\xac</Unit>\n"
              "\t<Surrogate>\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD</Surrogate>\n</Root>\n",
              list.outputXml());
    EXPECT_NE(std::string::npos, list.outputJson().find("\"Model\":\"P1\\u0000\\u0000\""));
}

// Element names made from keys and names: only what an XML name cannot hold is replaced,
// so letters beyond ASCII stay as the drive reported them.
TEST(PropertyListResult, TagNamesKeepEveryXmlNameCharacter)
{
    // A forbidden character becomes one underscore however many bytes it has, as the three-byte
    // U+200B shows. A character allowed only after the first position, such as a digit, "-" or
    // U+0300, is kept behind an added underscore. The split literals stop "b" from being read as
    // another hex digit.
    const struct {
        const char* text;
        const char* tag;
    } cases[] = {
        {"Temperature (C)", "Temperature__C_"},
        {"Temp\xc3\xa9rature", "Temp\xc3\xa9rature"},
        {"\xe6\x97\xa5\xe6\x9c\xac", "\xe6\x97\xa5\xe6\x9c\xac"},
        {"x\xc2\xb7y", "x\xc2\xb7y"},
        {"\xcc\x80x", "_\xcc\x80x"},
        {"a\xc3\x97"
         "b",
         "a_b"},
        {"a\xe2\x80\x8b"
         "b",
         "a_b"},
        {"a:b", "a_b"},
        {"1st", "_1st"},
        {"-x", "_-x"},
        {".x", "_.x"},
        {"\xff", "_"},
        {"", "_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.tag, xmlTagName(c.text));
        PropertyListResult list;
        list.setName(c.text);
        list.insert(c.text, "v");
        std::string why;
        EXPECT_TRUE(vexra::test::isWellFormedXml(list.outputXml(), &why)) << why << list.outputXml();
    }
}
