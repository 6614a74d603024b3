/*
 * Implements the general container element: its three child sequences are written and searched by
 * the container helpers, and its properties are edited here by name. Each property's name is an
 * ordinary attribute, so the editing methods find it by a linear search and nothing keeps names
 * unique. Copies are deep, built sequence by sequence, so a new member has to be added to
 * cloneObject and isEmpty as well.
 */
#include "zol/core/XmlObject.h"

#include "zol/core/Strings.h"
#include "zol/core/XmlContainer.h"
#include "zol/core/XmlVocabulary.h"

namespace zol {
namespace core {
namespace xml {

const std::string XmlObject::_type = "Object";

XmlObject::XmlObject() : XmlElement(_type) {}

XmlObject::XmlObject(const std::string& name, const std::string& description, const std::string& value)
    : XmlElement(_type)
{
    attributes[tags::Name] = name;
    attributes[tags::Description] = description;
    attributes[tags::Value] = value;
}

XmlObject::~XmlObject()
{
    objects.clear();
    properties.clear();
    lists.clear();
}

void XmlObject::write(std::string& out) const
{
    container::writeContainer(*this, out);
}

XmlElementList XmlObject::find(const std::string& type, const std::string& key, const std::string& value,
                               uint8_t depth) const
{
    if (depth == 0) {
        return XmlElementList();
    }
    return container::findContainer(*this, findSelf(type, key, value), type, key, value, depth);
}

XmlElementPtr XmlObject::clone() const
{
    return cloneObject();
}

std::unique_ptr<XmlObject> XmlObject::cloneObject() const
{
    std::unique_ptr<XmlObject> copy(new XmlObject());
    copy->attributes = attributes;
    copy->lists = container::cloneAll(lists);
    copy->properties = container::cloneAll(properties);
    copy->objects = container::cloneAll(objects);
    return copy;
}

bool XmlObject::isEmpty() const
{
    return lists.empty() && properties.empty() && objects.empty() && attributes.empty();
}

void XmlObject::removeProperties(const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        for (auto it = properties.begin(); it != properties.end(); ++it) {
            // A property without a name attribute reads as the empty text, so an empty name in the
            // list matches it.
            if ((*it)->getAttribute(tags::Name) == name) {
                properties.erase(it);
                // The erase invalidates the iterator, so the walk has to stop here. A name listed
                // twice starts a second walk and removes a second property of that name.
                break;
            }
        }
    }
    // Every child gets the full list, whether or not a name was already found at this level.
    for (const auto& child : objects) {
        child->removeProperties(names);
    }
}

bool XmlObject::removeProperty(const std::string& name)
{
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        if ((*it)->getAttribute(tags::Name) == name) {
            (*it)->clearAttributes();
            // Erasing destroys the property, so pointers to it taken earlier dangle from here on.
            // Child objects are not searched, unlike in removeProperties.
            properties.erase(it);
            return true;
        }
    }
    return false;
}

void XmlObject::setProperty(const std::string& name, const std::string& value)
{
    std::unique_ptr<XmlProperty> property(new XmlProperty());
    property->attributes[tags::Name] = name;
    // Only the value is cleaned; the name is stored as given. Setting the same name twice leaves
    // two properties, of which removeProperty takes the older first.
    property->attributes[tags::Value] = strings::removeNonAscii(value);
    properties.push_back(std::move(property));
}

void XmlObject::setProperty(const std::string& name, const std::string& description, const std::string& value)
{
    std::unique_ptr<XmlProperty> property(new XmlProperty());
    property->attributes[tags::Name] = name;
    // The description comes second in this overload, which moves the value to third place.
    property->attributes[tags::Description] = description;
    property->attributes[tags::Value] = strings::removeNonAscii(value);
    properties.push_back(std::move(property));
}

} // namespace xml
} // namespace core
} // namespace zol
