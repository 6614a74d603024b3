// The binary log dumps: one job for one drive or for every drive, and each drive's log bytes
// saved to a file of their own.

#include <memory>
#include <set>

#include "features/LogAndFormatDescriptors.h"
#include "frontend/MorvaSSDFeature.h"
#include "zol/core/Payload.h"
#include "zol/core/Strings.h"
#include "zol/core/XmlObject.h"
#include "zol/core/XmlVocabulary.h"
#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/cli/cliframework/ObjectResult.h"
#include "zol/interfaces/cli/cliframework/SimpleResult.h"
#include "zol/interfaces/zoli/interface/JobConstants.h"
#include "zol/interfaces/zoli/interface/RequestBuilder.h"

namespace pal {
namespace morvassd {

namespace {

// What a drive's entry that saved no file makes of the dump's code when the library gave the
// drive no failure code of its own. The entry itself keeps only the text of its error.
const int32_t CODE_DRIVE_ENTRY = 3;
// The code of a dump of one drive whose reply holds no drive object, so saved no file.
const int32_t CODE_NO_DRIVE_OBJECT = 3;

const std::string MESSAGE_DESTINATION_NEEDS_ONE_DRIVE =
    "-destination can only be used when one -morvassd is selected.";
const std::string MESSAGE_BAD_LOG_ADDRESS = "Invalid log address given ";
const std::string MESSAGE_NO_PAYLOAD = "No Payload data found";
const std::string MESSAGE_WRITTEN = "Successfully written ";
const std::string MESSAGE_NOT_WRITTEN = "Failed to write ";
const std::string MESSAGE_DATA_TO = " data to ";

const std::string NAME_SEPARATOR = "_";
const std::string FILE_EXTENSION = ".bin";
const char SAFE_CHARACTER = '_';

const unsigned char FIRST_PRINTABLE = 0x20;
const unsigned char DELETE_CHARACTER = 0x7F;

// A name from the reply as a file name of the working folder: no "/" can lead elsewhere, no
// NUL can cut the name short, no other control character can make a name that a terminal or
// a script misreads, and no leading "." can hide the file or name a folder.
std::string safeFileName(std::string name)
{
    for (char& c : name) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '/' || byte < FIRST_PRINTABLE || byte == DELETE_CHARACTER) {
            c = SAFE_CHARACTER;
        }
    }
    if (!name.empty() && name[0] == '.') {
        name[0] = SAFE_CHARACTER;
    }
    return name;
}

// The bytes the payload's text spells, two hexadecimal digits a byte. None for text of odd
// length or with anything else in it, so a damaged payload is never saved as a log.
zol::core::Payload payloadBytes(const std::string& text)
{
    for (const char c : text) {
        if (zol::core::strings::hexDigitValue(c) < 0) {
            return zol::core::Payload();
        }
    }
    return zol::core::strings::hexStringToPayload(text, "");
}

const zol::core::xml::XmlProperty* payloadProperty(const zol::core::xml::XmlObject& drive)
{
    for (const auto& property : drive.properties) {
        if (zol::core::strings::equals(property->getAttribute(zol::core::xml::tags::Category),
                                       zol::core::xml::categories::Payload, true)) {
            return property.get();
        }
    }
    return nullptr;
}

// The text an outcome shows in its drive's entry; the outcome is deleted.
std::string entryText(cli::framework::ResultBase* outcome)
{
    const std::unique_ptr<cli::framework::ResultBase> owned(outcome);
    return owned->outputText();
}

} // namespace

