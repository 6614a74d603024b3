// The XML forms of the device core's records, byte for byte.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "features/DeviceAttributes.h"
#include "features/PartitionDescriptors.h"
#include "tests/support/Golden.h"
#include "tests/zol/core/DeviceCoreFakes.h"
#include "zol/core/XmlConverter.h"
#include "zol/core/devices/DeviceManager.h"

using namespace zol::core;
namespace features = zol::features;
using vexra::test::expectGolden;
using vexra::test::timedPath;

namespace {

// One attribute per map, so that the hash map's order cannot change the text.
Device describedDevice(const std::string& serialNumber)
{
    // The device is filled in a fixed order, with two command paths and three command sets, two of
    // which name the same path "scsi0". A golden comparison covers all of it, so changing any
    // value or the order here may call for a new golden file.
    Device device;
    device.setAttribute(Property(features::serialNumberProperty(), serialNumber));
    device.addCommandPath(timedPath("scsi0", 60000000000));
    device.addCommandPath(timedPath("nvme0", 1));
    device.addCommandSet("SCSI", "scsi0");
    device.addCommandSet("NVMe", "nvme0");
    device.addCommandSet("ATA", "scsi0");
    Partition partition;
    partition.getAttributes()["Path"] = Property(features::pathPropertyForPartition(), std::string("C:"));
    device.addPartition(partition);
    // A default partition after the described one makes the golden text cover a partition that was
    // given no attributes here.
    device.addPartition(Partition());
    return device;
}

} // namespace

TEST(XmlDeviceRecords, DeviceAndDeviceList)
{
    // The angle brackets in the serial number make the golden file show how markup characters in a
    // value are written.
    const Device device = describedDevice("SN<1>");
    expectGolden("core/device.xml", strings::xmlElementToString(*XmlConverter::deviceToXml(device)));

    DeviceManager manager;
    manager.addDevice(describedDevice("A"));
    manager.addDevice(Device());
    expectGolden("core/device_list.xml",
                 strings::xmlElementToString(*XmlConverter::deviceListToXml(manager)));
    // An empty manager still yields the declaration and a List element with separate start and end
    // tags.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\"?><List category=\"deviceList\"></List>",
              strings::xmlElementToString(*XmlConverter::deviceListToXml(DeviceManager())));
}
