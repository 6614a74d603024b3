// The jobs behind the show commands: drive overview, SMART, sensors, performance and the
// PCIe eye diagram. All of them answer "GetProperties" requests.
#include <cstdio>

#include "standin/JobTable.h"
#include "standin/Values.h"

namespace standin {

namespace {

// One row of a SMART table. The numbers are kept as numbers and turned into text when smart builds
// the reply.
struct SmartAttribute {
    uint8_t id;
    const char* description;
    uint8_t normalized;
    uint8_t threshold;
    uint8_t worst;
    uint64_t raw;
};

// The order of rows is the order of the reply. Several raw values appear again in sensors in
// another notation and should be changed together: 6699 power-on hours is 0x1A2B there, 117 power
// cycles is 0x75 and 12 unsafe shutdowns is 0x0C.
const SmartAttribute NVME_SMART[] = {
    {0x01, "Critical Warnings", 100, 0, 100, 0},  {0x02, "Temperature", 100, 0, 100, 36},
    {0x03, "Available Spare", 100, 10, 100, 100}, {0x05, "Percentage Used", 98, 0, 98, 2},
    {0x0B, "Power Cycles", 100, 0, 100, 117},     {0x0C, "Power On Hours", 100, 0, 100, 6699},
    {0x0D, "Unsafe Shutdowns", 100, 0, 100, 12},  {0x0E, "Media Errors", 100, 0, 100, 0},
};

// Temperature, power-on hours and power cycles (31, 8520 and 98) are repeated in the SATA branch
// of sensors, so keep the two in step.
const SmartAttribute SATA_SMART[] = {
    {0x05, "Re-allocated Sector Count", 100, 1, 100, 0},
    {0x09, "Power On Hours", 100, 0, 100, 8520},
    {0x0C, "Power Cycle Count", 100, 0, 100, 98},
    {0xAA, "Available Reserved Space", 100, 10, 100, 0},
    {0xAB, "Program Fail Count", 100, 10, 100, 0},
    {0xAC, "Erase Fail Count", 100, 10, 100, 0},
    {0xBB, "Reported Uncorrectable Errors", 100, 0, 100, 0},
    {0xC2, "Temperature", 69, 0, 58, 31},
    {0xC7, "CRC Error Count", 100, 0, 100, 0},
    {0xE9, "Media Wearout Indicator", 97, 0, 97, 0},
};

// Gives two upper-case digits with a leading zero: 5 becomes "05" and 194 becomes "C2".
std::string idText(uint8_t id)
{
    // Two digits and the terminating zero; a uint8_t never needs more.
    char text[3];
    std::snprintf(text, sizeof text, "%02X", id);
    return text;
}

// Answers from the drive's own attributes and leaves the choice among them to addSelected. The
// status is success whatever was chosen.
Status overview(const Request& request, const Drive& drive, Element& object)
{
    addSelected(object, drive.attributes, request);
    return statuses::success();
}

// One child object per attribute, named by its hexadecimal id; "ID" narrows to one.
Status smart(const Request& request, const Drive& drive, Element& object)
{
    // The table and its count must be chosen by the same test, since the loop below relies on the
    // count to stay inside the table.
    const SmartAttribute* table = drive.nvme ? NVME_SMART : SATA_SMART;
    const std::size_t count =
        drive.nvme ? sizeof NVME_SMART / sizeof NVME_SMART[0] : sizeof SATA_SMART / sizeof SATA_SMART[0];
    const RequestProperty* filter = request.argument("ID");
    uint64_t wanted = 0;
    // The id is read as hexadecimal with or without a prefix: "C2" and "0xC2" both mean 194, and
    // "10" means 16. Unreadable text is refused before anything is added to the reply.
    if (filter && !parseHexNumber(filter->value, wanted)) {
        return statuses::feature(features::INVALID_PROPERTY);
    }
    // Stays false only when an id was asked for and the table lacks it; that gives an error
    // instead of an empty reply.
    bool any = false;
    for (std::size_t i = 0; i < count; ++i) {
        const SmartAttribute& entry = table[i];
        // Compared at full width, so "105" (0x105) matches nothing instead of being cut down to id
        // 05.
        if (filter && wanted != entry.id) {
            continue;
        }
        any = true;
        // Each value travels as text with its type name beside it, so the numbers are converted
        // here.
        const std::vector<Attribute> values = {
            {"ID", "ID", "string", idText(entry.id), ""},
            {"Description", "Description", "string", entry.description, ""},
            {"Normalized", "Normalized", "uint8", std::to_string(entry.normalized), ""},
            {"Threshold", "Threshold", "uint8", std::to_string(entry.threshold), ""},
            {"Worst", "Worst", "uint8", std::to_string(entry.worst), ""},
            {"Raw", "Raw", "uint64", std::to_string(entry.raw), ""},
            {"Status", "Status", "string", "OK", ""},
        };
        // The child is added first and filled through the reference, so the name and attributes
        // land in the object already in the reply.
        Element& child = object.add(Element("Object"));
        child.set("name", idText(entry.id));
        addSelected(child, values, request);
    }
    return any ? statuses::success() : statuses::feature(features::INVALID_PROPERTY);
}

// The temperature sensors come as an attribute list, in the unordered way a property map
// gives them, so the tool's sorting shows.
Status sensors(const Request& request, const Drive& drive, Element& object)
{
    std::vector<Attribute> values;
    if (drive.nvme) {
        // The counters are hexadecimal text of type "hexValue" here, while the SATA branch sends
        // decimal text; the same key can therefore carry a different type on each kind of drive.
        values = {
            {"Temperature", "Temperature", "uint16", "36", "Celsius"},
            {"CriticalWarnings", "Critical Warnings", "uint8", "0", ""},
            {"AvailableSpare", "Available Spare", "uint8", "100", ""},
            {"PercentageUsed", "Percentage Used", "uint8", "2", ""},
            {"PowerOnHours", "Power On Hours", "hexValue", "0x1A2B", ""},
            {"PowerCycles", "Power Cycles", "hexValue", "0x75", ""},
            {"UnsafeShutdowns", "Unsafe Shutdowns", "hexValue", "0x0C", ""},
            {"MediaErrors", "Media Errors", "hexValue", "0x0", ""},
            {"ThermalThrottleCount", "Thermal Throttle Count", "uint32", "0", ""},
        };
    } else {
        values = {
            {"Temperature", "Temperature", "sint32", "31", "Celsius"},
            {"AvailableSpare", "Available Spare", "uint8", "100", ""},
            {"PowerOnHours", "Power On Hours", "string", "8520", ""},
            {"PowerCycles", "Power Cycles", "string", "98", ""},
            {"UnsafeShutdowns", "Unsafe Shutdowns", "string", "7", ""},
            {"CrcErrorCount", "CRC Error Count", "uint64", "0", ""},
            {"EraseFailCount", "Erase Fail Count", "uint64", "0", ""},
            {"ProgramFailCount", "Program Fail Count", "uint64", "0", ""},
            {"ReliabilityDegraded", "Reliability Degraded", "boolean", "False", ""},
            {"ReadOnlyMode", "Read Only Mode", "boolean", "False", ""},
        };
    }
    addSelected(object, values, request);
    // The list does not pass through addSelected, so a request that asks by name has to be kept
    // from getting it here.
    if (drive.nvme && !asksByName(request)) {
        Element& list = object.add(Element("Object"));
        // The category and key mark this nested object as a list of attributes rather than a plain
        // child object.
        list.set("category", "attributeList").set("key", "TemperatureSensors");
        addAttribute(list, {"TemperatureSensor2", "Temperature Sensor 2", "uint16", "38", "Celsius"});
        addAttribute(list, {"TemperatureSensor1", "Temperature Sensor 1", "uint16", "36", "Celsius"});
        addAttribute(list, {"TemperatureSensor3", "Temperature Sensor 3", "uint16", "41", "Celsius"});
    }
    return statuses::success();
}

// The two kinds of drive share no keys here: NVMe reports hexadecimal counters, such as a busy
// time of 0x04E2 (1250), and SATA reports decimal LBA totals.
Status performance(const Request& request, const Drive& drive, Element& object)
{
    std::vector<Attribute> values;
    if (drive.nvme) {
        values = {
            {"DataUnitsRead", "Data Units Read", "hexValue", "0x3D0F12", ""},
            {"DataUnitsWritten", "Data Units Written", "hexValue", "0x52A1B3", ""},
            {"HostReadCommands", "Host Read Commands", "hexValue", "0x1F3A44C1", ""},
            {"HostWriteCommands", "Host Write Commands", "hexValue", "0x2B118E07", ""},
            {"ControllerBusyTime", "Controller Busy Time", "hexValue", "0x04E2", ""},
        };
    } else {
        values = {
            {"TotalLBAsRead", "Total LBAs Read", "uint64", "81234567", ""},
            {"TotalLBAsWritten", "Total LBAs Written", "uint64", "102345678", ""},
        };
    }
    addSelected(object, values, request);
    return statuses::success();
}

// PCIe only. Lane defaults to 0 and Group to A; the eye shrinks a little per lane and group.
Status eyeDiagram(const Request& request, const Drive& drive, Element& object)
{
    // Checked before the arguments, so a SATA drive gets the drive error even when Lane or Group
    // is bad.
    if (!drive.nvme) {
        return statuses::feature(features::DRIVE_NOT_SUPPORTED);
    }
    // This default stands when no Lane is sent; a Lane that is sent but cannot be read is a type
    // error, not lane 0.
    uint64_t lane = 0;
    const RequestProperty* laneArgument = request.argument("Lane");
    if (laneArgument && !parseUnsigned(laneArgument->value, lane)) {
        return statuses::invalidValueType();
    }
    // Only lanes 0 and 1 exist in this model. The limit also keeps the unsigned subtraction for
    // the eye height below from wrapping.
    if (lane > 1) {
        return statuses::requestOutOfBounds();
    }
    std::string group = "A";
    const RequestProperty* groupArgument = request.argument("Group");
    if (groupArgument) {
        if (!iequals(groupArgument->value, "A") && !iequals(groupArgument->value, "B")) {
            return statuses::invalidArguments();
        }
        // Brings "b" to "B", so that the reply shows one spelling and the exact comparison below
        // works.
        group = iequals(groupArgument->value, "B") ? "B" : "A";
    }
    const uint64_t groupB = group == "B" ? 1 : 0;
    // Lane 0 of group A gives 180 mV and 42 ps. Lane 1 of group B gives 180 - 12 - 7 = 161 mV and
    // 42 + 3 + 2 = 47 ps: the height falls while the width grows.
    const std::vector<Attribute> values = {
        {"Lane", "Lane", "uint16", std::to_string(lane), ""},
        {"Group", "Group", "string", group, ""},
        {"EyeHeight", "Eye Height", "uint16", std::to_string(180 - 12 * lane - 7 * groupB), "mV"},
        {"EyeWidth", "Eye Width", "uint16", std::to_string(42 + 3 * lane + 2 * groupB), "ps"},
    };
    addSelected(object, values, request);
    return statuses::success();
}

// The handlers sit in the third column, where the setting jobs have null; those fill the fourth
// instead.
const JobRow ROWS[] = {
    {"MorvaSSD", nullptr, overview, nullptr},     {"SMART", nullptr, smart, nullptr},
    {"HealthMetrics", nullptr, sensors, nullptr}, {"Performance", nullptr, performance, nullptr},
    {"EyeDiagram", nullptr, eyeDiagram, nullptr},
};

} // namespace

JobRows showJobs()
{
    return {ROWS, sizeof ROWS / sizeof ROWS[0]};
}

} // namespace standin
