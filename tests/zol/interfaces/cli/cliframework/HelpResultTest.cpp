/*
 * Checks how HelpResult renders commands as text, XML, JSON and CSV, mostly against golden files.
 * The builders make commands with known parts, which the tests push into a result and render. Text
 * output depends on the width of the terminal on stdin, so those tests hold a ScopedStdinTerminal
 * while they render. The later tests pin down the helpers beneath the text layout: line cutting,
 * wrapping, the line for one part and the terminal size query.
 */
#include <gtest/gtest.h>

#include "tests/support/Golden.h"
#include "tests/support/Pty.h"
#include "tests/support/Validate.h"
#include "tests/zol/interfaces/cli/cliframework/RenderingGoldens.h"
#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/Framework.h"
#include "zol/interfaces/cli/cliframework/HelpFeature.h"
#include "zol/interfaces/cli/cliframework/HelpResult.h"

using namespace cli::framework;
using vexra::test::expectGolden;
using vexra::test::goldenSuffix;
using vexra::test::isValidJson;
using vexra::test::isWellFormedXml;
using vexra::test::ScopedStdinTerminal;

namespace {

// The help command as the framework gathers it, with "-help" and "-output" appended.
CommandSpec helpCommand()
{
    std::vector<CommandSpec> specs;
    HelpFeature().getPaths(specs);
    specs.front().addOption(OPTION_HELP);
    specs.front().addOption(OPTION_OUTPUT);
    return specs.front();
}

// A command with targets and no properties, and one whose texts hold characters that
// XML and JSON must escape.
CommandSpec showCommand()
{
    CommandSpec show(3, "Show Device", VERB_SHOW, "Show one device.");
    show.addOption(OPTION_ALL);
    show.addOption(OPTION_DISPLAY);
    show.addTarget(TARGET_MORVASSD_REQUIRED);
    show.addOption(OPTION_HELP);
    show.addOption(OPTION_OUTPUT);
    return show;
}

CommandSpec awkwardCommand()
{
    // Quotes, ampersands, angle brackets, a backslash and a line feed are spread over the name,
    // description, target and property, so that each of these places has to do its own escaping.
    CommandSpec odd(7, "Odd \"One\" & <Co>", VERB_SET, "Sets a\\b when x < y & \"z\"\nsecond line.");
    odd.addTarget("-t<x>", true, "a&b|\"c\"", false, "Target \"t\" <required> & so on.");
    odd.addProperty("P\\Q", false, "", true, "");
    return odd;
}

void expectStructuredRenderings(HelpResult& result, const std::string& base)
{
    const std::string xml = result.outputXml();
    const std::string json = result.outputJson();
    expectGolden(base + goldenSuffix(NvmXml), xml);
    expectGolden(base + goldenSuffix(Json), json);
    expectGolden(base + goldenSuffix(Csv), result.outputCSV());
    // There is no golden file for this format because it renders as an empty string whatever the
    // result holds.
    EXPECT_EQ("", result.outputEsxXml());
    std::string why;
    // Parsing the output as well as comparing it means that a golden file recorded from malformed
    // output cannot pass unnoticed.
    EXPECT_TRUE(isWellFormedXml(xml, &why)) << why << xml;
    EXPECT_TRUE(isValidJson(json, &why)) << why << json;
}

} // namespace

TEST(HelpResult, FullHelpAtEightyColumns)
{
    HelpResult result;
    result.push_back(helpCommand());
    // The terminal must stay in scope for both renderings, since each takes its width from stdin
    // when called. A single command gets the full layout without any call to setShowFull().
    ScopedStdinTerminal terminal(80);
    expectGolden("help/help_command.80.txt", result.outputText());
    EXPECT_EQ(result.outputText(), result.outputTextTable());
}

TEST(HelpResult, FullHelpWrapsToTerminalWidth)
{
    HelpResult result;
    result.push_back(helpCommand());
    // Widths this small leave little or no room for text beside an indent, and with 0 the size
    // query fails, as TerminalSizeQuery shows.
    for (const uint16_t columns : {uint16_t(20), uint16_t(4), uint16_t(3), uint16_t(0)}) {
        SCOPED_TRACE(columns);
        ScopedStdinTerminal terminal(columns);
        expectGolden("help/help_command." + std::to_string(columns) + ".txt", result.outputText());
    }
}

TEST(HelpResult, StructuredRenderingsOfOneCommand)
{
    HelpResult result;
    result.push_back(helpCommand());
    expectStructuredRenderings(result, "help/help_command");
}

TEST(HelpResult, CommandList)
{
    // The program name is kept in the framework singleton, which is not reset between these tests,
    // so a test that renders a command list sets the name itself.
    Framework::getInstance()->setProgramName("/usr/bin/vexra");
    HelpResult result;
    result.push_back(showCommand());
    result.push_back(helpCommand());
    // A command with no description, options, targets or properties covers the empty case of every
    // section.
    result.push_back(CommandSpec(9, "Go", "go", ""));
    {
        ScopedStdinTerminal terminal(0);
        expectGolden("help/command_list.txt", result.outputText());
    }
    {
        ScopedStdinTerminal terminal(40);
        expectGolden("help/command_list.40.txt", result.outputText());
        // The layout follows the number of commands, not the flag.
        result.setShowFull(true);
        expectGolden("help/command_list.40.txt", result.outputText());
    }
    // No substitute terminal is active any more: the structured formats do not depend on the
    // width.
    expectStructuredRenderings(result, "help/command_list");
}

