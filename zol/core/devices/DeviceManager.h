#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zol/core/Property.h"
#include "zol/core/devices/Device.h"
#include "zol/core/devices/DeviceFinder.h"
#include "zol/core/devices/DeviceIdentifiers.h"

namespace zol {
namespace core {

using DeviceList = std::vector<std::shared_ptr<Device>>;

// Owns the toolkit's device list with the finders, finder extensions and product
// identifiers that produce and identify it. scan() rebuilds, orders and numbers the list
// (a device's position is its "Index" attribute); GetDevice finds one device from an
// identifier of one of six kinds. Finders and extensions are known by name. No lock:
// callers serialize every operation on one manager, GetDevice against scan included.
class DeviceManager {
public:
    // What an absent or empty "Index" or "SCSIPortNumber" reads as.
    static constexpr uint32_t NO_NUMBER = 4294967295u;

    DeviceManager();

    std::vector<std::shared_ptr<DeviceFinder>>& getDeviceFinders();
    std::vector<std::shared_ptr<DeviceFinderExtension>>& getDeviceFinderExtensions();
    DeviceList& getDevices();
    const DeviceList& getDevices() const;
    void setIdentifyOnScan(bool identify);

    // Keeps a clone; one with the same name (exact comparison) is replaced and the new one
    // goes to the end of the list.
    void addDeviceFinder(const DeviceFinder& finder);
    void addDeviceFinderExtension(const DeviceFinderExtension& extension);
    // The first one with exactly that name, or an empty handle.
    std::shared_ptr<DeviceFinder> getDeviceFinder(const std::string& name) const;
    std::shared_ptr<DeviceFinderExtension> getDeviceFinderExtension(const std::string& name) const;
    void addProductIdentifier(const ProductIdentifier& identifier);
    // Appends a copy; the "Index" attribute is left as it is.
    void addDevice(const Device& device);
    // Remove the first device with that "Index", or holding that very object, then number
    // the rest 0, 1, 2, ... (also when nothing matched). False when nothing was removed.
    bool removeDevice(uint32_t index);
    bool removeDevice(const std::shared_ptr<Device>& device);

    // The device an identifier names, shared with the list, or an empty handle. The key is
    // the kind ("Index", "SerialNumber", "CSMIIdentifiers" as "<SAS address hex>,<port>",
    // "DriveId", "DriveLetter" or "Path", compared exactly) and the value the text. An index
    // must be decimal and at most 4294967295, which names a device without an "Index".
    std::shared_ptr<Device> GetDevice(const Property& identifier) const;
    std::shared_ptr<Device> GetDeviceByIndex(uint32_t index) const;
    // Serial number and device path compare without regard to case, a partition's "Path"
    // (the drive letter) exactly.
    std::shared_ptr<Device> GetDeviceBySerialNumber(const std::string& serialNumber) const;
    std::shared_ptr<Device> GetDeviceByDevicePath(const std::string& devicePath) const;
    std::shared_ptr<Device> GetDeviceByDriveLetter(const std::string& driveLetter) const;
    // A "CSMI" device with that "SCSIPortNumber" whose 8-byte "SASAddress" read
    // little-endian equals the address.
    std::shared_ptr<Device> GetDeviceByCSMI(uint32_t port, uint64_t sasAddress) const;
    // The "PNPString" that a Windows device path or instance id names, upper-cased.
    std::shared_ptr<Device> GetDeviceByDriveId(const std::string& driveId) const;
    // The first device with that serial number decides: it is the answer when one of its
    // partitions has that "Path", otherwise there is none.
    std::shared_ptr<Device> GetDeviceBySerialNumberAndDriveLetter(const std::string& driveLetter,
                                                                  const std::string& serialNumber) const;

    // Runs every finder, then every extension, with the manager's product identifiers;
    // orders the devices found (compareDevices), identifies them when identify-on-scan is
    // set, numbers them from 0 and logs a description of each at info severity.
    void scan();
    // Devices that are not RAID members first; within each group by "DevicePath" in byte
    // order, a shorter path first where one is the beginning of the other.
    static bool compareDevices(const std::shared_ptr<Device>& a, const std::shared_ptr<Device>& b);

private:
    void renumber();

    std::vector<std::shared_ptr<DeviceFinder>> deviceFinders;
    std::vector<std::shared_ptr<DeviceFinderExtension>> deviceFinderExtensions;
    ProductIdentifierList productIdentifiers;
    DeviceList devices;
    bool identifyOnScan;
};

} // namespace core
} // namespace zol
