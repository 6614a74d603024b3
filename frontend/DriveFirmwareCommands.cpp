// The firmware update.

#include "frontend/MessagePrompt.h"
#include "frontend/MorvaSSDFeature.h"
#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/zoli/interface/JobConstants.h"
#include "zol/interfaces/zoli/interface/RequestBuilder.h"

namespace pal {
namespace morvassd {

namespace {
// Asked after each of the two warnings, so an unforced update takes two separate confirmations.
const std::string QUESTION_UPDATE = "Proceed with the update?";
const std::string WARNING_UPDATE = "WARNING! You have selected to update the drives firmware! ";
// The platform vendor's compatibility guide, filtered to the SSDs certified for vSAN.
const std::string VSAN_GUIDE_LINK =
    "https://www.vmware.com/resources/compatibility/search.php?deviceCategory=ssd&vsan_type=vsanssd";
// Joined from VSAN_GUIDE_LINK when the program starts, so it must stay below that constant: within
// one source file, constants are initialised in the order they are written.
const std::string WARNING_VSAN = "WARNING! If relevant, please check " + VSAN_GUIDE_LINK +
                                 " for vSAN certification of firmware before updating. ";
const std::string UPDATING = "Updating firmware...";
} // namespace

// Resolves the drive, builds the request, asks for confirmation and only then sends the job. The
// caller gets the error, the cancellation or the job's output as a result object, whichever comes
// first.
cli::framework::ResultBase* MorvaSSDFeature::updateFirmware(const cli::framework::ParsedCommand& parsed)
{
    cli::framework::FunctionTrace trace(__FILE__, "updateFirmware", __LINE__);
    namespace zoli = zol::interfaces::zoli;
    std::string driveId;
    // Comes before the prompts, so a target that does not resolve ends the command without a
    // question.
    if (cli::framework::ResultBase* failure =
            resolveDriveTarget(parsed, driveId, cli::framework::TARGET_MORVASSD_ID_REQUIRED)) {
        return failure;
    }
    // The image is the library's choice, from the firmware-module folders every job carries.
    const zoli::Request request =
        zoli::createRequest(zoli::jobs::FirmwareUpdate, zoli::xml::tags::types::Method, true, driveId);

    // Force skips both warnings together; it is not passed on in this request.
    if (!isForced(parsed)) {
        for (const std::string& warning : {WARNING_UPDATE, WARNING_VSAN}) {
            const pal::prompt::MessagePrompt prompt(warning, QUESTION_UPDATE, true, getConsole(), getInput());
            // A null result means the user agreed and the loop goes on. Anything else ends the
            // command here, before a job has been sent.
            if (cli::framework::ResultBase* cancelled = prompt.askUser()) {
                return cancelled;
            }
        }
    }
    // std::endl flushes the line, so the user sees it before the exchange with the library starts.
    getConsole() << UPDATING << std::endl;

    return sendJobForOutput(*request);
}

} // namespace morvassd
} // namespace pal
