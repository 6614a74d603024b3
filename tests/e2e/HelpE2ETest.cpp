/*
 * Runs the built program with help command lines and compares its output with fixed strings and
 * golden files. Where the line width matters the program runs on a pseudo-terminal of a chosen
 * width, elsewhere without one. JSON and XML output also goes through the validators, since a
 * golden or substring match alone does not show that a document parses. Several tests run two
 * spellings of one request and demand equal output, so one golden file covers both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Golden.h"
#include "tests/support/Process.h"
#include "tests/support/Pty.h"
#include "tests/support/Validate.h"

using namespace vexra::test;

namespace {

// Follows the program name on the usage line, so the expected start of the output is "Usage:  ",
// the name as given, then this text.
const std::string USAGE_SYNTAX = " <verb>[<options>][<targets>][<properties>]\n\nCommands: \n";
const std::string HELP_ENTRY =
    "Help:\n    help [-help|-h] [-output|-o (text|nvmxml|json)] [Name = (name)] [verb = (verb)]\n";
const std::string VERSION_ENTRY = "Version:\n    version [-all|-a] [-display|-d (Property1,...)] [-help|-h] "
                                  "[-output|-o (text|nvmxml|json)]\n";

} // namespace

// The general help comes from an empty line, "help" and "help -h" alike, and its usage
// line names the program exactly as it was started.
TEST(HelpE2E, GeneralHelpShowsProgramNameAsGiven)
{
    // The blank and the ".." would be lost if the program split, shortened or resolved its name
    // before printing it.
    const std::string argv0 = "./some dir/../vexra-as-typed";
    const ProcessResult none = runProcess(VEXRA_BINARY, {}, "", &argv0);
    const ProcessResult help = runProcess(VEXRA_BINARY, {"help"}, "", &argv0);
    const ProcessResult helpOption = runProcess(VEXRA_BINARY, {"help", "-h"}, "", &argv0);
    for (const ProcessResult* r : {&none, &help, &helpOption}) {
        EXPECT_EQ(0, r->exitCode);
        EXPECT_EQ("", r->err);
        // Position 0 means the output begins with the usage line; the two entries below may stand
        // anywhere after it.
        EXPECT_EQ(0u, r->out.find("Usage:  " + argv0 + USAGE_SYNTAX)) << r->out;
        EXPECT_NE(std::string::npos, r->out.find(HELP_ENTRY)) << r->out;
        EXPECT_NE(std::string::npos, r->out.find(VERSION_ENTRY)) << r->out;
    }
    EXPECT_EQ(none.out, help.out);
    EXPECT_EQ(none.out, helpOption.out);
}

// The full help follows the width of the terminal on standard input, less 4.
TEST(HelpE2E, FullHelpWrapsToTheTerminal)
{
    // Less 4, these widths leave 76, 16, 0 and -1 columns, so the last two cover a width with no
    // room left and one below zero.
    for (const uint16_t columns : {uint16_t(80), uint16_t(20), uint16_t(4), uint16_t(3)}) {
        SCOPED_TRACE(columns);
        const ProcessResult r = runVexraOnPty({"help", "Name=Help"}, columns);
        EXPECT_EQ(0, r.exitCode);
        EXPECT_EQ(goldenText("help/help_command." + std::to_string(columns) + ".txt") + "\n", r.out);
    }
}

// The same command without a terminal must match the golden file numbered 0, the unwrapped text.
TEST(HelpE2E, NoTerminalMeansNoWrap)
{
    const ProcessResult r = runVexra({"help", "Name=Help"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(goldenText("help/help_command.0.txt") + "\n", r.out);
}

TEST(HelpE2E, StructuredHelpIgnoresTheTerminal)
{
    // On 20 columns the text form would wrap at 16; the XML must come out as its golden file all
    // the same.
    const ProcessResult xml = runVexraOnPty({"help", "-o", "nvmxml", "Name=Help"}, 20);
    EXPECT_EQ(goldenText("help/help_command.nvmxml.xml") + "\n", xml.out);
    EXPECT_TRUE(isWellFormedXml(xml.out));

    // The format name is matched without regard to case, and "-output" is the long form of "-o".
    const ProcessResult json = runVexra({"help", "-output", "JSON", "Name=Help"});
    EXPECT_EQ(goldenText("help/help_command.json") + "\n", json.out);
    EXPECT_TRUE(isValidJson(json.out));

    // "esx" is absent from the printed syntax, yet it is accepted with exit code 0 and gives a
    // single newline.
    const ProcessResult esx = runVexra({"help", "-output", "esx"});
    EXPECT_EQ(0, esx.exitCode);
    EXPECT_EQ("\n", esx.out);
}

// The whole catalogue in both structured forms parses, whatever the features publish.
TEST(HelpE2E, WholeCatalogueParses)
{
    const ProcessResult xml = runVexra({"help", "-o", "nvmxml"});
    EXPECT_TRUE(isWellFormedXml(xml.out)) << xml.out;
    const ProcessResult json = runVexra({"help", "-o", "json"});
    EXPECT_TRUE(isValidJson(json.out)) << json.out;
}

// The verb filter needs the whole word in any case, while the name filter takes a part of it:
// "VERSION" and "vers" both find the version command, "versio" as a verb finds nothing. Given
// together, both filters must match.
TEST(HelpE2E, FiltersByVerbAndName)
{
    const ProcessResult byVerb = runVexra({"help", "verb=VERSION"});
    const ProcessResult byName = runVexra({"help", "Name=vers"});
    const ProcessResult byOption = runVexra({"version", "-help"});
    expectGolden("help/version_command.txt", byVerb.out);
    EXPECT_EQ(byVerb.out, byName.out);
    EXPECT_EQ(byVerb.out, byOption.out);

    const ProcessResult partialVerb = runVexra({"help", "verb=versio"});
    EXPECT_EQ("No commands to display\n\n", partialVerb.out);
    EXPECT_EQ(0, partialVerb.exitCode);
    const ProcessResult both = runVexra({"help", "verb=version", "Name=Help"});
    EXPECT_EQ("No commands to display\n\n", both.out);
}

// Help for a line that several commands match is the full help of each, in the order
// they are published; without "-help" such a line stays an error.
TEST(HelpE2E, HelpForSeveralMatchingCommandsShowsEachInFull)
{
    const ProcessResult text = runVexra({"set", "-help", "-system"});
    EXPECT_EQ(0, text.exitCode);
    EXPECT_EQ("", text.err);
    expectGolden("help/set_system_commands.txt", text.out);
    EXPECT_EQ(text.out, runVexra({"set", "-h", "-system"}).out);

    const ProcessResult json = runVexra({"set", "-help", "-output", "json", "-system"});
    EXPECT_EQ(0, json.exitCode);
    EXPECT_TRUE(isValidJson(json.out)) << json.out;
    EXPECT_NE(std::string::npos, json.out.find("\"EnableLog\": {")) << json.out;
    EXPECT_NE(std::string::npos, json.out.find("\"LogFile\": {")) << json.out;
    const ProcessResult xml = runVexra({"set", "-help", "-o", "nvmxml", "-system"});
    EXPECT_TRUE(isWellFormedXml(xml.out)) << xml.out;
}
