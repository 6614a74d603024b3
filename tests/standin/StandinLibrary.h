#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <boost/property_tree/ptree.hpp>

namespace vexra::test {

// The stand-in feature library opened with dlopen, its seven functions resolved by name
// with the exact widths the tool calls them with. Closed again when destroyed.
class StandinLibrary {
public:
    using GetVerFn = uint64_t (*)();
    using LoadFn = int32_t (*)(int32_t);
    using UnloadFn = int32_t (*)();
    using EnableLoggerFn = int32_t (*)(const char*, uint32_t, int32_t, int32_t);
    using SetLSIPathFn = int32_t (*)(const char*, uint32_t);
    using SendFn = int32_t (*)(const char*, uint32_t, uint64_t*);
    using ReceiveFn = int32_t (*)(uint64_t, char*, uint32_t*);

    // The main build, or the variant without that export ("no-Load").
    explicit StandinLibrary(const std::string& variant = "");
    ~StandinLibrary();
    StandinLibrary(const StandinLibrary&) = delete;
    StandinLibrary& operator=(const StandinLibrary&) = delete;

    static std::string path(const std::string& variant = "");

    bool isOpen() const { return handle != nullptr; }
    void* symbol(const char* name) const;

    GetVerFn getVer = nullptr;
    LoadFn load = nullptr;
    UnloadFn unload = nullptr;
    EnableLoggerFn enableLogger = nullptr;
    SetLSIPathFn setLsiPath = nullptr;
    SendFn send = nullptr;
    ReceiveFn receive = nullptr;

    uint64_t sendText(const std::string& request);
    // Send, then receive with the size handshake the tool uses: a null buffer first, then
    // one of the size asked for. Fails the test when either answer is off.
    std::string exchange(const std::string& request);

private:
    void* handle = nullptr;
};

// A request in the tool's form, with attribute values escaped.
struct RequestSpec {
    std::string job;
    std::string type;
    // Root properties: name, type, value (category "attribute").
    std::vector<std::vector<std::string>> arguments;
    // Identifier kind and value; empty kind for no device list.
    std::string identifierKind;
    std::string identifierValue;
    // "Properties" object entries: name, type, value; absent when hasProperties is false.
    bool hasProperties = false;
    std::vector<std::vector<std::string>> properties;
};
std::string requestXml(const RequestSpec& spec);

// A reply read back with Boost.PropertyTree.
struct ReplyStatus {
    int32_t category = -1;
    int32_t code = -1;
    std::string message;
};
boost::property_tree::ptree parseReply(const std::string& reply);
ReplyStatus statusOf(const boost::property_tree::ptree& object);
// The root object's status child.
ReplyStatus rootStatus(const std::string& reply);
// The child objects of the root's "output" object.
std::vector<boost::property_tree::ptree> driveObjects(const std::string& reply);
std::string attribute(const boost::property_tree::ptree& element, const std::string& name);
// name to value of an object's Property children, and the names in document order.
std::map<std::string, std::string> valuesOf(const boost::property_tree::ptree& object);
std::vector<std::string> namesOf(const boost::property_tree::ptree& object);
std::vector<boost::property_tree::ptree> childObjects(const boost::property_tree::ptree& object);

// Sets an environment variable for the life of the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name;
    bool had = false;
    std::string previous;
};

} // namespace vexra::test
