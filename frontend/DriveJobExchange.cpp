// The drive feature's job exchange: one request out to the feature library, one reply back.

#include "features/NamespaceFirmwareDescriptors.h"
#include "frontend/MorvaSSDFeature.h"
#include "frontend/MorvaSSDGlobals.h"
#include "zol/core/Payload.h"
#include "zol/core/PropertyTypes.h"
#include "zol/core/Strings.h"
#include "zol/core/XmlConverter.h"
#include "zol/core/XmlVocabulary.h"
#include "zol/interfaces/cli/cliframework/ErrorResult.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/zoli/interface/JobConstants.h"

namespace pal {
namespace morvassd {

namespace {

// These codes say where the exchange failed: no library function, no reply received, a reply
// reporting failure, or a reply that could not be parsed.
const int32_t CODE_NOT_LOADED = 1;
const int32_t CODE_RECEIVE_FAILED = 2;
// Also stands in for a reply code that cannot be used as it is; see replyStatusCode.
const int32_t CODE_JOB_FAILED = 3;
const int32_t CODE_NOT_XML = 10;

const std::string MESSAGE_NOT_LOADED = "ZOL Interface not loaded";
const std::string MESSAGE_RECEIVE_FAILED =
    "ZOL Interface failure receiving XML Response. ZOL Interface error code = ";
const std::string MESSAGE_NOT_XML = "ZOL Interface failure receiving XML Response. No valid data received.";

const std::string SUPPORTED_PRODUCTS_KEY = "SupportedProducts";
const std::string SUPPORTED_PRODUCTS_NAME = "Supported Products";
const std::string MODULE_DIRS_SEPARATOR = "~";
const std::string STATUS_CATEGORY = "Category";
const std::string STATUS_CODE = "Code";
const std::string STATUS_MESSAGE = "Message";
const std::string CATEGORY_PREFIX = "Category = ";
const std::string CODE_PREFIX = " Code = ";
// A reply's status object stands at its root or directly below it.
const uint8_t STATUS_SEARCH_DEPTH = 2;
const int32_t OK = 0;
// The highest failure code a shell can show as an exit status.
const int32_t HIGHEST_REPLY_CODE = 255;

// Puts the library's own code in the message, while the result keeps the one code for all receive
// failures.
cli::framework::ResultBase* receiveFailure(int32_t code)
{
    return MorvaSSDFeature::errorResult(CODE_RECEIVE_FAILED,
                                        MESSAGE_RECEIVE_FAILED + zol::core::strings::int32ToString(code));
}

} // namespace

// Completes the request, sends it as text and waits on receiveResponse for the answer. Null means
// success, with reply and status filled in; otherwise the caller owns the returned error. The
// request is changed: the properties are appended on each call, so sending the same object twice
// would carry them twice.
cli::framework::ResultBase* MorvaSSDFeature::sendJobWithStatus(zol::core::xml::XmlObject& request,
                                                               std::string& reply, zol::core::Status& status)
{
    cli::framework::FunctionTrace trace(__FILE__, "sendJobWithStatus", __LINE__);
    zol::core::Property products(SUPPORTED_PRODUCTS_KEY, SUPPORTED_PRODUCTS_NAME,
                                 zol::core::typeNameVectorOfStrings());
    products.setValue(supportedProducts);
    request.properties.push_back(zol::core::XmlConverter::propertyToXml(products));
    // With no folders the property is left out entirely. Otherwise they travel as one text: "/a"
    // and "/b" become "/a~/b".
    if (!FIRMWARE_MODULE_DIRS.empty()) {
        // The element keeps the size of the descriptor's empty value; only its value is set.
        std::unique_ptr<zol::core::xml::XmlProperty> moduleDirs =
            zol::core::XmlConverter::propertyToXml(zol::features::additionalModuleDirsProperty());
        moduleDirs->attributes[zol::core::xml::tags::Value] =
            zol::core::strings::join(FIRMWARE_MODULE_DIRS, MODULE_DIRS_SEPARATOR);
        request.properties.push_back(std::move(moduleDirs));
    }
    // Has to follow the additions above, since the library gets this text and not the object.
    const std::string text = zol::core::strings::xmlElementToString(request);

    if (!sendXmlMessage) {
        return errorResult(CODE_NOT_LOADED, MESSAGE_NOT_LOADED);
    }
    // Filled in by the library; it is what ties the later receive calls to this job.
    uint64_t jobId = 0;
    library.sendXmlMessage(text.c_str(), static_cast<uint32_t>(text.size()), &jobId);
    return receiveResponse(jobId, reply, status);
}

// For callers that need only the reply text. The status is dropped, but a failure in it still
// comes back as the returned error.
cli::framework::ResultBase* MorvaSSDFeature::sendJob(zol::core::xml::XmlObject& request, std::string& reply)
{
    zol::core::Status status;
    return sendJobWithStatus(request, reply, status);
}

cli::framework::ResultBase* MorvaSSDFeature::sendJobForOutput(zol::core::xml::XmlObject& request)
{
    std::string reply;
    if (cli::framework::ResultBase* failure = sendJob(request, reply)) {
        return failure;
    }
    return getOutputResult(reply);
}

// Fetches the reply in two calls, parses it and checks its status. reply is assigned before the
// parsing, so it holds the received text even when an error is returned.
cli::framework::ResultBase* MorvaSSDFeature::receiveResponse(uint64_t jobId, std::string& reply,
                                                             zol::core::Status& status)
{
    cli::framework::FunctionTrace trace(__FILE__, "receiveResponse", __LINE__);
    if (!receiveXmlMessage) {
        return errorResult(CODE_NOT_LOADED, MESSAGE_NOT_LOADED);
    }
    // The first call only asks for the reply's size; the buffer then holds exactly that much.
    zol::core::Payload buffer;
    uint32_t size = 0;
    int32_t answer = library.receiveXmlMessage(jobId, nullptr, &size);
    bool bufferGiven = false;
    // The "invalid buffer size" answer is the expected one here, because no buffer was offered; it
    // means size now holds what the reply needs.
    if (answer == zol::interfaces::zoli::errors::invalidBufferSize().getCode()) {
        buffer = zol::core::Payload(size);
        // A size that cannot be had is offered as none, so the library never writes past the buffer.
        size = buffer.getSize();
        answer = library.receiveXmlMessage(jobId, reinterpret_cast<char*>(buffer.getData()), &size);
        bufferGiven = true;
    }
    if (answer != OK) {
        return receiveFailure(answer);
    }
    // The library answered the size question with success, so there is no reply text to read; this
    // is reported as a receive failure with code 0.
    if (!bufferGiven) {
        return receiveFailure(OK);
    }
    // Never reads beyond the buffer, whatever size the library reports back: with 500 bytes
    // allocated, a reported 480 gives 480 and a reported 600 gives 500.
    const uint32_t length = size < buffer.getSize() ? size : buffer.getSize();
    reply.assign(reinterpret_cast<const char*>(buffer.getData()), length);
    buffer = zol::core::Payload();

    // Cleared before parsing, so that a reply that fails leaves no tree of an earlier job behind.
    acceptedReply.reset();
    acceptedReplyText.clear();
    std::unique_ptr<zol::core::xml::XmlElement> root = zol::core::XmlConverter::toXml(reply);
    if (!root) {
        return errorResult(CODE_NOT_XML, MESSAGE_NOT_XML);
    }
    cli::framework::ResultBase* failure = checkResponseStatus(*root, status);
    if (failure == nullptr) {
        // The tree is kept with its text so that takeReplyTree can hand it out without parsing the
        // same reply again. Only replies that passed the status check are kept.
        acceptedReplyText = reply;
        acceptedReply = std::move(root);
    }
    return failure;
}

// Hands over the kept tree if it belongs to exactly this text, and parses the text otherwise. The
// caller owns the tree, and the kept copy is gone either way, so a second call with the same reply
// parses it. Null when the text does not parse.
std::unique_ptr<zol::core::xml::XmlElement> MorvaSSDFeature::takeReplyTree(const std::string& reply)
{
    std::unique_ptr<zol::core::xml::XmlElement> root;
    if (acceptedReply && reply == acceptedReplyText) {
        root = std::move(acceptedReply);
    } else {
        root = zol::core::XmlConverter::toXml(reply);
    }
    acceptedReply.reset();
    acceptedReplyText.clear();
    return root;
}

// Returns null when no status found reports a failure, also when there is no status at all; status
// is then left as the caller passed it. writePayloadFile uses it on single drive objects too, and
// reads the drive's code from status, as the returned error carries CODE_JOB_FAILED for each
// failure.
cli::framework::ResultBase* MorvaSSDFeature::checkResponseStatus(const zol::core::xml::XmlElement& root,
                                                                 zol::core::Status& status)
{
    cli::framework::FunctionTrace trace(__FILE__, "checkResponseStatus", __LINE__);
    const zol::core::xml::XmlElementList found =
        root.find(zol::core::xml::XmlObject::_type, zol::core::xml::tags::Category,
                  zol::core::xml::categories::Status, STATUS_SEARCH_DEPTH);
    // A reply that holds several statuses fails when any of them does: the first failure is
    // the one reported, and a success never hides it.
    for (std::size_t at = 0; at < found.size(); ++at) {
        const auto& statusObject = static_cast<const zol::core::xml::XmlObject&>(*found[at]);
        std::string category;
        std::string code;
        std::string message;
        bool codeGiven = false;
        for (const auto& property : statusObject.properties) {
            const std::string propertyName = property->getAttribute(zol::core::xml::tags::Name);
            const std::string value = property->getAttribute(zol::core::xml::tags::Value);
            if (propertyName == STATUS_CATEGORY) {
                category = value;
            } else if (propertyName == STATUS_CODE) {
                code = value;
                codeGiven = true;
            } else if (propertyName == STATUS_MESSAGE) {
                message = value;
            }
        }
        // A status without a Code property reports nothing, success included.
        const int32_t outcome = codeGiven ? replyStatusCode(code) : OK;
        // The first status is recorded even if it is a success; later successes are passed over,
        // so they do not replace it.
        if (outcome == OK && at != 0) {
            continue;
        }
        status.setCategory(static_cast<int32_t>(zol::core::strings::toInt64(category)));
        status.setCode(outcome);
        status.setMessage(message);
        if (outcome != OK) {
            if (message.empty()) {
                // Shows the code as the reply spelled it. A code of "300" in category "2" gives
                // "Category = 2 Code = 300", while status holds 3.
                message = CATEGORY_PREFIX + category + CODE_PREFIX + code;
            }
            return errorResult(CODE_JOB_FAILED, message);
        }
    }
    return nullptr;
}

// Maps a reply's code text to 0 for success or to a failure code from 1 to 255. "0007" gives 7 and
// "000" gives 0; "-1" and "256" both give CODE_JOB_FAILED. An unusable code thus counts as a
// failure, and 256 cannot wrap to exit status 0.
int32_t MorvaSSDFeature::replyStatusCode(const std::string& code)
{
    uint64_t value = 0;
    if (!zol::core::strings::isDecimal(code)) {
        return CODE_JOB_FAILED;
    }
    // Leading zeros are dropped first, so that no count of them can make a small code too long
    // to read.
    const std::string::size_type digits = code.find_first_not_of('0');
    // Nothing but zeros, which is success however many there are.
    if (digits == std::string::npos) {
        return OK;
    }
    if (!zol::core::strings::decimalToUint64(code.substr(digits), value) ||
        value > static_cast<uint64_t>(HIGHEST_REPLY_CODE)) {
        return CODE_JOB_FAILED;
    }
    return static_cast<int32_t>(value);
}

} // namespace morvassd
} // namespace pal
