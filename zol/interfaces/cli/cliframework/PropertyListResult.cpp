/*
 * Holds key and value pairs in a vector and renders them as text, XML, ESX XML, JSON or CSV. Plain
 * strings are wrapped in a result on insertion, so the renderers treat every entry alike and walk
 * the vector in insertion order. They call `output()` on each value, which follows the value's own
 * output type rather than the list's; setting the list to JSON therefore does not switch its
 * values to JSON. Lookups scan the same vector without regard to case and stop at the first match.
 */
#include "zol/interfaces/cli/cliframework/PropertyListResult.h"

#include <sstream>

#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/CliText.h"
#include "zol/interfaces/cli/cliframework/DataResultFormat.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/cli/cliframework/SimpleResult.h"

namespace cli {
namespace framework {

PropertyListResult::PropertyListResult() : ResultBase(), name("Root")
{
    FunctionTrace(__FILE__, "PropertyListResult", __LINE__);
}

PropertyListResult::~PropertyListResult() {}

void PropertyListResult::insert(const std::string& key, const std::string& value)
{
    FunctionTrace(__FILE__, "insert", __LINE__);
    // A new SimpleResult starts with the Text type, so its `output()` gives back the bare string,
    // which each renderer then escapes or quotes for its own format.
    properties.emplace_back(key, std::make_shared<SimpleResult>(value));
}

void PropertyListResult::insert(const std::string& key, ResultBase* value)
{
    FunctionTrace(__FILE__, "insert", __LINE__);
    // Nothing is appended for null, which lets the lookups and renderers dereference every stored
    // value without a check.
    if (value == nullptr) {
        return;
    }
    properties.emplace_back(key, std::shared_ptr<ResultBase>(value));
}

int PropertyListResult::getCount()
{
    FunctionTrace(__FILE__, "getCount", __LINE__);
    // Counts entries, not distinct keys: inserting the same key twice gives 2.
    return static_cast<int>(properties.size());
}

void PropertyListResult::setName(const std::string& newName)
{
    FunctionTrace(__FILE__, "setName", __LINE__);
    name = newName;
}

std::string PropertyListResult::operator[](const std::string& key)
{
    FunctionTrace(__FILE__, "operator[]", __LINE__);
    // Linear search in insertion order, so with a repeated key the earliest entry hides the later
    // ones here, although the renderers still print them all.
    for (const Property& property : properties) {
        if (stringsIEqual(property.first, key)) {
            return property.second->output();
        }
    }
    return std::string();
}

bool PropertyListResult::contains(const std::string& key)
{
    FunctionTrace(__FILE__, "contains", __LINE__);
    for (const Property& property : properties) {
        if (stringsIEqual(property.first, key)) {
            // Tells a missing key from one whose value renders as empty text, which `operator[]`
            // returns alike.
            return true;
        }
    }
    return false;
}

PropertyListResult::PropertyList::const_iterator PropertyListResult::propertiesBegin()
{
    FunctionTrace(__FILE__, "propertiesBegin", __LINE__);
    // Iterators point into the vector, so a later `insert` may invalidate them; finish the walk
    // before adding entries.
    return properties.begin();
}

PropertyListResult::PropertyList::const_iterator PropertyListResult::propertiesEnd()
{
    FunctionTrace(__FILE__, "propertiesEnd", __LINE__);
    return properties.end();
}

std::string PropertyListResult::outputText()
{
    FunctionTrace(__FILE__, "outputText", __LINE__);
    std::string text;
    for (const Property& property : properties) {
        text += property.first + ": " + property.second->output() + "\n";
    }
    // Each entry adds at least ": " and a line feed, so the text is empty only when the list has
    // no entries.
    if (text.empty()) {
        text = NO_RESULTS + "\n";
    }
    return text;
}

std::string PropertyListResult::outputXml()
{
    FunctionTrace(__FILE__, "outputXml", __LINE__);
    const std::string tag = xmlTagName(name);
    std::ostringstream out;
    out << "<" << tag << ">";
    if (!properties.empty()) {
        out << "\n";
        for (const Property& property : properties) {
            // The converted key is kept in a variable so that the opening and closing tags are the
            // same.
            const std::string key = xmlTagName(property.first);
            out << "\t<" << key << ">" << stringEscapeXml(property.second->output()) << "</" << key << ">\n";
        }
    }
    out << "</" << tag << ">\n";
    return out.str();
}

std::string PropertyListResult::outputEsxXml()
{
    FunctionTrace(__FILE__, "outputEsxXml", __LINE__);
    std::string xml = ESX_XML_HEADER + ESX_XML_LIST_STRUCTURE;
    for (const Property& property : properties) {
        xml += ESX_XML_STRUCTURE_KEYVALUE;
        xml += ESX_XML_FIELD_ATTRIBUTE_NAME + ESX_XML_STRING + stringEscapeXml(property.first) +
               ESX_XML_STRING_END + ESX_XML_FIELD_END;
        xml += ESX_XML_FIELD_VALUE + ESX_XML_STRING + stringEscapeXml(property.second->output()) +
               ESX_XML_STRING_END + ESX_XML_FIELD_END;
        xml += ESX_XML_STRUCTURE_END;
    }
    return xml + ESX_XML_LIST_END + ESX_XML_FOOTER;
}

std::string PropertyListResult::outputJson()
{
    FunctionTrace(__FILE__, "outputJson", __LINE__);
    std::ostringstream out;
    out << "\t{\n";
    for (PropertyList::size_type i = 0; i < properties.size(); ++i) {
        out << "\t\t" << stringQuoteJson(properties[i].first) << ":"
            << jsonValue(properties[i].second->output());
        // A comma follows every entry but the last: with two entries, i = 0 tests 1 < 2 and writes
        // it, i = 1 tests 2 < 2 and does not.
        if (i + 1 < properties.size()) {
            out << ",";
        }
        out << "\n";
    }
    out << "\t}";
    return out.str();
}

std::string PropertyListResult::outputCSV()
{
    FunctionTrace(__FILE__, "outputCSV", __LINE__);
    std::string csv;
    for (const Property& property : properties) {
        // Keys and values alternate on one line with a trailing comma: a=1 and b=2 give
        // "a,1,b,2,". An empty list gives empty text.
        csv += property.first + "," + property.second->output() + ",";
    }
    return csv;
}

} // namespace framework
} // namespace cli
