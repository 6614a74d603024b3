/*
 * Implements the leaf element, whose whole content is its attributes, so writing, searching and
 * copying need no container helpers.
 */
#include "zol/core/XmlProperty.h"

namespace zol {
namespace core {
namespace xml {

const std::string XmlProperty::_type = "Property";

XmlProperty::XmlProperty() : XmlElement(_type) {}

XmlProperty::~XmlProperty() = default;

void XmlProperty::write(std::string& out) const
{
    out += "<";
    out += _type;
    writeAttributes(out);
    out += "/>";
}

XmlElementList XmlProperty::find(const std::string& type, const std::string& key, const std::string& value,
                                 uint8_t /*depth*/) const
{
    // Properties have no children, so the depth plays no part.
    return findSelf(type, key, value);
}

XmlElementPtr XmlProperty::clone() const
{
    return cloneProperty();
}

std::unique_ptr<XmlProperty> XmlProperty::cloneProperty() const
{
    std::unique_ptr<XmlProperty> copy(new XmlProperty());
    // The constructor fixes the tag, so copying the map completes the copy. A new data member
    // would have to be added both here and to isEmpty.
    copy->attributes = attributes;
    return copy;
}

bool XmlProperty::isEmpty() const
{
    return attributes.empty();
}

} // namespace xml
} // namespace core
} // namespace zol
