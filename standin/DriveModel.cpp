/*
 * Builds two fixed drives, one NVMe and one SATA, and works out which of them a request is about.
 * The constructor fills the list from one builder per drive; select then narrows it, first by
 * product family and then by the identifiers the request gives. It hands out pointers into the
 * model, so the model must outlive them. The lookups on a drive are plain scans that give null
 * when nothing matches.
 */
#include "standin/DriveModel.h"

#include <algorithm>

#include "standin/Values.h"

namespace standin {

namespace {

// Appends without checking for duplicates. The order of the calls is the order of the attributes
// in the drive, and Drive::find returns the first of two equal keys.
void add(Drive& drive, const char* key, const char* displayName, const char* type, const std::string& value,
         const char* units = "")
{
    drive.attributes.push_back(Attribute{key, displayName, type, value, units});
}

// The nine keys the tool shows by default come first, in the tool's own order.
void addOverview(Drive& drive, const char* model, const char* firmware, const char* bootloader,
                 const char* updateAvailable)
{
    add(drive, "ModelNumber", "Model Number", "string", model);
    // The serial number, product family, index and path are copied from the drive's fields here,
    // so a builder must set those fields before it calls addOverview. A later change to a field
    // wouldn't reach the attribute.
    add(drive, "SerialNumber", "Serial Number", "string", drive.serialNumber);
    add(drive, "Firmware", "Firmware", "string", firmware);
    add(drive, "ProductFamily", "Marketing String", "string", drive.productFamily);
    add(drive, "Index", "Index", "sint32", std::to_string(drive.index));
    add(drive, "DevicePath", "Device Path", "string", drive.path);
    add(drive, "Bootloader", "Bootloader", "string", bootloader);
    add(drive, "FirmwareUpdateAvailable", "Firmware Update Available", "string", updateAvailable);
    add(drive, "DeviceStatus", "Device Status", "string", "Healthy");
    add(drive, "Vendor", "Vendor", "string", "Morva");
    add(drive, "EnduranceAnalyzer", "Endurance Analyzer", "string",
        "Media Workload Indicators have reset values. Run 60+ minute workload prior to running the endurance "
        "analyzer.");
}

Drive nvmeDrive()
{
    Drive drive;
    drive.index = 0;
    drive.nvme = true;
    drive.serialNumber = "ZLVM8234005K1P0DGN";
    drive.path = "\\\\.\\PHYSICALDRIVE0";
    drive.productFamily = "Zelvaney M2";
    addOverview(drive, "MORVA SSDPEKZV038T1", "2CV1C029", "CB30",
                "The selected Morva SSD contains current firmware as of this tool release.");
    add(drive, "ProductProtocol", "Product Protocol", "string", "NVME");
    add(drive, "FormFactor", "Form Factor", "string", "M_2_2080");
    // The size figures have to agree: the highest address is capacityBlocks less one, 7501476528 -
    // 1, and the physical size below is 7501476528 blocks of 512 bytes, or 3840755982336.
    add(drive, "MaximumLBA", "Maximum LBA", "uint64", "7501476527");
    add(drive, "NativeMaxLBA", "Native Maximum LBA", "uint64", "7501476527");
    add(drive, "SectorSize", "Sector Size", "uint32", "512");
    add(drive, "PhysicalSize", "Physical Size", "sint64", "3840755982336");
    add(drive, "NumLBAFormats", "Number LBA Formats", "uint16", "2");
    add(drive, "LBAFormat", "LBA Format", "uint16", "0");
    add(drive, "NamespaceId", "NamespaceId", "uint32", "1");
    add(drive, "NVMeControllerID", "NVMe Controller ID", "uint16", "0");
    add(drive, "NVMeMajorVersion", "NVMe Major Version", "uint16", "1");
    add(drive, "NVMeMinorVersion", "NVMe Minor Version", "uint16", "3");
    add(drive, "NVMeTertiaryVersion", "NVMe Tertiary Version", "uint16", "0");
    add(drive, "NVMe1Point2OrGreater", "NVMe 1.2 or greater", "boolean", "True");
    add(drive, "NVMe1Point3OrGreater", "NVMe 1.3 or greater", "boolean", "True");
    add(drive, "PCILinkGenSpeed", "PCI Link Gen Speed", "uint16", "3");
    add(drive, "PCILinkWidth", "PCI Link Width", "uint16", "4");
    add(drive, "PCIDomain", "PCI Domain", "uint16", "0");
    add(drive, "PCIBus", "PCI Bus", "uint8", "59");
    add(drive, "PCIDevice", "PCI Device", "uint8", "0");
    add(drive, "PCIFunction", "PCI Function", "uint8", "0");
    add(drive, "IsDualPort", "Is Dual Port", "boolean", "False");
    add(drive, "TempThreshold", "Temperature Threshold", "sint32", "70");
    add(drive, "SMBusAddress", "SM Bus Address", "uint32", "106");
    add(drive, "AggregationThreshold", "Aggregation Threshold", "uint32", "0");
    add(drive, "AggregationTime", "Aggregation Time", "uint32", "0");
    add(drive, "PowerGovernorMode", "Power Governor Mode", "uint32", "0");
    add(drive, "LatencyTrackingEnabled", "Latency Tracking Enabled", "boolean", "True");
    add(drive, "FormatNVMSupported", "Format NVM Supported", "boolean", "True");
    add(drive, "SanitizeSupported", "Sanitize Supported", "boolean", "True");
    add(drive, "TrimSupported", "Trim Supported", "boolean", "True");
    add(drive, "Morva", "Morva", "boolean", "True");
    add(drive, "MorvaNVMe", "MorvaNVMe", "boolean", "True");
    // The first namespace is private and attached to controller 0; the second may be shared but is
    // attached to none, which gives the namespace lists a case of each. Together they use
    // 7000000000 blocks, so freeBlocks gives 501476528.
    drive.namespaces = {Namespace{1, 6000000000ull, false, {0}}, Namespace{2, 1000000000ull, true, {}}};
    drive.controllers = {0, 1};
    drive.capacityBlocks = 7501476528ull;
    drive.lbaFormats = 2;
    return drive;
}

// Leaves the NVMe fields at their defaults, so the namespace and controller lists are empty and
// freeBlocks gives 0. Code that handles both kinds of drive tests nvme before relying on those
// fields.
Drive sataDrive()
{
    Drive drive;
    drive.index = 1;
    drive.nvme = false;
    drive.serialNumber = "SVRN7211004Q480BGN";
    drive.path = "\\\\.\\PHYSICALDRIVE1";
    drive.productFamily = "Stoverun 7MM";
    addOverview(drive, "MORVA SSDSC2KG480G8", "XCV10132", "Property not found",
                "Firmware update available for the selected Morva SSD as of this tool release.");
    add(drive, "ProductProtocol", "Product Protocol", "string", "ATA");
    add(drive, "FormFactor", "Form Factor", "string", "SFF_7mm");
    // As on the NVMe drive, the figures belong together: 937703087 + 1 blocks of 512 bytes give
    // the physical size of 480103981056 below.
    add(drive, "MaximumLBA", "Maximum LBA", "uint64", "937703087");
    add(drive, "NativeMaxLBA", "Native Maximum LBA", "uint64", "937703087");
    add(drive, "SectorSize", "Sector Size", "uint32", "512");
    add(drive, "PhysicalSectorSize", "Physical Sector Size", "uint16", "4096");
    add(drive, "PhysicalSize", "Physical Size", "sint64", "480103981056");
    add(drive, "SataNegotiatedSpeed", "Sata Negotiated Speed", "string", "6.0 Gb/s");
    add(drive, "PhySpeed", "Phy Speed", "string", "6");
    add(drive, "PhyConfig", "Phy Config", "uint16", "0");
    add(drive, "SSCEnabled", "SSC Enabled", "boolean", "False");
    add(drive, "DIPMSupported", "DIPM Supported", "boolean", "True");
    add(drive, "DIPMEnabled", "DIPM Enabled", "boolean", "False");
    add(drive, "WriteCacheSupported", "Write Cache Supported", "boolean", "True");
    add(drive, "WriteCacheEnabled", "Write Cache Enabled", "boolean", "True");
    add(drive, "WriteCacheState", "Write Cache State", "uint16", "1");
    add(drive, "WriteCacheReorderingStateEnabled", "Write Cache Reordering State Enabled", "boolean", "True");
    add(drive, "ReadErrorRecoveryTimer", "Read Error Recovery Timer", "uint16", "0");
    add(drive, "WriteErrorRecoveryTimer", "Write Error Recovery Timer", "uint16", "0");
    add(drive, "TemperatureLoggingInterval", "Temperature Logging Interval", "uint16", "1");
    add(drive, "PLITestTimeInterval", "PLI Test Time Interval", "uint16", "2");
    add(drive, "PowerGovernorMode", "Power Governor Mode", "uint32", "0");
    add(drive, "SMARTEnabled", "SMART Enabled", "boolean", "True");
    add(drive, "SelfTestSupported", "Self Test Supported", "boolean", "True");
    add(drive, "SecuritySupported", "Security Supported", "boolean", "True");
    add(drive, "SecurityEnabled", "Security Enabled", "boolean", "False");
    add(drive, "SecurityFrozen", "Security Frozen", "boolean", "False");
    add(drive, "TrimSupported", "Trim Supported", "boolean", "True");
    add(drive, "NCQ", "NCQ", "boolean", "True");
    add(drive, "SataGen1", "Sata Gen 1 Support", "boolean", "True");
    add(drive, "SataGen2", "Sata Gen 2 Support", "boolean", "True");
    add(drive, "SataGen3", "Sata Gen 3 Support", "boolean", "True");
    add(drive, "Morva", "Morva", "boolean", "True");
    add(drive, "MorvaGen3SATA", "MorvaGen3SATA", "boolean", "True");
    return drive;
}

// Keeps empty pieces: "a~~b" gives "a", "" and "b", and an empty text gives one empty piece, so
// the result has at least one entry.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    while (true) {
        std::string::size_type end = text.find(separator, start);
        // After the last separator end is npos. The length is then far larger than what is left,
        // and substr cuts it to the rest of the text.
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            return pieces;
        }
        // When the text ends in a separator, start now equals its length. That is still a valid
        // position for substr, and the next round adds a final empty piece.
        start = end + 1;
    }
}

