#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zol/core/XmlElement.h"
#include "zol/core/XmlList.h"
#include "zol/core/XmlProperty.h"

namespace zol {
namespace core {
namespace xml {

// The "Object" element: owned lists, properties and child objects, each sequence in the
// order added. The text form writes properties, then lists, then objects, whatever order
// they were added in. Attribute and name comparisons are exact, case included.
class XmlObject : public XmlElement {
public:
    static const std::string _type;

    XmlObject();
    // Sets the "name", "description" and "value" attributes to the texts unchanged.
    XmlObject(const std::string& name, const std::string& description, const std::string& value);
    ~XmlObject() override;

    void write(std::string& out) const override;
    XmlElementList find(const std::string& type, const std::string& key, const std::string& value,
                        uint8_t depth) const override;
    XmlElementPtr clone() const override;
    bool isEmpty() const override;

    std::unique_ptr<XmlObject> cloneObject() const;

    // For each name in turn removes the first property of that name, here and in every
    // object below (lists are not visited).
    void removeProperties(const std::vector<std::string>& names);
    // Removes the first direct property of that name; false when there is none.
    bool removeProperty(const std::string& name);
    // Appends a property; the value is cleaned to printable ASCII and trimmed. An existing
    // property of the same name stays.
    void setProperty(const std::string& name, const std::string& value);
    void setProperty(const std::string& name, const std::string& description, const std::string& value);

    std::vector<std::unique_ptr<XmlList>> lists;
    std::vector<std::unique_ptr<XmlProperty>> properties;
    std::vector<std::unique_ptr<XmlObject>> objects;
};

} // namespace xml
} // namespace core
} // namespace zol