cli::framework::ResultBase* MorvaSSDFeature::dumpBinaryLog(const std::string& jobName,
                                                           const cli::framework::ParsedCommand& parsed)
{
    cli::framework::FunctionTrace trace(__FILE__, "dumpBinaryLog", __LINE__);
    namespace zoli = zol::interfaces::zoli;
    std::string driveId;
    if (cli::framework::ResultBase* failure =
            resolveDriveTarget(parsed, driveId, cli::framework::TARGET_MORVASSD)) {
        return failure;
    }
    const zoli::Request request = zoli::createRequest(jobName, zoli::xml::tags::types::Method, true, driveId);

    // One path for several drives would keep only the last drive's log.
    const auto given = parsed.options.find(cli::framework::OPTION_DESTINATION.name);
    std::string destination = given == parsed.options.end() ? std::string() : given->second;
    if (!destination.empty() && driveId.empty()) {
        return errorResult(CODE_BAD_VALUE, MESSAGE_DESTINATION_NEEDS_ONE_DRIVE);
    }

    const auto address = parsed.targets.find(cli::framework::TARGET_GPL.name);
    if (address != parsed.targets.end()) {
        zol::core::Property logAddress = zol::features::logAddressProperty();
        if (!takesValue(logAddress, address->second)) {
            return errorResult(CODE_BAD_VALUE, MESSAGE_BAD_LOG_ADDRESS + address->second);
        }
        zoli::addPropertyValue(request, logAddress, address->second);
        if (cli::framework::ResultBase* failure = addTypedProperties(
                request, parsed, {zol::features::pageNumProperty(), zol::features::sectorCountProperty()})) {
            return failure;
        }
    }

    std::string reply;
    if (cli::framework::ResultBase* failure = sendJob(*request, reply)) {
        return failure;
    }
    std::unique_ptr<cli::framework::ObjectResult> saved(writePayloadFile(std::move(reply), destination));
    // A dump of every drive may find no drive to read, but the one drive asked for must answer,
    // or nothing was saved under a success. Entries are properties, which getCount does not see.
    if (!driveId.empty() && saved->propertiesBegin() == saved->propertiesEnd()) {
        return errorResult(CODE_NO_DRIVE_OBJECT, MESSAGE_NO_PAYLOAD);
    }
    return saved.release();
}

cli::framework::ObjectResult* MorvaSSDFeature::writePayloadFile(std::string response,
                                                                std::string& destination)
{
    cli::framework::FunctionTrace trace(__FILE__, "writePayloadFile", __LINE__);
    namespace xml = zol::core::xml;
    std::unique_ptr<cli::framework::ObjectResult> result(new cli::framework::ObjectResult());
    const std::unique_ptr<xml::XmlElement> root = takeReplyTree(response);
    const xml::XmlObject* output = root ? outputObject(*root) : nullptr;
    if (output == nullptr) {
        return result.release();
    }

    const bool namesFromReply = destination.empty();
    // Each path is written once: a later drive object for the same path, whether the reply
    // names it twice or the user's destination takes several drives, would overwrite an
    // earlier drive's log under a success.
    std::set<std::string> written;
    // failure receives the code the entry gives the dump: 0 for a saved file.
    const auto saveLog = [&](const xml::XmlObject& drive, const std::string& name,
                             int32_t& failure) -> cli::framework::ResultBase* {
        failure = CODE_DRIVE_ENTRY;
        zol::core::Status status;
        if (cli::framework::ResultBase* refused = checkResponseStatus(drive, status)) {
            failure = status.getCode();
            return refused;
        }
        const xml::XmlProperty* payload = payloadProperty(drive);
        if (payload == nullptr) {
            return errorResult(CODE_DRIVE_ENTRY, MESSAGE_NO_PAYLOAD);
        }
        const std::string notWritten = MESSAGE_NOT_WRITTEN + name + MESSAGE_DATA_TO + destination;
        if (written.count(destination) != 0) {
            return errorResult(CODE_DRIVE_ENTRY, notWritten);
        }
        // Decoded before the file is touched, so a payload without bytes never empties an
        // earlier dump of the same name.
        const auto value = payload->attributes.find(xml::tags::Value);
        const zol::core::Payload bytes =
            value == payload->attributes.end() ? zol::core::Payload() : payloadBytes(value->second);
        // A name built from the reply is never followed through a link; the user's own path is
        // written as the user means it, through a link, into a device or a FIFO.
        const bool saved = bytes.getSize() != 0 && (namesFromReply ? files.writeWhole(destination, bytes)
                                                                   : files.writeThrough(destination, bytes));
        if (!saved) {
            return errorResult(CODE_DRIVE_ENTRY, notWritten);
        }
        written.insert(destination);
        failure = 0;
        return new cli::framework::SimpleResult(MESSAGE_WRITTEN + name + MESSAGE_DATA_TO + destination);
    };

    // The last entry that saved no file decides the dump's code, so a failure never ends in
    // exit status 0.
    int32_t dumpCode = 0;
    for (const auto& drive : output->objects) {
        const std::string name = drive->getAttribute(xml::tags::Name);
        const std::string baseName =
            safeFileName(name + NAME_SEPARATOR + drive->getAttribute(xml::tags::Key));
        if (namesFromReply) {
            destination = baseName + FILE_EXTENSION;
        }
        int32_t failure = 0;
        result->insert(baseName, entryText(saveLog(*drive, name, failure)));
        if (failure != 0) {
            dumpCode = failure;
        }
    }
    result->setErrorCode(dumpCode);
    return result.release();
}

} // namespace morvassd
} // namespace pal
