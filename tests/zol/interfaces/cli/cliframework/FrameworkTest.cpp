/*
 * Drives the command line engine from typed words to a finished result, with fixture features
 * standing in for real ones. The framework gathers the commands of its registered features, the
 * parser turns words into tokens and filters the candidates, required parts are checked, and the
 * one command left is run, or an error with suggestions comes back. The framework is a singleton
 * that owns its features, so tests delete it and fetch a new one to start clean. The logger is
 * shared as well; tests that read the trace attach a local stream and must detach it before the
 * stream dies.
 */
#include "zol/interfaces/cli/cliframework/Framework.h"
#include "zol/interfaces/cli/cliframework/HelpFeature.h"
#include "zol/interfaces/cli/cliframework/HelpResult.h"
#include "zol/interfaces/cli/cliframework/Logger.h"
#include "zol/interfaces/cli/cliframework/SyntaxErrorResult.h"

#include "tests/zol/interfaces/cli/cliframework/FixtureFeature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

using namespace cli::framework;
using vexra::test::fixtureCommands;
using vexra::test::FixtureFeature;

namespace {

// The fixture catalogue without its help-like command: the framework brings the real one.
std::vector<CommandSpec> driveCommands()
{
    std::vector<CommandSpec> specs = fixtureCommands();
    // This relies on fixtureCommands() putting its help command last. A command appended after it
    // would be dropped here instead, and two help commands would then be registered.
    specs.pop_back();
    return specs;
}

// Three "reset" commands that each miss one kind of required part when typed bare, two
// "start" commands with the same syntax, and a command with the "-silent" option.
std::vector<CommandSpec> extraCommands()
{
    // Numbers start at 11 so that they do not clash with the fixture commands, which use 0 to 5;
    // the id shows up in the "ran" text of a result.
    std::vector<CommandSpec> specs;
    CommandSpec needsTarget(11, "Reset Target", "reset", "");
    needsTarget.addTarget(TARGET_SYSTEM);
    specs.push_back(needsTarget);
    CommandSpec needsProperty(12, "Reset Property", "reset", "");
    needsProperty.addProperty("Key", true, "key", true, "");
    specs.push_back(needsProperty);
    CommandSpec needsOption(13, "Reset Option", "reset", "");
    needsOption.addOption(OPTION_SOURCE_REQUIRED);
    specs.push_back(needsOption);
    specs.push_back(CommandSpec(14, "Start One", "start", ""));
    specs.back().addTarget(TARGET_SYSTEM);
    specs.push_back(CommandSpec(15, "Start Two", "start", ""));
    specs.back().addTarget(TARGET_SYSTEM);
    CommandSpec quiet(16, "Quiet", "create", "");
    quiet.addOption(OPTION_SILENT);
    specs.push_back(quiet);
    return specs;
}

// Joins the names in list order, so that one string comparison checks both which commands are
// present and how they are ordered.
std::string names(const std::vector<CommandSpec>& specs)
{
    std::string text;
    for (const CommandSpec& spec : specs) {
        text += spec.name + ";";
    }
    return text;
}

// Gives each test a new framework holding two fixture features and the built-in help. Both
// fixtures count their destruction in the same member, so the count tells how many of the two have
// been freed.
class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Start from a fresh singleton whatever an earlier test left registered.
        delete Framework::getInstance();
        // The pointer fetched before the delete is dead, so the instance must be asked for again.
        framework = Framework::getInstance();
        framework->addFeature("Fixture", new FixtureFeature(driveCommands(), &deleted));
        framework->addFeature("Extra", new FixtureFeature(extraCommands(), &deleted));
    }
    // Deleting here also destroys the features while the counter they write to still exists. A
    // test that replaces the framework must store the new one in this member, or it would be
    // deleted twice or leaked.
    void TearDown() override { delete framework; }

    // The caller owns what the framework returns, and the unique_ptr frees it even when an
    // assertion ends the test early.
    std::unique_ptr<ResultBase> execute(const std::vector<std::string>& words)
    {
        return std::unique_ptr<ResultBase>(framework->execute(words));
    }

    Framework* framework = nullptr;
    int deleted = 0;
};

// One typed line with its expected output and code: 0 for a command that ran, 201 for a syntax
// error and 1 when several commands remain after filtering.
struct RunCase {
    std::vector<std::string> words;
    std::string text; // the text rendering
    int code;
};

