/*
 * Runs command lines through the lexer and then the parser, and compares the outcome with table
 * rows. For a row, the fixture commands become candidates, their names feed the lexer, and the
 * tokens go to the parser, which narrows the candidates while it reads. The outcome gathers the
 * parsed command as text, the first error line, the suggested commands, the candidates left and
 * the error code. The first table holds typical lines and errors, the second walks through the
 * parser's states, and the test between them uses very long lists.
 */
#include "zol/interfaces/cli/cliframework/Lexer.h"
#include "zol/interfaces/cli/cliframework/Logger.h"
#include "zol/interfaces/cli/cliframework/Parser.h"
#include "zol/interfaces/cli/cliframework/SyntaxErrorResult.h"

#include "tests/zol/interfaces/cli/cliframework/FixtureFeature.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

using namespace cli::framework;
using vexra::test::fixtureCommands;
using vexra::test::renderParsed;

namespace {

// The candidates as the engine gathers them: "-help" and "-output" on every command.
std::vector<CommandRef> candidatesOf(std::vector<CommandSpec> specs)
{
    std::vector<CommandRef> refs;
    for (CommandSpec& spec : specs) {
        // The loop variable refers to an element of the by-value parameter, so the options are
        // added to this copy, and they have to be there before it goes into the pair.
        spec.addOption(OPTION_HELP);
        spec.addOption(OPTION_OUTPUT);
        refs.push_back(CommandRef(spec, nullptr));
    }
    return refs;
}

std::vector<Token> lex(const std::vector<std::string>& words, const std::vector<CommandRef>& commands)
{
    // The four lists are gathered from all candidates, so a word is recognised as soon as one
    // command uses it. "-force" thus becomes an Option in a "show" line too, and it is left to the
    // parser to reject it there. Repeated names, such as a verb shared by two commands, do no
    // harm, since the first match decides.
    std::vector<std::string> verbs, targets, options, properties;
    for (const CommandRef& ref : commands) {
        verbs.push_back(ref.first.verb);
        for (const CommandSpecPart& part : ref.first.targets) {
            targets.push_back(part.name);
        }
        for (const CommandSpecPart& part : ref.first.options) {
            options.push_back(part.name);
            // Without this test an empty short name would enter the list and, as the lexer adds
            // the missing dash, make a lone "-" an option.
            if (!part.shortName.empty()) {
                options.push_back(part.shortName);
            }
        }
        for (const CommandSpecPart& part : ref.first.properties) {
            properties.push_back(part.name);
        }
    }
    return Lexer(verbs, targets, options, properties).tokenize(words);
}

std::vector<std::string> namesOf(const std::vector<CommandSpec>& specs)
{
    std::vector<std::string> names;
    for (const CommandSpec& spec : specs) {
        names.push_back(spec.name);
    }
    return names;
}

// Counterpart for candidates, where the specification is the first half of the pair; suggestions
// come as plain CommandSpec objects and use the overload above.
std::vector<std::string> namesOf(const std::vector<CommandRef>& refs)
{
    std::vector<std::string> names;
    for (const CommandRef& ref : refs) {
        names.push_back(ref.first.name);
    }
    return names;
}

struct Outcome {
    std::string parsed;
    std::string error; // first line of the text rendering, "" when the line parsed
    std::vector<std::string> suggestions;
    // Names of the candidates that parse left in the list, in their original order.
    std::vector<std::string> left;
    int code = 0;
};

// Takes the candidates by value because parse erases from the list it is given; the names left are
// read from this copy.
Outcome parseLine(const std::vector<std::string>& words, std::vector<CommandRef> candidates)
{
    Parser parser;
    // lex reads the candidates before parse starts to erase, so the lexer still knows the words of
    // all commands.
    std::unique_ptr<ResultBase> result(parser.parse(lex(words, candidates), candidates));
    Outcome outcome;
    outcome.parsed = renderParsed(parser.getParsedCommand());
    outcome.left = namesOf(candidates);
    if (result) {
        const std::string text = result->outputText();
        outcome.error = text.substr(0, text.find('\n'));
        outcome.code = result->getErrorCode();
        // The result is typed as the base class, but the suggestions are read through the syntax
        // error type. Another type fails the test and leaves the suggestions empty. The fatal
        // ASSERT form cannot be used here, since it needs a function that returns void.
        SyntaxErrorResult* syntax = dynamic_cast<SyntaxErrorResult*>(result.get());
        EXPECT_NE(syntax, nullptr);
        if (syntax != nullptr) {
            outcome.suggestions = namesOf(syntax->getPotentialCommands());
        }
    }
    return outcome;
}

// Names of the fixture commands in list order: rows in which no candidate has been removed expect
// SD, SS, ST, LF, DL, HP.
const std::string SD = "Show Drive";
const std::string SS = "Show System";
const std::string ST = "Set Drive";
const std::string LF = "Load Firmware";
const std::string DL = "Dump Log";
const std::string HP = "Help";

// One line and what parseLine has to report for it; an empty error means that the line parses.
struct GrammarCase {
    std::vector<std::string> words;
    // The verb, then options, targets and properties as "name=value;", sorted by name: "Mode=-1
    // Level" is shown as "p{Level=;Mode=-1;}". Without an accepted verb the text begins with a
    // blank.
    std::string parsed;
    std::string error;
    std::vector<std::string> suggestions;
    std::vector<std::string> left;
};

std::string joinWords(const std::vector<std::string>& words)
{
    // The angle brackets show word borders, so an empty word appears as "<>" and the single word
    // "1,2" can be told from "1," and "2".
    std::string line;
    for (const std::string& word : words) {
        line += "<" + word + ">";
    }
    return line;
}

} // namespace

