#pragma once

#include <memory>
#include <string>

#include "zol/core/XmlElement.h"

namespace zol {
namespace core {
namespace xml {

// The "Property" element: attributes only, always written as an empty-element tag.
class XmlProperty : public XmlElement {
public:
    static const std::string _type;

    XmlProperty();
    ~XmlProperty() override;

    void write(std::string& out) const override;
    XmlElementList find(const std::string& type, const std::string& key, const std::string& value,
                        uint8_t depth) const override;
    XmlElementPtr clone() const override;
    bool isEmpty() const override;

    // Same as clone(), typed.
    std::unique_ptr<XmlProperty> cloneProperty() const;
};

} // namespace xml
} // namespace core
} // namespace zol
