/*
 * Writes, searches or copies the children of an element. The container templates run these steps
 * over an element's properties, lists and objects, and each child answers through its own write,
 * find or clone, so nested levels are reached through the elements themselves. Children are
 * dereferenced untested, so the sequences must hold no null.
 */
#pragma once

// Helpers shared by the element kinds that hold children. Included only by the element
// units.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zol/core/XmlElement.h"

namespace zol {
namespace core {
namespace xml {
namespace container {

template <typename Element>
void writeAll(const std::vector<std::unique_ptr<Element>>& children, std::string& out)
{
    for (const auto& child : children) {
        child->write(out);
    }
}

// Appends to result without clearing it, keeping the order of the children.
template <typename Element>
void findAll(const std::vector<std::unique_ptr<Element>>& children, const std::string& type,
             const std::string& key, const std::string& value, uint8_t depth, XmlElementList& result)
{
    for (const auto& child : children) {
        XmlElementList found = child->find(type, key, value, depth);
        for (auto& element : found) {
            result.push_back(std::move(element));
        }
    }
}

template <typename Element>
std::vector<std::unique_ptr<Element>> cloneAll(const std::vector<std::unique_ptr<Element>>& children)
{
    std::vector<std::unique_ptr<Element>> copies;
    copies.reserve(children.size());
    for (const auto& child : children) {
        XmlElementPtr copy = child->clone();
        // The cast holds only if clone returns the child's own kind; the released pointer gets its
        // new owner before push_back runs.
        copies.push_back(std::unique_ptr<Element>(static_cast<Element*>(copy.release())));
    }
    return copies;
}

// Writes a container: start tag with attributes, properties, lists, objects, end tag.
template <typename Container> void writeContainer(const Container& element, std::string& out)
{
    out += "<";
    out += Container::_type;
    element.writeAttributes(out);
    out += ">";
    writeAll(element.properties, out);
    writeAll(element.lists, out);
    writeAll(element.objects, out);
    out += "</";
    out += Container::_type;
    out += ">";
}

template <typename Container>
XmlElementList findContainer(const Container& element, XmlElementList self, const std::string& type,
                             const std::string& key, const std::string& value, uint8_t depth)
{
    XmlElementList result = std::move(self);
    // The subtraction yields an int, hence the cast: 3 hands 2 to the children, and 0 would wrap
    // to 255.
    const uint8_t below = static_cast<uint8_t>(depth - 1);
    // Objects are searched first, while writeContainer puts properties first, so matches do not
    // follow document order.
    findAll(element.objects, type, key, value, below, result);
    findAll(element.lists, type, key, value, below, result);
    findAll(element.properties, type, key, value, below, result);
    return result;
}

} // namespace container
} // namespace xml
} // namespace core
} // namespace zol