// Brackets around each word keep empty words and words with blanks visible in a failure message.
std::string joinWords(const std::vector<std::string>& words)
{
    std::string line;
    for (const std::string& word : words) {
        line += "<" + word + ">";
    }
    return line;
}

// The fixture commands do not declare "-help" or "-output" themselves. The framework appends both
// to every command it gathers, which is why they come last among the options here.
const std::string SHOW_DRIVE_SYNTAX =
    "show [-all|-a] [-display|-d (Property1,...)] [-help|-h] "
    "[-output|-o (text|nvmxml|json)] -morvassd [(Index|SerialNumber|PhysicalPath)]";
const std::string SHOW_SYSTEM_SYNTAX = "show [-all|-a] [-help|-h] [-output|-o (text|nvmxml|json)] -system";
const std::string SET_DRIVE_SYNTAX =
    "set [-force|-f] [-help|-h] [-output|-o (text|nvmxml|json)] "
    "-morvassd (Index|SerialNumber|PhysicalPath) Mode = (mode) [Level = [(level)]]";

} // namespace

TEST_F(FrameworkTest, RunsTheOneCommandLeftOrSaysWhyNot)
{
    const std::string invalid = "Syntax Error: Invalid command.";
    // Each row goes through the whole engine. In "set -f -morvassd 1 mode=X" the alias becomes
    // "-force" and the property name takes the spelling of its spec, giving "Mode=X", while the
    // value keeps its case. A missing required part gives suggestions, whereas a part that is
    // present but lacks its value gives a message naming that part.
    const std::vector<RunCase> cases = {
        {{"show", "-all", "-morvassd", "1"}, "ran 1: show o{-all=;} t{-morvassd=1;} p{}", 0},
        // Short aliases, in either case; "-s" has no alias row.
        {{"show", "-a", "-morvassd", "1"}, "ran 1: show o{-all=;} t{-morvassd=1;} p{}", 0},
        {{"show", "-A", "-morvassd", "1"}, "ran 1: show o{-all=;} t{-morvassd=1;} p{}", 0},
        {{"show", "-d", "Mode,x", "-morvassd"}, "ran 1: show o{-display=Mode,x;} t{-morvassd=;} p{}", 0},
        {{"set", "-f", "-morvassd", "1", "mode=X"}, "ran 3: set o{-force=;} t{-morvassd=1;} p{Mode=X;}", 0},
        {{"show", "-o", "text", "-system"}, "ran 2: show o{-output=text;} t{-system=;} p{}", 0},
        {{"create", "-silent"}, "ran 16: create o{-silent=;} t{} p{}", 0},
        {{"create", "-s"},
         "Syntax Error: Invalid command. Error at or around '-s'.\nDid you mean: \n"
         "create [-silent|-s] [-help|-h] [-output|-o (text|nvmxml|json)]\n",
         201},
        // Required parts: each candidate lacking one is dropped and suggested.
        {{"show"},
         invalid + "\nDid you mean: \n" + SHOW_DRIVE_SYNTAX + "\n" + SHOW_SYSTEM_SYNTAX + "\n",
         201},
        {{"set", "-morvassd", "1"}, invalid + "\nDid you mean: \n" + SET_DRIVE_SYNTAX + "\n", 201},
        {{"set", "-morvassd", "1", "Level"}, invalid + "\nDid you mean: \n" + SET_DRIVE_SYNTAX + "\n", 201},
        {{"set", "-morvassd", "1", "Mode=a"}, "ran 3: set o{} t{-morvassd=1;} p{Mode=a;}", 0},
        // The parser's value checks, after the common option checks.
        {{"set", "-force", "x", "-morvassd", "1", "Mode=a"},
         "Syntax Error: 'x' is not a valid setting for the option '-force'.",
         201},
        {{"set", "-morvassd", "Mode=a"},
         "Syntax Error: A value is required for the target '-morvassd'.",
         201},
        {{"set", "-morvassd", "1", "Mode"},
         "Syntax Error: A value is required for the property 'Mode'.",
         201},
        {{"show", "-all", "x", "-morvassd"}, "Syntax Error: Option 'all' does not accept a value.", 201},
        {{"show", "-all", "-display", "x", "-morvassd"},
         "Syntax Error: Options 'all' and 'display' cannot be used together.",
         201},
        // Two commands with the same required syntax.
        {{"start", "-system"},
         "Error: The command list had more than one after filtering. This means that there might be more "
         "than one CommandSpec with the same required syntax.",
         1},
        // Parser errors pass through unchanged.
        {{"foo"}, "Syntax Error: Invalid command. Error at or around 'foo'.", 201},
        {{"show", "-all", "-all"},
         "Syntax Error: Duplicate token found. The Option '-all' was found more than once.",
         201},
    };
    for (const RunCase& c : cases) {
        std::unique_ptr<ResultBase> result = execute(c.words);
        ASSERT_TRUE(result) << joinWords(c.words);
        EXPECT_EQ(result->output(), c.text) << joinWords(c.words);
        EXPECT_EQ(result->getErrorCode(), c.code) << joinWords(c.words);
    }
}