// Tells whether an identifier names this drive. Paths are compared without regard to case, serial
// numbers exactly, and an identifier with any other name matches no drive.
bool matches(const Drive& drive, const RequestProperty& identifier)
{
    if (identifier.name == "Index") {
        uint64_t index = 0;
        // Plain decimal digits are required before the number is parsed, so texts such as "+1", "
        // 1" or "0x1" don't select drive 1, whatever else parseUnsigned accepts.
        bool digits = !identifier.value.empty() &&
                      identifier.value.find_first_not_of("0123456789") == std::string::npos;
        return digits && parseUnsigned(identifier.value, index) &&
               index == static_cast<uint64_t>(drive.index);
    }
    if (identifier.name == "Path") {
        return iequals(identifier.value, drive.path);
    }
    return identifier.name == "SerialNumber" && identifier.value == drive.serialNumber;
}

// Picks the status by the kind of identifier that failed. The names must stay in step with those
// in matches: a new kind handled only there would be answered by the general status at the end.
Status notFound(const RequestProperty& identifier)
{
    if (identifier.name == "Index") {
        return statuses::deviceIndexInvalid();
    }
    if (identifier.name == "Path") {
        return statuses::devicePathInvalid();
    }
    if (identifier.name == "SerialNumber") {
        return statuses::deviceSerialInvalid();
    }
    return statuses::invalidDriveIdentifier();
}

} // namespace

