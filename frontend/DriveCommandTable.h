#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zol/core/Property.h"
#include "zol/interfaces/cli/cliframework/CommandSpec.h"
#include "zol/interfaces/cli/cliframework/ParsedCommand.h"
#include "zol/interfaces/cli/cliframework/ResultBase.h"

namespace pal {
namespace morvassd {

class MorvaSSDFeature;

// One property part of a drive command. The word typed is the descriptor's key, so a command
// and the request its handler sends always name the property alike.
struct DrivePropertyPart {
    zol::core::Property (*descriptor)();
    bool required;
    const char* valueSyntax;
    bool valueRequired;
    const char* description;
};

// One drive command: what the engine matches (verb, name, parts, help text) and the handler
// that runs it. "-help" comes first among the options of every command and is not listed.
// An unpublished command is built but never offered to the engine.
struct DriveCommand {
    typedef cli::framework::ResultBase* (*Handler)(MorvaSSDFeature& feature,
                                                   const cli::framework::ParsedCommand& parsed);

    int32_t id;
    bool published;
    const std::string* verb;
    const char* name;
    std::vector<const cli::framework::CommandSpecPart*> options;
    std::vector<const cli::framework::CommandSpecPart*> targets;
    Handler handler;
    std::vector<DrivePropertyPart> properties;
    const char* description;

    // A fresh command spec of this command.
    cli::framework::CommandSpec buildSpec() const;
};

// Every drive command, a row per id, in the order they are published, the unpublished ones
// last. Both the publishing and the dispatch walk this one table, so no command can be
// offered without a handler. Built on first use, once main runs.
const std::vector<DriveCommand>& driveCommands();

// The row of the command with this id; null when there is none.
const DriveCommand* findDriveCommand(int32_t id);

} // namespace morvassd
} // namespace pal
