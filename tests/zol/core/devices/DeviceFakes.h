#pragma once

// Concrete device identifiers, finders and finder extensions for the device core's tests.

#include <string>
#include <utility>
#include <vector>

#include "zol/core/StatusCodes.h"
#include "zol/core/devices/Device.h"
#include "zol/core/devices/DeviceFinder.h"
#include "zol/core/devices/DeviceIdentifiers.h"

namespace vexra::test {

// Sets the attribute it was made with.
class FakeIdentifier : public zol::core::ProtocolIdentifier, public zol::core::ProductIdentifier {
public:
    explicit FakeIdentifier(const zol::core::Property& attribute) : attribute(attribute) {}
    zol::core::Status identify(zol::core::Device& device) override
    {
        device.setAttribute(attribute);
        return zol::core::statusNotRun();
    }
    FakeIdentifier* clone() const override { return new FakeIdentifier(*this); }

    zol::core::Property attribute;
};

// Appends copies of its devices; remembers the product identifiers it was given.
class FakeFinder : public zol::core::DeviceFinder {
public:
    FakeFinder(const std::string& name, std::vector<zol::core::Device> devices)
        : DeviceFinder(name), devices(std::move(devices))
    {
    }
    void findDevices(zol::core::FoundDevices& found) override
    {
        for (const auto& device : devices) {
            found.emplace_back(new zol::core::Device(device));
        }
    }
    FakeFinder* clone() const override { return new FakeFinder(*this); }

    std::vector<zol::core::Device> devices;
};

// Stamps every device found so far with an attribute.
class FakeExtension : public zol::core::DeviceFinderExtension {
public:
    FakeExtension(const std::string& name, const zol::core::Property& stamp)
        : DeviceFinderExtension(name), stamp(stamp)
    {
    }
    void extendDevices(zol::core::FoundDevices& found) override
    {
        for (auto& device : found) {
            device->setAttribute(stamp);
        }
    }
    FakeExtension* clone() const override { return new FakeExtension(*this); }

    zol::core::Property stamp;
};

} // namespace vexra::test