// Targets and properties narrow the candidates as they are read, options in a pass after the whole
// line. In "show -all -display x -system" the target first leaves Show System alone; the option
// pass then accepts -all and fails at -display, so SS is the one suggestion.
TEST(ParserGrammarTest, CommandLineTable)
{
    // Common start of the message for a token that does not fit; a row adds the token in the
    // lexer's spelling.
    const std::string invalid = "Syntax Error: Invalid command. Error at or around ";
    // The columns depend on each other. When a line fails after its verb, the remaining candidates
    // move to the suggestions from the back of the list, so two show commands read SS, SD and left
    // is empty; repeats of an option or target are the exception. With an unknown verb nothing is
    // suggested and the list stays whole. An error also puts "-output" into the parsed options,
    // with an empty value unless one was already read or nvmxml was found. A line that parses gets
    // no such entry.
    const std::vector<GrammarCase> cases = {
        // Nothing to parse: every command is suggested, in list order.
        {{""},
         " o{-output=;} t{} p{}",
         "Syntax Error: No Input.",
         {SD, SS, ST, LF, DL, HP},
         {SD, SS, ST, LF, DL, HP}},
        {{"foo"}, " o{-output=;} t{} p{}", invalid + "'foo'.", {}, {SD, SS, ST, LF, DL, HP}},
        {{"-all", "show"}, " o{-output=;} t{} p{}", invalid + "'-all'.", {}, {SD, SS, ST, LF, DL, HP}},
        {{"show"}, "show o{} t{} p{}", "", {}, {SD, SS}},
        {{"SHOW", "-ALL", "-morvassd", "1"}, "show o{-all=;} t{-morvassd=1;} p{}", "", {}, {SD}},
        // An option after a target.
        {{"show", "-morvassd", "-all"},
         "show o{-output=;} t{-morvassd=;} p{}",
         invalid + "'-all'.",
         {SD},
         {}},
        // Nothing but a property may follow a property value.
        {{"set", "-morvassd", "1", "Mode=x", "-force"},
         "set o{-output=;} t{-morvassd=1;} p{Mode=x;}",
         invalid + "'-force'.",
         {ST},
         {}},
        // A property word right after an option is that option's value.
        {{"show", "-display", "Mode,Index", "-morvassd"},
         "show o{-display=Mode,Index;} t{-morvassd=;} p{}",
         "",
         {},
         {SD}},
        // Options take no "="; the suggestions are the candidates left, last first.
        {{"show", "-display=Mode", "-morvassd"},
         "show o{-display=;-output=;} t{} p{}",
         invalid + "'='.",
         {SS, SD},
         {}},
        {{"set", "-morvassd", "1,2"}, "set o{} t{-morvassd=1,2;} p{}", "", {}, {ST}},
        {{"set", "-morvassd", "1", "2"}, "set o{-output=;} t{-morvassd=1;} p{}", invalid + "'2'.", {ST}, {}},
        {{"set", "-morvassd", "1,"}, "set o{} t{-morvassd=1;} p{}", "", {}, {ST}},
        {{"set", "-morvassd", "a,,b"}, "set o{-output=;} t{-morvassd=a;} p{}", invalid + "','.", {ST}, {}},
        {{"set", "-morvassd", "1", "Mode="},
         "set o{-output=;} t{-morvassd=1;} p{Mode=;}",
         invalid + "'='.",
         {ST},
         {}},
        {{"set", "-morvassd", "1", "Mode=a,b"},
         "set o{-output=;} t{-morvassd=1;} p{Mode=a;}",
         invalid + "','.",
         {ST},
         {}},
        {{"set", "-morvassd", "1", "Mode"}, "set o{} t{-morvassd=1;} p{Mode=;}", "", {}, {ST}},
        {{"set", "-morvassd", "1", "Mode", "=", "-force"},
         "set o{} t{-morvassd=1;} p{Mode=-force;}",
         "",
         {},
         {ST}},
        {{"set", "-morvassd", "1", "Mode=-1", "Level"},
         "set o{} t{-morvassd=1;} p{Level=;Mode=-1;}",
         "",
         {},
         {ST}},
        {{"set", "-force", "-morvassd", "1", "mode=X"},
         "set o{-force=;} t{-morvassd=1;} p{Mode=X;}",
         "",
         {},
         {ST}},
        // A repeated option or target comes without suggestions and leaves the candidates.
        {{"show", "-all", "-all"},
         "show o{-all=;-output=;} t{} p{}",
         "Syntax Error: Duplicate token found. The Option '-all' was found more than once.",
         {},
         {SD, SS}},
        {{"set", "-morvassd", "1", "-MORVASSD"},
         "set o{-output=;} t{-morvassd=1;} p{}",
         "Syntax Error: Duplicate token found. The Target '-morvassd' was found more than once.",
         {},
         {ST}},
        // A repeated property comes with suggestions.
        {{"set", "-morvassd", "1", "Mode=a", "Mode=b"},
         "set o{-output=;} t{-morvassd=1;} p{Mode=a;}",
         "Syntax Error: Duplicate token found. The Property 'Mode' was found more than once.",
         {ST},
         {}},
        // An option none of the verb's commands has fails in the option pass.
        {{"show", "-force"}, "show o{-force=;-output=;} t{} p{}", invalid + "'-force'.", {SS, SD}, {}},
        {{"show", "-all", "-display", "x", "-system"},
         "show o{-all=;-display=x;-output=;} t{-system=;} p{}",
         invalid + "'-display'.",
         {SS},
         {}},
        // Targets and properties filter as they are met.
        {{"show", "-morvassd", "1", "-system"},
         "show o{-output=;} t{-morvassd=1;-system=;} p{}",
         invalid + "'-system'.",
         {SD},
         {}},
        {{"show", "Mode"}, "show o{-output=;} t{} p{Mode=;}", invalid + "'Mode'.", {SS, SD}, {}},
        {{"show", "1"}, "show o{-output=;} t{} p{}", invalid + "'1'.", {SS, SD}, {}},
        {{"show", "-morvassd", "show"},
         "show o{-output=;} t{-morvassd=;} p{}",
         invalid + "'show'.",
         {SD},
         {}},
        {{"show", "-all", ","}, "show o{-all=;-output=;} t{} p{}", invalid + "','.", {SS, SD}, {}},
        {{"show", "-display", "show"},
         "show o{-display=;-output=;} t{} p{}",
         invalid + "'show'.",
         {SS, SD},
         {}},
        {{"show", "-all", "x"}, "show o{-all=x;} t{} p{}", "", {}, {SD, SS}},
        {{"load", "-morvassd", "1", "-source", "f"},
         "load o{-output=;} t{-morvassd=1;} p{}",
         invalid + "'-source'.",
         {LF},
         {}},
        {{"dump", "-destination", "-morvassd"}, "dump o{-destination=;} t{-morvassd=;} p{}", "", {}, {DL}},
        // The error ending recognises "-output nvmxml" anywhere, and only nvmxml.
        {{"show", "-bogus", "-output", "nvmxml"},
         "show o{-output=nvmxml;} t{} p{}",
         invalid + "'-bogus'.",
         {SS, SD},
         {}},
        {{"show", "-bogus", "-output", "json"},
         "show o{-output=;} t{} p{}",
         invalid + "'-bogus'.",
         {SS, SD},
         {}},
        {{"show", "-output", "json", "-bogus"},
         "show o{-output=json;} t{} p{}",
         invalid + "'-bogus'.",
         {SS, SD},
         {}},
        {{"show", "-o", "NVMXML", "-bogus"},
         "show o{-o=NVMXML;-output=nvmxml;} t{} p{}",
         invalid + "'-bogus'.",
         {SS, SD},
         {}},
        {{"bogus", "-o", "nvmxml"},
         " o{-output=nvmxml;} t{} p{}",
         invalid + "'bogus'.",
         {},
         {SD, SS, ST, LF, DL, HP}},
        // "help -help" followed by more drops the "-help"; alone, it is an option.
        {{"help", "-help", "Name=show"}, "help o{} t{} p{Name=show;}", "", {}, {HP}},
        {{"HELP", "-HELP", "Name=show"}, "help o{} t{} p{Name=show;}", "", {}, {HP}},
        {{"help", "-help"}, "help o{-help=;} t{} p{}", "", {}, {HP}},
        {{"help", "verb=show"}, "help o{} t{} p{verb=show;}", "", {}, {HP}},
    };
    // The list rows above rest on when a comma is stored: it is added together with the value that
    // follows it. "1," therefore parses and stores "1", while "a,,b" fails at the second comma
    // with just "a" stored. The "=" is stricter: a line that ends right after it fails, and the
    // error names the "=" itself.
    for (const GrammarCase& c : cases) {
        // Candidates are built anew for each row, so no mark or erased entry carries over from the
        // row before.
        const Outcome outcome = parseLine(c.words, candidatesOf(fixtureCommands()));
        const std::string line = joinWords(c.words);
        // These expectations do not stop the loop, so one run reports all failing rows, each with
        // its line.
        EXPECT_EQ(outcome.parsed, c.parsed) << line;
        EXPECT_EQ(outcome.error, c.error) << line;
        EXPECT_EQ(outcome.suggestions, c.suggestions) << line;
        EXPECT_EQ(outcome.left, c.left) << line;
        // The code follows from the error column: a row with an error text expects 201, the others
        // the initial 0 of Outcome.
        EXPECT_EQ(outcome.code, c.error.empty() ? 0 : 201) << line;
    }
}

