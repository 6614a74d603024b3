#pragma once

#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/CommandSpec.h"
#include "zol/interfaces/cli/cliframework/FeatureBase.h"
#include "zol/interfaces/cli/cliframework/ParsedCommand.h"
#include "zol/interfaces/cli/cliframework/SimpleResult.h"

#include <string>
#include <vector>

namespace vexra {
namespace test {

// "show o{-all=;} t{-morvassd=1;} p{}": a parsed command in one comparable line.
inline std::string renderParsed(const cli::framework::ParsedCommand& parsed)
{
    auto map = [](const std::map<std::string, std::string>& values) {
        std::string text;
        for (const auto& entry : values) {
            text += entry.first + "=" + entry.second + ";";
        }
        return text;
    };
    return parsed.verb + " o{" + map(parsed.options) + "} t{" + map(parsed.targets) + "} p{" +
           map(parsed.properties) + "}";
}

// A small catalogue shaped like the product's: two "show" commands told apart by their
// target, a "set" with a required property, a "load" with a required option and a "dump"
// with two required targets, plus a help-like command.
inline std::vector<cli::framework::CommandSpec> fixtureCommands()
{
    using namespace cli::framework;
    std::vector<CommandSpec> specs;

    CommandSpec showDrive(1, "Show Drive", VERB_SHOW, "Show a drive.");
    showDrive.addOption(OPTION_ALL);
    showDrive.addOption(OPTION_DISPLAY);
    showDrive.addTarget(TARGET_MORVASSD_REQUIRED);
    specs.push_back(showDrive);

    CommandSpec showSystem(2, "Show System", VERB_SHOW, "Show the system.");
    showSystem.addOption(OPTION_ALL);
    showSystem.addTarget(TARGET_SYSTEM);
    specs.push_back(showSystem);

    CommandSpec setDrive(3, "Set Drive", VERB_SET, "Set a drive property.");
    setDrive.addOption(OPTION_FORCE);
    setDrive.addTarget(TARGET_MORVASSD_ID_REQUIRED);
    setDrive.addProperty("Mode", true, "mode", true, "The mode.");
    setDrive.addProperty("Level", false, "level", false, "The level.");
    specs.push_back(setDrive);

    CommandSpec loadFirmware(4, "Load Firmware", VERB_LOAD, "Load firmware.");
    loadFirmware.addOption(OPTION_SOURCE_REQUIRED);
    loadFirmware.addOption(OPTION_FORCE);
    loadFirmware.addTarget(TARGET_MORVASSD_REQUIRED);
    specs.push_back(loadFirmware);

    CommandSpec dumpLog(5, "Dump Log", VERB_DUMP, "Dump a log.");
    dumpLog.addOption(OPTION_DESTINATION);
    dumpLog.addTarget(TARGET_MORVASSD_REQUIRED);
    dumpLog.addTarget(TARGET_NVMELOG);
    specs.push_back(dumpLog);

    CommandSpec help(0, "Help", VERB_HELP, "Help.");
    help.addProperty(PROPERTY_NAME);
    help.addProperty(PROPERTY_VERB);
    specs.push_back(help);
    return specs;
}

// A feature that publishes the given commands and answers every run with a text naming
// the command id and what was parsed. Counts its own destruction.
class FixtureFeature : public cli::framework::FeatureBase {
public:
    explicit FixtureFeature(std::vector<cli::framework::CommandSpec> specs, int* deleted = nullptr)
        : specs(std::move(specs)), deleted(deleted)
    {
    }
    ~FixtureFeature() override
    {
        if (deleted != nullptr) {
            ++*deleted;
        }
    }

    cli::framework::ResultBase* run(const int& id, const cli::framework::ParsedCommand& parsed) override
    {
        return new cli::framework::SimpleResult("ran " + std::to_string(id) + ": " + renderParsed(parsed));
    }

    void getPaths(std::vector<cli::framework::CommandSpec>& commands) override
    {
        commands.insert(commands.end(), specs.begin(), specs.end());
    }

private:
    std::vector<cli::framework::CommandSpec> specs;
    int* deleted;
};

} // namespace test
} // namespace vexra
