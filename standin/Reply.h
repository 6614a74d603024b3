#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "standin/Statuses.h"

namespace standin {

// One element of a reply document: a tag, attributes written in name order and children
// written in the order they were added. The stand-in writes its replies with this small
// writer of its own, so a fault in the tool's XML code cannot hide behind a twin fault here.
class Element {
public:
    explicit Element(std::string tag);

    Element& set(const std::string& name, const std::string& value);
    std::string get(const std::string& name) const;
    // Returns the child as stored, so the caller can go on filling it; the reference holds
    // until the next child is added to this element.
    Element& add(Element child);
    void clearChildren();
    bool hasChildren() const { return !children.empty(); }

    void write(std::string& out) const;

private:
    std::string tag;
    std::map<std::string, std::string> attributes;
    std::vector<Element> children;
};

// Attribute text with &, <, >, " and ' as entities and every control byte (0x00 to 0x1F and
// 0x7F) as a character reference, so the reader gets back exactly the bytes that went in:
// a raw tab or line feed would be normalised to a blank by a conforming XML reader.
std::string escapeAttribute(const std::string& text);

// The XML declaration followed by the root element, with no white space anywhere.
std::string document(const Element& root);

// A typed property in the form the tool's converter reads: category "attribute", the type
// name, the units as "description" when there are any, the display name, key, value text
// and the byte size that the value's encoding takes.
Element attribute(const std::string& key, const std::string& displayName, const std::string& type,
                  const std::string& value, const std::string& units = "");

// The object of category "status" with its Category, Code and Message properties.
Element statusObject(const Status& status);

// Raw bytes as a payload property: two upper-case hexadecimal digits per byte.
Element payload(const std::vector<uint8_t>& bytes);

// Bytes a value of the given type name takes in the toolkit's encoding.
uint32_t encodedSize(const std::string& type, const std::string& value);

} // namespace standin
