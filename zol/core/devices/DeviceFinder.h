#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zol/core/devices/Device.h"
#include "zol/core/devices/DeviceIdentifiers.h"

namespace zol {
namespace core {

// The list of devices one scan of the device manager collects; every entry is an owner.
using FoundDevices = std::vector<std::unique_ptr<Device>>;
using ProductIdentifierList = std::vector<std::shared_ptr<ProductIdentifier>>;

// Discovers devices of one kind. The device manager keeps clones of its finders by name
// (compared exactly), hands each one its product identifiers before every scan and lets it
// append what it finds; the found devices then belong to the manager.
class DeviceFinder {
public:
    explicit DeviceFinder(const std::string& name);
    virtual ~DeviceFinder();

    virtual void findDevices(FoundDevices& devices) = 0;
    virtual DeviceFinder* clone() const = 0;
    // Shares the other's product identifiers and copies its name.
    virtual void assign(const DeviceFinder& other);

    std::string getName() const;
    ProductIdentifierList& getProductIdentifiers();

protected:
    DeviceFinder(const DeviceFinder& other) = default;
    DeviceFinder& operator=(const DeviceFinder& other) = default;

private:
    ProductIdentifierList productIdentifiers;
    std::string name;
};

// Runs after every finder of a scan on the devices they found; it may change them or append
// further ones. Kept and identified by name like a finder.
class DeviceFinderExtension {
public:
    explicit DeviceFinderExtension(const std::string& name);
    virtual ~DeviceFinderExtension();

    virtual void extendDevices(FoundDevices& devices) = 0;
    virtual DeviceFinderExtension* clone() const = 0;
    virtual void assign(const DeviceFinderExtension& other);

    std::string getName() const;
    ProductIdentifierList& getProductIdentifiers();

protected:
    DeviceFinderExtension(const DeviceFinderExtension& other) = default;
    DeviceFinderExtension& operator=(const DeviceFinderExtension& other) = default;

private:
    std::string name;
    ProductIdentifierList productIdentifiers;
};

} // namespace core
} // namespace zol
