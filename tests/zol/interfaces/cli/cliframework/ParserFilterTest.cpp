/*
 * Checks the parser's candidate filtering, its lookups in a parsed command and its value checks. A
 * call to parse hands the parser the caller's candidate list and narrows it to the commands that
 * fit; later filterOn calls go on erasing from that same vector, so it has to outlive them.
 * Parsing judges the order of the tokens, and checkValues, called after it, judges whether values
 * are present and allowed. Part names are matched without regard to case when filtering, but
 * exactly when a parsed command is looked up.
 */
#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/Logger.h"
#include "zol/interfaces/cli/cliframework/Parser.h"
#include "zol/interfaces/cli/cliframework/ResultBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

using namespace cli::framework;

namespace {

CommandRef command(const std::string& name, const std::string& verb, bool withAll,
                   const CommandSpecPart& target = TARGET_MORVASSD)
{
    CommandSpec spec(0, name, verb, "");
    if (withAll) {
        spec.addOption(OPTION_ALL);
    }
    spec.addTarget(target);
    // Null is enough for the second half of the pair, because these tests run no command.
    return CommandRef(spec, nullptr);
}

std::string names(const std::vector<CommandRef>& refs)
{
    std::string text;
    for (const CommandRef& ref : refs) {
        text += ref.first.name + ";";
    }
    return text;
}

// Captures the framework log while alive, at the levels the parser writes.
class LogCapture {
public:
    LogCapture() : channel(out)
    {
        logger.setChannel(&channel);
        logger.messageLevel = 2;
    }
    ~LogCapture()
    {
        logger.setChannel(nullptr);
        logger.messageLevel = 2;
    }
    std::string text() const { return out.str(); }

private:
    std::ostringstream out;
    // Built from out, so it has to be declared after it: members are initialised in declaration
    // order.
    StreamChannel channel;
};

} // namespace

TEST(ParserFilterTest, WithoutCandidateListTheFiltersDoNothing)
{
    // No parse call has given this parser a list. In that state filterOn answers true, unlike for
    // an empty list, where it answers false.
    Parser parser;
    LogCapture log;
    parser.filterOnVerb(Token{"show", Verb});
    parser.eraseAllRemainingCommands();
    EXPECT_TRUE(parser.filterOn(Token{"-all", Option}));
    EXPECT_EQ(log.text(), "");
}

TEST(ParserFilterTest, FilterOnKeepsCandidatesWithThePartAndMarksIt)
{
    std::vector<CommandRef> list = {command("A", "show", false), command("B", "SHOW", true),
                                    command("C", "show", false, TARGET_SYSTEM), command("D", "set", true)};
    Parser parser;
    // Keeps the three show commands, "SHOW" included, and drops D. The parser now works on list
    // itself, which is why the filterOn calls below change it.
    std::unique_ptr<ResultBase> none(parser.parse({Token{"show", Verb}}, list));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(names(list), "A;B;C;");

    // Capture starts here so that the log holds no lines from parse.
    LogCapture log;
    EXPECT_TRUE(parser.filterOn(Token{"-ALL", Option}));
    EXPECT_EQ(names(list), "B;");
    EXPECT_TRUE(list[0].first.options[0].found);
    // Just the part that was asked for is marked; B has this target too, but the filter did not
    // name it.
    EXPECT_FALSE(list[0].first.targets[0].found);
    // Candidates are visited last first.
    EXPECT_EQ(log.text(), "2: Filtering on Option: -ALL\n\n"
                          "2: Removing: show -system\n\n"
                          "2: Removing: show [-morvassd [(Index|SerialNumber|PhysicalPath)]]\n\n");

    // A kind the filter does not filter on keeps every candidate and says so per candidate.
    EXPECT_TRUE(parser.filterOn(Token{"x", Value}));
    EXPECT_EQ(names(list), "B;");
    EXPECT_NE(
        log.text().find("0: filterOn only accepts Token Types Target, Property, and Options, but 'x' is "
                        "type: Value\n"),
        std::string::npos);

    // B has no target -system, so no candidate is left and the answer is false.
    EXPECT_FALSE(parser.filterOn(Token{"-system", Target}));
    EXPECT_TRUE(list.empty());
}

TEST(ParserFilterTest, FilterOnAnEmptyListIsFalse)
{
    std::vector<CommandRef> list;
    Parser parser;
    // Called to hand the empty list to the parser; the unique_ptr frees whatever result comes
    // back.
    std::unique_ptr<ResultBase> noInput(parser.parse({}, list));
    LogCapture log;
    EXPECT_FALSE(parser.filterOn(Token{"-all", Option}));
    EXPECT_EQ(log.text(), "2: Filtering on Option: -all\n\n");
}

TEST(ParserFilterTest, SuccessfulParseMarksEveryGivenPartButHelpAndOutput)
{
    CommandSpec spec(1, "Show", "show", "");
    spec.addOption(OPTION_ALL);
    spec.addOption(OPTION_HELP);
    spec.addOption(OPTION_OUTPUT);
    spec.addTarget(TARGET_MORVASSD);
    spec.addProperty("P", false, "", false, "");
    std::vector<CommandRef> list = {CommandRef(spec, nullptr)};
    Parser parser;
    std::unique_ptr<ResultBase> none(parser.parse(
        {Token{"show", Verb}, Token{"-all", Option}, Token{"-help", Option}, Token{"-output", Option},
         Token{"json", Value}, Token{"-morvassd", Target}, Token{"P", Property}},
        list));
    ASSERT_EQ(none, nullptr);
    ASSERT_EQ(list.size(), 1u);
    const CommandSpec& marked = list[0].first;
    EXPECT_TRUE(marked.options[0].found);
    EXPECT_FALSE(marked.options[1].found);
    EXPECT_FALSE(marked.options[2].found);
    EXPECT_TRUE(marked.targets[0].found);
    EXPECT_TRUE(marked.properties[0].found);
    // The specification holds copies of its parts, so marking one leaves the shared constant
    // untouched.
    EXPECT_FALSE(OPTION_ALL.found);
}

