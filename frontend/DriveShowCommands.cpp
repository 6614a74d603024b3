// The show commands that read drive properties: the drive overview and the SMART, sensor,
// performance and eye-diagram views.

#include "features/SmartValueDescriptors.h"
#include "features/StreamsTelemetryDescriptors.h"
#include "frontend/MorvaSSDFeature.h"
#include "frontend/MorvaSSDGlobals.h"
#include "zol/core/PropertyTypes.h"
#include "zol/core/Strings.h"
#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/zoli/interface/JobConstants.h"
#include "zol/interfaces/zoli/interface/RequestBuilder.h"

namespace pal {
namespace morvassd {

namespace {
const std::string DISPLAY_SEPARATORS = ",";
} // namespace

cli::framework::ResultBase* MorvaSSDFeature::showProperties(const std::string& jobName,
                                                            const cli::framework::ParsedCommand& parsed)
{
    cli::framework::FunctionTrace trace(__FILE__, "showProperties", __LINE__);
    namespace zoli = zol::interfaces::zoli;
    std::string driveId;
    if (cli::framework::ResultBase* failure =
            resolveDriveTarget(parsed, driveId, cli::framework::TARGET_MORVASSD)) {
        return failure;
    }
    const zoli::Request request =
        zoli::createRequest(jobName, zoli::xml::tags::types::GetProperties, true, driveId);

    // "-all" asks for everything by naming nothing; "-display" names the properties itself.
    std::vector<std::string> names;
    if (jobName == zoli::jobs::MorvaSSD) {
        names = DEFAULT_SHOW_PROPERTIES;
    }
    const bool all = parsed.options.count(cli::framework::OPTION_ALL.name) != 0;
    const auto display = parsed.options.find(cli::framework::OPTION_DISPLAY.name);
    if (!all) {
        if (display != parsed.options.end()) {
            names = zol::core::strings::split(display->second, DISPLAY_SEPARATORS);
        }
        for (const std::string& propertyName : names) {
            zoli::addRequestedProperty(request,
                                       zol::core::Property(propertyName, "", zol::core::typeNameString()));
        }
    }

    // The id is the library's to match; only an id left unfinished as a bare "0x" is refused.
    const auto smart = parsed.targets.find(cli::framework::TARGET_SMART.name);
    if (smart != parsed.targets.end() && !smart->second.empty()) {
        if (isBareHexPrefix(smart->second)) {
            return invalidPropertyValue(zol::features::idProperty(), smart->second);
        }
        zoli::addPropertyValue(request, zol::features::idProperty(), smart->second);
    }
    if (cli::framework::ResultBase* failure = addTypedProperties(
            request, parsed, {zol::features::groupProperty(), zol::features::laneProperty()})) {
        return failure;
    }

    return sendJobForOutput(*request);
}

} // namespace morvassd
} // namespace pal
