#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/property_tree/ptree_fwd.hpp>

namespace zol {
namespace core {
namespace xml {

class XmlElement;

// Elements are handed around as exclusively owned pointers; a second copy is made only
// by clone().
using XmlElementPtr = std::unique_ptr<XmlElement>;
using XmlElementList = std::vector<XmlElementPtr>;

// The abstract base of the four element kinds of every request, reply and configuration
// document: a fixed tag and a map of attributes, which carry all the data (element text is
// not part of the model). The attribute map is open to users and is kept in byte-wise name
// order, which is the order the text form writes. An element owns its children and has no
// link to its parent.
class XmlElement {
public:
    using Attributes = std::map<std::string, std::string>;

    virtual ~XmlElement();

    // Appends the element's XML text, without declaration or white space.
    virtual void write(std::string& out) const = 0;
    // Clones of every element at or below this one that has the given tag (empty: any) and
    // whose attribute key equals value (empty key: any). Containers look depth levels deep
    // (0 finds nothing); a property is tested whatever the depth. The tree is not changed.
    virtual XmlElementList find(const std::string& type, const std::string& key, const std::string& value,
                                uint8_t depth) const;
    virtual XmlElementPtr clone() const = 0;
    virtual bool isEmpty() const = 0;

    std::string getType() const;
    // The value stored under key, compared exactly; empty when there is none.
    std::string getAttribute(const std::string& key) const;
    void removeAttribute(const std::string& key);
    void clearAttributes();
    void writeAttributes(std::string& out) const;
    // The XML declaration followed by the element's text, with no line feed anywhere.
    std::string toString() const;
    // Sets one attribute per child of the node's "<xmlattr>" group, in document order.
    void readAttributes(const boost::property_tree::ptree& node);

    Attributes attributes;

protected:
    explicit XmlElement(const std::string& type);
    XmlElement(const XmlElement& other) = delete;
    XmlElement& operator=(const XmlElement& other) = delete;

    // The base test of find: this element's clone when it matches, nothing otherwise.
    XmlElementList findSelf(const std::string& type, const std::string& key, const std::string& value) const;

private:
    const std::string type;
};

} // namespace xml

namespace strings {
// The document text of an element (its toString()); requests and the configuration file
// are written through it.
std::string xmlElementToString(const xml::XmlElement& element);
} // namespace strings

} // namespace core
} // namespace zol
