/*
 * Checks how a command description prints itself as one line of syntax and how parts are added to
 * its three lists. Specs are built from the shared option, target and property constants or from
 * plain arguments, then rendered with asStr() or, for one list, listToString(). Optional items
 * stand in square brackets and value syntax in parentheses. The later tests pin that a name is
 * unique within its list and that found marks travel with copies but stay out of the text.
 */
#include <gtest/gtest.h>

#include <string>

#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/CommandSpec.h"

using namespace cli::framework;

namespace {

CommandSpecPart part(const std::string& name, bool required, const std::string& syntax, bool valueRequired,
                     const std::string& shortName = "", bool noValue = false)
{
    // Aggregate initialization depends on the field order of the struct. Several neighbouring
    // fields share a type, so swapping two of them there would still compile and quietly change
    // these parts.
    return CommandSpecPart{name, required, syntax, valueRequired, "description", shortName, noValue, false};
}

} // namespace

TEST(CommandSpec, OneLineSyntaxTable)
{
    struct Case {
        CommandSpec spec;
        std::string expected;
    };
    std::vector<Case> cases;

    CommandSpec help(1, "Help", "help", "Show help");
    help.addOption(OPTION_HELP);
    help.addOption(OPTION_OUTPUT);
    help.addProperty(PROPERTY_NAME);
    help.addProperty(PROPERTY_VERB);
    cases.push_back(
        {help, "help [-help|-h] [-output|-o (text|nvmxml|json)] [Name = (name)] [verb = (verb)]"});

    // Brackets apply to the part and its value separately: the required target prints bare, while
    // its optional value is bracketed, giving "-morvassd [(...)]".
    CommandSpec show(2, "Show Device", "show", "");
    show.addOption(OPTION_ALL);
    show.addOption(OPTION_DISPLAY);
    show.addTarget(TARGET_MORVASSD_REQUIRED);
    cases.push_back(
        {show, "show [-all|-a] [-display|-d (Property1,...)] -morvassd [(Index|SerialNumber|PhysicalPath)]"});

    CommandSpec system(3, "Show System", "show", "");
    system.addTarget(TARGET_SYSTEM);
    cases.push_back({system, "show -system"});

    // Parts added across lists in mixed order still print options, targets, properties.
    CommandSpec mixed(4, "Mixed", "set", "");
    mixed.addProperty(part("Name", true, "name", true));
    mixed.addTarget(part("-t", false, "v", false));
    mixed.addOption(OPTION_FORCE);
    mixed.addProperty(part("Opt", false, "o", false));
    cases.push_back({mixed, "set [-force|-f] [-t [(v)]] Name = (name) [Opt = [(o)]]"});

    // No value syntax: no value text whatever the flags say.
    CommandSpec flags(5, "Flags", "start", "");
    flags.addOption(part("-x", true, "", true, "", true));
    cases.push_back({flags, "start -x"});

    cases.push_back({CommandSpec(6, "Verb", "show", ""), "show"});
    cases.push_back({CommandSpec(), ""});

    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, c.spec.asStr()) << c.spec.name;
    }
}

TEST(CommandSpec, AddPartKeepsFirstOfAName)
{
    CommandSpec spec(7, "Dup", "show", "");
    CommandSpec::PartList::iterator first = spec.addTarget(TARGET_NAMESPACE_ID);
    EXPECT_EQ("-namespace", first->name);
    // The second constant has the same name, so the call returns the part already there and
    // changes none of it: "required" stays false and the value syntax stays "namespace id".
    CommandSpec::PartList::iterator again = spec.addTarget(TARGET_NAMESPACE_REQUIRED);
    ASSERT_EQ(1u, spec.targets.size());
    EXPECT_EQ(&spec.targets[0], &*again);
    EXPECT_FALSE(spec.targets[0].required);
    EXPECT_EQ("namespace id", spec.targets[0].valueSyntax);

    // Same name in another list, or in another case, is a different part.
    spec.addOption("-namespace", false, "", false, "d", "");
    spec.addTarget("-NAMESPACE", true, "", false, "d");
    EXPECT_EQ(1u, spec.options.size());
    EXPECT_EQ(2u, spec.targets.size());
}

TEST(CommandSpec, ArgumentFormsBuildPlainParts)
{
    CommandSpec spec;
    spec.addOption("-o1", true, "s", true, "d", "-q");
    spec.addTarget("-t1", true, "s", false, "d");
    spec.addProperty("P1", false, "s", true, "d");
    EXPECT_EQ("-q", spec.options[0].shortName);
    EXPECT_FALSE(spec.options[0].noValue);
    EXPECT_TRUE(spec.targets[0].shortName.empty());
    EXPECT_FALSE(spec.targets[0].noValue);
    EXPECT_FALSE(spec.properties[0].found);
    // The second argument chooses the property form, with " = " between name and value. Each
    // printed part ends in a blank, which asStr() does not leave at the end of its line.
    EXPECT_EQ("-o1|-q (s) ", spec.listToString(spec.options, false));
    EXPECT_EQ("[P1 = (s)] ", spec.listToString(spec.properties, true));
    EXPECT_EQ("", spec.listToString(CommandSpec::PartList(), true));
}

TEST(CommandSpec, CopiesCarryFoundMarksWhichNeverShow)
{
    CommandSpec spec(8, "Found", "show", "");
    spec.addTarget(TARGET_SYSTEM);
    // The mark is set on the spec's own copy of the part; the last check shows that the shared
    // constant stays unmarked.
    spec.targets[0].found = true;
    const CommandSpec copy = spec;
    EXPECT_TRUE(copy.targets[0].found);
    EXPECT_EQ("show -system", copy.asStr());
    EXPECT_FALSE(TARGET_SYSTEM.found);
}