TEST_F(FrameworkTest, SuggestionsComeByKindOfMissingPartThenReverseSortedOrder)
{
    // All three "reset" commands survive the verb filter and each lacks something else. Targets
    // are checked first, then properties, then options, so the suggestions come in that order.
    std::unique_ptr<ResultBase> result = execute({"reset"});
    SyntaxErrorResult* error = dynamic_cast<SyntaxErrorResult*>(result.get());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(names(error->getPotentialCommands()), "Reset Target;Reset Property;Reset Option;");

    // When the parser already left none, there is nothing to suggest from the filter.
    result = execute({"show", "-morvassd", "1", "-system"});
    error = dynamic_cast<SyntaxErrorResult*>(result.get());
    ASSERT_NE(error, nullptr);
    // The first target leaves only the drive command and the second does not fit it, so the parser
    // gives up with that one candidate, and it is the one suggested.
    EXPECT_EQ(names(error->getPotentialCommands()), "Show Drive;");
}

TEST_F(FrameworkTest, RequiredPartChecksRunOnTheSortedList)
{
    // Published out of sorted order; the keys (second options) are "-help", "-output",
    // "-display", "-wait" and "-force", which sort "-wait", "-output", "-help", "-force",
    // "-display". Each group of removed commands comes in the reverse of that order.
    auto spec = [](const std::string& name, const std::vector<CommandSpecPart>& options) {
        // All specs share the id and the verb, so "delete" keeps every one of them and only the
        // required parts tell them apart.
        CommandSpec command(20, name, VERB_DELETE, "");
        for (const CommandSpecPart& option : options) {
            command.addOption(option);
        }
        return command;
    };
    // The sort key is the second option once "-help" and "-output" have been appended. With only
    // "-all" that is "-help"; with no options of its own it is "-output"; with "-all" and
    // "-display" it is "-display". The second word of each name states the key, the first the kind
    // of part that is missing.
    std::vector<CommandSpec> specs = {spec("Target Help", {OPTION_ALL}), spec("Target Output", {}),
                                      spec("Property Display", {OPTION_ALL, OPTION_DISPLAY}),
                                      spec("Property Wait", {OPTION_FORCE, OPTION_WAIT}),
                                      spec("Option Force", {OPTION_SOURCE_REQUIRED, OPTION_FORCE})};
    specs[0].addTarget(TARGET_SYSTEM);
    specs[1].addTarget(TARGET_SYSTEM);
    specs[2].addProperty("Key", true, "key", true, "");
    specs[3].addProperty("Key", true, "key", true, "");
    framework->addFeature("Sorted", new FixtureFeature(specs));

    std::unique_ptr<ResultBase> result = execute({"delete"});
    SyntaxErrorResult* error = dynamic_cast<SyntaxErrorResult*>(result.get());
    ASSERT_NE(error, nullptr);
    // Sorted, the list is Wait, Output, Help, Force, Display. The target check removes Output and
    // Help, listed in reverse as Help, Output. The property check then removes Wait and Display,
    // listed as Display, Wait. Force has its property missing no more than its name says and falls
    // to the option check.
    EXPECT_EQ(names(error->getPotentialCommands()),
              "Target Help;Target Output;Property Display;Property Wait;Option Force;");
}

