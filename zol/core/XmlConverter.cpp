#include "zol/core/XmlConverter.h"

#include <cstring>
#include <exception>
#include <sstream>
#include <stdexcept>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "zol/core/GlobalLogging.h"
#include "zol/core/PropertyTypes.h"
#include "zol/core/Strings.h"
#include "zol/core/XmlConverterLocal.h"
#include "zol/core/XmlVocabulary.h"

namespace zol {
namespace core {

namespace {

using boost::property_tree::ptree;
using xml::XmlElement;
using xml::XmlList;
using xml::XmlMessage;
using xml::XmlObject;
using xml::XmlProperty;

const char CONVERSION_FAILED[] = "Unable to convert the given xml string to an XmlElement";
// Names of the three values of a status object.
const char STATUS_CATEGORY[] = "Category";
const char STATUS_CODE[] = "Code";
const char STATUS_MESSAGE[] = "Message";

bool isReaderWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The reader takes anything but blanks, '/', '>', '?' and the zero byte as part of an
// element name (quotes and '<' included), and further refuses '<', '=' and '!' in an
// attribute name.
bool isReaderNameChar(char c)
{
    return c != '\0' && !isReaderWhitespace(c) && c != '/' && c != '>' && c != '?';
}

bool isReaderAttributeNameChar(char c)
{
    return isReaderNameChar(c) && c != '<' && c != '=' && c != '!';
}

void skipWhile(const char*& p, bool (*accepts)(char))
{
    while (accepts(*p)) {
        ++p;
    }
}

// Moves p past the first occurrence of end; false when the text ends first.
bool skipPast(const char*& p, const char* end)
{
    const char* found = std::strstr(p, end);
    if (found == nullptr) {
        return false;
    }
    p = found + std::strlen(end);
    return true;
}

// Moves p past a start tag's attributes and its closing "/>" or ">"; p starts after the
// name. Answers false where the reader gives up on the tag.
bool skipStartTagRest(const char*& p, bool& isEmptyElement)
{
    skipWhile(p, isReaderWhitespace);
    while (isReaderAttributeNameChar(*p)) {
        skipWhile(p, isReaderAttributeNameChar);
        skipWhile(p, isReaderWhitespace);
        if (*p != '=') {
            return false;
        }
        ++p;
        skipWhile(p, isReaderWhitespace);
        const char quote = *p;
        if (quote != '"' && quote != '\'') {
            return false;
        }
        ++p;
        while (*p != '\0' && *p != quote) {
            ++p;
        }
        if (*p == '\0') {
            return false;
        }
        ++p;
        skipWhile(p, isReaderWhitespace);
    }
    isEmptyElement = *p == '/';
    if (isEmptyElement) {
        ++p;
    }
    if (*p != '>') {
        return false;
    }
    ++p;
    return true;
}

// Moves p past a document type declaration with its bracketed subset; p starts after
// "<!DOCTYPE ". False when the text ends first.
bool skipDoctype(const char*& p)
{
    while (*p != '>') {
        if (*p == '\0') {
            return false;
        }
        if (*p == '[') {
            ++p;
            int brackets = 1;
            while (brackets > 0) {
                if (*p == '\0') {
                    return false;
                }
                if (*p == '[') {
                    ++brackets;
                } else if (*p == ']') {
                    --brackets;
                }
                ++p;
            }
        } else {
            ++p;
        }
    }
    ++p;
    return true;
}

// True when the document nests elements deeper than limit. The scan follows the XML
// reader's own grammar step by step (element and attribute names, quoted values,
// comments, CDATA, processing instructions, the document type with its subset, the zero
// byte that ends the text) and stops where the reader would give up, so it sees exactly
// the nesting that the reader's recursion would reach.
bool nestsDeeperThan(const std::string& text, uint32_t limit)
{
    const char* p = text.c_str();
    uint32_t depth = 0;
    while (*p != '\0') {
        if (*p != '<') {
            ++p;
            continue;
        }
        const char next = p[1];
        bool readable = true;
        if (next == '/') {
            // A closing tag: a name, blanks, ">". At the top level the reader refuses it.
            p += 2;
            skipWhile(p, isReaderNameChar);
            skipWhile(p, isReaderWhitespace);
            readable = depth > 0 && *p == '>';
            if (readable) {
                ++p;
                --depth;
            }
        } else if (next == '?') {
            // Declaration or processing instruction; the "?>" that ends it lies after "<?".
            p += 2;
            readable = skipPast(p, "?>");
        } else if (next == '!') {
            if (std::strncmp(p, "<!--", 4) == 0) {
                p += 4;
                readable = skipPast(p, "-->");
            } else if (std::strncmp(p, "<![CDATA[", 9) == 0) {
                p += 9;
                readable = skipPast(p, "]]>");
            } else if (std::strncmp(p, "<!DOCTYPE", 9) == 0 && isReaderWhitespace(p[9])) {
                p += 10;
                readable = skipDoctype(p);
            } else {
                p += 2;
                readable = skipPast(p, ">");
            }
        } else {
            ++p;
            const char* name = p;
            skipWhile(p, isReaderNameChar);
            bool isEmptyElement = false;
            readable = p != name && skipStartTagRest(p, isEmptyElement);
            if (readable && !isEmptyElement && ++depth > limit) {
                return true;
            }
        }
        if (!readable) {
            // The reader stops with an error here, before it nests any further.
            return false;
        }
    }
    return false;
}

std::unique_ptr<XmlElement> createElement(ptree& node, const std::string& tag);

// Objects and messages keep each child in the sequence of its kind; a message inside
// them, and anything that is not an element, is dropped.
template <typename Container> void readContainerChildren(ptree& node, Container& element)
{
    for (auto& child : node) {
        std::unique_ptr<XmlElement> built = createElement(child.second, child.first);
        if (!built) {
            continue;
        }
        const std::string type = built->getType();
        if (type == XmlList::_type) {
            element.lists.push_back(std::unique_ptr<XmlList>(static_cast<XmlList*>(built.release())));
        } else if (type == XmlObject::_type) {
            element.objects.push_back(std::unique_ptr<XmlObject>(static_cast<XmlObject*>(built.release())));
        } else if (type == XmlProperty::_type) {
            element.properties.push_back(
                std::unique_ptr<XmlProperty>(static_cast<XmlProperty*>(built.release())));
        }
    }
}

void readMessageChildren(ptree& node, XmlMessage& element)
{
    readContainerChildren(node, element);
}

void readObjectChildren(ptree& node, XmlObject& element)
{
    readContainerChildren(node, element);
}

// Lists keep only objects.
void readListChildren(ptree& node, XmlList& element)
{
    for (auto& child : node) {
        std::unique_ptr<XmlElement> built = createElement(child.second, child.first);
        if (built && built->getType() == XmlObject::_type) {
            element.elements.push_back(std::move(built));
        }
    }
}

void readXmlAttributes(const ptree& node, XmlElement& element)
{
    element.readAttributes(node);
}

std::unique_ptr<XmlElement> createElement(ptree& node, const std::string& tag)
{
    // The node is released as soon as it is converted, so a large reply's element tree reuses
    // the reader's memory instead of doubling the peak.
    struct Release {
        ptree& node;
        ~Release() { node.clear(); }
    } release{node};
    if (tag == XmlMessage::_type) {
        std::unique_ptr<XmlMessage> element(new XmlMessage());
        readXmlAttributes(node, *element);
        readMessageChildren(node, *element);
        return element;
    }
    if (tag == XmlList::_type) {
        std::unique_ptr<XmlList> element(new XmlList());
        readXmlAttributes(node, *element);
        readListChildren(node, *element);
        return element;
    }
    if (tag == XmlObject::_type) {
        std::unique_ptr<XmlObject> element(new XmlObject());
        readXmlAttributes(node, *element);
        readObjectChildren(node, *element);
        return element;
    }
    if (tag == XmlProperty::_type) {
        std::unique_ptr<XmlProperty> element(new XmlProperty());
        readXmlAttributes(node, *element);
        return element;
    }
    return nullptr;
}

// Numbers of unsigned properties in a reply: decimal text read unsigned, so values of
// 2^63 and above survive, other text the way the signed conversion reads it. False when decimal text does not
// fit 64 bits.
bool readUnsigned(const std::string& text, uint64_t& result)
{
    if (strings::isDecimal(text)) {
        return strings::decimalToUint64(text, result);
    }
    result = static_cast<uint64_t>(strings::toInt64(text));
    return true;
}

} // namespace

std::unique_ptr<XmlElement> XmlConverter::toXml(const std::string& text)
{
    try {
        if (nestsDeeperThan(text, MAX_DOCUMENT_DEPTH)) {
            throw std::length_error("document nested too deeply");
        }
        std::istringstream stream(text);
        ptree tree;
        boost::property_tree::read_xml(stream, tree, boost::property_tree::xml_parser::trim_whitespace);
        if (tree.empty()) {
            return nullptr;
        }
        ptree::value_type& first = tree.front();
        return createElement(first.second, first.first);
    } catch (const std::exception&) {
        ZOL_LOG_ERROR(CONVERSION_FAILED);
        ZOL_LOG_ERROR(text);
        return nullptr;
    }
}

std::unique_ptr<XmlProperty> XmlConverter::propertyToXml(const Property& property)
{
    std::unique_ptr<XmlProperty> element(new XmlProperty());
    element->attributes[xml::tags::Category] = xml::categories::Attribute;
    element->attributes[xml::tags::Type] = property.getType();
    if (!property.getUnits().empty()) {
        element->attributes[xml::tags::Description] = property.getUnits();
    }
    element->attributes[xml::tags::DisplayName] = property.getDisplayName();
    element->attributes[xml::tags::Name] = property.getKey();
    element->attributes[xml::tags::Value] = property.getValueAsString();
    element->attributes[xml::tags::Size] = strings::uint32ToString(property.getValueSize());
    return element;
}

std::unique_ptr<XmlProperty> XmlConverter::payloadToXml(const uint8_t* data, uint32_t size)
{
    // No bytes behind the pointer means nothing to show, whatever the count says.
    const uint32_t count = data == nullptr ? 0 : size;
    std::unique_ptr<XmlProperty> element(new XmlProperty());
    element->attributes[xml::tags::Category] = xml::categories::Payload;
    element->attributes[xml::tags::Type] = typeNameBytepointer();
    element->attributes[xml::tags::DisplayName] = xml::categories::Payload;
    element->attributes[xml::tags::Name] = xml::categories::Payload;
    element->attributes[xml::tags::Value] = strings::bytesToHexString(data, count);
    element->attributes[xml::tags::Size] = strings::uint32ToString(count);
    return element;
}

std::unique_ptr<XmlProperty> XmlConverter::payloadToXml(const Payload& payload)
{
    return payloadToXml(payload.getData(), payload.getSize());
}

std::unique_ptr<Property> XmlConverter::xmlToProperty(const XmlElement& element)
{
    const std::string key = element.getAttribute(xml::tags::Name);
    const std::string description = element.getAttribute(xml::tags::Description);
    const std::string displayName = element.getAttribute(xml::tags::DisplayName);
    const std::string type = element.getAttribute(xml::tags::Type);
    const std::string value = element.getAttribute(xml::tags::Value);
    const std::string category = element.getAttribute(xml::tags::Category);

    if (category != xml::categories::Attribute) {
        return nullptr;
    }

    std::unique_ptr<Property> property(new Property(key, displayName, type));
    uint64_t number = 0;
    if (type == typeNameBoolean()) {
        property->setValue(strings::toBool(value));
    } else if (type == typeNameSint16()) {
        property->setValue(static_cast<int16_t>(static_cast<uint16_t>(strings::toInt64(value))));
    } else if (type == typeNameSint32()) {
        property->setValue(static_cast<int32_t>(static_cast<uint32_t>(strings::toInt64(value))));
    } else if (type == typeNameSint64()) {
        property->setValue(strings::toInt64(value));
    } else if (type == typeNameString() || type == typeNameVectorOfStrings()) {
        property->setValue(value);
    } else if (type == typeNameUint8() || type == typeNameUint16() || type == typeNameUint32() ||
               type == typeNameUint64()) {
        if (!readUnsigned(value, number)) {
            return nullptr;
        }
        // A reply's number is cut to the type's width, keeping the low bits.
        if (type == typeNameUint8()) {
            property->setValue(static_cast<uint8_t>(number));
        } else if (type == typeNameUint16()) {
            property->setValue(static_cast<uint16_t>(number));
        } else if (type == typeNameUint32()) {
            property->setValue(static_cast<uint32_t>(number));
        } else {
            property->setValue(number);
        }
    } else if (type == typeNameBytepointer() || type == typeNameListUint64()) {
        const Payload bytes = strings::hexStringToPayload(value, "");
        property->setValue(bytes.getData(), bytes.getSize());
    } else if (type == typeNameHexValue()) {
        std::string digits = value;
        strings::replaceAll(digits, "0x", "");
        if (strings::toInt64(digits) == 0) {
            property->setValue(static_cast<uint8_t>(0));
        } else {
            const Payload bytes = strings::hexStringToPayload(digits, "");
            property->setValue(bytes.getData(), bytes.getSize());
        }
    } else {
        return nullptr;
    }
    property->setUnits(description);
    return property;
}

std::unique_ptr<PropertyMap> XmlConverter::toPropertyMap(const XmlElement& element)
{
    std::unique_ptr<PropertyMap> map(new PropertyMap());
    const std::vector<std::unique_ptr<XmlProperty>>* properties = nullptr;
    if (const XmlObject* object = dynamic_cast<const XmlObject*>(&element)) {
        properties = &object->properties;
    } else if (const XmlMessage* message = dynamic_cast<const XmlMessage*>(&element)) {
        properties = &message->properties;
    }
    if (properties != nullptr) {
        for (const auto& child : *properties) {
            std::unique_ptr<Property> property = xmlToProperty(*child);
            if (property) {
                addProperty(*map, *property);
            }
        }
    }
    return map;
}

std::vector<std::unique_ptr<PropertyMap>> XmlConverter::toPropertyMapList(const XmlList& list)
{
    std::vector<std::unique_ptr<PropertyMap>> maps;
    for (const auto& element : list.elements) {
        maps.push_back(toPropertyMap(*element));
    }
    return maps;
}

std::unique_ptr<XmlObject> XmlConverter::propertyMapToXml(const PropertyMap& map)
{
    std::unique_ptr<XmlObject> object(new XmlObject());
    object->attributes[xml::tags::Category] = xml::categories::AttributeList;
    for (const auto& entry : map) {
        object->properties.push_back(propertyToXml(entry.second));
    }
    return object;
}

std::unique_ptr<XmlObject> XmlConverter::statusToXml(const Status& status)
{
    std::unique_ptr<XmlObject> object(new XmlObject());
    object->attributes[xml::tags::Category] = xml::categories::Status;
    object->properties.push_back(
        xml::namedValue(STATUS_CATEGORY, strings::int32ToString(status.getCategory())));
    object->properties.push_back(xml::namedValue(STATUS_CODE, strings::int32ToString(status.getCode())));
    object->properties.push_back(xml::namedValue(STATUS_MESSAGE, status.getMessage()));
    return object;
}

} // namespace core
} // namespace zol