// A parser that called itself for each token would need stack in proportion to the line, and lists
// this long could exhaust it. The test asks for complete results from a failing and from a
// succeeding end of the same list.
TEST(ParserGrammarTest, LongValueListsParseWithoutDeepCalls)
{
    // 200,000 tokens of "1" and "," after the target, then "=", where no "=" may stand.
    std::vector<std::string> words = {"set", "-morvassd"};
    std::string joined;
    for (int i = 0; i < 100000; ++i) {
        // The last word has no comma, so the "=" meets the parser after a complete value. The
        // expected text joins the values again; three words would give "1,1,1".
        words.push_back(i + 1 < 100000 ? "1," : "1");
        joined += i == 0 ? "1" : ",1";
    }
    words.push_back("=");
    Outcome outcome = parseLine(words, candidatesOf(fixtureCommands()));
    EXPECT_EQ(outcome.error, "Syntax Error: Invalid command. Error at or around '='.");
    EXPECT_EQ(outcome.suggestions, std::vector<std::string>{ST});
    // The whole list is kept although the line fails after it.
    EXPECT_EQ(outcome.parsed, "set o{-output=;} t{-morvassd=" + joined + ";} p{}");

    // Swaps the "=" for a property, so the same list is now followed by something the grammar
    // allows.
    words.back() = "Mode=a";
    outcome = parseLine(words, candidatesOf(fixtureCommands()));
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.parsed, "set o{} t{-morvassd=" + joined + ";} p{Mode=a;}");

    // The same through an option's value list.
    std::vector<std::string> optionWords = {"show", "-display"};
    // 100000 words "x," and a closing "x" make 100001 values. The target after them must still be
    // seen, since it is what narrows the candidates to Show Drive.
    optionWords.insert(optionWords.end(), 100000, "x,");
    optionWords.push_back("x");
    optionWords.push_back("-morvassd");
    outcome = parseLine(optionWords, candidatesOf(fixtureCommands()));
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.left, std::vector<std::string>{SD});
}

