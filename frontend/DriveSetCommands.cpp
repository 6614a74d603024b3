// The set commands and the CRC reset: one drive setting per command.

#include "frontend/MessagePrompt.h"
#include "frontend/MorvaSSDFeature.h"
#include "frontend/MorvaSSDGlobals.h"
#include "zol/core/PropertyTypes.h"
#include "zol/core/Strings.h"
#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/cli/cliframework/SimpleResult.h"
#include "zol/interfaces/zoli/interface/JobConstants.h"
#include "zol/interfaces/zoli/interface/RequestBuilder.h"

namespace pal {
namespace morvassd {

namespace {

// Changes one drive setting and reports the outcome as a line of text instead of converted reply
// output. The typed value has to be present, non-empty and accepted for the property before the
// request is sent, and some properties show a notice or ask for confirmation on the way. Each
// refusal returns its own result at once.
const int32_t CODE_PROPERTY_MISSING = 7;
const std::string MESSAGE_PROPERTY_NOT_FOUND = "Property not found: ";
const std::string MESSAGE_VALUE_MISSING = "Must specify a value for the given property: ";
const std::string MESSAGE_INVALID_VALUE = "Invalid value given for ";
const std::string MESSAGE_SET = "Set ";
const std::string MESSAGE_SUCCESSFUL = " successful.";

} // namespace

// The property arrives as this call's own copy. Its key finds the typed value, picks the prompt
// and names the setting in the messages.
cli::framework::ResultBase* MorvaSSDFeature::setProperty(zol::core::Property property,
                                                         const std::string& jobName,
                                                         const cli::framework::ParsedCommand& parsed)
{
    cli::framework::FunctionTrace trace(__FILE__, "setProperty", __LINE__);
    namespace zoli = zol::interfaces::zoli;
    const bool force = isForced(parsed);
    std::string driveId;
    if (cli::framework::ResultBase* failure =
            resolveDriveTarget(parsed, driveId, cli::framework::TARGET_MORVASSD_ID_REQUIRED)) {
        return failure;
    }

    const std::string key = property.getKey();
    const auto typed = parsed.properties.find(key);
    // A property that was not typed and one typed with no value are told apart: the first returns
    // code 7, the second CODE_BAD_VALUE.
    if (typed == parsed.properties.end()) {
        return errorResult(CODE_PROPERTY_MISSING, MESSAGE_PROPERTY_NOT_FOUND + key);
    }
    const std::string& value = typed->second;
    if (value.empty()) {
        return errorResult(CODE_BAD_VALUE, MESSAGE_VALUE_MISSING + key);
    }

    const auto prompt = PROPERTY_PROMPTS.find(key);
    // Force skips the plain notices as well as the questions. A property with no entry in the
    // table goes ahead silently.
    if (!force && prompt != PROPERTY_PROMPTS.end()) {
        if (prompt->second.requiresConfirmation()) {
            // The stored prompts were made for the standard streams; ask on this feature's console.
            const pal::prompt::MessagePrompt question(
                prompt->second.getMessage(), prompt->second.getQuestion(), true, getConsole(), getInput());
            if (cli::framework::ResultBase* cancelled = question.askUser()) {
                return cancelled;
            }
        } else {
            getConsole() << prompt->second.getMessage() << std::endl;
        }
    }

    const zoli::Request request =
        zoli::createRequest(jobName, zoli::xml::tags::types::SetProperty, true, driveId);
    // This has to come before the property is added below, so that a refused value never reaches
    // the request.
    if (!takesValue(property, value)) {
        return errorResult(CODE_BAD_VALUE, MESSAGE_INVALID_VALUE + key);
    }
    zoli::addRequestedProperty(request, property);

    std::string reply;
    zol::core::Status status;
    // The status is read only once this returns null; a failure result replaces the success
    // message entirely.
    if (cli::framework::ResultBase* failure = sendJobWithStatus(*request, reply, status)) {
        return failure;
    }
    std::string message = MESSAGE_SET + key + MESSAGE_SUCCESSFUL;
    // The drive's own remark follows after a space: key Foo with the status message "Restart
    // needed" gives "Set Foo successful. Restart needed".
    if (!status.getMessage().empty()) {
        message += " " + status.getMessage();
    }
    return new cli::framework::SimpleResult(message);
}

} // namespace morvassd
} // namespace pal
