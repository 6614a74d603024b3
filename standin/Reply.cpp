/*
 * Builds replies as trees of elements and turns them into XML text. The builder functions make
 * attribute, status and payload elements, which callers hang under objects; document then writes
 * the declaration and lets the root write itself and its children depth first. Values are escaped
 * only while writing, so the tree holds plain text and the sizes count unescaped bytes.
 */
#include "standin/Reply.h"

#include <utility>

namespace standin {

namespace {

const char DECLARATION[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
const char HEX_DIGITS[] = "0123456789ABCDEF";

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Byte count of hexadecimal text: two digits a byte; odd or non-hex text holds no bytes.
uint32_t hexByteCount(const std::string& digits)
{
    if (digits.size() % 2 != 0) {
        return 0;
    }
    for (char c : digits) {
        if (!isHexDigit(c)) {
            return 0;
        }
    }
    return static_cast<uint32_t>(digits.size() / 2);
}

} // namespace

Element::Element(std::string tag) : tag(std::move(tag)) {}

Element& Element::set(const std::string& name, const std::string& value)
{
    // Setting a name again replaces its value, so an element cannot carry the same attribute
    // twice.
    attributes[name] = value;
    return *this;
}

std::string Element::get(const std::string& name) const
{
    auto found = attributes.find(name);
    // An attribute that is absent and one set to empty text look the same to the caller.
    return found == attributes.end() ? std::string() : found->second;
}

Element& Element::add(Element child)
{
    children.push_back(std::move(child));
    return children.back();
}

void Element::clearChildren()
{
    children.clear();
}

// Appends to out, so parents and children share one string. The tag and the attribute names go out
// unescaped and must already be valid XML names.
void Element::write(std::string& out) const
{
    out += '<';
    out += tag;
    for (const auto& attribute : attributes) {
        out += ' ';
        out += attribute.first;
        out += "=\"";
        out += escapeAttribute(attribute.second);
        out += '"';
    }
    if (children.empty()) {
        out += "/>";
        return;
    }
    out += '>';
    for (const Element& child : children) {
        child.write(out);
    }
    out += "</";
    out += tag;
    out += '>';
}

std::string escapeAttribute(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Plain char may be signed. Without the cast a byte such as 0xC3 could be negative, pass
        // the test for control bytes below and index HEX_DIGITS out of range. As it is, bytes from
        // 0x80 up are copied unchanged, so UTF-8 text stays intact.
        const unsigned char byte = static_cast<unsigned char>(c);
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
            if (byte < 0x20 || byte == 0x7F) {
                out += "&#x";
                out += HEX_DIGITS[byte >> 4];
                out += HEX_DIGITS[byte & 0x0F];
                out += ';';
            } else {
                out += c;
            }
        }
    }
    return out;
}

std::string document(const Element& root)
{
    std::string out = DECLARATION;
    root.write(out);
    return out;
}

Element attribute(const std::string& key, const std::string& displayName, const std::string& type,
                  const std::string& value, const std::string& units)
{
    Element property("Property");
    property.set("category", "attribute").set("type", type).set("displayName", displayName);
    property.set("name", key).set("value", value);
    property.set("size", std::to_string(encodedSize(type, value)));
    if (!units.empty()) {
        property.set("description", units);
    }
    return property;
}

Element statusObject(const Status& status)
{
    Element object("Object");
    object.set("category", "status");
    // add returns the stored property, so the set calls fill the one inside object. Each reference
    // is dropped before the next add, which may move the children.
    object.add(Element("Property")).set("name", "Category").set("value", std::to_string(status.category));
    object.add(Element("Property")).set("name", "Code").set("value", std::to_string(status.code));
    object.add(Element("Property")).set("name", "Message").set("value", status.message);
    return object;
}

Element payload(const std::vector<uint8_t>& bytes)
{
    std::string digits;
    digits.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) {
        digits += HEX_DIGITS[byte >> 4];
        digits += HEX_DIGITS[byte & 0x0F];
    }
    Element property("Property");
    property.set("category", "payload").set("type", "bytepointer").set("displayName", "payload");
    // The size counts bytes, not digits: the bytes 0x0F and 0xA0 give the value "0FA0" and the
    // size 2.
    property.set("name", "payload").set("value", digits).set("size", std::to_string(bytes.size()));
    return property;
}

// Fixed-width types answer from the type name alone, whatever the value holds. A type name that no
// branch matches is measured as text, so "abc" takes 4 bytes.
uint32_t encodedSize(const std::string& type, const std::string& value)
{
    if (type == "boolean" || type == "uint8" || type == "sint8") {
        return 1;
    }
    if (type == "uint16" || type == "sint16") {
        return 2;
    }
    if (type == "uint32" || type == "sint32" || type == "ulong") {
        return 4;
    }
    if (type == "uint64" || type == "sint64") {
        return 8;
    }
    if (type == "uint128") {
        return 16;
    }
    if (type == "bytepointer" || type == "list_uint64") {
        return hexByteCount(value);
    }
    // Counts the fewest whole bytes that hold the number: "0x0012F" loses its prefix and leading
    // zeros to become "12F", is padded to "012F" and takes 2 bytes. The padding is needed because
    // hexByteCount answers 0 for an odd number of digits. Zero and empty text take 1 byte.
    if (type == "hexValue") {
        std::string digits = value.compare(0, 2, "0x") == 0 ? value.substr(2) : value;
        std::string::size_type first = digits.find_first_not_of('0');
        if (first == std::string::npos) {
            return 1;
        }
        digits = digits.substr(first);
        if (digits.size() % 2 != 0) {
            digits.insert(0, "0");
        }
        return hexByteCount(digits);
    }
    // Texts are stored with a final zero byte.
    return static_cast<uint32_t>(value.size() + 1);
}

} // namespace standin