TEST_F(FrameworkTest, HelpOptionSkipsAllButTheTargetCheck)
{
    // One candidate: its required property does not matter, the temporary help runs.
    for (const std::vector<std::string>& words :
         std::vector<std::vector<std::string>>{{"set", "-help", "-morvassd", "1"},
                                               {"set", "-h", "-morvassd", "1"},
                                               {"SET", "-H", "-morvassd", "1"},
                                               {"set", "-HELP", "-morvassd", "1"}}) {
        std::unique_ptr<ResultBase> result = execute(words);
        HelpResult* help = dynamic_cast<HelpResult*>(result.get());
        ASSERT_NE(help, nullptr) << joinWords(words);
        // A count of one with the full form means that the help describes just the command that
        // was typed, not the whole catalogue.
        EXPECT_EQ(help->getCount(), 1) << joinWords(words);
        EXPECT_TRUE(help->getShowFull()) << joinWords(words);
        EXPECT_EQ(result->getErrorCode(), 0);
    }

    // More than one candidate: those without their required target go; both show
    // commands lack theirs.
    std::unique_ptr<ResultBase> result = execute({"show", "-help"});
    HelpResult* help = nullptr;
    SyntaxErrorResult* error = dynamic_cast<SyntaxErrorResult*>(result.get());
    ASSERT_NE(error, nullptr);
    // The order differs from a plain "show". With the help option the candidates stay as
    // published, Drive then System, and come out reversed. Without it they are sorted first,
    // System then Drive, so the reversal puts Drive first.
    EXPECT_EQ(error->outputText(), "Syntax Error: Invalid command.\nDid you mean: \n" + SHOW_SYSTEM_SYNTAX +
                                       "\n" + SHOW_DRIVE_SYNTAX + "\n");

    // Two "reset" commands keep going past the target check; properties and options are
    // not checked, so both are described in full, in the order they were published.
    result = execute({"reset", "-help"});
    help = dynamic_cast<HelpResult*>(result.get());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(result->getErrorCode(), 0);
    EXPECT_EQ(help->getCount(), 2);
    const std::string text = result->outputText();
    // Position 0 proves that the property command is described first. "Reset Target" is gone
    // because its required target was not typed.
    EXPECT_EQ(text.find("Name: Reset Property\n"), 0u) << text;
    EXPECT_NE(text.find("\nName: Reset Option\n"), std::string::npos) << text;
    EXPECT_EQ(execute({"reset", "-help", "-o", "csv"})->getErrorCode(), 201) << "the common checks still run";

    // The value checks still run before the help.
    result = execute({"set", "-help", "-morvassd"});
    EXPECT_EQ(result->output(), "Syntax Error: A value is required for the target '-morvassd'.");

    // A help option given a value is refused by the common checks of the help feature.
    result = execute({"set", "-help", "x", "-morvassd", "1"});
    EXPECT_EQ(result->output(), "Syntax Error: Option 'help' does not accept a value.");
}

TEST_F(FrameworkTest, OutputChoiceAppliesToEveryResult)
{
    struct OutputCase {
        std::vector<std::string> words;
        OutputType type;
    };
    // The type is set on errors as well as on results of commands that ran. Values are matched
    // without regard to case. After the unknown word "-bogus", the long "-output" leaves the
    // result as Text while "-o" still takes effect, so the place and the form of the option both
    // matter.
    const std::vector<OutputCase> cases = {
        {{"show", "-all", "-output", "JSON", "-morvassd", "1"}, Json},
        {{"show", "-all", "-display", "x", "-output", "json", "-morvassd"}, Json},
        {{"show", "-all", "-o", "csv", "-morvassd", "1"}, Csv},
        {{"show", "-output", "json", "-bogus"}, Json},
        {{"show", "-bogus", "-output", "json"}, Text},
        {{"show", "-bogus", "-o", "nvmxml"}, NvmXml},
        {{"foo", "-o", "NvmXml"}, NvmXml},
        {{"show", "-o", "esx"}, EsxXml},
        {{"start", "-o", "json", "-system"}, Json},
        {{"create", "-silent", "-o", "nvmxml"}, NvmXml},
    };
    for (const OutputCase& c : cases) {
        std::unique_ptr<ResultBase> result = execute(c.words);
        ASSERT_TRUE(result) << joinWords(c.words);
        EXPECT_EQ(result->getOutputType(), c.type) << joinWords(c.words);
    }
    // The value "csv" sets the output type but fails the common option check, so the refusal
    // itself is a Csv result with code 201.
    std::unique_ptr<ResultBase> refused = execute({"show", "-all", "-o", "csv", "-morvassd", "1"});
    EXPECT_EQ(refused->getErrorCode(), 201);
}

