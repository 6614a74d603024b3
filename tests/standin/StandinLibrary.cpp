#include "tests/standin/StandinLibrary.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <boost/property_tree/xml_parser.hpp>
#include <cstdlib>
#include <sstream>

namespace vexra::test {

namespace pt = boost::property_tree;

namespace {

// Covers what a double-quoted attribute needs. Control characters become decimal references, a
// newline for example "&#10;", because an XML parser may turn a raw one inside an attribute into a
// space.
std::string escape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the
        // below-0x20 test, so the comparison uses the unsigned value.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '"') {
            out += "&quot;";
        } else if (byte < 0x20) {
            out += "&#" + std::to_string(byte) + ";";
        } else {
            out += c;
        }
    }
    return out;
}

std::string property(const std::string& name, const std::string& type, const std::string& value)
{
    return "<Property category=\"attribute\" displayName=\"" + escape(name) + "\" name=\"" + escape(name) +
           "\" size=\"0\" type=\"" + escape(type) + "\" value=\"" + escape(value) + "\"/>";
}

} // namespace

std::string StandinLibrary::path(const std::string& variant)
{
    std::string folder = VEXRA_STANDIN_DIR;
    if (!variant.empty()) {
        folder += "/" + variant;
    }
    return folder + "/libMorva.SSDFeatures.so.2.0.0";
}

StandinLibrary::StandinLibrary(const std::string& variant)
{
    // RTLD_LOCAL keeps the symbols of one build from satisfying lookups for another. RTLD_NOW
    // makes unresolved symbols fail here, not at a later call.
    handle = dlopen(path(variant).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // A fatal assertion can't be used in a constructor, so the failure is recorded and the
        // pointers stay null. Tests check isOpen before calling through them.
        ADD_FAILURE() << "dlopen " << path(variant) << ": " << dlerror();
        return;
    }
    // In a variant, the pointer for the omitted export ends up null and must not be called.
    getVer = reinterpret_cast<GetVerFn>(symbol("GetVer"));
    load = reinterpret_cast<LoadFn>(symbol("Load"));
    unload = reinterpret_cast<UnloadFn>(symbol("Unload"));
    enableLogger = reinterpret_cast<EnableLoggerFn>(symbol("EnableLogger"));
    setLsiPath = reinterpret_cast<SetLSIPathFn>(symbol("SetLSIPath"));
    send = reinterpret_cast<SendFn>(symbol("SendXMLMessage"));
    receive = reinterpret_cast<ReceiveFn>(symbol("ReceiveXMLMessage"));
}

// Closes the handle without calling unload; a test that wants Unload calls it itself. The function
// pointers are invalid from here on.
StandinLibrary::~StandinLibrary()
{
    if (handle != nullptr) {
        dlclose(handle);
    }
}

void* StandinLibrary::symbol(const char* name) const
{
    return handle == nullptr ? nullptr : dlsym(handle, name);
}

uint64_t StandinLibrary::sendText(const std::string& request)
{
    uint64_t id = 0;
    EXPECT_EQ(0, send(request.c_str(), static_cast<uint32_t>(request.size()), &id));
    return id;
}

// The first receive turns size from 0 into the reply's length, and the string is allocated to
// exactly that. The second may lower it, so the reply is trimmed to what was delivered.
std::string StandinLibrary::exchange(const std::string& request)
{
    const uint64_t id = sendText(request);
    uint32_t size = 0;
    EXPECT_EQ(8, receive(id, nullptr, &size));
    std::string reply(size, '\0');
    EXPECT_EQ(0, receive(id, &reply[0], &size));
    reply.resize(size);
    return reply;
}

// The order is fixed: Scan, the arguments, the device list, then Properties. Each argument or
// property entry needs three strings, as at() throws on a shorter one.
std::string requestXml(const RequestSpec& spec)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object name=\"" + escape(spec.job) +
                       "\" type=\"" + escape(spec.type) + "\">";
    text += property("Scan", "boolean", "true");
    for (const auto& argument : spec.arguments) {
        text += property(argument.at(0), argument.at(1), argument.at(2));
    }
    if (!spec.identifierKind.empty()) {
        text += "<List name=\"Devices\"><Object name=\"Device\"><Property category=\"attribute\" name=\"" +
                escape(spec.identifierKind) + "\" type=\"string\" value=\"" + escape(spec.identifierValue) +
                "\"/></Object></List>";
    }
    if (spec.hasProperties) {
        text += "<Object name=\"Properties\">";
        for (const auto& entry : spec.properties) {
            text += property(entry.at(0), entry.at(1), entry.at(2));
        }
        text += "</Object>";
    }
    return text + "</Object>";
}

// Malformed XML or a root not called Object throws, which fails the calling test. The result is a
// copy, since the parsed tree is local.
pt::ptree parseReply(const std::string& reply)
{
    pt::ptree tree;
    std::istringstream in(reply);
    pt::read_xml(in, tree, pt::xml_parser::trim_whitespace);
    return tree.get_child("Object");
}

std::string attribute(const pt::ptree& element, const std::string& name)
{
    // The path is split at 0x1f in place of the default dot, so an attribute name containing a dot
    // stays in one piece. A missing attribute reads as an empty string.
    return element.get<std::string>(pt::ptree::path_type("<xmlattr>\x1f" + name, '\x1f'), "");
}

std::vector<pt::ptree> childObjects(const pt::ptree& object)
{
    std::vector<pt::ptree> objects;
    for (const auto& child : object) {
        if (child.first == "Object") {
            objects.push_back(child.second);
        }
    }
    return objects;
}

// If a name occurs twice, the last value wins; namesOf keeps both occurrences.
std::map<std::string, std::string> valuesOf(const pt::ptree& object)
{
    std::map<std::string, std::string> values;
    for (const auto& child : object) {
        if (child.first == "Property") {
            values[attribute(child.second, "name")] = attribute(child.second, "value");
        }
    }
    return values;
}

std::vector<std::string> namesOf(const pt::ptree& object)
{
    std::vector<std::string> names;
    for (const auto& child : object) {
        if (child.first == "Property") {
            names.push_back(attribute(child.second, "name"));
        }
    }
    return names;
}

// Without a status child, both numbers stay -1. With several, the last one counts. A status
// lacking Category, Code or Message throws from at().
ReplyStatus statusOf(const pt::ptree& object)
{
    ReplyStatus status;
    for (const pt::ptree& child : childObjects(object)) {
        if (attribute(child, "category") == "status") {
            const auto values = valuesOf(child);
            status.category = std::stoi(values.at("Category"));
            status.code = std::stoi(values.at("Code"));
            status.message = values.at("Message");
        }
    }
    return status;
}

ReplyStatus rootStatus(const std::string& reply)
{
    return statusOf(parseReply(reply));
}

std::vector<pt::ptree> driveObjects(const std::string& reply)
{
    // childObjects returns copies, so the loop stays valid although the parsed tree is a temporary
    // that is already gone.
    for (const pt::ptree& child : childObjects(parseReply(reply))) {
        if (attribute(child, "category") == "output") {
            return childObjects(child);
        }
    }
    return {};
}

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : name(name)
{
    const char* old = std::getenv(name);
    // Remembers unset apart from set but empty, so the destructor knows whether to restore or
    // remove the variable. The old value is copied before setenv, which may invalidate the pointer
    // from getenv.
    had = old != nullptr;
    previous = had ? old : "";
    setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv()
{
    if (had) {
        setenv(name.c_str(), previous.c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
}

} // namespace vexra::test
