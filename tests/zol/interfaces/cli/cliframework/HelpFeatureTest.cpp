/*
 * Checks how HelpFeature selects, orders and publishes commands. Before each test the fixture puts
 * three known commands into a new Framework, help() runs a HelpFeature with chosen properties, and
 * commandNames() reads the names back from the XML of the returned HelpResult. The filter cases
 * therefore cover the whole path from the framework's command list to rendered output. The tests
 * share the Framework singleton, so it is deleted both before and after each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/Framework.h"
#include "zol/interfaces/cli/cliframework/HelpFeature.h"
#include "zol/interfaces/cli/cliframework/HelpResult.h"

using namespace cli::framework;

namespace {

// Publishes three commands beside the built-in help, each with its own second option so
// that the sort leaves no ties: "-display", "-silent" and "-source".
class ThreeCommands : public FeatureBase {
public:
    // These tests list the three commands but do not execute them, so only getPaths() has to
    // supply anything.
    ResultBase* run(const int&, const ParsedCommand&) override { return nullptr; }
    void getPaths(std::vector<CommandSpec>& commands) override
    {
        CommandSpec show(1, "Show Device", VERB_SHOW, "Show a device.");
        show.addOption(OPTION_ALL);
        show.addOption(OPTION_DISPLAY);
        commands.push_back(show);
        CommandSpec set(2, "Set Helper", VERB_SET, "Set something.");
        set.addOption(OPTION_FORCE);
        set.addOption(OPTION_SILENT);
        commands.push_back(set);
        CommandSpec version(3, "VERSION info", VERB_VERSION, "Versions.");
        version.addOption(OPTION_EXAMINE);
        version.addOption(OPTION_SOURCE);
        commands.push_back(version);
    }
};

// The names of the commands a help result holds, in order, read back from its NVM-XML.
std::vector<std::string> commandNames(HelpResult& result)
{
    std::vector<std::string> names;
    const std::string xml = result.outputXml();
    const std::string marker = "<Command Name=\"";
    // Restarting the search at at + 1 finds the next marker without matching the same one again.
    // Names come back as they stand in the XML, so this suits names with no characters that need
    // escaping.
    for (auto at = xml.find(marker); at != std::string::npos; at = xml.find(marker, at + 1)) {
        const auto start = at + marker.size();
        names.push_back(xml.substr(start, xml.find('"', start) - start));
    }
    return names;
}

class HelpFeatureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Drops whatever an earlier test left registered; the next getInstance() has to give a new
        // framework, or the counts and names below would include stale commands.
        delete Framework::getInstance();
        Framework::getInstance()->addFeature("Three", new ThreeCommands());
    }
    void TearDown() override { delete Framework::getInstance(); }

    std::unique_ptr<HelpResult> help(const std::map<std::string, std::string>& properties)
    {
        ParsedCommand parsed;
        parsed.verb = VERB_HELP;
        parsed.properties = properties;
        HelpFeature feature;
        ResultBase* result = feature.run(0, parsed);
        // A result of any other type makes the cast null, which the caller's ASSERT_NE reports
        // before the pointer is used.
        return std::unique_ptr<HelpResult>(dynamic_cast<HelpResult*>(result));
    }
};

} // namespace

TEST_F(HelpFeatureTest, FiltersByVerbAndName)
{
    // "Name" matches a part of the command name and ignores case, so "help" finds both "Set
    // Helper" and "Help". "verb" also ignores case but must match whole, so "sho" finds nothing.
    // Given both, a command must pass both: "set" with "HELP" leaves "Set Helper" alone.
    const struct {
        std::map<std::string, std::string> properties;
        std::vector<std::string> names;
    } cases[] = {
        // Sorted by each command's second option, alphabet reversed: "-source",
        // "-silent", "-output" (Help, which has only the two the framework adds), "-display".
        {{}, {"VERSION info", "Set Helper", "Help", "Show Device"}},
        {{{"Name", "help"}}, {"Set Helper", "Help"}},
        {{{"Name", "VERS"}}, {"VERSION info"}},
        {{{"verb", "SHOW"}}, {"Show Device"}},
        {{{"verb", "sho"}}, {}},
        {{{"verb", "set"}, {"Name", "x"}}, {}},
        {{{"verb", "set"}, {"Name", "HELP"}}, {"Set Helper"}},
        {{{"Name", "nothing like it"}}, {}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<HelpResult> result = help(c.properties);
        ASSERT_NE(nullptr, result);
        EXPECT_EQ(c.names, commandNames(*result));
        // Full help is switched on for exactly one match; an empty list leaves it off and, like
        // the others, still returns error code 0.
        EXPECT_EQ(c.names.size() == 1, result->getShowFull());
        EXPECT_EQ(0, result->getErrorCode());
    }
}

TEST_F(HelpFeatureTest, TemporaryHelpDescribesItsOneCommand)
{
    CommandSpec show(1, "Show Device", VERB_SHOW, "Show a device.");
    show.addTarget(TARGET_MORVASSD_REQUIRED);
    // A HelpFeature built from a command describes that command for any verb but "help". No
    // properties are set here, so a normal listing would have returned all four commands instead
    // of one.
    HelpFeature feature(show);
    ParsedCommand parsed;
    parsed.verb = VERB_SHOW;
    std::unique_ptr<ResultBase> result(feature.run(1, parsed));
    HelpResult* help = dynamic_cast<HelpResult*>(result.get());
    ASSERT_NE(nullptr, help);
    EXPECT_TRUE(help->getShowFull());
    EXPECT_EQ(std::vector<std::string>{"Show Device"}, commandNames(*help));

    // "help -help" keeps the verb "help" and so lists as plain "help" does.
    HelpFeature helpOfHelp(CommandSpec(0, "Help", VERB_HELP, ""));
    parsed.verb = VERB_HELP;
    std::unique_ptr<ResultBase> list(helpOfHelp.run(0, parsed));
    // Four is the three commands of the fixture plus the built-in help.
    EXPECT_EQ(4, dynamic_cast<HelpResult*>(list.get())->getCount());
}

TEST_F(HelpFeatureTest, PublishesTheHelpCommandOnEveryCall)
{
    // getPaths() appends and does not clear the vector, so two calls leave two equal entries. The
    // "-help" and "-output" options are absent from the syntax string because the framework adds
    // them later.
    HelpFeature feature;
    std::vector<CommandSpec> specs;
    feature.getPaths(specs);
    feature.getPaths(specs);
    ASSERT_EQ(2u, specs.size());
    EXPECT_EQ("help [Name = (name)] [verb = (verb)]", specs[0].asStr());
    EXPECT_EQ(0, specs[1].id);
    EXPECT_EQ("Help", specs[1].name);
}

TEST_F(HelpFeatureTest, MatchCommandName)
{
    // The first argument is the filter and the second the command name. An empty filter accepts
    // every name, and a filter longer than the name cannot match.
    HelpFeature feature;
    EXPECT_TRUE(feature.matchCommandName("", "Anything"));
    EXPECT_TRUE(feature.matchCommandName("vers", "Version"));
    EXPECT_TRUE(feature.matchCommandName("ION", "Version"));
    EXPECT_FALSE(feature.matchCommandName("Versions", "Version"));
}