TEST_F(FrameworkTest, OneEmptyWordIsNoInputSuggestingEveryCommand)
{
    std::unique_ptr<ResultBase> result = execute({""});
    SyntaxErrorResult* error = dynamic_cast<SyntaxErrorResult*>(result.get());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getErrorCode(), 201);
    const std::string text = error->outputText();
    // Only the first line is compared, because the suggestions follow it in the same text.
    EXPECT_EQ(text.substr(0, text.find('\n')), "Syntax Error: No Input.");
    // The expected list is taken from buildCommands(), so the suggestions must keep the gathering
    // order, with no sorting or reversal.
    std::vector<CommandSpec> all;
    for (const CommandRef& ref : framework->buildCommands()) {
        all.push_back(ref.first);
    }
    EXPECT_EQ(names(error->getPotentialCommands()), names(all));
}

TEST_F(FrameworkTest, NoWordsGiveTheGeneralHelpUntouchedByOutput)
{
    // A count of zero with a null array must behave like the empty word list further down: both
    // lead to the general help.
    std::unique_ptr<ResultBase> result(framework->execute(0, nullptr));
    HelpResult* help = dynamic_cast<HelpResult*>(result.get());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(result->getOutputType(), Text);
    EXPECT_EQ(result->getErrorCode(), 0);

    std::ostringstream out;
    StreamChannel channel(out);
    // The logger outlives this test and holds a pointer to the local channel, so it has to be
    // detached before the function returns.
    logger.setChannel(&channel);
    result = execute({});
    logger.setChannel(nullptr);
    EXPECT_NE(dynamic_cast<HelpResult*>(result.get()), nullptr);
    // Neither the command line nor a candidate count is logged, which shows that the general help
    // is produced before the engine starts its traced steps.
    EXPECT_EQ(out.str().find("Executing: "), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("Commands"), std::string::npos) << out.str();
}

TEST_F(FrameworkTest, LogsConflictsAndSkippedChecks)
{
    std::ostringstream out;
    StreamChannel channel(out);
    logger.setChannel(&channel);
    logger.messageLevel = 2;
    // Three runs write into one stream: a conflict between two commands, a help request and a
    // missing target. The searches below look for one trace of each, wherever it stands in the
    // log.
    std::unique_ptr<ResultBase> conflict = execute({"start", "-system"});
    std::unique_ptr<ResultBase> help = execute({"set", "-help", "-morvassd", "1"});
    std::unique_ptr<ResultBase> missing = execute({"show"});
    logger.setChannel(nullptr);
    const std::string log = out.str();
    EXPECT_NE(
        log.find(
            "2: The conflicting commands are: \"start [-help|-h] [-output|-o (text|nvmxml|json)] -system\" "
            "\"start [-help|-h] [-output|-o (text|nvmxml|json)] -system\" \n"),
        std::string::npos)
        << log;
    // Both "start" commands have their target, so two remain after this check; that is what leads
    // to the conflict message.
    EXPECT_NE(log.find("Commands left after checking required targets: 2\n"), std::string::npos);
    EXPECT_NE(log.find("Command filtering check skipped due to help option: \n"), std::string::npos);
    EXPECT_NE(log.find("2: Target '-morvassd' required, but not found?\n"), std::string::npos);
}

TEST_F(FrameworkTest, GathersEveryFeaturesCommandsInRegistryOrder)
{
    const std::vector<CommandRef> commands = framework->buildCommands();
    // "Extra" < "Fixture" < "HelpFeature", byte-wise.
    ASSERT_EQ(commands.size(), 6u + 5u + 1u);
    EXPECT_EQ(commands.front().first.name, "Reset Target");
    // The six commands of "Extra" take indexes 0 to 5, so index 6 is the first one of "Fixture".
    EXPECT_EQ(commands[6].first.name, "Show Drive");
    EXPECT_EQ(commands.back().first.name, "Help");
    for (const CommandRef& ref : commands) {
        // The size is asserted first because the next line subtracts 2 from an unsigned number,
        // which would wrap for a shorter list.
        ASSERT_GE(ref.first.options.size(), 2u);
        EXPECT_EQ(ref.first.options[ref.first.options.size() - 2].name, "-help");
        EXPECT_EQ(ref.first.options.back().name, "-output");
        EXPECT_NE(ref.second, nullptr);
    }
}

