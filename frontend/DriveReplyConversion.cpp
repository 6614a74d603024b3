// The drive feature's reply conversion: a reply's "output" object becomes a tree of object results.

#include <map>

#include "frontend/MorvaSSDFeature.h"
#include "frontend/MorvaSSDGlobals.h"
#include "zol/core/Strings.h"
#include "zol/core/XmlConverter.h"
#include "zol/core/XmlMessage.h"
#include "zol/core/XmlVocabulary.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/cli/cliframework/ObjectResult.h"

namespace pal {
namespace morvassd {

namespace {

const std::string STATUS_MESSAGE = "Message";
const std::string STATUS_CODE = "Code";
const std::string STATUS_ENTRY = "Status";
const std::string DESCRIPTION_SEPARATOR = " - ";
const std::string UNITS_SEPARATOR = " ";
const std::string KEY_SEPARATOR = " ";
const std::string BACKSLASH = "\\";
const std::string DOUBLE_BACKSLASH = "\\\\";

const std::string NO_ATTRIBUTE;

// An attribute without a copy; a reply of many megabytes has hundreds of thousands of them.
const std::string& attribute(const zol::core::xml::XmlElement& element, const std::string& key)
{
    const auto found = element.attributes.find(key);
    return found == element.attributes.end() ? NO_ATTRIBUTE : found->second;
}

std::string doubleBackslashes(std::string text)
{
    zol::core::strings::replaceAll(text, BACKSLASH, DOUBLE_BACKSLASH);
    return text;
}

} // namespace

cli::framework::ResultBase* MorvaSSDFeature::getOutputResult(const std::string& reply)
{
    cli::framework::FunctionTrace trace(__FILE__, "getOutputResult", __LINE__);
    // The tree is this call's own (the accepted reply's is taken over, or a fresh parse), so the
    // hidden properties are removed from it directly.
    const std::unique_ptr<zol::core::xml::XmlElement> root = takeReplyTree(reply);
    const std::vector<std::unique_ptr<zol::core::xml::XmlObject>>* objects =
        root ? zol::core::xml::childObjects(*root) : nullptr;
    if (objects == nullptr) {
        return new cli::framework::ObjectResult();
    }
    if (auto* object = dynamic_cast<zol::core::xml::XmlObject*>(root.get())) {
        object->removeProperties(OMITTED_OUTPUT_PROPERTIES);
    } else {
        // A Message root has no removal of its own; its objects are where the output lives.
        for (const auto& child : *objects) {
            child->removeProperties(OMITTED_OUTPUT_PROPERTIES);
        }
    }
    const zol::core::xml::XmlObject* output = outputObject(*root);
    return output != nullptr ? xmlToResult(*output) : new cli::framework::ObjectResult();
}

const zol::core::xml::XmlObject* MorvaSSDFeature::outputObject(const zol::core::xml::XmlElement& root)
{
    const std::vector<std::unique_ptr<zol::core::xml::XmlObject>>* objects =
        zol::core::xml::childObjects(root);
    if (objects == nullptr) {
        return nullptr;
    }
    for (const auto& child : *objects) {
        if (zol::core::strings::equals(attribute(*child, zol::core::xml::tags::Category),
                                       zol::core::xml::categories::Output, true)) {
            return child.get();
        }
    }
    return nullptr;
}

cli::framework::ResultBase* MorvaSSDFeature::xmlToResult(const zol::core::xml::XmlObject& object)
{
    namespace xml = zol::core::xml;
    std::unique_ptr<cli::framework::ObjectResult> result(new cli::framework::ObjectResult());
    const std::string& value = attribute(object, xml::tags::Value);
    const std::string& description = attribute(object, xml::tags::Description);
    const bool isStatus =
        zol::core::strings::equals(attribute(object, xml::tags::Category), xml::categories::Status, true);
    if (!description.empty()) {
        result->insert(description, value);
    }

    for (const auto& property : object.properties) {
        std::string key = doubleBackslashes(attribute(*property, xml::tags::Name));
        const std::string& units = attribute(*property, xml::tags::Description);
        const std::string& text = attribute(*property, xml::tags::Value);
        if (!units.empty()) {
            key += DESCRIPTION_SEPARATOR + units;
        }
        if (!isStatus) {
            result->insert(key, text);
        } else if (zol::core::strings::equals(key, STATUS_MESSAGE, true)) {
            result->insert(STATUS_ENTRY, text);
        } else if (zol::core::strings::equals(key, STATUS_CODE, true)) {
            const int32_t code = replyStatusCode(text);
            if (code != 0) {
                result->setErrorCode(code);
            }
        }
    }

    for (const auto& child : object.objects) {
        if (zol::core::strings::equals(child->getAttribute(xml::tags::Category),
                                       xml::categories::AttributeList, true)) {
            const std::unique_ptr<zol::core::PropertyMap> records =
                zol::core::XmlConverter::toPropertyMap(*child);
            // Sorted by key, byte by byte; a key given twice keeps its last value.
            std::map<std::string, std::string> sorted;
            for (const auto& entry : *records) {
                std::string text = doubleBackslashes(entry.second.getValueAsString());
                const std::string recordUnits = entry.second.getUnits();
                if (!recordUnits.empty()) {
                    text += UNITS_SEPARATOR + recordUnits;
                }
                sorted[entry.second.getKey()] = text;
            }
            auto* list = new cli::framework::ObjectResult();
            result->insert(child->getAttribute(xml::tags::Key), list);
            for (const auto& entry : sorted) {
                list->insert(entry.first, entry.second);
            }
            continue;
        }
        cli::framework::ResultBase* converted = xmlToResult(*child);
        // The last failure decides, so that a drive which succeeds after one that failed
        // cannot turn the whole result into a success.
        if (converted->getErrorCode() != 0) {
            result->setErrorCode(converted->getErrorCode());
        }
        std::string childName = child->getAttribute(xml::tags::Name);
        const std::string childKey = child->getAttribute(xml::tags::Key);
        if (!childKey.empty()) {
            childName += KEY_SEPARATOR + childKey;
        }
        // An object result inserted under a key becomes a child object, so every output format
        // keeps the reply's structure.
        result->insert(childName, converted);
    }
    return result.release();
}

} // namespace morvassd
} // namespace pal
