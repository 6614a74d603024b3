#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zol/core/XmlElement.h"
#include "zol/core/XmlList.h"
#include "zol/core/XmlObject.h"
#include "zol/core/XmlProperty.h"

namespace zol {
namespace core {
namespace xml {

// The "Message" element: laid out and written like an object, with its own tag. Only the
// reader makes one, for a "Message" root.
class XmlMessage : public XmlElement {
public:
    static const std::string _type;

    XmlMessage();
    ~XmlMessage() override;

    void write(std::string& out) const override;
    XmlElementList find(const std::string& type, const std::string& key, const std::string& value,
                        uint8_t depth) const override;
    XmlElementPtr clone() const override;
    bool isEmpty() const override;

    std::vector<std::unique_ptr<XmlList>> lists;
    std::vector<std::unique_ptr<XmlProperty>> properties;
    std::vector<std::unique_ptr<XmlObject>> objects;
};

// The child objects of an Object or a Message element; null for any other element.
const std::vector<std::unique_ptr<XmlObject>>* childObjects(const XmlElement& element);

} // namespace xml
} // namespace core
} // namespace zol
