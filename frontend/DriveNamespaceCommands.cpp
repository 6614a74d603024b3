// Namespace create, delete, attach and detach.

#include "features/FeatureConstants.h"
#include "features/NamespaceFirmwareDescriptors.h"
#include "frontend/MessagePrompt.h"
#include "frontend/MorvaSSDFeature.h"
#include "zol/core/Strings.h"
#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/zoli/interface/JobConstants.h"
#include "zol/interfaces/zoli/interface/RequestBuilder.h"

namespace pal {
namespace morvassd {

namespace {
// Turns a namespace command into one library request for a single drive and returns the converted
// output of its reply. The drive target is resolved first, a delete without force is confirmed
// next, then the typed properties and targets are copied into the request, which is sent last, so
// a refusal at any step leaves the job unsent. A helper that can refuse returns a result pointer:
// null means carry on, and anything else goes straight back to the caller.
const std::string NOT_MULTI_PATH = "0";
const std::string DELETE_WARNING = "WARNING! You have selected to delete the namespace!";
const std::string DELETE_QUESTION = "Proceed with the delete?";
const std::string MESSAGE_INVALID_CONTROLLER =
    "Invalid value for -nvmecontroller target. The value must be an integer.";
} // namespace

// The action travels as a property of one shared job, so the actions differ here only in the
// delete prompt and in which targets and properties were typed.
cli::framework::ResultBase* MorvaSSDFeature::manageNamespace(const std::string& action,
                                                             const cli::framework::ParsedCommand& parsed)
{
    cli::framework::FunctionTrace trace(__FILE__, "manageNamespace", __LINE__);
    namespace zoli = zol::interfaces::zoli;
    const bool force = isForced(parsed);
    std::string driveId;
    if (cli::framework::ResultBase* failure =
            resolveDriveTarget(parsed, driveId, cli::framework::TARGET_MORVASSD_ID_REQUIRED)) {
        return failure;
    }
    // The comparison is exact, letter case included, so a caller has to pass the constant's own
    // spelling for the prompt to appear.
    if (action == zol::features::namespace_management::actions::DELETE_ACTION && !force) {
        const pal::prompt::MessagePrompt prompt(DELETE_WARNING, DELETE_QUESTION, true, getConsole(),
                                                getInput());
        if (cli::framework::ResultBase* declined = prompt.askUser()) {
            return declined;
        }
    }

    const zoli::Request request =
        zoli::createRequest(zoli::jobs::NamespaceManagement, zoli::xml::tags::types::Method, true, driveId);
    zoli::addPropertyValue(request, zol::features::actionProperty(), action);
    const zol::core::Property multiPath = zol::features::multiPathIoCapabilitiesProperty();
    if (cli::framework::ResultBase* failure = addPropertiesAsTyped(
            request, parsed,
            {zol::features::sizeProperty(), zol::features::lbaFormatPropertyForNamespaceManagement(),
             zol::features::protectionInformationPropertyForNamespaceManagement(), multiPath})) {
        return failure;
    }
    // Without a typed value the request says "0" explicitly, whatever the action. The check keeps
    // a typed value from being followed by this default.
    if (parsed.properties.count(multiPath.getKey()) == 0) {
        zoli::addPropertyValue(request, multiPath, NOT_MULTI_PATH);
    }

    // The namespace id is the library's to check; only an id left unfinished as a bare "0x" is
    // refused, as every number's is. Create's target carries none, so it goes empty.
    const auto space = parsed.targets.find(cli::framework::TARGET_NAMESPACE_ID_REQUIRED.name);
    if (space != parsed.targets.end()) {
        if (isBareHexPrefix(space->second)) {
            return invalidNamespaceId();
        }
        zoli::addPropertyValue(request, zol::features::namespaceIdPropertyForNamespaceManagement(),
                               space->second);
    }
    const auto controller = parsed.targets.find(cli::framework::TARGET_NVMECONTROLLER_ID.name);
    if (controller != parsed.targets.end()) {
        // Unlike the namespace id, which may be typed in hexadecimal, the controller id has to be
        // decimal: 0x1 is refused here. An absent target adds nothing to the request.
        if (!zol::core::strings::isDecimal(controller->second)) {
            return errorResult(CODE_BAD_VALUE, MESSAGE_INVALID_CONTROLLER);
        }
        zoli::addPropertyValue(request, zol::features::nvmeControllerIDPropertyForNamespaceManagement(),
                               controller->second);
    }

    return sendJobForOutput(*request);
}

} // namespace morvassd
} // namespace pal
