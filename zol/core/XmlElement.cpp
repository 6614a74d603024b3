/*
 * Holds an element's type and attributes, fills the attributes from a parsed property tree and
 * turns them into XML text. toString puts the declaration ahead of what write gives, and findSelf
 * hands out clones, so changing a search result's attributes leaves the searched element alone.
 * Attribute values are kept unescaped in memory and escaped only while being written.
 */
#include "zol/core/XmlElement.h"

#include <boost/property_tree/ptree.hpp>

#include "zol/core/Memory.h"

namespace zol {
namespace core {
namespace xml {

namespace {

const char DECLARATION[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
const char ATTRIBUTE_GROUP[] = "<xmlattr>";

// Works byte by byte in one pass, so an ampersand it writes is not escaped again: R&D becomes
// R&amp;D. Other bytes, those of multibyte characters included, pass unchanged.
void appendEscaped(const std::string& value, std::string& out)
{
    for (char c : value) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
}

} // namespace

XmlElement::XmlElement(const std::string& type) : type(type) {}

XmlElement::~XmlElement()
{
    // Attribute values may hold user data; empty them before they are released.
    for (auto& attribute : attributes) {
        clearString(attribute.second);
    }
}

// This search looks at the element alone, so depth has no effect.
XmlElementList XmlElement::find(const std::string& type, const std::string& key, const std::string& value,
                                uint8_t /*depth*/) const
{
    return findSelf(type, key, value);
}

XmlElementList XmlElement::findSelf(const std::string& wantedType, const std::string& key,
                                    const std::string& value) const
{
    XmlElementList result;
    const bool typeMatches = wantedType.empty() || wantedType == type;
    // A missing attribute reads as empty, so a key with an empty value also matches elements that
    // lack the attribute.
    const bool attributeMatches = key.empty() || getAttribute(key) == value;
    if (typeMatches && attributeMatches) {
        result.push_back(clone());
    }
    return result;
}

std::string XmlElement::getType() const
{
    return type;
}

std::string XmlElement::getAttribute(const std::string& key) const
{
    const Attributes::const_iterator found = attributes.find(key);
    return found == attributes.end() ? std::string() : found->second;
}

void XmlElement::removeAttribute(const std::string& key)
{
    attributes.erase(key);
}

void XmlElement::clearAttributes()
{
    for (auto& attribute : attributes) {
        clearString(attribute.second);
    }
    attributes.clear();
}

// Each attribute brings its own leading blank, so the caller writes the tag name directly before
// it, and an element without attributes adds nothing. Names go out as they stand and must already
// be valid XML names.
void XmlElement::writeAttributes(std::string& out) const
{
    for (const auto& attribute : attributes) {
        out += ' ';
        out += attribute.first;
        out += "=\"";
        appendEscaped(attribute.second, out);
        out += '"';
    }
}

std::string XmlElement::toString() const
{
    std::string out = DECLARATION;
    write(out);
    return out;
}

// Merges into the attributes already present: equal names are overwritten, others stay.
void XmlElement::readAttributes(const boost::property_tree::ptree& node)
{
    const boost::optional<const boost::property_tree::ptree&> group =
        node.get_child_optional(ATTRIBUTE_GROUP);
    if (!group) {
        return;
    }
    for (const auto& attribute : *group) {
        attributes[attribute.first] = attribute.second.data();
    }
}

} // namespace xml

namespace strings {

std::string xmlElementToString(const xml::XmlElement& element)
{
    return element.toString();
}

} // namespace strings

} // namespace core
} // namespace zol
