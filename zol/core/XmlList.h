#pragma once

#include <memory>
#include <string>

#include "zol/core/XmlElement.h"

namespace zol {
namespace core {
namespace xml {

// The "List" element: an ordered sequence of owned children. The reader puts only objects
// into a list; builders may add any kind.
class XmlList : public XmlElement {
public:
    static const std::string _type;

    XmlList();
    ~XmlList() override;

    void write(std::string& out) const override;
    XmlElementList find(const std::string& type, const std::string& key, const std::string& value,
                        uint8_t depth) const override;
    XmlElementPtr clone() const override;
    bool isEmpty() const override;

    std::unique_ptr<XmlList> cloneList() const;

    XmlElementList elements;
};

} // namespace xml
} // namespace core
} // namespace zol
