// Delete and NVMe format.

#include "features/FeatureConstants.h"
#include "features/LogAndFormatDescriptors.h"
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

const std::string MESSAGE_BAD_NAMESPACE =
    "Invalid value for -namespace target. The value must be a valid namespace ID or 0xFFFFFFFF.";
const std::string WARNING_DELETE = "WARNING! You have selected to delete all the data on the drive! ";
const std::string QUESTION_DELETE = "Proceed with the delete?";
const std::string PROGRESS_DELETE = "Deleting...";
const std::string WARNING_FORMAT = "WARNING! You have selected to format the drive! ";
const std::string QUESTION_FORMAT = "Proceed with the format?";
const std::string PROGRESS_FORMAT = "Formatting...";
const std::string PROGRESS_NOTE = "(This can take several minutes to complete)";
const std::string TRUE_TEXT = "true";
const std::string FALSE_TEXT = "false";

// A namespace id is a 32-bit number in decimal or hexadecimal. Text without a digit, or a
// number beyond 32 bits, would leave the library to guess which namespaces to wipe (one cut
// to 32 bits could even become the broadcast id, every namespace), so both are refused.
bool isNamespaceId(const std::string& text)
{
    // The descriptor used here is the one formatDrive later adds to the request, so the check and
    // the request agree on what an id is. The empty text is refused separately, before takesValue
    // sees it.
    zol::core::Property id = zol::features::namespaceIdPropertyForFormat();
    return !text.empty() && MorvaSSDFeature::takesValue(id, text);
}

} // namespace

// Serves both delete and format. The two share one job and differ in the type property and in the
// wording shown to the user. The order matters: drive, confirmation, request, namespace check,
// then sending, so each early return leaves the drive untouched.
cli::framework::ResultBase* MorvaSSDFeature::formatDrive(const std::string& formatType,
                                                         const cli::framework::ParsedCommand& parsed)
{
    cli::framework::FunctionTrace trace(__FILE__, "formatDrive", __LINE__);
    namespace zoli = zol::interfaces::zoli;
    // Chooses only the warning, question and progress texts. The request carries formatType
    // itself, so a type other than delete gets the format wording and still reaches the library
    // unchanged.
    const bool erase =
        zol::core::strings::equals(formatType, zol::features::format::types::DELETE_TYPE, true);
    const std::string& warning = erase ? WARNING_DELETE : WARNING_FORMAT;
    const std::string& question = erase ? QUESTION_DELETE : QUESTION_FORMAT;
    const std::string& progress = erase ? PROGRESS_DELETE : PROGRESS_FORMAT;
    // Read once because it has two uses: it skips the question below and becomes the value of the
    // request's force property.
    const bool force = isForced(parsed);

    std::string driveId;
    // An unresolved drive is reported before the user is asked to confirm the loss of data.
    if (cli::framework::ResultBase* failure =
            resolveDriveTarget(parsed, driveId, cli::framework::TARGET_MORVASSD_ID_REQUIRED)) {
        return failure;
    }
    if (!force) {
        const pal::prompt::MessagePrompt prompt(warning, question, true, getConsole(), getInput());
        // Non-null when the user did not agree; that result goes back to the caller as the outcome
        // of the command.
        if (cli::framework::ResultBase* cancelled = prompt.askUser()) {
            return cancelled;
        }
    }

    const zoli::Request request =
        zoli::createRequest(zoli::jobs::Format, zoli::xml::tags::types::Method, true, driveId);
    zoli::addPropertyValue(request, zol::features::typeProperty(), formatType);
    // The library checks these against the drive's formats; they go as typed.
    if (cli::framework::ResultBase* failure = addPropertiesAsTyped(
            request, parsed,
            {zol::features::secureEraseSettingProperty(), zol::features::lbaFormatPropertyForFormat(),
             zol::features::protectionInformationPropertyForFormat(),
             zol::features::metadataSettingsProperty()})) {
        return failure;
    }
    // Sent in both cases, so the library gets an explicit "false" when the user confirmed at the
    // prompt instead of forcing.
    zoli::addPropertyValue(request, zol::features::forceProperty(), force ? TRUE_TEXT : FALSE_TEXT);

    // The target is optional. Without it the request carries no namespace property at all, rather
    // than a default id chosen here.
    const auto space = parsed.targets.find(cli::framework::TARGET_NAMESPACE_ID.name);
    if (space != parsed.targets.end()) {
        // Must stay ahead of the send. For example, 0x1FFFFFFFF needs 33 bits and ends here with
        // an error, while 0xFFFFFFFF fits and goes on.
        if (!isNamespaceId(space->second)) {
            return errorResult(CODE_BAD_VALUE, MESSAGE_BAD_NAMESPACE);
        }
        // The text goes as typed, in decimal or hexadecimal; the check above does not rewrite it.
        zoli::addPropertyValue(request, zol::features::namespaceIdPropertyForFormat(), space->second);
    }

    getConsole() << progress << PROGRESS_NOTE << std::endl;
    return sendJobForOutput(*request);
}

} // namespace morvassd
} // namespace pal
