/*
 * Answers help requests by filling a HelpResult with command specifications, which that result
 * later renders. getPaths publishes the help command with its two properties, and run looks its
 * filters up under the same two constants, so both methods must change together. run takes its
 * commands from one of two sources: the specs handed over at construction, or the list built by
 * the framework singleton, which it sorts and then filters by verb and name.
 */
#include "zol/interfaces/cli/cliframework/HelpFeature.h"

#include <algorithm>
#include <memory>

#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/CliText.h"
#include "zol/interfaces/cli/cliframework/Framework.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/cli/cliframework/HelpResult.h"

namespace cli {
namespace framework {

namespace {

const std::string HELP_COMMAND_NAME = "Help";
const std::string HELP_COMMAND_DESCRIPTION =
    "Retrieve a list of supported commands. Filter the results by providing a specific verb or command name. "
    "By default, if the filter is specific enough to indicate a single command, detailed help will be "
    "displayed for that command.";

} // namespace

HelpFeature::HelpFeature() : FeatureBase(), name(HELP_COMMAND_NAME), specs() {}

HelpFeature::HelpFeature(const CommandSpec& spec) : HelpFeature(std::vector<CommandSpec>(1, spec)) {}

HelpFeature::HelpFeature(const std::vector<CommandSpec>& specs) : FeatureBase(), name(), specs(specs)
{
    FunctionTrace trace(__FILE__, "HelpFeature", __LINE__);
}

HelpFeature::~HelpFeature() {}

void HelpFeature::getPaths(std::vector<CommandSpec>& commands)
{
    FunctionTrace trace(__FILE__, "getPaths", __LINE__);
    CommandSpec help(0, HELP_COMMAND_NAME, VERB_HELP, HELP_COMMAND_DESCRIPTION);
    help.addProperty(PROPERTY_NAME);
    help.addProperty(PROPERTY_VERB);
    commands.push_back(help);
}

ResultBase* HelpFeature::run(const int&, const ParsedCommand& parsedCommand)
{
    FunctionTrace trace(__FILE__, "run", __LINE__);
    std::unique_ptr<HelpResult> result(new HelpResult());
    // The verb alone picks the branch: an instance built from specs ignores them when the parsed
    // verb is the help verb, and one built without specs returns an empty result for another verb.
    if (parsedCommand.verb != VERB_HELP) {
        // Built for a command line given with "-help": describe just its commands.
        for (const CommandSpec& spec : specs) {
            result->push_back(spec);
        }
        result->setEachInFull(true);
    } else {
        std::string verbFilter;
        const auto verb = parsedCommand.properties.find(PROPERTY_VERB.name);
        if (verb != parsedCommand.properties.end()) {
            verbFilter = verb->second;
        }
        std::string nameFilter;
        const auto nameProperty = parsedCommand.properties.find(PROPERTY_NAME.name);
        if (nameProperty != parsedCommand.properties.end()) {
            nameFilter = nameProperty->second;
        }

        std::vector<CommandRef> candidates = Framework::getInstance()->buildCommands();
        if (candidates.size() > 1) {
            std::sort(candidates.begin(), candidates.end(), SortOption);
        }
        for (const CommandRef& candidate : candidates) {
            const CommandSpec& command = candidate.first;
            // A verb must match as a whole, while a name may match in part: the filter "sho" drops
            // a command with the verb "show" but, used as a name filter, keeps one named "Show
            // Device". An empty filter, whether the property is absent or has no text, excludes
            // nothing.
            if (!verbFilter.empty() && stringToLower(command.verb) != stringToLower(verbFilter)) {
                continue;
            }
            if (!nameFilter.empty() && !matchCommandName(nameFilter, command.name)) {
                continue;
            }
            result->push_back(command);
        }
    }
    if (result->getCount() == 1) {
        result->setShowFull(true);
    }
    // Ownership passes to the caller here; until then the unique_ptr frees the result if a step
    // throws.
    return result.release();
}

bool HelpFeature::matchCommandName(const std::string& filter, const std::string& commandName)
{
    FunctionTrace trace(__FILE__, "matchCommandName", __LINE__);
    return stringToLower(commandName).find(stringToLower(filter)) != std::string::npos;
}

} // namespace framework
} // namespace cli