TEST_F(FrameworkTest, RegistryOwnsItsFeatures)
{
    int ignored = 0;
    FixtureFeature* second = new FixtureFeature({}, &ignored);
    // A name already taken is refused, and the framework does not take over the rejected feature.
    // The test must therefore delete it, and the separate counter shows that this happens once.
    framework->addFeature("Fixture", second); // the first one stays
    EXPECT_EQ(framework->buildCommands().size(), 12u);
    delete second;
    EXPECT_EQ(ignored, 1);

    framework->removeFeature("Nothing");
    framework->removeFeature("Extra");
    // One deletion after both calls shows that removing an unknown name frees nothing and that
    // removing a known one destroys its feature at once.
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(framework->buildCommands().size(), 6u);

    // The name is set only so that the check on the new instance can show that no state is carried
    // over.
    framework->programName = "/usr/bin/vexra";
    delete framework;
    EXPECT_EQ(deleted, 2);
    // The new instance goes into the member because TearDown deletes whatever that points to.
    framework = Framework::getInstance();
    EXPECT_EQ(framework->programName, "");
    const std::vector<CommandRef> fresh = framework->buildCommands();
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh.front().first.name, "Help");
    EXPECT_EQ(Framework::getInstance(), framework);
}

TEST(SortOptionTest, OrdersBySecondOptionReversedAndPrefixFirst)
{
    // Builds an entry whose second option is the given key; "-first" merely fills the first place.
    // An empty key means that no second option is added, and the feature pointer stays null.
    auto command = [](const std::string& second) {
        CommandSpec spec;
        spec.addOption("-first", false, "", false, "", "");
        if (!second.empty()) {
            spec.addOption(second, false, "", false, "", "");
        }
        return CommandRef(spec, nullptr);
    };
    // True means that the first argument goes in front. The order is reversed, so "-output"
    // precedes "-help" because "o" comes after "h".
    EXPECT_TRUE(SortOption(command("-output"), command("-help")));
    EXPECT_FALSE(SortOption(command("-help"), command("-output")));
    EXPECT_TRUE(SortOption(command("-help"), command("-all")));
    // A shared prefix is the exception to the reversal: the shorter key goes first, so "-d"
    // precedes "-display".
    EXPECT_TRUE(SortOption(command("-d"), command("-display")));
    EXPECT_FALSE(SortOption(command("-display"), command("-d")));
    // Keys that differ only in case are equal, so neither direction returns true. std::sort needs
    // this, as its comparison must be a strict weak ordering.
    EXPECT_FALSE(SortOption(command("-Help"), command("-help")));
    EXPECT_FALSE(SortOption(command("-help"), command("-HELP")));
    // Capitals compare as small letters, so "A" stands after "_" in the reversed order;
    // bytes outside A to Z compare as they are.
    EXPECT_TRUE(SortOption(command("-A"), command("-_")));
    EXPECT_FALSE(SortOption(command("-_"), command("-a")));
    // Bytes above 127 rank as unsigned values, here 0xE4 over 0xC4 over "z". Comparing plain char
    // values would put them below the letters where char is signed.
    EXPECT_TRUE(SortOption(command("-\xE4"), command("-\xC4")));
    EXPECT_TRUE(SortOption(command("-\xC4"), command("-z")));
    // No second option reads as an empty key, before every other key.
    EXPECT_TRUE(SortOption(command(""), command("-all")));
    EXPECT_FALSE(SortOption(command("-all"), command("")));
    EXPECT_FALSE(SortOption(command(""), command("")));

    std::vector<CommandRef> list = {command("-all"), command("-output"), command("-d"), command("-help"),
                                    command("-display")};
    std::sort(list.begin(), list.end(), SortOption);
    std::string order;
    for (const CommandRef& ref : list) {
        order += ref.first.options[1].name + " ";
    }
    // By first differing letter, "o" leads, then "h", then "d", then "a". The two "d" keys share a
    // prefix, so the shorter one comes first.
    EXPECT_EQ(order, "-output -help -d -display -all ");
}

