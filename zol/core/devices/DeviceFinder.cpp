/*
 * Gives finders and finder extensions their name and product identifier list; the getter returns
 * that list by reference, so the device manager can replace it before a scan.
 */
#include "zol/core/devices/DeviceFinder.h"

namespace zol {
namespace core {

DeviceFinder::DeviceFinder(const std::string& name) : name(name) {}

DeviceFinder::~DeviceFinder() = default;

void DeviceFinder::assign(const DeviceFinder& other)
{
    productIdentifiers = other.productIdentifiers;
    name = other.name;
}

std::string DeviceFinder::getName() const
{
    return name;
}

ProductIdentifierList& DeviceFinder::getProductIdentifiers()
{
    return productIdentifiers;
}

DeviceFinderExtension::DeviceFinderExtension(const std::string& name) : name(name) {}

DeviceFinderExtension::~DeviceFinderExtension() = default;

void DeviceFinderExtension::assign(const DeviceFinderExtension& other)
{
    // Handles are copied, so both extensions use the same identifier objects while each keeps a
    // list of its own.
    productIdentifiers = other.productIdentifiers;
    name = other.name;
}

std::string DeviceFinderExtension::getName() const
{
    return name;
}

ProductIdentifierList& DeviceFinderExtension::getProductIdentifiers()
{
    return productIdentifiers;
}

} // namespace core
} // namespace zol
