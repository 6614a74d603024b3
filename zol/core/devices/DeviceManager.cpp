/*
 * Builds the device list and finds devices in it by their attributes. A scan passes one collection
 * through the finders and then the extensions, moves the result into the shared list, sorts it and
 * stores each device's position as "Index". GetDevice parses an identifier's text and hands it to
 * the look-up for its kind; the look-ups walk the list from the front, so its order decides
 * between devices that match equally. Removal renumbers the list but adding does not, so after an
 * addition "Index" and position can differ until the next removal or scan.
 */
#include "zol/core/devices/DeviceManager.h"

#include <algorithm>
#include <cstring>
#include <utility>

// The device core keys its attributes by the catalogue's descriptors.
#include "features/DeviceAttributes.h"
#include "features/PartitionDescriptors.h"
#include "zol/core/ByteOrder.h"
#include "zol/core/CommandPath.h"
#include "zol/core/GlobalLogging.h"
#include "zol/core/Strings.h"
#include "zol/core/XmlVocabulary.h"
#include "zol/core/devices/AttributeValues.h"

namespace zol {
namespace core {

namespace {

namespace features = zol::features;

// A Windows device path begins with this prefix, "\\?\".
const char devicePathPrefix[] = "\\\\?\\";
const std::size_t devicePathPrefixLength = 4;
const uint32_t sasAddressSize = 8;

// Replaces an entry of the same name, then appends a handle to the clone.
template <typename Base> void replaceByName(std::vector<std::shared_ptr<Base>>& list, Base* clone)
{
    // The handle owns the clone before anything else can throw. As the clone was made before the
    // erase, the argument may even be the entry being replaced.
    std::shared_ptr<Base> added(clone);
    const std::string name = added->getName();
    const auto same = std::find_if(list.begin(), list.end(), [&name](const std::shared_ptr<Base>& entry) {
        return entry && entry->getName() == name;
    });
    if (same != list.end()) {
        list.erase(same);
    }
    // Scans run the list in order, so replacing the first of three finders makes it run last from
    // then on.
    list.push_back(added);
}

template <typename Base>
std::shared_ptr<Base> findByName(const std::vector<std::shared_ptr<Base>>& list, const std::string& name)
{
    for (const auto& entry : list) {
        if (entry && entry->getName() == name) {
            return entry;
        }
    }
    return std::shared_ptr<Base>();
}

// Linear search behind the look-ups: the first match in list order wins, and empty slots, which
// callers can create through getDevices(), are skipped before the predicate runs. The result
// shares ownership, so it stays valid after a scan clears the list.
template <typename Matches> std::shared_ptr<Device> firstDevice(const DeviceList& devices, Matches matches)
{
    for (const auto& device : devices) {
        if (device && matches(*device)) {
            return device;
        }
    }
    return std::shared_ptr<Device>();
}

uint32_t deviceIndex(const Device& device)
{
    return attributeUint32(device.getAttributes(), features::indexProperty().getKey(),
                           DeviceManager::NO_NUMBER);
}

bool hasPartitionPath(const Device& device, const std::string& path)
{
    const std::string key = features::pathPropertyForPartition().getKey();
    for (const Partition& partition : device.getPartitions()) {
        if (attributeText(partition.getAttributes(), key) == path) {
            return true;
        }
    }
    return false;
}

bool hasSerialNumber(const Device& device, const std::string& serialNumber)
{
    return strings::equals(attributeText(device.getAttributes(), features::serialNumberProperty().getKey()),
                           serialNumber, true);
}

// The "PNPString" a drive id names: a device path ("\\?\" ...) has its "#" separators
// turned into backslashes and loses the prefix and a trailing "{...}" group with the
// character before it; what is left is upper-cased. False when no device can match.
bool normalizeDriveId(std::string text, std::string& normalized)
{
    if (strings::contains(text, devicePathPrefix, true)) {
        std::replace(text.begin(), text.end(), '#', '\\');
        // A bare prefix would leave no text to compare.
        if (text.size() <= devicePathPrefixLength) {
            return false;
        }
        text.erase(0, devicePathPrefixLength);
        const std::string::size_type brace = text.rfind('{');
        // A brace at position 0 has no character before it, and 0 - 1 would wrap to a huge size.
        if (brace != std::string::npos && brace > 0) {
            text.resize(brace - 1);
        }
    } else if (text.size() <= devicePathPrefixLength) {
        return false;
    }
    normalized = strings::toUpper(text);
    return true;
}

// Decimal text within 32 bits; larger numbers name no device instead of wrapping.
bool readIndex(const std::string& text, uint32_t& index)
{
    uint64_t value = 0;
    // The bound is tested on the 64-bit value, before the cast: 4294967296 would otherwise turn
    // into 0 and name the first device. The index is written on success alone.
    if (!strings::isDecimal(text) || !strings::decimalToUint64(text, value) ||
        value > DeviceManager::NO_NUMBER) {
        return false;
    }
    index = static_cast<uint32_t>(value);
    return true;
}

} // namespace

DeviceManager::DeviceManager() : identifyOnScan(false) {}

std::vector<std::shared_ptr<DeviceFinder>>& DeviceManager::getDeviceFinders()
{
    return deviceFinders;
}

std::vector<std::shared_ptr<DeviceFinderExtension>>& DeviceManager::getDeviceFinderExtensions()
{
    return deviceFinderExtensions;
}

DeviceList& DeviceManager::getDevices()
{
    return devices;
}

const DeviceList& DeviceManager::getDevices() const
{
    return devices;
}

void DeviceManager::setIdentifyOnScan(bool identify)
{
    identifyOnScan = identify;
}

void DeviceManager::addDeviceFinder(const DeviceFinder& finder)
{
    replaceByName(deviceFinders, finder.clone());
}

void DeviceManager::addDeviceFinderExtension(const DeviceFinderExtension& extension)
{
    replaceByName(deviceFinderExtensions, extension.clone());
}

std::shared_ptr<DeviceFinder> DeviceManager::getDeviceFinder(const std::string& name) const
{
    return findByName(deviceFinders, name);
}

std::shared_ptr<DeviceFinderExtension> DeviceManager::getDeviceFinderExtension(const std::string& name) const
{
    return findByName(deviceFinderExtensions, name);
}

void DeviceManager::addProductIdentifier(const ProductIdentifier& identifier)
{
    // Nothing is replaced here, unlike with finders: adding an identifier twice keeps two clones,
    // and both are handed out at the next scan.
    productIdentifiers.push_back(std::shared_ptr<ProductIdentifier>(identifier.clone()));
}

void DeviceManager::addDevice(const Device& device)
{
    // Later attribute changes to the caller's device do not reach the listed copy, although both
    // go on sharing command paths and identifiers.
    devices.push_back(std::make_shared<Device>(device));
}

bool DeviceManager::removeDevice(uint32_t index)
{
    const auto found =
        std::find_if(devices.begin(), devices.end(), [index](const std::shared_ptr<Device>& device) {
            return device && deviceIndex(*device) == index;
        });
    // Decided before the erase, which invalidates the iterator.
    const bool removed = found != devices.end();
    if (removed) {
        devices.erase(found);
    }
    // Positions behind the removed device move down by one: after removing 1 from 0, 1, 2, the
    // former 2 answers to 1. A caller removing several devices by index should start with the
    // highest.
    renumber();
    return removed;
}

bool DeviceManager::removeDevice(const std::shared_ptr<Device>& device)
{
    const auto found = std::find(devices.begin(), devices.end(), device);
    // Without the test for an empty handle, an empty argument would match and erase an empty slot.
    const bool removed = device && found != devices.end();
    if (removed) {
        devices.erase(found);
    }
    renumber();
    return removed;
}

void DeviceManager::renumber()
{
    // An empty slot still uses up its number, which keeps "Index" equal to the position in the
    // list.
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (devices[i]) {
            devices[i]->setAttribute(Property(features::indexProperty(), static_cast<int32_t>(i)));
        }
    }
}

std::shared_ptr<Device> DeviceManager::GetDevice(const Property& identifier) const
{
    const std::string kind = identifier.getKey();
    const std::string text = valueText(identifier.getValue());
    if (kind == xml::identifiers::Index) {
        uint32_t index = 0;
        return readIndex(text, index) ? GetDeviceByIndex(index) : std::shared_ptr<Device>();
    }
    if (kind == xml::identifiers::SerialNumber) {
        return GetDeviceBySerialNumber(text);
    }
    if (kind == xml::identifiers::CSMIIdentifier) {
        // The text "5001020304050607,2" gives port 2 and the number 0x5001020304050607, swapped to
        // 0x0706050403020150. That is what the stored bytes 50 01 02 03 04 05 06 07 yield when
        // GetDeviceByCSMI reads them little-endian.
        const std::vector<std::string> parts = strings::split(text, ",");
        if (parts.size() != 2) {
            ZOL_LOG_DEBUG("Failed to split passed in CSMI string into the two recognized identifiers");
            return std::shared_ptr<Device>();
        }
        // The address is written most significant byte first.
        const uint64_t address = swapBytes64(strings::hexToUint64("0x" + parts[0]));
        const uint32_t port = static_cast<uint32_t>(strings::toInt64(parts[1]));
        return GetDeviceByCSMI(port, address);
    }
    if (kind == xml::identifiers::DriveId) {
        return GetDeviceByDriveId(text);
    }
    if (kind == xml::identifiers::DriveLetter) {
        return GetDeviceByDriveLetter(text);
    }
    if (kind == xml::identifiers::Path) {
        return GetDeviceByDevicePath(text);
    }
    // Unknown kinds end here, as does a known kind spelled in another letter case.
    return std::shared_ptr<Device>();
}

std::shared_ptr<Device> DeviceManager::GetDeviceByIndex(uint32_t index) const
{
    return firstDevice(devices, [index](const Device& device) { return deviceIndex(device) == index; });
}

std::shared_ptr<Device> DeviceManager::GetDeviceBySerialNumber(const std::string& serialNumber) const
{
    return firstDevice(
        devices, [&serialNumber](const Device& device) { return hasSerialNumber(device, serialNumber); });
}

std::shared_ptr<Device> DeviceManager::GetDeviceByDevicePath(const std::string& devicePath) const
{
    const std::string key = features::devicePathProperty().getKey();
    return firstDevice(devices, [&](const Device& device) {
        return strings::equals(attributeText(device.getAttributes(), key), devicePath, true);
    });
}

std::shared_ptr<Device> DeviceManager::GetDeviceByDriveLetter(const std::string& driveLetter) const
{
    return firstDevice(
        devices, [&driveLetter](const Device& device) { return hasPartitionPath(device, driveLetter); });
}

std::shared_ptr<Device> DeviceManager::GetDeviceByCSMI(uint32_t port, uint64_t sasAddress) const
{
    const std::string csmiKey = features::csmiProperty().getKey();
    const std::string portKey = features::scsiPortNumberProperty().getKey();
    const Property addressDescriptor = features::sasAddressProperty();
    return firstDevice(devices, [&](const Device& device) {
        if (!attributeBoolean(device.getAttributes(), csmiKey) ||
            attributeUint32(device.getAttributes(), portKey, NO_NUMBER) != port) {
            return false;
        }
        // When the device has no such attribute this is a copy of the descriptor, so the size is
        // tested before the read, which needs eight bytes.
        const Property address = device.getAttribute(addressDescriptor);
        return address.getValueSize() == sasAddressSize &&
               readLittleEndian64(address.getValue().getData(), 0) == sasAddress;
    });
}

std::shared_ptr<Device> DeviceManager::GetDeviceByDriveId(const std::string& driveId) const
{
    std::string normalized;
    if (!normalizeDriveId(driveId, normalized)) {
        return std::shared_ptr<Device>();
    }
    const std::string key = features::pnpStringProperty().getKey();
    return firstDevice(devices, [&](const Device& device) {
        // Only the id was upper-cased, so a stored "PNPString" has to be in upper case to match.
        return attributeText(device.getAttributes(), key) == normalized;
    });
}

// The drive letter comes first, although the name mentions the serial number first; both are
// strings, so the compiler does not notice swapped arguments.
std::shared_ptr<Device>
DeviceManager::GetDeviceBySerialNumberAndDriveLetter(const std::string& driveLetter,
                                                     const std::string& serialNumber) const
{
    const std::shared_ptr<Device> device = GetDeviceBySerialNumber(serialNumber);
    return device && hasPartitionPath(*device, driveLetter) ? device : std::shared_ptr<Device>();
}

// This is the ordering for std::sort, so it must stay strict: two devices with equal keys give
// false both ways. An empty handle compares like a device without attributes.
bool DeviceManager::compareDevices(const std::shared_ptr<Device>& a, const std::shared_ptr<Device>& b)
{
    static const PropertyMap none;
    const PropertyMap& first = a ? a->getAttributes() : none;
    const PropertyMap& second = b ? b->getAttributes() : none;
    const std::string raidKey = features::raidMemberProperty().getKey();
    const bool firstRaid = attributeBoolean(first, raidKey);
    const bool secondRaid = attributeBoolean(second, raidKey);
    if (firstRaid != secondRaid) {
        // Exactly one of the two is a RAID member here, and the first sorts ahead when that member
        // is the second.
        return secondRaid;
    }
    // Digits compare as characters, so a path ending in "Drive10" sorts before one ending in
    // "Drive2", and "Index" need not follow the drive numbers.
    const std::string pathKey = features::devicePathProperty().getKey();
    const std::string firstPath = attributeText(first, pathKey);
    const std::string secondPath = attributeText(second, pathKey);
    // std::string compares as unsigned bytes, a shorter prefix first.
    return firstPath.compare(secondPath) < 0;
}

void DeviceManager::scan()
{
    // Devices still held by callers live on outside the list. If a finder throws, the list stays
    // empty.
    devices.clear();
    FoundDevices found;
    for (const auto& finder : deviceFinders) {
        if (finder) {
            // The finder's whole list is replaced, so repeated scans do not pile up identifiers,
            // and those a caller put there directly are lost. The identifier objects are shared by
            // all finders and extensions.
            finder->getProductIdentifiers() = productIdentifiers;
            finder->findDevices(found);
        }
    }
    // A separate loop, so that even the first extension sees the devices of every finder.
    for (const auto& extension : deviceFinderExtensions) {
        if (extension) {
            extension->getProductIdentifiers() = productIdentifiers;
            extension->extendDevices(found);
        }
    }
    for (auto& device : found) {
        // Dropping empty entries here is what allows the numbering loop below to dereference each
        // handle unchecked.
        if (device) {
            devices.push_back(std::shared_ptr<Device>(std::move(device)));
        }
    }
    // Sorting precedes identification, so the order rests on the attributes that finders and
    // extensions set; changes made by identify() do not move a device. Devices with equal keys may
    // come out in either order, as std::sort is not stable.
    std::sort(devices.begin(), devices.end(), compareDevices);

    const std::string pathKey = features::pathPropertyForPartition().getKey();
    for (std::size_t i = 0; i < devices.size(); ++i) {
        Device& device = *devices[i];
        if (identifyOnScan) {
            device.identify();
        }
        const int32_t index = static_cast<int32_t>(i);
        // Stored after identify(), so an identifier cannot leave a different "Index" behind, and
        // before the logging, so the number appears among the attributes.
        device.setAttribute(Property(features::indexProperty(), index));
        ZOL_LOG_INFO("Device " << strings::int32ToString(index));
        for (const auto& attribute : device.getAttributes()) {
            ZOL_LOG_INFO(attribute.second.getDisplayName() << " = " << attribute.second.getValueAsString());
        }
        for (const Partition& partition : device.getPartitions()) {
            ZOL_LOG_INFO("Partition: " << attributeText(partition.getAttributes(), pathKey));
        }
        for (const auto& set : device.getCommandSets()) {
            ZOL_LOG_INFO("Command Set = " << set.first << " supported by Command Path = " << set.second);
        }
        for (const auto& path : device.getCommandPaths()) {
            ZOL_LOG_INFO("Command Path: " << path.first);
        }
    }
}

} // namespace core
} // namespace zol
