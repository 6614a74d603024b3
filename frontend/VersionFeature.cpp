/*
 * Answers the version command from constants. getPaths publishes one command specification, and
 * run picks the handler by the id that specification carries. The handler gathers the tool's
 * identity in one property list and adds or substitutes the licence wording as the options ask.
 * Nothing changes after construction, so the calls may come in any order.
 */
#include "frontend/VersionFeature.h"

#include <memory>

#include "frontend/VersionLicense.h"
#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/CliText.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/cli/cliframework/NotImplementedErrorResult.h"
#include "zol/interfaces/cli/cliframework/PropertyListResult.h"

namespace cli {
namespace version {

const std::string TOOL_NAME = "Morva(R) Pallister";
const std::string TOOL_VERSION = "3.0.20";
const std::string TOOL_DESCRIPTION = "Interact and configure Morva SSDs.";

namespace {

// Ties the specification published by getPaths to the switch in run; a further command needs an id
// of its own.
const int32_t VERSION_COMMAND_ID = 0;
const std::string VERSION_COMMAND_NAME = "Version";
const std::string VERSION_COMMAND_DESCRIPTION =
    "Show tool version information. Use '-all' or '-display license' to display the tool's End-User License "
    "agreement.";
const std::string VERSION_OBJECT_NAME = "Version Information";
const std::string DISPLAY_LICENSE = "license";

const std::string KEY_NAME = "Name";
const std::string KEY_VERSION = "Version";
const std::string KEY_DESCRIPTION = "Description";
const std::string KEY_LICENSE = "License";

// Joined on each call, not kept as a constant: LICENSE_HEADER and LICENSE_TEXT live in another
// source file, and the order in which files build their strings before main is not fixed.
std::string licenseText()
{
    // The header ends in a line feed already, so the one added here makes an empty line; then come
    // "Morva(R) Pallister 3.0.20", another empty line and the terms.
    return LICENSE_HEADER + "\n" + TOOL_NAME + " " + TOOL_VERSION + "\n\n" + LICENSE_TEXT;
}

} // namespace

VersionFeature::VersionFeature() : name(VERSION_COMMAND_NAME)
{
    cli::framework::FunctionTrace trace(__FILE__, "VersionFeature", __LINE__);
}

VersionFeature::~VersionFeature() {}

cli::framework::ResultBase* VersionFeature::run(const int& commandSpecId,
                                                const cli::framework::ParsedCommand& parsedCommand)
{
    cli::framework::FunctionTrace trace(__FILE__, "run", __LINE__);
    switch (commandSpecId) {
    case VERSION_COMMAND_ID:
        return showVersion(parsedCommand);
    default:
        return new cli::framework::NotImplementedErrorResult(commandSpecId, name);
    }
}

void VersionFeature::getPaths(std::vector<cli::framework::CommandSpec>& commands)
{
    cli::framework::FunctionTrace trace(__FILE__, "getPaths", __LINE__);
    cli::framework::CommandSpec version(VERSION_COMMAND_ID, VERSION_COMMAND_NAME,
                                        cli::framework::VERB_VERSION, VERSION_COMMAND_DESCRIPTION);
    version.addOption(cli::framework::OPTION_ALL);
    version.addOption(cli::framework::OPTION_DISPLAY);
    commands.push_back(version);
}

cli::framework::ObjectListResult*
VersionFeature::showVersion(const cli::framework::ParsedCommand& parsedCommand)
{
    cli::framework::FunctionTrace trace(__FILE__, "showVersion", __LINE__);
    // Held by a smart pointer until the end, so an exception on the way frees it.
    std::unique_ptr<cli::framework::ObjectListResult> result(new cli::framework::ObjectListResult());
    const std::string license = licenseText();

    cli::framework::PropertyListResult properties;
    properties.insert(KEY_NAME, TOOL_NAME);
    properties.insert(KEY_VERSION, TOOL_VERSION);
    properties.insert(KEY_DESCRIPTION, TOOL_DESCRIPTION);

    const auto all = parsedCommand.options.find(cli::framework::OPTION_ALL.name);
    const auto display = parsedCommand.options.find(cli::framework::OPTION_DISPLAY.name);
    // "-all" wins when both options are given. Case does not matter for the display value, so
    // "-display LICENSE" matches; another value leaves the three basic properties.
    if (all != parsedCommand.options.end()) {
        properties.insert(KEY_LICENSE, license);
    } else if (display != parsedCommand.options.end() &&
               cli::framework::stringToLower(display->second) == DISPLAY_LICENSE) {
        // Starts again from an empty list, which drops the three properties inserted above.
        properties = cli::framework::PropertyListResult();
        properties.insert(KEY_LICENSE, license);
    }

    result->insert(VERSION_OBJECT_NAME, &properties);
    return result.release();
}

} // namespace version
} // namespace cli
