/*
 * Checks the common options of a parsed command before a feature runs it. validate finds the
 * options by the names in the option constants, so it relies on short spellings having been
 * replaced earlier. It applies its rules in a fixed order and returns at the first one broken. It
 * only reads the parsed command, so after a null result the caller can go on with the same data.
 */
#include "zol/interfaces/cli/cliframework/FeatureBase.h"

#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/CliText.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/cli/cliframework/SyntaxErrorResult.h"

namespace cli {
namespace framework {

namespace {
const char* const ALL_AND_DISPLAY = "Options 'all' and 'display' cannot be used together.";
const char* const OUTPUT_EXPECTS_FORMAT = "Option 'output' expects '%s', '%s' or '%s'.";
} // namespace

FeatureBase::FeatureBase() {}

FeatureBase::~FeatureBase() {}

ResultBase* FeatureBase::validate(const ParsedCommand& parsedCommand)
{
    FunctionTrace trace(__FILE__, "validate", __LINE__);
    const std::map<std::string, std::string>& options = parsedCommand.options;
    const std::map<std::string, std::string>::const_iterator all = options.find(OPTION_ALL.name);
    const std::map<std::string, std::string>::const_iterator display = options.find(OPTION_DISPLAY.name);
    const std::map<std::string, std::string>::const_iterator help = options.find(OPTION_HELP.name);
    const std::map<std::string, std::string>::const_iterator output = options.find(OPTION_OUTPUT.name);

    // This comes before the value rules, so "-all" with an unwanted value next to "-display" is
    // reported as the forbidden pair, not as an unexpected value.
    if (all != options.end() && display != options.end()) {
        return new SyntaxErrorResult(ALL_AND_DISPLAY);
    }
    // Presence and value are separate questions: an entry with an empty string is right for all
    // and help but wrong for display.
    if (all != options.end() && !all->second.empty()) {
        return new SyntaxErrorUnexpectedValueResult(Option, "all");
    }
    if (display != options.end() && display->second.empty()) {
        return new SyntaxErrorMissingValueResult(Option, "display");
    }
    if (help != options.end() && !help->second.empty()) {
        return new SyntaxErrorUnexpectedValueResult(Option, "help");
    }
    if (output != options.end()) {
        const std::string& value = output->second;
        // "esx" is accepted although the message does not name it; "csv" is refused.
        if (!stringsIEqual(value, OUTPUT_NAME_NVMXML) && !stringsIEqual(value, OUTPUT_NAME_TEXT) &&
            !stringsIEqual(value, OUTPUT_NAME_ESX) && !stringsIEqual(value, OUTPUT_NAME_JSON)) {
            return new SyntaxErrorResult(stringFormat(OUTPUT_EXPECTS_FORMAT, OUTPUT_NAME_TEXT.c_str(),
                                                      OUTPUT_NAME_NVMXML.c_str(), OUTPUT_NAME_JSON.c_str()));
        }
    }
    return nullptr;
}

} // namespace framework
} // namespace cli
