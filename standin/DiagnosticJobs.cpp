// The jobs behind the commands that run a test or read a log page and show it: self-test,
// standby, HDA temperature, PHY counters, latency statistics, NVMe log pages, the read
// scan and the identify structures. All of them answer "Method" requests.
#include <string>

#include "standin/JobTable.h"
#include "standin/Values.h"

namespace standin {

namespace {

// Shared answer of the handlers whose command exists for one kind of drive only; they return it
// before adding anything to the object.
Status notSupported()
{
    return statuses::feature(features::DRIVE_NOT_SUPPORTED);
}

// Comma-separated without spaces: {0, 1} gives "0,1", one number gives no comma, and an empty list
// gives an empty text.
std::string joined(const std::vector<uint16_t>& numbers)
{
    std::string text;
    for (uint16_t number : numbers) {
        // An empty text marks the first number. That test holds for the later ones because
        // std::to_string gives at least one character.
        text += (text.empty() ? "" : ",") + std::to_string(number);
    }
    return text;
}

// The last "TestType" the request carries decides the test; short when there is none.
Status selfTest(const Request& request, const Drive& drive, Element& object)
{
    if (drive.nvme) {
        return statuses::feature(features::SELF_TEST_NOT_SUPPORTED);
    }
    // Both defaults stand when the request leaves the argument out, so a bare request runs a short
    // captive test.
    std::string test = "short";
    if (const RequestProperty* type = request.argument("TestType")) {
        test = type->value;
    }
    std::string mode = "captive";
    if (const RequestProperty* given = request.argument("Mode")) {
        mode = given->value;
    }
    // The comparison is exact, so "Short" is refused just like an unknown test. Both arguments are
    // checked before the first attribute is added, and the accepted texts are then echoed
    // unchanged.
    const bool knownTest = test == "short" || test == "extended" || test == "conveyance";
    if (!knownTest || (mode != "captive" && mode != "offline")) {
        return statuses::feature(features::INVALID_SELF_TEST_PARAMETER);
    }
    addAttribute(object, {"TestType", "Test Type", "string", test, ""});
    addAttribute(object, {"Mode", "Mode", "string", mode, ""});
    // The outcome is fixed: whichever test and mode were accepted, the reply shows a test that has
    // already finished, with code 0 and progress 100.
    addAttribute(object, {"SelfTestStatus", "Self Test Status", "string", "Completed without error", ""});
    addAttribute(object, {"SelfTestStatusCode", "Self Test Status Code", "uint8", "0", ""});
    addAttribute(object, {"SelfTestProgress", "Self Test Progress", "uint8", "100", ""});
    return statuses::success();
}

// Only the reply tells of the new power mode. The drive is const and keeps no such state, so a
// later job can't see that standby was requested.
Status standby(const Request&, const Drive& drive, Element& object)
{
    if (drive.nvme) {
        return notSupported();
    }
    addAttribute(object, {"PowerMode", "Power Mode", "string", "Standby", ""});
    return statuses::success();
}

// Answers for SATA drives with fixed readings: three attributes directly in the object, then the
// samples in a nested attribute list.
Status hdaTemperature(const Request&, const Drive& drive, Element& object)
{
    if (drive.nvme) {
        return notSupported();
    }
    addAttribute(object, {"CurrentTemperature", "Current Temperature", "sint32", "31", "Celsius"});
    addAttribute(object, {"HighestTemperature", "Highest Temperature", "sint32", "58", "Celsius"});
    addAttribute(object, {"LowestTemperature", "Lowest Temperature", "sint32", "19", "Celsius"});
    // The list is added to the object first and filled through the returned reference, so history
    // has to refer to the child held in the object and not to a copy.
    Element& history = object.add(Element("Object"));
    history.set("category", "attributeList").set("key", "TemperatureHistory");
    // The samples go in as 03, 01, 02. Insertion order and name order therefore differ, and a
    // reader of the reply can't take one for the other.
    addAttribute(history, {"Sample03", "Sample 03", "sint32", "33", "Celsius"});
    addAttribute(history, {"Sample01", "Sample 01", "sint32", "30", "Celsius"});
    addAttribute(history, {"Sample02", "Sample 02", "sint32", "31", "Celsius"});
    return statuses::success();
}

Status phyCounters(const Request&, const Drive& drive, Element& object)
{
    if (drive.nvme) {
        return notSupported();
    }
    // The counters are constants, so repeated requests give the same numbers and nothing is reset
    // by reading them.
    addAttribute(object, {"CRCErrorsWithinHostToDeviceFIS", "CRC Errors Within Host To Device FIS", "uint32",
                          "0", ""});
    addAttribute(object, {"RErrResponseForDataFIS", "R Err Response For Data FIS", "uint32", "2", ""});
    addAttribute(object, {"RErrResponseForHostToDeviceFIS", "R Err Response For Host To Device FIS", "uint32",
                          "1", ""});
    addAttribute(object, {"PhyRdyToPhyNRdyEvents", "Phy Rdy To Phy NRdy Events", "uint32", "4", ""});
    addAttribute(object, {"ComresetCount", "COMRESET Count", "uint32", "3", ""});
    return statuses::success();
}

// Read statistics unless the request asks for writes; the buckets come in an attribute list
// whose names sort by bytes, not by their numbers.
Status latencyStatistics(const Request& request, const Drive& drive, Element& object)
{
    if (!drive.nvme) {
        return notSupported();
    }
    bool reads = true;
    if (const RequestProperty* forReads = request.argument("LatencyStatisticsForReadCommands")) {
        // A value that can't be read as a boolean ends the job here, before any attribute is
        // added, instead of falling back to read statistics.
        if (!parseBoolean(forReads->value, reads)) {
            return statuses::invalidValueType();
        }
    }
    // Echoes the direction in use, which tells the reader which counts follow even when the
    // request left the argument out.
    addAttribute(object, {"LatencyStatisticsForReadCommands", "Latency Statistics For Read Commands",
                          "boolean", reads ? "True" : "False", ""});
    addAttribute(object, {"MajorVersion", "Major Version", "uint16", "1", ""});
    addAttribute(object, {"MinorVersion", "Minor Version", "uint16", "0", ""});
    Element& buckets = object.add(Element("Object"));
    buckets.set("category", "attributeList").set("key", "LatencyBuckets");
    // The three arrays run in parallel: index 2 is "64-128us" with 9120 reads or 4011 writes. A
    // new bucket needs an entry in each of them and a higher loop bound below.
    const char* const names[] = {"0-32us", "32-64us", "64-128us", "128-256us", "256us+"};
    const uint32_t readCounts[] = {1822301, 402117, 9120, 311, 7};
    const uint32_t writeCounts[] = {2400115, 88120, 4011, 97, 2};
    for (int i = 0; i < 5; ++i) {
        const uint32_t count = reads ? readCounts[i] : writeCounts[i];
        // The bucket's name serves as both key and display name, since the range is already
        // readable text.
        addAttribute(buckets, {names[i], names[i], "uint32", std::to_string(count), "commands"});
    }
    return statuses::success();
}

// One NVMe log page with fixed contents, as nvmeLog turns it into a child object.
struct LogPage {
    // Compared with the request's "LogId".
    uint32_t id;
    const char* name;
    // Added to the page's child object in this order.
    std::vector<Attribute> values;
};

// The order of this table is the order of the pages in a reply that isn't narrowed by "LogId". A
// page added here is served by nvmeLog without further changes, provided its id is unique; with a
// shared id, one "LogId" would select both pages.
std::vector<LogPage> logPages()
{
    return {
        {1, "ErrorInfo", {{"NumberOfEntries", "Number Of Entries", "uint32", "0", ""}}},
        {2,
         "SmartHealthInfo",
         {{"CriticalWarnings", "Critical Warnings", "uint8", "0", ""},
          {"Temperature", "Temperature", "uint16", "309", "Kelvin"},
          {"AvailableSpare", "Available Spare", "uint8", "100", ""},
          {"PercentageUsed", "Percentage Used", "uint8", "2", ""},
          {"DataUnitsRead", "Data Units Read", "hexValue", "0x3D0F12", ""},
          {"DataUnitsWritten", "Data Units Written", "hexValue", "0x52A1B3", ""},
          {"PowerCycles", "Power Cycles", "hexValue", "0x75", ""},
          {"PowerOnHours", "Power On Hours", "hexValue", "0x1A2B", ""},
          {"UnsafeShutdowns", "Unsafe Shutdowns", "hexValue", "0x0C", ""},
          {"MediaErrors", "Media Errors", "hexValue", "0x0", ""}}},
        {3,
         "FirmwareSlotInfo",
         {{"ActiveFirmwareSlot", "Active Firmware Slot", "uint8", "1", ""},
          {"Slot1", "Slot 1", "string", "2CV1C029", ""},
          {"Slot2", "Slot 2", "string", "2CV1C025", ""}}},
        {197,
         "TemperatureStatistics",
         {{"CurrentTemperature", "Current Temperature", "uint16", "36", "Celsius"},
          {"HighestTemperature", "Highest Temperature", "uint16", "61", "Celsius"},
          {"LowestTemperature", "Lowest Temperature", "uint16", "21", "Celsius"}}},
        {203,
         "QueueMetrics",
         {{"MaximumQueueDepth", "Maximum Queue Depth", "uint32", "128", ""},
          {"AverageQueueDepth", "Average Queue Depth", "uint32", "6", ""}}},
    };
}

// One child object per log page, named by the page; "LogId" narrows to one page.
Status nvmeLog(const Request& request, const Drive& drive, Element& object)
{
    if (!drive.nvme) {
        return notSupported();
    }
    // Means something only when logId is not null; the loop below tests the pointer first, so the
    // initial 0 is never taken for a requested page.
    uint64_t wanted = 0;
    const RequestProperty* logId = request.argument("LogId");
    if (logId && !parseUnsigned(logId->value, wanted)) {
        return statuses::feature(features::INVALID_LOG_ID);
    }
    bool any = false;
    // The loop keeps the returned vector alive until it ends, so page stays valid throughout the
    // body.
    for (const LogPage& page : logPages()) {
        // With "LogId" 2 only SmartHealthInfo gets past this test; without the argument all five
        // pages do.
        if (logId && wanted != page.id) {
            continue;
        }
        any = true;
        Element& child = object.add(Element("Object"));
        child.set("name", page.name);
        for (const Attribute& value : page.values) {
            addAttribute(child, value);
        }
    }
    // Nothing was added only if "LogId" is a number no page has, such as 4. That gets the same
    // status as a "LogId" that isn't a number.
    return any ? statuses::success() : statuses::feature(features::INVALID_LOG_ID);
}

// Serves both kinds of drive. "ReadScan" must be present and true: a missing, unreadable or false
// value gives the same invalid-arguments status. "FullScan" is optional, and an unreadable value
// there gives a value-type status instead.
Status readScan(const Request& request, const Drive& drive, Element& object)
{
    const RequestProperty* scan = request.argument("ReadScan");
    bool wanted = false;
    if (!scan || !parseBoolean(scan->value, wanted) || !wanted) {
        return statuses::invalidArguments();
    }
    bool full = false;
    if (const RequestProperty* depth = request.argument("FullScan")) {
        if (!parseBoolean(depth->value, full)) {
            return statuses::invalidValueType();
        }
    }
    uint64_t maximum = 0;
    // The result of find is used directly, so each drive of the model must carry a "MaximumLBA"
    // attribute holding a decimal number, as both do.
    parseUnsigned(drive.find("MaximumLBA")->value, maximum);
    addAttribute(object, {"ScanType", "Scan Type", "string", full ? "Full" : "Fast", ""});
    // Block addresses start at 0, so a full scan covers one block more than the highest address:
    // 937703087 gives 937703088 on the SATA drive. A fast scan reports 1048576 blocks whatever the
    // drive's size.
    addAttribute(object,
                 {"LBAsScanned", "LBAs Scanned", "uint64", std::to_string(full ? maximum + 1 : 1048576), ""});
    addAttribute(object, {"ErrorsFound", "Errors Found", "uint32", "0", ""});
    addAttribute(object, {"HealthScanStatusCode", "Health Scan Status Code", "uint8", "0", ""});
    return statuses::success();
}

// Shared by the reply that shows every structure and by structure code 1. The model number and
// firmware come from the drive's attribute list, so both keys must exist there; the serial number
// comes from the drive's own field.
void identifyController(const Drive& drive, Element& object)
{
    Element& child = object.add(Element("Object"));
    child.set("name", "Identify Controller");
    addAttribute(child, {"VendorId", "Vendor Id", "hexValue", "0x1D3F", ""});
    addAttribute(child, {"SubsystemVendorId", "Subsystem Vendor Id", "hexValue", "0x1D3F", ""});
    addAttribute(child, {"SerialNumber", "Serial Number", "string", drive.serialNumber, ""});
    addAttribute(child, {"ModelNumber", "Model Number", "string", drive.find("ModelNumber")->value, ""});
    addAttribute(child,
                 {"FirmwareRevision", "Firmware Revision", "string", drive.find("Firmware")->value, ""});
    addAttribute(child, {"ControllerId", "Controller Id", "uint16", "0", ""});
    addAttribute(child, {"NumberOfNamespaces", "Number Of Namespaces", "uint32", "32", ""});
    addAttribute(child, {"VendorUniqueIdentifyPayload", "Vendor Unique Identify Payload", "bytepointer",
                         "4D4F5256410000FF0A0D7F2600003C3E", ""});
}

// Size and capacity are both the namespace's block count. The id goes into "key" because several
// of these children can stand in one reply under the same name.
void identifyNamespace(const Namespace& space, Element& object)
{
    Element& child = object.add(Element("Object"));
    child.set("name", "Identify Namespace").set("key", std::to_string(space.id));
    addAttribute(child, {"NamespaceSize", "Namespace Size", "uint64", std::to_string(space.blocks), ""});
    addAttribute(child,
                 {"NamespaceCapacity", "Namespace Capacity", "uint64", std::to_string(space.blocks), ""});
    addAttribute(child, {"NumLBAFormats", "Number LBA Formats", "uint16", "2", ""});
    addAttribute(child, {"LBAFormat", "LBA Format", "uint16", "0", ""});
    addAttribute(child, {"MultiPathIoCapabilities", "Multi Path IO Capabilities", "uint8",
                         space.shared ? "1" : "0", ""});
}

// The SATA counterpart of identifyController, with the same need for "ModelNumber" and "Firmware"
// among the attributes.
void identifyDevice(const Drive& drive, Element& object)
{
    Element& child = object.add(Element("Object"));
    child.set("name", "Identify Device");
    addAttribute(child, {"SerialNumber", "Serial Number", "string", drive.serialNumber, ""});
    addAttribute(child, {"ModelNumber", "Model Number", "string", drive.find("ModelNumber")->value, ""});
    addAttribute(child,
                 {"FirmwareRevision", "Firmware Revision", "string", drive.find("Firmware")->value, ""});
    // This is the SATA drive's "MaximumLBA" plus one, 937703087 + 1, written out as text. It has
    // to be changed together with the attribute in the drive model.
    addAttribute(child, {"UserAddressableSectors", "User Addressable Sectors", "uint64", "937703088", ""});
    addAttribute(child, {"VendorUniqueIdentifyPayload", "Vendor Unique Identify Payload", "bytepointer",
                         "4D4F52564100", ""});
}

// Adds one child holding a count and the ids as comma-separated text. countKey names the count,
// since the same layout serves lists of namespaces and lists of controllers. An empty list is
// still a valid answer, with count 0 and empty text.
void idList(Element& object, const char* name, const std::string& key, const char* countKey,
            const std::vector<uint16_t>& ids)
{
    Element& child = object.add(Element("Object"));
    child.set("name", name);
    // Only the list that belongs to one namespace has a key; the others leave the field out
    // instead of sending it empty.
    if (!key.empty()) {
        child.set("key", key);
    }
    addAttribute(child, {countKey, countKey, "uint32", std::to_string(ids.size()), ""});
    addAttribute(child, {"List", "List", "string", joined(ids), ""});
}

// Without a structure code every structure of the drive is shown; NVMe structure codes
// select one, and SATA drives have none of them.
Status identify(const Request& request, const Drive& drive, Element& object)
{
    const RequestProperty* structure = request.argument("ControllerNamespaceStructure");
    if (!structure) {
        if (!drive.nvme) {
            identifyDevice(drive, object);
            return statuses::success();
        }
        identifyController(drive, object);
        for (const Namespace& space : drive.namespaces) {
            identifyNamespace(space, object);
        }
        return statuses::success();
    }
    if (!drive.nvme) {
        return notSupported();
    }
    uint64_t code = 0;
    uint64_t namespaceId = 0;
    const RequestProperty* nsid = request.argument("NamespaceId");
    // "NamespaceId" is parsed for every structure code, so an unreadable one fails the request
    // even for code 1, which doesn't use it.
    if (!parseUnsigned(structure->value, code) || (nsid && !parseUnsigned(nsid->value, namespaceId))) {
        return statuses::invalidValueType();
    }
    // Without "NamespaceId" this looks up id 0. The model's ids start at 1, so space is null and
    // codes 17 and 18 then report an invalid namespace; the other codes don't look at it.
    const Namespace* space = drive.findNamespace(namespaceId);
    std::vector<uint16_t> attached;
    std::vector<uint16_t> allocated;
    // Every namespace counts as allocated, but only one with a controller counts as attached. With
    // namespace 1 on controller 0 and namespace 2 on none, the lists are "1,2" and "1".
    for (const Namespace& each : drive.namespaces) {
        // The lists hold 16-bit numbers because idList is shared with controller ids, so namespace
        // ids in the model must stay below 65536.
        allocated.push_back(static_cast<uint16_t>(each.id));
        if (!each.controllers.empty()) {
            attached.push_back(static_cast<uint16_t>(each.id));
        }
    }
    switch (code) {
    case 1:
        identifyController(drive, object);
        return statuses::success();
    case 2:
        idList(object, "Attached Namespace List", "", "NumberOfNamespaces", attached);
        return statuses::success();
    case 16:
        idList(object, "Allocated Namespace List", "", "NumberOfNamespaces", allocated);
        return statuses::success();
    case 17:
        if (!space) {
            return statuses::feature(features::INVALID_NAMESPACE_ID);
        }
        identifyNamespace(*space, object);
        return statuses::success();
    case 18:
        if (!space) {
            return statuses::feature(features::INVALID_NAMESPACE_ID);
        }
        idList(object, "Controllers Attached To Namespace", std::to_string(space->id), "NumberOfControllers",
               space->controllers);
        return statuses::success();
    // Lists the controllers of the whole subsystem, attached to a namespace or not: 0 and 1 here,
    // whereas code 18 lists only controller 0 for namespace 1.
    case 19:
        idList(object, "Controller List", "", "NumberOfControllers", drive.controllers);
        return statuses::success();
    default:
        return statuses::invalidArguments();
    }
}

// A null entry marks a kind of request the job has no handler for; the job runner tests for null
// before it calls one. LatencyTracking is the one row here with a second handler.
const JobRow ROWS[] = {
    {"DriveSelfTest", selfTest, nullptr, nullptr},
    {"StandbyImmediate", standby, nullptr, nullptr},
    {"HDATemperature", hdaTemperature, nullptr, nullptr},
    {"PhyCounters", phyCounters, nullptr, nullptr},
    {"LatencyTracking", latencyStatistics, nullptr, applySetting},
    {"NVMeLog", nvmeLog, nullptr, nullptr},
    {"HealthScan", readScan, nullptr, nullptr},
    {"Identify", identify, nullptr, nullptr},
};

} // namespace

// The count is taken from the array itself, so a new row needs no other change. ROWS has static
// storage, which keeps the returned pointer valid after the call.
JobRows diagnosticJobs()
{
    return {ROWS, sizeof ROWS / sizeof ROWS[0]};
}

} // namespace standin