TEST_F(FrameworkTest, CommandLineOf200000TokensEndsInItsSyntaxError)
{
    std::vector<std::string> words = {"show", "-display"};
    // The words ending in a comma and the final "Mode" form one very long list value for
    // "-display". Recursion per token or repeated copying would show up here as a crash or a very
    // slow test.
    words.insert(words.end(), 100000, "Mode,");
    words.push_back("Mode");
    words.push_back("-morvassd");
    words.push_back("-all"); // an option after a target
    std::unique_ptr<ResultBase> result = execute(words);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->output(),
              "Syntax Error: Invalid command. Error at or around '-all'.\nDid you mean: \n" +
                  SHOW_DRIVE_SYNTAX + "\n");
    EXPECT_EQ(result->getErrorCode(), 201);

    // Without the trailing option the same line is valid, so the long list itself was not what
    // caused the error.
    words.pop_back();
    result = execute(words);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->getErrorCode(), 0);
    // Only the first 30 characters are compared, which reach just into the second list entry.
    EXPECT_EQ(result->output().compare(0, 30, "ran 1: show o{-display=Mode,Mo"), 0);
}

namespace {

// The tokens a command line became, as the engine logs them, with only `spec` and the
// built-in help registered.
std::string tokenizedAs(const CommandSpec& spec, const std::vector<std::string>& words)
{
    // The singleton is replaced and deleted again at the end, so no other pointer to it may be in
    // use when this is called.
    delete Framework::getInstance();
    Framework* framework = Framework::getInstance();
    framework->addFeature("Fixture", new FixtureFeature({spec}));
    std::ostringstream out;
    StreamChannel channel(out);
    logger.setChannel(&channel);
    std::unique_ptr<ResultBase> result(framework->execute(words));
    logger.setChannel(nullptr);
    delete framework;
    const std::string log = out.str();
    const std::string::size_type at = log.find("Tokenized input is: ");
    // When the label is missing, the whole log is returned, so that the failed comparison shows
    // what the engine did write.
    if (at == std::string::npos) {
        return "no tokens logged in: " + log;
    }
    const std::string::size_type start = at + std::string("Tokenized input is: ").size();
    // Cuts from the end of the label up to the next line break. The blank after the last token is
    // kept, which is why the expected strings end in one.
    return log.substr(start, log.find('\n', start) - start);
}

} // namespace

TEST(FrameworkTokenTest, ShortOptionAliasTable)
{
    // A map ignores the order of the table but also hides repeated keys, so the count is checked
    // separately below.
    std::map<std::string, std::string> aliases;
    for (int32_t i = 0; i < SHORT_OPTION_ALIAS_COUNT; ++i) {
        aliases[SHORT_OPTION_ALIASES[i].typed] = SHORT_OPTION_ALIASES[i].becomes;
    }
    const std::map<std::string, std::string> expected = {
        {"-a", "-all"},  {"-d", "-display"},     {"-w", "-wait"},   {"-f", "-force"},  {"-help", "-help"},
        {"-h", "-help"}, {"-output", "-output"}, {"-o", "-output"}, {"-x", "-examine"}};
    EXPECT_EQ(aliases, expected);
    EXPECT_EQ(SHORT_OPTION_ALIAS_COUNT, 9);

    CommandSpec spec(1, "Start", "start", "");
    for (const CommandSpecPart& option : {OPTION_ALL, OPTION_DISPLAY, OPTION_WAIT, OPTION_FORCE,
                                          OPTION_EXAMINE, OPTION_SILENT, OPTION_HELP, OPTION_OUTPUT}) {
        spec.addOption(option);
    }
    // Aliases are found whatever their case, so "-A" becomes "-all" and "-W" becomes "-wait". "-s"
    // is known as the short name of "-silent" but has no alias row, so it stays "-s" as an option.
    // "-e" belongs to no option and is marked unknown.
    EXPECT_EQ(tokenizedAs(
                  spec, {"start", "-A", "-d", "-W", "-f", "-H", "-HELP", "-o", "-Output", "-x", "-s", "-e"}),
              "start[Verb] -all[Option] -display[Option] -wait[Option] -force[Option] -help[Option] "
              "-help[Option] -output[Option] -output[Option] -examine[Option] -s[Option] -e[UNKNOWN] ");

    // Only option tokens are rewritten: a target "-x" is found first and keeps its name,
    // and "-a" is no option of any command, so it stays an unknown word.
    CommandSpec withTarget(2, "Check", "check", "");
    withTarget.addTarget("-x", false, "", false, "");
    withTarget.addOption(OPTION_EXAMINE);
    EXPECT_EQ(tokenizedAs(withTarget, {"check", "-x", "-a"}), "check[Verb] -x[Target] -a[UNKNOWN] ");
}