TEST(ParserFilterTest, ValueAccessors)
{
    ParsedCommand parsed;
    parsed.options = {{"-all", ""}, {"-display", "a,b"}};
    parsed.targets = {{"-morvassd", "1, 2,3"}, {"-system", ""}, {"-x", ",a,"}};
    parsed.properties = {{"Name", "v"}};

    bool found = false;
    EXPECT_EQ(Parser::getOptionValue(parsed, "-all", &found), "");
    EXPECT_TRUE(found);
    EXPECT_EQ(Parser::getOptionValue(parsed, "-ALL", &found), "");
    EXPECT_FALSE(found);
    EXPECT_EQ(Parser::getOptionValue(parsed, "-display", nullptr), "a,b");
    EXPECT_EQ(Parser::getPropertyValue(parsed, "Name", &found), "v");
    EXPECT_TRUE(found);
    EXPECT_EQ(Parser::getPropertyValue(parsed, "name", &found), "");
    EXPECT_FALSE(found);
    EXPECT_EQ(Parser::getTargetValue(parsed, "-morvassd", &found), "1, 2,3");

    // The text is split at commas and blanks are trimmed, so " 2" comes out as "2".
    EXPECT_EQ(Parser::getTargetValues(parsed, "-morvassd", &found),
              (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(found);
    // An empty value and an absent target both give an empty vector; found tells them apart.
    EXPECT_EQ(Parser::getTargetValues(parsed, "-system", &found), std::vector<std::string>{});
    EXPECT_TRUE(found);
    EXPECT_EQ(Parser::getTargetValues(parsed, "-none", &found), std::vector<std::string>{});
    EXPECT_FALSE(found);
    // Empty pieces beside a comma are kept, so ",a," gives three entries. The found argument may
    // be left out.
    EXPECT_EQ(Parser::getTargetValues(parsed, "-x"), (std::vector<std::string>{"", "a", ""}));
}

TEST(ParserFilterTest, CheckValuesReportsTheFirstFailureInSpecificationOrder)
{
    // An option that fails either way: without a value it is reported as missing one, and with "v"
    // the value is reported as invalid.
    CommandSpecPart both = {"-both", false, "v", true, "", "", true, false};
    CommandSpec spec(1, "Cmd", "set", "");
    spec.addOption(OPTION_DISPLAY);
    spec.addOption(OPTION_ALL);
    spec.addOption(both);
    spec.addTarget(TARGET_MORVASSD_ID_REQUIRED);
    spec.addProperty("Key", false, "key", true, "");

    struct CheckCase {
        std::vector<Token> tokens;
        std::string text;
    };
    // Options are checked before targets, and targets before properties. In the first row the
    // value "x" of -all is reported although -morvassd also lacks its value. In the fourth no
    // option is given and the target has its value, so the check gets as far as Key. Options that
    // are absent from the line are not reported.
    const std::vector<CheckCase> cases = {
        {{{"set", Verb}, {"-all", Option}, {"x", Value}, {"-morvassd", Target}},
         "Syntax Error: 'x' is not a valid setting for the option '-all'."},
        {{{"set", Verb}, {"-all", Option}, {"-display", Option}, {"-morvassd", Target}},
         "Syntax Error: A value is required for the option '-display'."},
        {{{"set", Verb}, {"-display", Option}, {"a", Value}, {"-morvassd", Target}, {"Key", Property}},
         "Syntax Error: A value is required for the target '-morvassd'."},
        {{{"set", Verb}, {"-morvassd", Target}, {"1", Value}, {"Key", Property}},
         "Syntax Error: A value is required for the property 'Key'."},
        {{{"set", Verb}, {"-both", Option}, {"-morvassd", Target}, {"1", Value}},
         "Syntax Error: A value is required for the option '-both'."},
        {{{"set", Verb}, {"-both", Option}, {"v", Value}, {"-morvassd", Target}, {"1", Value}},
         "Syntax Error: 'v' is not a valid setting for the option '-both'."},
        {{{"set", Verb},
          {"-display", Option},
          {"anything", Value},
          {"-morvassd", Target},
          {"1", Value},
          {"Key", Property},
          {"=", Equal},
          {"k", Value}},
         ""},
    };
    for (const CheckCase& c : cases) {
        std::vector<CommandRef> list = {CommandRef(spec, nullptr)};
        Parser parser;
        std::unique_ptr<ResultBase> parseError(parser.parse(c.tokens, list));
        ASSERT_EQ(parseError, nullptr) << c.text;
        std::unique_ptr<ResultBase> result(parser.checkValues(spec));
        EXPECT_EQ(result ? result->outputText() : std::string(), c.text);
        if (result) {
            EXPECT_EQ(result->getErrorCode(), 201);
        }
    }

    // A key spelled differently from the command's part is not checked: lookups are exact.
    ParsedCommand parsed;
    // Under the key "-all" the same value "x" is an error, as the first row above shows.
    parsed.options = {{"-ALL", "x"}};
    Parser parser;
    std::unique_ptr<ResultBase> unchecked(parser.checkPartValues(spec.options, parsed.options, Option));
    EXPECT_EQ(unchecked, nullptr);
}
