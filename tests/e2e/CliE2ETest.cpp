#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Process.h"
#include "tests/support/Validate.h"

using namespace vexra::test;

namespace {

const std::string INVALID_FOO = "Syntax Error: Invalid command. Error at or around 'foo'.";

} // namespace

TEST(CliE2E, UnknownWordIsASyntaxError)
{
    const ProcessResult r = runVexra({"foo"});
    EXPECT_EQ(INVALID_FOO + "\n", r.out);
    EXPECT_EQ("", r.err);
    EXPECT_EQ(201, r.exitCode);
}

// The error ending recognises "-o nvmxml" (either spelling, any case) anywhere on the
// line, even past the point where the parse stopped; no other output name is looked for.
TEST(CliE2E, OutputChoiceOfASyntaxError)
{
    const std::string nvmxml = "<Error Type=\"201\">" + INVALID_FOO + "</Error>\n\n";
    const std::vector<std::vector<std::string>> asXml = {
        {"foo", "-o", "nvmxml"}, {"foo", "-output", "NVMXML"}, {"foo", "-O", "NvmXml"}};
    for (const auto& words : asXml) {
        const ProcessResult r = runVexra(words);
        EXPECT_EQ(nvmxml, r.out) << words[1];
        EXPECT_EQ(201, r.exitCode);
        std::string why;
        EXPECT_TRUE(isWellFormedXml(r.out, &why)) << why;
    }
    const ProcessResult json = runVexra({"foo", "-o", "json"});
    EXPECT_EQ(INVALID_FOO + "\n", json.out);
    EXPECT_EQ(201, json.exitCode);
}

TEST(CliE2E, RecordedOutputOptionRendersTheErrorAsJson)
{
    const ProcessResult r = runVexra({"help", "-output", "json", "-foo"});
    EXPECT_EQ("{\n\t\"Error_Type\":201,\n\t\"Error_Description\":\"Syntax Error: Invalid command. Error at "
              "or around "
              "'-foo'.\"\n}\n\n",
              r.out);
    EXPECT_EQ(201, r.exitCode);
    std::string why;
    EXPECT_TRUE(isValidJson(r.out, &why)) << why;
}

// Awkward characters typed on the command line reach the structured renderings escaped.
TEST(CliE2E, TypedQuotesAndBracketsStayParseable)
{
    const ProcessResult xml = runVexra({"<a\"&b>", "-o", "nvmxml"});
    EXPECT_EQ("<Error Type=\"201\">Syntax Error: Invalid command. Error at or around "
              "'&lt;a\"&amp;b&gt;'.</Error>\n\n",
              xml.out);
    std::string why;
    EXPECT_TRUE(isWellFormedXml(xml.out, &why)) << why;

    const ProcessResult json = runVexra({"help", "-o", "json", "-x\\\"y"});
    EXPECT_EQ(201, json.exitCode);
    EXPECT_TRUE(isValidJson(json.out, &why)) << why << "\n" << json.out;
}

TEST(CliE2E, NoWordsGiveTheGeneralHelpWithExitZero)
{
    const ProcessResult r = runVexra({});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_NE(std::string::npos, r.out.find("help [-help|-h]")) << r.out;
    EXPECT_EQ('\n', r.out.back());
}

// An empty argument vector must not crash: the program name is empty and the general
// help is printed as for a run without words.
TEST(CliE2E, EmptyArgumentVector)
{
    const ProcessResult r = runProcessWithArgv(VEXRA_BINARY, {});
    EXPECT_EQ(0, r.exitCode);
    const std::string emptyName;
    const ProcessResult named = runProcess(VEXRA_BINARY, {}, "", &emptyName);
    EXPECT_EQ(named.out, r.out);
    EXPECT_NE(std::string::npos, r.out.find("help [-help|-h]")) << r.out;
}

// Bytes that are no UTF-8, or control characters XML cannot carry, typed on the command
// line: the structured renderings show U+FFFD in their place, the text form keeps them.
TEST(CliE2E, TypedBytesOutsideUtf8StayParseable)
{
    const std::string word = "a\x01\xff"
                             "b";
    const ProcessResult text = runVexra({word});
    EXPECT_EQ("Syntax Error: Invalid command. Error at or around '" + word + "'.\n", text.out);

    const ProcessResult xml = runVexra({word, "-o", "nvmxml"});
    EXPECT_EQ("<Error Type=\"201\">Syntax Error: Invalid command. Error at or around "
              "'a\xef\xbf\xbd\xef\xbf\xbd"
              "b'.</Error>\n\n",
              xml.out);
    std::string why;
    EXPECT_TRUE(isWellFormedXml(xml.out, &why)) << why;

    const ProcessResult json = runVexra({"help", "-o", "json", "-" + word});
    EXPECT_EQ("{\n\t\"Error_Type\":201,\n\t\"Error_Description\":\"Syntax Error: Invalid command. Error at "
              "or around '-a\\u0001\xef\xbf\xbd"
              "b'.\"\n}\n\n",
              json.out);
    EXPECT_TRUE(isValidJson(json.out, &why)) << why;
}

// The common option checks on the built binary: the refusal is rendered in the format
// "-output" asked for, a refused "csv" included, and exits 201.
TEST(CliE2E, CommonOptionChecksOnTheBinary)
{
    struct Case {
        std::vector<std::string> words;
        std::string out;
    };
    const Case cases[] = {
        {{"version", "-all", "-display", "Name"},
         "Syntax Error: Options 'all' and 'display' cannot be used together.\n"},
        {{"version", "-a", "x"}, "Syntax Error: Option 'all' does not accept a value.\n"},
        {{"version", "-display"}, "Syntax Error: A value is required for the option 'display'.\n"},
        {{"version", "-h", "x"}, "Syntax Error: Option 'help' does not accept a value.\n"},
        {{"version", "-o", "xml"}, "Syntax Error: Option 'output' expects 'text', 'nvmxml' or 'json'.\n"},
        {{"version", "-o", "csv"},
         "Error_Type,201,\nError_Description,Syntax Error: Option 'output' expects 'text', 'nvmxml' or "
         "'json'.,\n\n"},
        {{"version", "-display", "", "-o", "xml"},
         "Syntax Error: A value is required for the option 'display'.\n"},
        {{"version", "-o", "esx", "-all", "x"},
         "ERROR: Syntax Error: Option 'all' does not accept a value.\n"},
    };
    for (const Case& c : cases) {
        const ProcessResult r = runVexra(c.words);
        EXPECT_EQ(c.out, r.out) << c.words[1];
        EXPECT_EQ(201, r.exitCode) << c.words[1];
    }
}

// Output that cannot be written is a failure, told on standard error; a command that
// already failed keeps its own status.
TEST(CliE2E, OutputThatCannotBeWrittenFailsTheRun)
{
    struct Case {
        std::string line; // the shell's words after the program, "$0"
        int status;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"show -system >/dev/full", 1, "No space left on device"},
        {"version >&-", 1, "Bad file descriptor"},
        {"foo >/dev/full", 201, "No space left on device"},
        {"version >/dev/null", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ProcessResult r = runProcess("/bin/sh", {"-c", "\"$0\" " + c.line, VEXRA_BINARY});
        EXPECT_EQ(r.exitCode, c.status);
        EXPECT_EQ(r.out, "");
        const std::string message =
            std::string(VEXRA_BINARY) + ": cannot write the result to standard output: " + c.reason + "\n";
        EXPECT_EQ(r.err, c.reason.empty() ? "" : message);
    }
}