// The result points into attributes and is valid as long as the drive lives and that list doesn't
// change.
const Attribute* Drive::find(const std::string& key) const
{
    for (const Attribute& attribute : attributes) {
        if (iequals(attribute.key, key)) {
            return &attribute;
        }
    }
    return nullptr;
}

// The id is taken as 64 bits so that a number from a request isn't cut before the comparison:
// 4294967297 finds nothing instead of namespace 1.
const Namespace* Drive::findNamespace(uint64_t id) const
{
    for (const Namespace& space : namespaces) {
        if (space.id == id) {
            return &space;
        }
    }
    return nullptr;
}

uint64_t Drive::freeBlocks() const
{
    uint64_t used = 0;
    for (const Namespace& space : namespaces) {
        used += space.blocks;
    }
    // The comparison comes first because the numbers are unsigned; if the namespaces used more
    // than the capacity, the difference would wrap to a huge value.
    return capacityBlocks > used ? capacityBlocks - used : 0;
}

// The drives stand in the order of their index, which is also their order in a reply to a request
// without a device list.
DriveModel::DriveModel() : all{nvmeDrive(), sataDrive()} {}

Status DriveModel::select(const Request& request, std::vector<const Drive*>& selected) const
{
    std::vector<const Drive*> seen;
    const RequestProperty* products = request.argument("SupportedProducts");
    // An argument that is absent hides no drive. One that is sent but empty splits into a single
    // empty piece, which equals no product family and hides both drives.
    const std::vector<std::string> supported =
        products ? split(products->value, '~') : std::vector<std::string>();
    for (const Drive& drive : all) {
        if (!products ||
            std::find(supported.begin(), supported.end(), drive.productFamily) != supported.end()) {
            seen.push_back(&drive);
        }
    }
    selected.clear();
    // Without a device list an empty selection is still a success; the caller decides whether it
    // can work with no drives. A list that is present but names nothing is a failure.
    if (!request.hasDeviceList) {
        selected = seen;
        return statuses::success();
    }
    if (request.identifiers.empty()) {
        return statuses::invalidDriveIdentifier();
    }
    for (const RequestProperty& identifier : request.identifiers) {
        // The search runs over the seen drives only, so a drive hidden by its product family gets
        // the same failure as one that doesn't exist.
        auto found = std::find_if(seen.begin(), seen.end(),
                                  [&identifier](const Drive* drive) { return matches(*drive, identifier); });
        if (found == seen.end()) {
            // Drops the drives matched by earlier identifiers, so a failure leaves no partial
            // selection behind.
            selected.clear();
            return notFound(identifier);
        }
        // A drive named twice, for example by index 0 and by its path, is selected once, at the
        // place of its first mention.
        if (std::find(selected.begin(), selected.end(), *found) == selected.end()) {
            selected.push_back(*found);
        }
    }
    return statuses::success();
}

} // namespace standin
