#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "zol/interfaces/cli/cliframework/ResultBase.h"

namespace cli {
namespace framework {

// The tree-shaped data result a drive reply becomes: a named object with ordered
// properties and ordered child objects (an ObjectResult inserted under a key is always a
// child, never a value). It owns and deletes its children and values, so everything
// inserted must be on the heap and belong to no one else. Rendering shares the static
// indent `tab`, so it is main-thread only.
class ObjectResult : public ResultBase {
public:
    typedef std::vector<ObjectResult*> ObjectList;
    typedef std::pair<std::string, ResultBase*> Property;
    typedef std::vector<Property> PropertyList;

    ObjectResult();
    explicit ObjectResult(const std::string& root);
    ~ObjectResult() override;

    ObjectResult(const ObjectResult&) = delete;
    ObjectResult& operator=(const ObjectResult&) = delete;

    void setRoot(const std::string& root);
    std::string getRoot() const { return root; }

    // Names the child `name` and appends it; the parent takes ownership. Null is ignored.
    void insert(const std::string& name, ObjectResult* object);
    // Appends (key, a new SimpleResult holding value).
    void insert(const std::string& key, const std::string& value);
    // Appends (key, value) and takes ownership; an ObjectResult given here is inserted
    // as a child named `key`. Null is ignored.
    void insert(const std::string& key, ResultBase* value);

    // The number of child objects; properties are not counted.
    int getCount();
    // Whether a property key matches without regard to case; child names are not searched.
    bool contains(const std::string& key);

    ObjectList::const_iterator objectsBegin() const { return objects.begin(); }
    ObjectList::const_iterator objectsEnd() const { return objects.end(); }
    PropertyList::const_iterator propertiesBegin() const { return properties.begin(); }
    PropertyList::const_iterator propertiesEnd() const { return properties.end(); }

    std::string outputText() override;
    std::string outputXml() override;
    std::string outputEsxXml() override;
    std::string outputJson() override;
    std::string outputCSV() override;

    // Writes the JSON member lines of `props`, each indented by one tab, `tab` and
    // `indent`; a comma follows every member but the last unless this object has children.
    void OutputPropertyJson(const PropertyList& props, const std::string& indent, std::ostringstream& out);

    // The current indent of the NVM-XML and JSON renderings: one tab per nesting level
    // while a child renders, empty again once the outermost rendering returns.
    static std::string tab;

private:
    std::string esxStructure();

    std::string root;
    ObjectList objects;
    PropertyList properties;
};

} // namespace framework
} // namespace cli
