/*
 * Writes, searches and deep-copies the message element through the same container helpers that
 * XmlObject uses, and gives uniform access to the child objects of either kind.
 */
#include "zol/core/XmlMessage.h"

#include "zol/core/XmlContainer.h"

namespace zol {
namespace core {
namespace xml {

const std::string XmlMessage::_type = "Message";

XmlMessage::XmlMessage() : XmlElement(_type) {}

XmlMessage::~XmlMessage()
{
    objects.clear();
    properties.clear();
    lists.clear();
}

void XmlMessage::write(std::string& out) const
{
    container::writeContainer(*this, out);
}

XmlElementList XmlMessage::find(const std::string& type, const std::string& key, const std::string& value,
                                uint8_t depth) const
{
    if (depth == 0) {
        return XmlElementList();
    }
    // Depth is handed on unreduced here, whereas XmlList::find takes off the level itself.
    return container::findContainer(*this, findSelf(type, key, value), type, key, value, depth);
}

XmlElementPtr XmlMessage::clone() const
{
    std::unique_ptr<XmlMessage> copy(new XmlMessage());
    copy->attributes = attributes;
    copy->lists = container::cloneAll(lists);
    copy->properties = container::cloneAll(properties);
    copy->objects = container::cloneAll(objects);
    return copy;
}

bool XmlMessage::isEmpty() const
{
    return lists.empty() && properties.empty() && objects.empty() && attributes.empty();
}

// Two casts are needed because XmlObject and XmlMessage are siblings whose common base has no
// child objects. The result points into the element, so it must not outlive it and shows later
// changes to the sequence.
const std::vector<std::unique_ptr<XmlObject>>* childObjects(const XmlElement& element)
{
    if (const auto* object = dynamic_cast<const XmlObject*>(&element)) {
        return &object->objects;
    }
    if (const auto* message = dynamic_cast<const XmlMessage*>(&element)) {
        return &message->objects;
    }
    return nullptr;
}

} // namespace xml
} // namespace core
} // namespace zol
