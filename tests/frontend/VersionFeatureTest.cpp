/*
 * Checks the version command from its published form to its output. The tests call the feature
 * directly with hand-filled parsed commands, own the raw results it returns, and read properties
 * through the first object of the result list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "frontend/VersionFeature.h"
#include "zol/interfaces/cli/cliframework/CliConstants.h"

using namespace cli::framework;

// The usage text comes from the published parts, so it covers the options and their short forms
// together.
TEST(VersionFeature, PublishesOneVersionCommand)
{
    cli::version::VersionFeature feature;
    std::vector<CommandSpec> specs;
    feature.getPaths(specs);
    ASSERT_EQ(1u, specs.size());
    EXPECT_EQ(0, specs[0].id);
    EXPECT_EQ("Version", specs[0].name);
    EXPECT_EQ("version [-all|-a] [-display|-d (Property1,...)]", specs[0].asStr());
    EXPECT_TRUE(specs[0].targets.empty());
    EXPECT_TRUE(specs[0].properties.empty());
}

TEST(VersionFeature, UnknownIdIsNotImplemented)
{
    cli::version::VersionFeature feature;
    std::unique_ptr<ResultBase> result(feature.run(5, ParsedCommand()));
    EXPECT_EQ(3, result->getErrorCode());
    EXPECT_EQ("Error: CommandSpecId 5 of Feature Version is not supported in the current context.",
              result->outputText());
}

TEST(VersionFeature, DisplaySelectsOnlyTheLicence)
{
    cli::version::VersionFeature feature;
    ParsedCommand parsed;
    parsed.verb = VERB_VERSION;
    // Mixed case shows that display names are matched without regard to case.
    parsed.options["-display"] = "LiCeNsE";
    std::unique_ptr<ObjectListResult> result(feature.showVersion(parsed));
    ASSERT_EQ(1, result->getCount());
    PropertyListResult list = result->objectsBegin()->second;
    EXPECT_EQ(1, list.getCount());
    EXPECT_TRUE(list.contains("License"));
    EXPECT_EQ("Version Information", list.getName());

    // Without this the earlier -display would still be set next to -all.
    parsed.options.clear();
    parsed.options["-all"] = "";
    std::unique_ptr<ObjectListResult> all(feature.showVersion(parsed));
    PropertyListResult full = all->objectsBegin()->second;
    EXPECT_EQ(4, full.getCount());
    EXPECT_EQ("3.0.20", full["version"]);
}
