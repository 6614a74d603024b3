/*
 * Writes, searches and deep-copies an element whose content is one ordered sequence of children,
 * with the work on the children left to the container helpers.
 */
#include "zol/core/XmlList.h"

#include "zol/core/XmlContainer.h"

namespace zol {
namespace core {
namespace xml {

const std::string XmlList::_type = "List";

XmlList::XmlList() : XmlElement(_type) {}

XmlList::~XmlList()
{
    elements.clear();
}

void XmlList::write(std::string& out) const
{
    out += "<";
    out += _type;
    writeAttributes(out);
    out += ">";
    container::writeAll(elements, out);
    out += "</";
    out += _type;
    out += ">";
}

XmlElementList XmlList::find(const std::string& type, const std::string& key, const std::string& value,
                             uint8_t depth) const
{
    XmlElementList result;
    if (depth == 0) {
        return result;
    }
    result = findSelf(type, key, value);
    // The check above leaves depth at 1 or more, so the subtraction cannot wrap to 255. With depth
    // 1 the list tests itself and passes 0 on, at which a nested container finds nothing but a
    // property still tests itself.
    container::findAll(elements, type, key, value, static_cast<uint8_t>(depth - 1), result);
    return result;
}

XmlElementPtr XmlList::clone() const
{
    return cloneList();
}

std::unique_ptr<XmlList> XmlList::cloneList() const
{
    std::unique_ptr<XmlList> copy(new XmlList());
    copy->attributes = attributes;
    copy->elements = container::cloneAll(elements);
    return copy;
}

bool XmlList::isEmpty() const
{
    return elements.empty() && attributes.empty();
}

} // namespace xml
} // namespace core
} // namespace zol