TEST(HelpResult, NoCommands)
{
    // An empty result still gives a complete document in XML and JSON, while CSV yields nothing at
    // all, not even a header line.
    HelpResult result;
    EXPECT_EQ("No commands to display\n", result.outputText());
    EXPECT_EQ("<Help></Help>\n", result.outputXml());
    EXPECT_EQ("{\n}\n", result.outputJson());
    EXPECT_EQ("", result.outputCSV());
    EXPECT_EQ("", result.outputEsxXml());
    EXPECT_TRUE(isValidJson(result.outputJson()));
    EXPECT_TRUE(isWellFormedXml(result.outputXml()));
}

TEST(HelpResult, SpecialCharactersStayWellFormed)
{
    Framework::getInstance()->setProgramName("/usr/bin/vexra");
    HelpResult result;
    result.push_back(awkwardCommand());
    result.push_back(showCommand());
    expectStructuredRenderings(result, "help/markup");
    ScopedStdinTerminal terminal(0);
    expectGolden("help/markup.txt", result.outputText());
}

TEST(HelpResult, CutLineAndWrapText)
{
    // cutLine() returns the first line of a text. It looks for the last blank within the width:
    // "ab cd ef" at 6 has one at index 5 and gives "ab cd", but at 5 the last is at index 2 and
    // gives "ab". With no usable blank the word is split at the width.
    HelpResult result;
    EXPECT_EQ("abc", result.cutLine("abc", 3));
    EXPECT_EQ("ab cd", result.cutLine("ab cd ef", 6));
    EXPECT_EQ("ab", result.cutLine("ab cd ef", 5)); // the blank right after the width does not count
    EXPECT_EQ("abcd", result.cutLine("abcdef gh", 4));
    EXPECT_EQ(" abc", result.cutLine(" abcdef", 4)); // a blank first is no cut point

    // The width does not include the indent, and an indent of 0 still gives one blank. One blank
    // is dropped at each cut, so "ab  cd" at 3 keeps its second blank on the next line. A line
    // feed counts as an ordinary character: "line\nfeed " fills all 10, is cut at its final blank,
    // and "feed" gets no indent.
    const struct {
        uint32_t indent;
        uint32_t width;
        const char* text;
        const char* wrapped;
    } cases[] = {
        {4, 0, "no wrap at all", "no wrap at all\n"},
        {4, 76, "", "    \n"},
        {4, 5, "abcde", "    abcde\n"},
        {4, 5, "one two three", "    one\n    two\n    three\n"},
        {4, 4, "abcdefghij", "    abcd\n    efgh\n    ij\n"},
        {4, 3, "ab  cd", "    ab\n     cd\n"},
        {0, 3, "a b", " a b\n"},
        {1, 2, "a b", " a\n b\n"},
        {4, 10, "line\nfeed stays", "    line\nfeed\n    stays\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.wrapped, result.wrapText(c.indent, c.width, c.text));
    }
    // With wrapping off the indent is left out too, just as for a width of 0.
    result.setShouldWrap(false);
    EXPECT_EQ("one two three\n", result.wrapText(4, 5, "one two three"));
}

TEST(HelpResult, PartLines)
{
    // Brackets around the whole part mark it as optional, and brackets around the value alone mark
    // only the value as optional. Passing true joins name and value with " = ", the property form,
    // in place of a blank.
    HelpResult result;
    EXPECT_EQ("[-output|-o (text|nvmxml|json)] -- Change the output format. One of \"text\", \"nvmxml\" or "
              "\"json\".",
              result.partToString(OPTION_OUTPUT, false));
    EXPECT_EQ(
        "-morvassd [(Index|SerialNumber|PhysicalPath)] -- Device index or serial number or physical path can "
        "be used to select a single Morva SSD.",
        result.partToString(TARGET_MORVASSD_REQUIRED, false));
    EXPECT_EQ("[Name = (name)] -- Commands to show help on.", result.partToString(PROPERTY_NAME, true));
    // With no short name, value or help text, each separator must vanish along with its piece,
    // leaving the name alone.
    const CommandSpecPart bare = {"-x", true, "", false, "", "", true, false};
    EXPECT_EQ("-x", result.partToString(bare, false));
}

TEST(HelpResult, TerminalSizeQuery)
{
    // Starting from 7 shows that a failed query overwrites both fields with 0 and does not leave
    // the old values in place.
    TerminalSize size{7, 7};
    {
        ScopedStdinTerminal terminal(0);
        EXPECT_EQ(-1, getTerminalSize(size));
        EXPECT_EQ(0, size.columns);
        EXPECT_EQ(0, size.rows);
    }
    {
        ScopedStdinTerminal terminal(123);
        EXPECT_EQ(0, getTerminalSize(size));
        EXPECT_EQ(123, size.columns);
        EXPECT_EQ(24, size.rows);
    }
}
