// The set commands and the CRC reset: one drive setting per command.

#include <cstdint>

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

const int32_t CODE_PROPERTY_MISSING = 7;
const std::string MESSAGE_PROPERTY_NOT_FOUND = "Property not found: ";
const std::string MESSAGE_VALUE_MISSING = "Must specify a value for the given property: ";
const std::string MESSAGE_INVALID_VALUE = "Invalid value given for ";
const std::string MESSAGE_SET = "Set ";
const std::string MESSAGE_SUCCESSFUL = " successful.";

// The record keeps only the low bits of a signed value, so a number too large for the
// setting would be sent as some other, smaller number. Decimal text is a number and must not
// pass the largest positive value; hexadecimal text is a bit pattern of the setting's width
// ("0xFFFFFFFF" is -1 for a 32-bit setting).
bool fitsSignedSetting(const std::string& type, const std::string& text)
{
    std::string patternType;
    uint64_t largest = 0;
    if (type == zol::core::typeNameSint16()) {
        patternType = zol::core::typeNameUint16();
        largest = INT16_MAX;
    } else if (type == zol::core::typeNameSint32()) {
        patternType = zol::core::typeNameUint32();
        largest = INT32_MAX;
    } else if (type == zol::core::typeNameSint64()) {
        patternType = zol::core::typeNameUint64();
        largest = INT64_MAX;
    } else {
        return true;
    }
    uint64_t number = 0;
    if (zol::core::strings::isDecimal(text)) {
        return zol::core::strings::decimalToUint64(text, number) && number <= largest;
    }
    zol::core::Property pattern("", "", patternType);
    return pattern.setValueFromString(text).getCode() == 0;
}

} // namespace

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
    if (typed == parsed.properties.end()) {
        return errorResult(CODE_PROPERTY_MISSING, MESSAGE_PROPERTY_NOT_FOUND + key);
    }
    const std::string& value = typed->second;
    if (value.empty()) {
        return errorResult(CODE_BAD_VALUE, MESSAGE_VALUE_MISSING + key);
    }

    const auto prompt = PROPERTY_PROMPTS.find(key);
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
    // The toolkit reads a bare "0x" as the number 0; for a setting that would quietly send 0
    // (a drive's default mode, say) for a value the user never finished typing.
    const bool unfinishedNumber =
        property.getType() != zol::core::typeNameString() && zol::core::strings::isHexPrefixOnly(value);
    if (unfinishedNumber || property.setValueFromString(value).getCode() != 0 ||
        !fitsSignedSetting(property.getType(), value)) {
        return errorResult(CODE_BAD_VALUE, MESSAGE_INVALID_VALUE + key);
    }
    zoli::addRequestedProperty(request, property);

    std::string reply;
    zol::core::Status status;
    if (cli::framework::ResultBase* failure = sendJobWithStatus(*request, reply, status)) {
        return failure;
    }
    std::string message = MESSAGE_SET + key + MESSAGE_SUCCESSFUL;
    if (!status.getMessage().empty()) {
        message += " " + status.getMessage();
    }
    return new cli::framework::SimpleResult(message);
}

} // namespace morvassd
} // namespace pal
