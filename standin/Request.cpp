/*
 * Reads request XML through Boost's property tree and sorts the root's children into arguments,
 * device identifiers and requested properties. Everything is kept as text and nothing is dropped
 * for its type here; argument later skips the entries that isReadable refuses.
 */
#include "standin/Request.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <sstream>

#include "standin/Values.h"

namespace standin {

namespace {

namespace pt = boost::property_tree;

const char ATTRIBUTES[] = "<xmlattr>";

std::string attributeOf(const pt::ptree& node, const std::string& name)
{
    auto group = node.get_child_optional(ATTRIBUTES);
    if (!group) {
        return std::string();
    }
    // The '\0' separator makes the whole name one key; the default separator would split a name at
    // its dots.
    auto value = group->get_child_optional(pt::ptree::path_type(name, '\0'));
    return value ? value->data() : std::string();
}

RequestProperty propertyOf(const pt::ptree& node)
{
    RequestProperty property;
    property.name = attributeOf(node, "name");
    property.type = attributeOf(node, "type");
    property.category = attributeOf(node, "category");
    property.value = attributeOf(node, "value");
    return property;
}

void readDevices(const pt::ptree& list, Request& request)
{
    for (const auto& child : list) {
        if (child.first != "Object") {
            continue;
        }
        // Only an object's first Property identifies the device. An object without one still adds
        // an empty entry, so identifiers keeps one entry per listed object, in order.
        RequestProperty identifier;
        for (const auto& property : child.second) {
            if (property.first == "Property") {
                identifier = propertyOf(property.second);
                break;
            }
        }
        request.identifiers.push_back(identifier);
    }
}

} // namespace

const RequestProperty* Request::argument(const std::string& key) const
{
    // The search runs on after a match, so the last of several equal names wins. The pointer leads
    // into arguments and holds only while that vector is unchanged.
    const RequestProperty* found = nullptr;
    for (const RequestProperty& property : arguments) {
        if (isReadable(property) && iequals(property.name, key)) {
            found = &property;
        }
    }
    return found;
}

// Appends to the vectors and tests the flags already in request, so it expects a fresh one. When
// it returns false, request has not been touched.
bool parseRequest(const std::string& text, Request& request)
{
    pt::ptree tree;
    try {
        std::istringstream in(text);
        pt::read_xml(in, tree, pt::xml_parser::trim_whitespace);
    } catch (const std::exception&) {
        return false;
    }
    // Only the first top-level node is looked at. read_xml keeps comments as nodes, so a comment
    // ahead of the root makes the request fail.
    if (tree.empty() || tree.front().first != "Object") {
        return false;
    }
    const pt::ptree& root = tree.front().second;
    request.name = attributeOf(root, "name");
    request.type = attributeOf(root, "type");
    for (const auto& child : root) {
        if (child.first == "Property") {
            request.arguments.push_back(propertyOf(child.second));
        } else if (child.first == "List" && !request.hasDeviceList &&
                   attributeOf(child.second, "name") == "Devices") {
            // The flag makes later "Devices" lists be ignored and also tells an empty list from
            // none at all.
            request.hasDeviceList = true;
            readDevices(child.second, request);
        } else if (child.first == "Object" && !request.hasPropertiesObject &&
                   attributeOf(child.second, "name") == "Properties") {
            request.hasPropertiesObject = true;
            for (const auto& property : child.second) {
                if (property.first == "Property") {
                    request.requested.push_back(propertyOf(property.second));
                }
            }
        }
    }
    return true;
}

bool isReadable(const RequestProperty& property)
{
    static const char* const readableTypes[] = {
        "boolean", "sint16", "sint32",      "sint64",      "string",          "uint8",   "uint16",
        "uint32",  "uint64", "bytepointer", "list_uint64", "vectorOfStrings", "hexValue"};
    // Both category and type must match exactly, case included. A type outside the list, such as
    // "uint128", makes the property count as not given.
    if (property.category != "attribute") {
        return false;
    }
    for (const char* type : readableTypes) {
        if (property.type == type) {
            return true;
        }
    }
    return false;
}

} // namespace standin
