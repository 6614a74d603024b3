/*
 * Collects named property lists in insertion order and renders them in several output forms.
 * `insert` stores copies, and each output method walks the same vector, handing most of the work
 * to the list's own rendering and adding only names, separators or a wrapper. The text table and
 * the ESX form with other than one list go through the properties themselves.
 */
#include "zol/interfaces/cli/cliframework/ObjectListResult.h"

#include <sstream>

#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/CliText.h"
#include "zol/interfaces/cli/cliframework/DataResultFormat.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"

namespace cli {
namespace framework {

namespace {

// Left-aligned in `width` characters, then the blank that ends every table cell; a
// longer text is written whole.
void writeCell(std::ostringstream& out, const std::string& text, std::string::size_type width)
{
    out << text;
    // Text as long as `width` or longer skips the loop, so "abc" in width 5 gets two fill blanks
    // and the closing one, while "abcdef" gets the closing one only.
    for (std::string::size_type n = text.size(); n < width; ++n) {
        out << ' ';
    }
    out << ' ';
}

} // namespace

ObjectListResult::ObjectListResult() : ResultBase(), root("Root")
{
    FunctionTrace(__FILE__, "ObjectListResult", __LINE__);
}

ObjectListResult::~ObjectListResult() {}

void ObjectListResult::setRoot(const std::string& newRoot)
{
    FunctionTrace(__FILE__, "setRoot", __LINE__);
    root = newRoot;
}

void ObjectListResult::insert(const std::string& name, PropertyListResult* list)
{
    FunctionTrace(__FILE__, "insert", __LINE__);
    if (list == nullptr) {
        return;
    }
    // The name is set before the copy is made so that the stored copy carries it too. The pair
    // holds it as well, and the text, JSON and CSV forms read it from there.
    list->setName(name);
    objects.emplace_back(name, *list);
}

void ObjectListResult::insert(const std::string& name, PropertyListResult& list)
{
    insert(name, &list);
}

int ObjectListResult::getCount()
{
    FunctionTrace(__FILE__, "getCount", __LINE__);
    return static_cast<int>(objects.size());
}

std::string::size_type ObjectListResult::columnWidth(const std::string& key)
{
    // Starting from the heading's own length keeps the column wide enough for the heading when the
    // values are shorter: key "Name" with values "a" and "abcdef" gives 6, with "a" alone 4.
    std::string::size_type width = key.size();
    for (Object& object : objects) {
        const std::string::size_type length = object.second[key].size();
        if (length > width) {
            width = length;
        }
    }
    return width;
}

std::string ObjectListResult::outputText()
{
    FunctionTrace(__FILE__, "outputText", __LINE__);
    std::string text;
    for (Object& object : objects) {
        text += "- " + object.first + " -\n" + object.second.output() + "\n";
    }
    if (text.empty()) {
        text = NO_RESULTS;
    }
    return text;
}

std::string ObjectListResult::outputXml()
{
    FunctionTrace(__FILE__, "outputXml", __LINE__);
    const std::string tag = xmlTagName(root + KEY_LIST);
    std::string xml = "<" + tag + ">";
    // The line break after the opening tag is written only when lists follow, so an empty result
    // closes its element on the same line.
    if (!objects.empty()) {
        xml += "\n";
        for (Object& object : objects) {
            xml += object.second.outputXml();
        }
    }
    return xml + "</" + tag + ">\n";
}

std::string ObjectListResult::outputEsxXml()
{
    FunctionTrace(__FILE__, "outputEsxXml", __LINE__);
    // A single list is rendered as its own complete document, without the list wrapper. None or
    // several go into the list structure below, which for none has no entries.
    if (getCount() == 1) {
        return objects.front().second.outputEsxXml();
    }
    std::string xml = ESX_XML_HEADER + ESX_XML_LIST_STRUCTURE;
    // Each structure carries the root as its type name, so the entries are not told apart by the
    // names they were inserted under.
    const std::string typeName = stringEscapeXml(root, true);
    for (Object& object : objects) {
        xml += stringFormat(ESX_XML_STRUCTURE_FORMAT.c_str(), typeName.c_str());
        PropertyListResult& list = object.second;
        for (auto it = list.propertiesBegin(); it != list.propertiesEnd(); ++it) {
            xml += stringFormat(ESX_XML_FIELD_FORMAT.c_str(), stringEscapeXml(it->first, true).c_str());
            xml += ESX_XML_STRING + stringEscapeXml(it->second->output()) + ESX_XML_STRING_END +
                   ESX_XML_FIELD_END;
        }
        xml += ESX_XML_STRUCTURE_END;
    }
    return xml + ESX_XML_LIST_END + ESX_XML_FOOTER;
}

std::string ObjectListResult::outputTextTable()
{
    FunctionTrace(__FILE__, "outputTextTable", __LINE__);
    if (objects.empty()) {
        return NO_RESULTS;
    }
    PropertyListResult& first = objects.front().second;
    // One width per property of the first list, pushed in heading order, so that the `column`
    // counter of the rows below can index it directly.
    std::vector<std::string::size_type> widths;
    std::ostringstream out;
    for (auto it = first.propertiesBegin(); it != first.propertiesEnd(); ++it) {
        widths.push_back(columnWidth(it->first));
        writeCell(out, it->first, widths.back());
    }
    out << "\n";
    for (Object& object : objects) {
        std::vector<std::string::size_type>::size_type column = 0;
        PropertyListResult& list = object.second;
        for (auto it = list.propertiesBegin(); it != list.propertiesEnd(); ++it, ++column) {
            // The bounds test covers a list with more properties than the first one; width 0 makes
            // `writeCell` add only the closing blank.
            writeCell(out, it->second->output(), column < widths.size() ? widths[column] : 0);
        }
        out << "\n";
    }
    return out.str();
}

std::string ObjectListResult::outputJson()
{
    FunctionTrace(__FILE__, "outputJson", __LINE__);
    std::ostringstream out;
    out << "{\n";
    for (ObjectList::size_type i = 0; i < objects.size(); ++i) {
        out << "\t" << stringQuoteJson(objects[i].first) << ":\n" << objects[i].second.outputJson();
        // Comparing `i + 1` with the size puts a comma after each member but the last, since JSON
        // allows no trailing comma.
        if (i + 1 < objects.size()) {
            out << ",";
        }
        out << "\n";
    }
    out << "}\n";
    return out.str();
}

std::string ObjectListResult::outputCSV()
{
    FunctionTrace(__FILE__, "outputCSV", __LINE__);
    std::string csv;
    // Each list gives its name on a line of its own and then its values. An empty result gives an
    // empty string here, not the NO_RESULTS text of the text forms.
    for (Object& object : objects) {
        csv += object.first + ",\n" + object.second.outputCSV() + ",\n";
    }
    return csv;
}

} // namespace framework
} // namespace cli
