// The NVMe identify structures and the controller list.

#include "features/DriveSettingDescriptors.h"
#include "features/FeatureConstants.h"
#include "frontend/MorvaSSDFeature.h"
#include "zol/core/Strings.h"
#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/zoli/interface/JobConstants.h"
#include "zol/interfaces/zoli/interface/RequestBuilder.h"

namespace pal {
namespace morvassd {

namespace {
// Sent as the namespace id with the structures that are not read for one particular namespace.
const std::string NO_NAMESPACE = "0";
const std::string ALLOCATED = "allocated";
const std::string ATTACHED = "attached";
const std::string MESSAGE_CONFLICTING_TARGETS =
    "Conflicting targets provided. Please specify -nvmecontroller or -namespace, not both.";

// The identify structure the targets select and the namespace it is read for.
struct Selection {
    // False until a target or the controller list picks a structure. While it is false the other
    // two fields are not used and the request names no structure.
    bool chosen;
    uint8_t structure;
    // Kept as text because it goes into the request as the user typed it.
    std::string namespaceId;
};
} // namespace

// Turns the targets into at most one identify structure and sends a single job for it. With
// controllerList the structure is one of the two controller lists; otherwise the controller or
// namespace target decides, and with neither the request carries the drive alone.
cli::framework::ResultBase* MorvaSSDFeature::showIdentify(bool controllerList,
                                                          const cli::framework::ParsedCommand& parsed)
{
    cli::framework::FunctionTrace trace(__FILE__, "showIdentify", __LINE__);
    namespace zoli = zol::interfaces::zoli;
    namespace structures = zol::features::identify::nvme::structures;
    std::string driveId;
    if (cli::framework::ResultBase* failure =
            resolveDriveTarget(parsed, driveId, cli::framework::TARGET_MORVASSD)) {
        return failure;
    }

    const auto space = parsed.targets.find(cli::framework::TARGET_NAMESPACE_SELECTION.name);
    const bool namespaceGiven = space != parsed.targets.end();
    const bool controllerGiven = parsed.targets.count(cli::framework::TARGET_NVMECONTROLLER.name) != 0;
    // Starts as "nothing chosen", which is what remains when no controller list is asked for and
    // neither target is given.
    Selection selection{false, 0, NO_NAMESPACE};
    // In this mode the namespace only narrows the list: without one all controllers are listed,
    // with "-namespace 2" those attached to namespace 2. The words for allocated and attached are
    // not accepted here, as they are not decimal.
    if (controllerList) {
        if (!namespaceGiven) {
            selection = {true, structures::ALL_CONTROLLERS, NO_NAMESPACE};
        } else if (zol::core::strings::isDecimal(space->second)) {
            selection = {true, structures::CONTROLLERS_ATTACHED_TO_NSID, space->second};
        } else {
            return invalidNamespaceId();
        }
    } else if (controllerGiven) {
        // Each target selects a different structure and a request carries just one, so the pair is
        // refused instead of letting one win silently.
        if (namespaceGiven) {
            return errorResult(CODE_BAD_VALUE, MESSAGE_CONFLICTING_TARGETS);
        }
        selection = {true, structures::CONTROLLER_DATA, NO_NAMESPACE};
    } else if (namespaceGiven) {
        // The two words are tried before the number. Both ask for a list of namespaces, so they go
        // with id "0"; a decimal such as "5" asks for the data of that one namespace and goes with
        // "5".
        if (zol::core::strings::equals(space->second, ALLOCATED, true)) {
            selection = {true, structures::ALLOCATED_NAMESPACE_LIST, NO_NAMESPACE};
        } else if (zol::core::strings::equals(space->second, ATTACHED, true)) {
            selection = {true, structures::ATTACHED_NAMESPACE_LIST, NO_NAMESPACE};
        } else if (zol::core::strings::isDecimal(space->second)) {
            selection = {true, structures::NAMESPACE_DATA_WITH_NSID, space->second};
        } else {
            // A value that selects nothing is refused rather than read as "no structure",
            // which would show every structure instead of the one the user meant.
            return invalidNamespaceId();
        }
    }

    const zoli::Request request =
        zoli::createRequest(zoli::jobs::Identify, zoli::xml::tags::types::Method, true, driveId);
    // The structure and the namespace id are added together or not at all, so the library never
    // gets one without the other.
    if (selection.chosen) {
        // The structure constant is a number, but property values are text, hence the conversion.
        zoli::addPropertyValue(request, zol::features::controllerNamespaceStructureProperty(),
                               zol::core::strings::uint8ToString(selection.structure));
        zoli::addPropertyValue(request, zol::features::namespaceIdPropertyForIdentify(),
                               selection.namespaceId);
    }

    return sendJobForOutput(*request);
}

} // namespace morvassd
} // namespace pal
