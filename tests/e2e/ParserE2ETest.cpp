#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Process.h"

using namespace vexra::test;

namespace {

const std::string SHOW_SYSTEM_SYNTAX =
    "show [-help|-h] [-display|-d (Property1,...)] [-all|-a] [-output|-o (text|nvmxml|json)] -system";

} // namespace

// Options come before targets: "-help" after the target is an error, before it the help.
TEST(ParserE2E, HelpOptionStandsBeforeTheTarget)
{
    const ProcessResult help = runVexra({"show", "-h", "-system"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("Name: System\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("Synopsis:\n    " + SHOW_SYSTEM_SYNTAX + "\n"), std::string::npos) << help.out;

    const ProcessResult late = runVexra({"show", "-system", "-help"});
    EXPECT_EQ(late.exitCode, 201);
    EXPECT_EQ(late.out, "Syntax Error: Invalid command. Error at or around '-help'.\nDid you mean: \n" +
                            SHOW_SYSTEM_SYNTAX + "\n\n");
}

// A command missing its required property is suggested with the others that miss theirs.
TEST(ParserE2E, MissingRequiredPropertySuggestsTheCommands)
{
    const ProcessResult r = runVexra({"set", "-SYSTEM"});
    EXPECT_EQ(r.exitCode, 201);
    EXPECT_EQ(r.out.rfind("Syntax Error: Invalid command.\nDid you mean: \n", 0), 0u) << r.out;
    EXPECT_NE(
        r.out.find("\nset [-help|-h] [-output|-o (text|nvmxml|json)] -system EnableLog = ('true'|'false')\n"),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\nset [-help|-h] [-output|-o (text|nvmxml|json)] -system LogFile = (file name)\n"),
              std::string::npos)
        << r.out;
}

// 200,000 tokens on the real binary end in their error, not in a crash.
TEST(ParserE2E, CommandLineOf200000Tokens)
{
    std::string list;
    for (int i = 0; i < 25000; ++i) {
        list += "json,";
    }
    // Each word stays under the kernel's limit for one argument.
    std::vector<std::string> words = {"help", "-output", list, list, list, list};
    const ProcessResult refused = runVexra(words);
    EXPECT_EQ(refused.exitCode, 201);
    EXPECT_EQ(refused.out, "Syntax Error: Option 'output' expects 'text', 'nvmxml' or 'json'.\n");

    words.push_back("=");
    const ProcessResult unexpected = runVexra(words);
    EXPECT_EQ(unexpected.exitCode, 201);
    EXPECT_EQ(unexpected.out,
              "Syntax Error: Invalid command. Error at or around '='.\nDid you mean: \n"
              "help [-help|-h] [-output|-o (text|nvmxml|json)] [Name = (name)] [verb = (verb)]\n\n");
}