// One row per cell of the state table that the table above leaves out: the state is
// reached with the first words, the last word is the next token of the named type.
TEST(ParserGrammarTest, EveryCellOfTheStateTable)
{
    const std::string invalid = "Syntax Error: Invalid command. Error at or around ";
    // The place of a word decides what it is. Directly after an option, or after a comma as in
    // "x,Mode", a property word is a value; in "-force x Mode=a" the option already has its value,
    // so Mode starts a property. After a target, Mode starts a property at once. After "="
    // everything but another "=" token or a comma is taken as the value, in the lexer's spelling:
    // "Mode=-MORVASSD" stores "-morvassd".
    const std::vector<GrammarCase> cases = {
        // After the verb: Verb, Equal, Comma.
        {{"show", "show"}, "show o{-output=;} t{} p{}", invalid + "'show'.", {SS, SD}, {}},
        {{"show", "=x"}, "show o{-output=;} t{} p{}", invalid + "'='.", {SS, SD}, {}},
        {{"show", ","}, "show o{-output=;} t{} p{}", invalid + "','.", {SS, SD}, {}},
        // stateOption: UNKNOWN.
        {{"show", "-all", "-bogus"}, "show o{-all=;-output=;} t{} p{}", invalid + "'-bogus'.", {SS, SD}, {}},
        // stateOptionValue: Value, Verb, Option, Property, Equal.
        {{"show", "-display", "a", "b"},
         "show o{-display=a;-output=;} t{} p{}",
         invalid + "'b'.",
         {SS, SD},
         {}},
        {{"show", "-display", "a", "set"},
         "show o{-display=a;-output=;} t{} p{}",
         invalid + "'set'.",
         {SS, SD},
         {}},
        {{"show", "-display", "a", "-all", "-morvassd"},
         "show o{-all=;-display=a;} t{-morvassd=;} p{}",
         "",
         {},
         {SD}},
        {{"set", "-force", "x", "Mode=a"}, "set o{-force=x;} t{} p{Mode=a;}", "", {}, {ST}},
        {{"show", "-display", "a", "=", "b"},
         "show o{-display=a;-output=;} t{} p{}",
         invalid + "'='.",
         {SS, SD},
         {}},
        // stateTarget: Target, Property, Equal, Comma, UNKNOWN (a negative number).
        {{"dump", "-morvassd", "-nvmelog"}, "dump o{} t{-morvassd=;-nvmelog=;} p{}", "", {}, {DL}},
        {{"set", "-morvassd", "Mode=a"}, "set o{} t{-morvassd=;} p{Mode=a;}", "", {}, {ST}},
        {{"show", "-morvassd", "=1"}, "show o{-output=;} t{-morvassd=;} p{}", invalid + "'='.", {SD}, {}},
        {{"show", "-morvassd", ",1"}, "show o{-output=;} t{-morvassd=;} p{}", invalid + "','.", {SD}, {}},
        {{"show", "-morvassd", "-1"}, "show o{-output=;} t{-morvassd=;} p{}", invalid + "'-1'.", {SD}, {}},
        // stateTargetValue: Verb, Option, Equal, UNKNOWN.
        {{"show", "-morvassd", "1", "show"},
         "show o{-output=;} t{-morvassd=1;} p{}",
         invalid + "'show'.",
         {SD},
         {}},
        {{"show", "-morvassd", "1", "-a"},
         "show o{-output=;} t{-morvassd=1;} p{}",
         invalid + "'-a'.",
         {SD},
         {}},
        {{"set", "-morvassd", "1", "=", "x"},
         "set o{-output=;} t{-morvassd=1;} p{}",
         invalid + "'='.",
         {ST},
         {}},
        {{"show", "-morvassd", "1", "-2"},
         "show o{-output=;} t{-morvassd=1;} p{}",
         invalid + "'-2'.",
         {SD},
         {}},
        // stateProperty: Property, Value, Verb, Option, Target, Comma, UNKNOWN.
        {{"set", "-morvassd", "1", "Level", "Mode=a"},
         "set o{} t{-morvassd=1;} p{Level=;Mode=a;}",
         "",
         {},
         {ST}},
        {{"set", "-morvassd", "1", "Mode", "a"},
         "set o{-output=;} t{-morvassd=1;} p{Mode=;}",
         invalid + "'a'.",
         {ST},
         {}},
        {{"help", "Name", "show"}, "help o{-output=;} t{} p{Name=;}", invalid + "'show'.", {HP}, {}},
        {{"set", "-morvassd", "1", "Mode", "-force"},
         "set o{-output=;} t{-morvassd=1;} p{Mode=;}",
         invalid + "'-force'.",
         {ST},
         {}},
        // A target after a property is unexpected, not a repeat.
        {{"set", "-morvassd", "1", "Mode", "-morvassd"},
         "set o{-output=;} t{-morvassd=1;} p{Mode=;}",
         invalid + "'-morvassd'.",
         {ST},
         {}},
        {{"set", "-morvassd", "1", "Mode", ","},
         "set o{-output=;} t{-morvassd=1;} p{Mode=;}",
         invalid + "','.",
         {ST},
         {}},
        {{"set", "-morvassd", "1", "Mode", "-1"},
         "set o{-output=;} t{-morvassd=1;} p{Mode=;}",
         invalid + "'-1'.",
         {ST},
         {}},
        // stateEquals: Target, Property, Equal, Comma; only the first "=" of a word splits.
        {{"set", "-morvassd", "1", "Mode=-MORVASSD"},
         "set o{} t{-morvassd=1;} p{Mode=-morvassd;}",
         "",
         {},
         {ST}},
        {{"set", "-morvassd", "1", "Mode=level"}, "set o{} t{-morvassd=1;} p{Mode=Level;}", "", {}, {ST}},
        {{"set", "-morvassd", "1", "Mode==x"}, "set o{} t{-morvassd=1;} p{Mode==x;}", "", {}, {ST}},
        {{"set", "-morvassd", "1", "Mode=a=b"}, "set o{} t{-morvassd=1;} p{Mode=a=b;}", "", {}, {ST}},
        {{"set", "-morvassd", "1", "Mode", "=", "="},
         "set o{-output=;} t{-morvassd=1;} p{Mode=;}",
         invalid + "'='.",
         {ST},
         {}},
        {{"set", "-morvassd", "1", "Mode=,a"},
         "set o{-output=;} t{-morvassd=1;} p{Mode=;}",
         invalid + "','.",
         {ST},
         {}},
        // statePropertyValue: Value, Verb, Target, Equal, UNKNOWN.
        {{"set", "-morvassd", "1", "Mode=a", "b"},
         "set o{-output=;} t{-morvassd=1;} p{Mode=a;}",
         invalid + "'b'.",
         {ST},
         {}},
        {{"help", "Name=x", "show"}, "help o{-output=;} t{} p{Name=x;}", invalid + "'show'.", {HP}, {}},
        {{"set", "-morvassd", "1", "Mode=a", "-morvassd"},
         "set o{-output=;} t{-morvassd=1;} p{Mode=a;}",
         invalid + "'-morvassd'.",
         {ST},
         {}},
        {{"set", "-morvassd", "1", "Mode=a", "=b"},
         "set o{-output=;} t{-morvassd=1;} p{Mode=a;}",
         invalid + "'='.",
         {ST},
         {}},
        {{"set", "-morvassd", "1", "Mode=a", "-1"},
         "set o{-output=;} t{-morvassd=1;} p{Mode=a;}",
         invalid + "'-1'.",
         {ST},
         {}},
        // stateComma: Property in either list, Verb, Option, Target, Equal, UNKNOWN.
        {{"show", "-display", "x,Mode", "-morvassd"},
         "show o{-display=x,Mode;} t{-morvassd=;} p{}",
         "",
         {},
         {SD}},
        {{"set", "-morvassd", "1,mode"}, "set o{} t{-morvassd=1,Mode;} p{}", "", {}, {ST}},
        {{"show", "-display", "x,show"},
         "show o{-display=x;-output=;} t{} p{}",
         invalid + "'show'.",
         {SS, SD},
         {}},
        {{"show", "-display", "x,", "-all"},
         "show o{-display=x;-output=;} t{} p{}",
         invalid + "'-all'.",
         {SS, SD},
         {}},
        {{"show", "-morvassd", "1,", "-system"},
         "show o{-output=;} t{-morvassd=1;} p{}",
         invalid + "'-system'.",
         {SD},
         {}},
        {{"show", "-display", "x,=y"},
         "show o{-display=x;-output=;} t{} p{}",
         invalid + "'='.",
         {SS, SD},
         {}},
        {{"set", "-morvassd", "1,-2"}, "set o{-output=;} t{-morvassd=1;} p{}", invalid + "'-2'.", {ST}, {}},
    };
    // The rows with two equals signs turn on how the words are cut. "Mode==x" is one word, split
    // at its first "=", so the value is "=x" and the line parses. In "Mode = =" the second sign is
    // a word of its own and becomes an Equal token, which fails.
    for (const GrammarCase& c : cases) {
        const Outcome outcome = parseLine(c.words, candidatesOf(fixtureCommands()));
        const std::string line = joinWords(c.words);
        EXPECT_EQ(outcome.parsed, c.parsed) << line;
        EXPECT_EQ(outcome.error, c.error) << line;
        EXPECT_EQ(outcome.suggestions, c.suggestions) << line;
        EXPECT_EQ(outcome.left, c.left) << line;
    }
}
