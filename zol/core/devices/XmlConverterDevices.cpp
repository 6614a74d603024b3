// The XML forms of the device core's records.

#include "zol/core/XmlConverter.h"

#include "zol/core/XmlConverterLocal.h"
#include "zol/core/XmlVocabulary.h"
#include "zol/core/devices/Device.h"
#include "zol/core/devices/DeviceManager.h"
#include "zol/core/devices/Partition.h"

namespace zol {
namespace core {

using xml::XmlList;
using xml::XmlObject;

// Each partition becomes one element made from its attributes, in the order of the vector; no
// partitions give a list without elements.
std::unique_ptr<XmlList> XmlConverter::partitionListToXml(const std::vector<Partition>& partitions)
{
    std::unique_ptr<XmlList> list = xml::newList(xml::categories::PartitionList);
    for (const Partition& partition : partitions) {
        std::unique_ptr<XmlObject> object = propertyMapToXml(partition.getAttributes());
        // Set after the conversion, so it replaces a category the property map's object may
        // already carry.
        object->attributes[xml::tags::Category] = xml::categories::Partition;
        list->elements.push_back(std::move(object));
    }
    return list;
}

// The attributes become a nested object rather than fields of the device object, followed by the
// lists of command sets, command paths and partitions, in that order. Child devices and the
// command history are left out.
std::unique_ptr<XmlObject> XmlConverter::deviceToXml(const Device& device)
{
    std::unique_ptr<XmlObject> object = xml::newObject(xml::categories::Device);
    object->objects.push_back(propertyMapToXml(device.getAttributes()));
    object->lists.push_back(commandSetListToXml(device.getCommandSets()));
    object->lists.push_back(commandPathListToXml(device.getCommandPaths()));
    object->lists.push_back(partitionListToXml(device.getPartitions()));
    return object;
}

std::unique_ptr<XmlList> XmlConverter::deviceListToXml(const DeviceManager& manager)
{
    std::unique_ptr<XmlList> list = xml::newList(xml::categories::DeviceList);
    // Empty slots are skipped, so an element's position can be lower than its device's position in
    // the manager's list.
    for (const auto& device : manager.getDevices()) {
        if (device) {
            list->elements.push_back(deviceToXml(*device));
        }
    }
    return list;
}

} // namespace core
} // namespace zol