// The engine's trace of one run, line by line, with the levels the tool leaves set.
TEST(FrameworkLogTest, ExecuteLogsItsStepsInOrder)
{
    // This test does not use the fixture class, so it discards any instance left by an earlier
    // test itself.
    delete Framework::getInstance();
    Framework* framework = Framework::getInstance();
    CommandSpec drive(1, "Show Drive", VERB_SHOW, "");
    drive.addOption(OPTION_ALL);
    drive.addTarget(TARGET_MORVASSD_REQUIRED);
    CommandSpec system(2, "Show System", VERB_SHOW, "");
    system.addTarget(TARGET_SYSTEM);
    framework->addFeature("Fixture", new FixtureFeature({drive, system}));

    std::ostringstream out;
    StreamChannel channel(out);
    logger.setChannel(&channel);
    logger.messageLevel = 2;
    // Both runs log to the same stream, so the expected text is one trace followed directly by the
    // other.
    std::unique_ptr<ResultBase> ran(framework->execute({"show", "-a", "-morvassd", "1"}));
    std::unique_ptr<ResultBase> help(framework->execute({"show", "-h", "-system"}));
    logger.setChannel(nullptr);
    delete framework;

    // The results are read after the framework and its features were deleted, so a result must not
    // depend on either of them.
    ASSERT_TRUE(ran);
    EXPECT_EQ(ran->output(), "ran 1: show o{-all=;} t{-morvassd=1;} p{}");
    const std::string helpSyntax =
        "help [-help|-h] [-output|-o (text|nvmxml|json)] [Name = (name)] [verb = (verb)]";
    const std::string driveSyntax = "show [-all|-a] [-help|-h] [-output|-o (text|nvmxml|json)] -morvassd "
                                    "[(Index|SerialNumber|PhysicalPath)]";
    const std::string systemSyntax = "show [-help|-h] [-output|-o (text|nvmxml|json)] -system";
    // Three commands are considered: two "show" commands and the built-in help. The verb removes
    // help and the target removes the other "show". "Found option" prints the word as typed, "-a",
    // while the token line already has "-all". In the second run no filter line appears for
    // "-help", and the three required-part checks give way to one skip line.
    const std::vector<std::string> lines = {
        "Executing: show -a -morvassd 1 ",
        "Commands to consider: 3",
        "Found verb: show",
        "Found option: -a",
        "Found target: -morvassd",
        "Tokenized input is: show[Verb] -all[Option] -morvassd[Target] 1[Value] ",
        "Filtering on verb: show",
        "Removing: " + helpSyntax,
        "Filtering on Target: -morvassd",
        "Removing: " + systemSyntax,
        "Filtering on Option: -all",
        "Commands left after Parser filtered: 1",
        "Commands left after checking required targets: 1",
        "Commands left after checking required properties: 1",
        "Commands left after checking required options: 1",
        "Executing: " + driveSyntax,
        // With "-help" only the skip line stands between the parse and the run.
        "Executing: show -h -system ",
        "Commands to consider: 3",
        "Found verb: show",
        "Found option: -h",
        "Found target: -system",
        "Tokenized input is: show[Verb] -help[Option] -system[Target] ",
        "Filtering on verb: show",
        "Removing: " + helpSyntax,
        "Filtering on Target: -system",
        "Removing: " + driveSyntax,
        "Commands left after Parser filtered: 1",
        "Command filtering check skipped due to help option: ",
        "Executing: " + systemSyntax,
    };
    std::string expected;
    for (const std::string& line : lines) {
        // Each message is written as its level, its text and two line breaks, so a blank line
        // follows every entry.
        expected += "2: " + line + "\n\n";
    }
    EXPECT_EQ(out.str(), expected);
    ASSERT_TRUE(help);
    EXPECT_EQ(help->getErrorCode(), 0);
}
