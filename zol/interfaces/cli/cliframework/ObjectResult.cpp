/*
 * Renders a tree of named objects, each with its own values and child objects, by recursion. The
 * text, CSV, XML and JSON methods write the object's properties first and then call the same
 * method on the children. XML and JSON nesting is tracked in the static `tab`, which TabLevel
 * deepens while children render, so two renderings must not overlap. Inserted values and children
 * are raw pointers that the destructor deletes.
 */
#include "zol/interfaces/cli/cliframework/ObjectResult.h"

#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/CliText.h"
#include "zol/interfaces/cli/cliframework/DataResultFormat.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/cli/cliframework/SimpleResult.h"

namespace cli {
namespace framework {

std::string ObjectResult::tab;

namespace {

// Replies of some drives answer a missing bootloader with this pair; the text form hides it.
const std::string BOOTLOADER_KEY = "Bootloader";
const std::string PROPERTY_NOT_FOUND_TEXT = "Property not found";

// Every drive reply root is unnamed; its element and structure need a name all the same.
const std::string UNNAMED_OBJECT_TAG = "Root";

// Adds one tab to the shared indent for the life of the scope, and cuts it back even
// when a child's rendering throws.
class TabLevel {
public:
    TabLevel() { ObjectResult::tab += "\t"; }
    ~TabLevel()
    {
        // The check keeps `erase` from being called with a position computed from size 0, which
        // would throw out of a destructor.
        if (!ObjectResult::tab.empty()) {
            ObjectResult::tab.erase(ObjectResult::tab.size() - 1);
        }
    }
    // A copy would remove a tab it never added when destroyed, so copying is forbidden.
    TabLevel(const TabLevel&) = delete;
    TabLevel& operator=(const TabLevel&) = delete;
};

std::string objectTag(const std::string& root)
{
    return root.empty() ? UNNAMED_OBJECT_TAG : xmlTagName(root);
}

// Property tags lose their parentheses ("Temperature (C)" gives "Temperature_C").
std::string propertyTag(const std::string& key)
{
    std::string trimmed;
    for (const char c : key) {
        if (c != '(' && c != ')') {
            trimmed += c;
        }
    }
    return xmlTagName(trimmed);
}

} // namespace

ObjectResult::ObjectResult() : ResultBase(), root(DEFAULT_OBJECT_NAME)
{
    FunctionTrace(__FILE__, "ObjectResult", __LINE__);
}

ObjectResult::ObjectResult(const std::string& root) : ResultBase(), root(root)
{
    FunctionTrace(__FILE__, "ObjectResult", __LINE__);
}

ObjectResult::~ObjectResult()
{
    // Deleting a child runs this destructor for it in turn, so the whole subtree goes. A pointer
    // inserted twice would be deleted twice.
    for (ObjectResult* object : objects) {
        delete object;
    }
    for (Property& property : properties) {
        delete property.second;
    }
}

void ObjectResult::setRoot(const std::string& newRoot)
{
    FunctionTrace(__FILE__, "setRoot", __LINE__);
    root = newRoot;
}

void ObjectResult::insert(const std::string& name, ObjectResult* object)
{
    FunctionTrace(__FILE__, "insert", __LINE__);
    if (object == nullptr) {
        return;
    }
    // The child's own root is its only name; the parent keeps no separate key, and the renderings
    // read the name back from the child.
    object->setRoot(name);
    objects.push_back(object);
}

void ObjectResult::insert(const std::string& key, const std::string& value)
{
    FunctionTrace(__FILE__, "insert", __LINE__);
    SimpleResult* simple = new SimpleResult(value);
    // Until `emplace_back` succeeds nobody owns the new value, so a failed allocation must delete
    // it here before the exception goes on.
    try {
        properties.emplace_back(key, simple);
    } catch (...) {
        delete simple;
        throw;
    }
}

void ObjectResult::insert(const std::string& key, ResultBase* value)
{
    FunctionTrace(__FILE__, "insert", __LINE__);
    if (value == nullptr) {
        return;
    }
    // The run-time type decides, so an ObjectResult passed as a plain ResultBase pointer still
    // becomes a child. The call below picks the ObjectResult overload through the static type of
    // `object`, so it does not recurse into this one.
    if (ObjectResult* object = dynamic_cast<ObjectResult*>(value)) {
        insert(key, object);
        return;
    }
    properties.emplace_back(key, value);
}

int ObjectResult::getCount()
{
    FunctionTrace(__FILE__, "getCount", __LINE__);
    return static_cast<int>(objects.size());
}

bool ObjectResult::contains(const std::string& key)
{
    FunctionTrace(__FILE__, "contains", __LINE__);
    for (const Property& property : properties) {
        if (stringsIEqual(property.first, key)) {
            return true;
        }
    }
    return false;
}

std::string ObjectResult::outputText()
{
    FunctionTrace(__FILE__, "outputText", __LINE__);
    std::string text;
    if (!root.empty()) {
        text += "\n- " + root + " -\n";
    }
    if (!properties.empty()) {
        text += "\n";
        for (const Property& property : properties) {
            const std::string value = property.second->output();
            // Both strings must match exactly, case included; another key with the same text is
            // still shown.
            if (property.first == BOOTLOADER_KEY && value == PROPERTY_NOT_FOUND_TEXT) {
                continue;
            }
            text += property.first + " : " + value + "\n";
        }
    }
    for (ObjectResult* object : objects) {
        text += object->outputText();
    }
    if (properties.empty() && objects.empty()) {
        text += "\n" + NO_RESULTS + "\n";
    }
    return text;
}

std::string ObjectResult::outputXml()
{
    FunctionTrace(__FILE__, "outputXml", __LINE__);
    const std::string tag = objectTag(root);
    std::ostringstream out;
    // `tab` is read as the object starts, so a child rendered under a TabLevel begins one tab
    // deeper than its parent.
    out << tab << "<" << tag << ">";
    for (const Property& property : properties) {
        const std::string key = propertyTag(property.first);
        out << "\n"
            << tab << "\t<" << key << ">" << stringEscapeXml(property.second->output()) << "</" << key << ">";
    }
    if (!properties.empty()) {
        out << "\n";
    }
    // The TabLevel lives only in this block, so the indent is already cut back when the closing
    // tag is written and that tag lines up with the opening one. With both properties and
    // children, the two line breaks leave an empty line between them.
    if (!objects.empty()) {
        TabLevel level;
        out << "\n";
        for (ObjectResult* object : objects) {
            out << object->outputXml();
        }
    }
    if (properties.empty() && objects.empty()) {
        out << "\n";
    }
    out << tab << "</" << tag << ">\n";
    return out.str();
}

// Writes one structure without the document header and footer, so that it can nest: a child
// becomes a field named after its root whose content is the child's own structure. `outputEsxXml`
// adds header and footer once around the outermost one.
std::string ObjectResult::esxStructure()
{
    std::string xml = stringFormat(ESX_XML_STRUCTURE_FORMAT.c_str(),
                                   stringEscapeXml(root.empty() ? UNNAMED_OBJECT_TAG : root, true).c_str());
    for (const Property& property : properties) {
        xml += stringFormat(ESX_XML_FIELD_FORMAT.c_str(), stringEscapeXml(property.first, true).c_str());
        xml += ESX_XML_STRING + stringEscapeXml(property.second->output()) + ESX_XML_STRING_END +
               ESX_XML_FIELD_END;
    }
    for (ObjectResult* object : objects) {
        xml += stringFormat(ESX_XML_FIELD_FORMAT.c_str(), stringEscapeXml(object->getRoot(), true).c_str());
        xml += object->esxStructure() + ESX_XML_FIELD_END;
    }
    return xml + ESX_XML_STRUCTURE_END;
}

std::string ObjectResult::outputEsxXml()
{
    FunctionTrace(__FILE__, "outputEsxXml", __LINE__);
    return ESX_XML_HEADER + esxStructure() + ESX_XML_FOOTER;
}

void ObjectResult::OutputPropertyJson(const PropertyList& props, const std::string& indent,
                                      std::ostringstream& out)
{
    FunctionTrace(__FILE__, "OutputPropertyJson", __LINE__);
    for (PropertyList::size_type i = 0; i < props.size(); ++i) {
        out << "\t" << tab << indent << stringQuoteJson(props[i].first) << ":"
            << jsonValue(props[i].second->output());
        // Children follow the properties as members of the same JSON object, so the last property
        // needs a comma too when there are any. Two properties and one child give a comma after
        // both properties.
        if (i + 1 < props.size() || !objects.empty()) {
            out << ",";
        }
        out << "\n";
    }
}

std::string ObjectResult::outputJson()
{
    FunctionTrace(__FILE__, "outputJson", __LINE__);
    std::ostringstream out;
    out << tab << "{\n";
    OutputPropertyJson(properties, "", out);
    if (!objects.empty()) {
        TabLevel level;
        for (ObjectList::size_type i = 0; i < objects.size(); ++i) {
            // The child's text ends at its closing brace without a line break, which lets the
            // comma follow directly on the same line.
            out << tab << stringQuoteJson(objects[i]->getRoot()) << ":\n" << objects[i]->outputJson();
            if (i + 1 < objects.size()) {
                out << ",";
            }
            out << "\n";
        }
    }
    out << tab << "}";
    return out.str();
}

std::string ObjectResult::outputCSV()
{
    FunctionTrace(__FILE__, "outputCSV", __LINE__);
    std::string csv;
    // The object's own root is not written here; the parent writes it before the child's text. A
    // property A=1 and a child C holding B=2 give "A,1,C,", then "B,2,," on the next line.
    for (const Property& property : properties) {
        csv += property.first + "," + property.second->output() + ",";
    }
    for (ObjectResult* object : objects) {
        csv += object->getRoot() + ",\n" + object->outputCSV() + ",\n";
    }
    return csv;
}

} // namespace framework
} // namespace cli
