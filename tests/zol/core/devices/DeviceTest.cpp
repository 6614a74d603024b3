// The device record: identify, sending commands over its paths, timeouts, partitions,
// attributes and copies.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "features/DeviceAttributes.h"
#include "features/PartitionDescriptors.h"
#include "tests/zol/core/DeviceCoreFakes.h"
#include "tests/zol/core/devices/DeviceFakes.h"
#include "zol/core/devices/AttributeValues.h"
#include "zol/core/devices/Device.h"

using namespace zol::core;
namespace features = zol::features;
using vexra::test::FakeCommand;
using vexra::test::FakeCommandPath;
using vexra::test::FakeConnection;
using vexra::test::FakeIdentifier;

namespace {

// Reads 0 when the attribute is absent, which is also the size stored when the true one does not
// fit. Tests that need to tell the two apart check hasAttribute or the size of the value as well.
uint64_t physicalSize(const Device& device)
{
    return attributeUint64(device.getAttributes(), "PhysicalSize", 0);
}

std::string text(const Device& device, const std::string& key)
{
    return attributeText(device.getAttributes(), key);
}

// Each call creates its own connection, so paths made here share no state with one another.
std::shared_ptr<FakeCommandPath> pathNamed(const std::string& name)
{
    return std::make_shared<FakeCommandPath>(std::make_shared<FakeConnection>(), name);
}

} // namespace

// The physical size is the number of sectors, MaximumLBA + 1, times the sector size, which is 512
// unless an identifier changes it. A result that does not fit in 64 bits is stored as 0.
TEST(Device, IdentifyStoresSectorSizeStatusAndPhysicalSize)
{
    const uint64_t largest = std::numeric_limits<uint64_t>::max();
    struct Case {
        const char* what;
        bool hasMaximumLba;
        bool emptyMaximumLba;
        uint64_t maximumLba;
        uint64_t expectedSize;
    };
    // 999 gives 1000 sectors, or 512000 bytes. An empty value counts as 0, so one sector remains.
    // The largest value that fits is 2^55 - 2: its 2^55 - 1 sectors take 2^64 - 512 bytes, which
    // is largest - 511. For the largest MaximumLBA, adding 1 already exceeds 64 bits.
    const Case cases[] = {
        {"MaximumLBA 999", true, false, 999, 1000 * 512},
        {"empty MaximumLBA", true, true, 0, 512},
        {"largest MaximumLBA", true, false, largest, 0},
        {"largest size that fits", true, false, (uint64_t(1) << 55) - 2, largest - 511},
        // The true size needs more than 64 bits; wrapping would give 512.
        {"size beyond 64 bits", true, false, uint64_t(1) << 60, 0},
    };
    for (const Case& c : cases) {
        Device device;
        if (c.emptyMaximumLba) {
            // Stores the descriptor without a value: the attribute exists but is empty. This
            // differs from an absent attribute, for which no physical size is stored at all.
            device.setAttribute(features::maximumLBAProperty());
        } else {
            device.setAttribute(Property(features::maximumLBAProperty(), c.maximumLba));
        }
        EXPECT_EQ(0, device.identify().getCode()) << c.what;
        EXPECT_EQ(c.expectedSize, physicalSize(device)) << c.what;
        // The attribute is written with its full 8 bytes even when the size is 0, so a size that
        // does not fit is still recorded.
        EXPECT_EQ(8u, device.getAttribute(features::physicalSizeProperty()).getValueSize()) << c.what;
    }

    // With no attributes to start from, identify still stores the default sector size and a
    // status, but leaves out the physical size because there is no MaximumLBA to derive it from.
    Device empty;
    empty.identify();
    const Property sector = empty.getAttribute(features::sectorSizeProperty());
    EXPECT_EQ(4u, sector.getValueSize());
    EXPECT_EQ(512u, attributeUint32(empty.getAttributes(), "SectorSize", 0));
    EXPECT_EQ("Healthy", text(empty, "DeviceStatus"));
    EXPECT_FALSE(empty.hasAttribute(features::physicalSizeProperty()));

    Device failing;
    // A text in this attribute takes the place of "Healthy" as the device status.
    failing.setAttribute(Property(features::errorStringProperty(), std::string("Drive is locked")));
    failing.identify();
    EXPECT_EQ("Drive is locked", text(failing, "DeviceStatus"));
}

TEST(Device, IdentifyRunsProtocolIdentifiersChildrenThenProductIdentifiers)
{
    Device device;
    // Ten sectors, so the physical size shows directly which sector size was used: 5120 for the
    // default, 10240 for the protocol identifier's and 40960 for the product identifier's.
    device.setAttribute(Property(features::maximumLBAProperty(), uint64_t(9)));
    // Both set "SectorSize" after the 512 default; the product identifier runs last.
    device.addProtocolIdentifier(FakeIdentifier(Property(features::sectorSizeProperty(), uint32_t(1024))));
    device.addProductIdentifier(FakeIdentifier(Property(features::sectorSizeProperty(), uint32_t(4096))));
    Device child;
    device.addChildDevice(child);

    // The identifiers answer failures; identify reports success all the same.
    const Status result = device.identify();
    EXPECT_EQ(0, result.getCode());
    EXPECT_EQ("Completed successfully.", result.getMessage());
    // 40960 also shows that the size is worked out after the product identifiers have run;
    // computed any earlier it would have used 512 or 1024.
    EXPECT_EQ(10u * 4096, physicalSize(device));
    // Identifying the parent identifies its children too; identify() was never called on the child
    // directly.
    EXPECT_EQ("Healthy", text(*device.getChildDevices()[0], "DeviceStatus"));

    // Every run starts again from 512 before the identifiers run.
    device.getProductIdentifiers().clear();
    device.identify();
    EXPECT_EQ(10u * 1024, physicalSize(device));
}

TEST(Device, SendCommandGoesThroughThePathServingItsSet)
{
    Device device;
    auto path = pathNamed("nvme0");
    const uint8_t answer[] = {0xC0, 0xDE};
    path->output = Payload(answer, sizeof answer);
    // A nonzero code from the path is passed on unchanged in the result; sendCommand does not
    // replace it with a status of its own.
    path->answer = Status(0, 25, "NVMe command reported a problem.");
    device.addCommandPath(path);
    // Ties the command set to a path by the path's name, which is how sendCommand finds where to
    // send the command.
    device.addCommandSet("NVMe", "nvme0");
    // Read from the device while sending and copied into the result, where getQuietToXml() reports
    // it.
    device.setAttribute(Property(features::commandResultQuietXmlProperty(), true));

    const uint8_t input[] = {1, 2, 3};
    const CommandResult result =
        device.sendCommand(FakeCommand("NVMe", "Identify"), Payload(input, sizeof input));
    EXPECT_EQ(1, path->executed);
    EXPECT_EQ(25, result.getStatus().getCode());
    EXPECT_EQ(2u, result.getOutputPayload().getSize());
    EXPECT_EQ(3u, result.getInputPayload().getSize());
    ASSERT_TRUE(result.getCommandPath());
    // The result carries a path object of its own with the same name, so a change to the device's
    // path object itself does not reach a result already returned.
    EXPECT_NE(path.get(), result.getCommandPath().get());
    EXPECT_EQ("nvme0", result.getCommandPath()->getName());
    EXPECT_TRUE(result.getQuietToXml());
    // The same outcome is also recorded in the device's history, with the newest entry at the
    // back.
    EXPECT_EQ(25, device.getCommandHistory().back().getStatus().getCode());
}

TEST(Device, SendCommandWithoutAServingPathIsRecordedAsUnsupported)
{
    Device device;
    // "ATA" is registered but names a path the device does not have, while "SCSI" is not
    // registered at all. Both must end in the same status.
    device.addCommandSet("ATA", "missing");
    const char* const sets[] = {"ATA", "SCSI"};
    for (const char* set : sets) {
        const uint8_t input[] = {7};
        const CommandResult result = device.sendCommand(FakeCommand(set, "Read"), Payload(input, 1));
        EXPECT_EQ(0, result.getStatus().getCategory()) << set;
        EXPECT_EQ(35, result.getStatus().getCode()) << set;
        EXPECT_EQ("Device does not support this command set.", result.getStatus().getMessage()) << set;
        // The refused command and its input are still kept in the result, so a caller can see what
        // was attempted; just the path is missing.
        ASSERT_TRUE(result.getCommand()) << set;
        EXPECT_EQ(set, result.getCommand()->getCommandSet());
        EXPECT_EQ(1u, result.getInputPayload().getSize());
        EXPECT_FALSE(result.getCommandPath());
        EXPECT_FALSE(result.getQuietToXml());
    }
    // The default history keeps the latest result only.
    ASSERT_EQ(1, device.getCommandHistory().size());
    EXPECT_EQ("SCSI", device.getCommandHistory().front().getCommand()->getCommandSet());

    // A limit of 0 turns recording off. The "SCSI" entry kept until now is gone as well, since the
    // history is empty after the next command.
    device.setCommandHistoryMaxSize(0);
    device.sendCommand(FakeCommand("ATA", "Read"));
    EXPECT_EQ(0, device.getCommandHistory().size());
}

TEST(Device, TimeoutsOfPathsAndCommandSets)
{
    // Without paths there is no timeout to report, so the largest 32-bit number is returned, and
    // the check of the paths fails instead of passing for lack of anything to test.
    Device none;
    EXPECT_EQ(4294967295u, none.getTimeout());
    EXPECT_FALSE(none.checkCommandPaths());

    Device device;
    auto first = pathNamed("a");
    auto second = pathNamed("b");
    device.addCommandPath(first);
    device.addCommandPath(second);
    // A null path is ignored, which leaves the count at 2.
    device.addCommandPath(std::shared_ptr<CommandPath>());
    EXPECT_EQ(2u, device.getCommandPaths().size());
    device.addCommandSet("NVMe", "a");
    // Registered under a path name that does not exist, so it behaves like an unknown set in the
    // timeout calls below.
    device.addCommandSet("Orphan", "gone");

    EXPECT_EQ(5u, device.getTimeout("NVMe"));
    // Sets the device does not serve report a minute, in both units.
    for (const char* set : {"Unknown", "Orphan"}) {
        EXPECT_EQ(60u, device.getTimeout(set)) << set;
        EXPECT_EQ(60000000000, device.getTimeoutNanoseconds(set)) << set;
    }

    // Without a command set the timeout goes to both paths. It is given in seconds and kept
    // consistent in nanoseconds: 7 becomes 7000000000.
    device.setTimeout(int32_t(7));
    EXPECT_EQ(7000000000, first->getTimeoutNanoseconds());
    EXPECT_EQ(7000000000, second->getTimeoutNanoseconds());
    device.setTimeout(uint32_t(11), "NVMe");
    // No path serves this set, so the call changes nothing; the second path still has 7 further
    // down.
    device.setTimeout(uint32_t(99), "Orphan");
    EXPECT_EQ(11u, device.getTimeout("NVMe"));
    EXPECT_EQ(11000000000, device.getTimeoutNanoseconds("NVMe"));
    EXPECT_EQ(7u, second->getTimeout());

    std::map<std::shared_ptr<CommandPath>, uint32_t> timeouts = device.getTimeouts();
    ASSERT_EQ(2u, timeouts.size());
    EXPECT_EQ(11u, timeouts[first]);
    EXPECT_EQ(7u, timeouts[second]);
    // The map is ordered by handle, so either path may come first. The check therefore compares
    // with whichever entry leads, and not with a fixed number; here it could be 11 or 7.
    EXPECT_EQ(timeouts.begin()->second, device.getTimeout());
    auto outsider = pathNamed("outsider");
    // The timeouts are applied to the paths in the map itself, without asking whether they belong
    // to the device, so the outsider is changed too.
    device.setTimeouts({{second, 3}, {outsider, 4}});
    EXPECT_EQ(3u, second->getTimeout());
    EXPECT_EQ(4u, outsider->getTimeout());

    EXPECT_TRUE(device.checkCommandPaths());
    // One path that refuses is enough to fail the check, even though the first still accepts.
    second->accepts = false;
    EXPECT_FALSE(device.checkCommandPaths());
}

TEST(Device, PartitionStatusComesFromPartitionsThenFromPaths)
{
    Device device;
    auto connection = std::make_shared<FakeConnection>();
    device.addCommandPath(std::make_shared<FakeCommandPath>(connection, "sda"));
    EXPECT_EQ(3, device.getPartitionStatus().getCode());
    // The path holds this same connection, so changing it here changes what the device learns on
    // the next call.
    connection->hasPartitions = true;
    const Status fromPath = device.getPartitionStatus();
    EXPECT_EQ(2, fromPath.getCode());
    EXPECT_EQ("Device has one or more partitions.", fromPath.getMessage());

    // Has no paths at all, so its partition alone must decide the answer.
    Device partitioned;
    partitioned.addPartition(Partition());
    EXPECT_EQ(2, partitioned.getPartitionStatus().getCode());
}

TEST(Device, AttributesAreStoredExactlyAndFoundWithoutCase)
{
    Device device;
    device.setAttribute(Property(Property("SerialNumber", "Serial Number", "string"), std::string("A1")));
    // Differs from the first key only in case. Storing is exact, so both entries are kept, while
    // hasAttribute finds them under either spelling.
    device.setAttribute(Property(Property("serialnumber", "Serial Number", "string"), std::string("B2")));
    EXPECT_EQ(2u, device.getAttributes().size());
    EXPECT_TRUE(device.hasAttribute(features::serialNumberProperty()));

    // Asking for an absent attribute gives back the descriptor, key included but with no value, so
    // callers must test the value size to recognize it.
    const Property absent = device.getAttribute(features::modelNumberProperty());
    EXPECT_EQ("ModelNumber", absent.getKey());
    EXPECT_EQ(0u, absent.getValueSize());

    // Two entries are stored, so the removal is requested twice; the match ignores case, and after
    // both calls neither spelling remains.
    device.removeAttribute(features::serialNumberProperty());
    device.removeAttribute(features::serialNumberProperty());
    EXPECT_TRUE(device.getAttributes().empty());
}

TEST(Device, CopiesSharePathsButOwnTheirChildren)
{
    Device original;
    auto path = pathNamed("shared");
    original.addCommandPath(path);
    original.addCommandSet("NVMe", "shared");
    Device child;
    child.setAttribute(Property(features::serialNumberProperty(), std::string("CHILD")));
    original.addChildDevice(child);
    Partition partition;
    partition.getAttributes()["Path"] = Property(features::pathPropertyForPartition(), std::string("C:"));
    original.addPartition(partition);
    original.setCommandHistoryMaxSize(3);

    Device copy(original);
    // The timeout is set through the copy and read through the original: both hold the same path
    // object, so settings of a path are not private to one device.
    copy.getCommandPath("shared")->setTimeout(42);
    EXPECT_EQ(42u, original.getTimeout("NVMe"));
    ASSERT_EQ(1u, copy.getChildDevices().size());
    EXPECT_NE(original.getChildDevices()[0].get(), copy.getChildDevices()[0].get());
    EXPECT_EQ("CHILD", text(*copy.getChildDevices()[0], "SerialNumber"));
    EXPECT_EQ(1u, copy.getPartitions().size());
    EXPECT_EQ(3, copy.getCommandHistory().getMaxSize());

    // Refers to the original itself, so the next line is a self-assignment. The children and paths
    // must survive it, which they would not if the old contents were cleared before being copied.
    Device& same = original;
    original = same;
    ASSERT_EQ(1u, original.getChildDevices().size());
    EXPECT_EQ("CHILD", text(*original.getChildDevices()[0], "SerialNumber"));
    EXPECT_EQ(path, original.getCommandPath("shared"));
    EXPECT_FALSE(original.getCommandPath("Shared"));
}

TEST(Device, AssigningFromItsOwnChildCopiesTheChildWhole)
{
    // The parent holds the only handle to its child, so replacing the children must not
    // release the device being copied from before its own children are copied.
    Device parent;
    parent.setAttribute(Property(features::serialNumberProperty(), std::string("PARENT")));
    Device child;
    child.setAttribute(Property(features::serialNumberProperty(), std::string("CHILD-WITH-A-LONG-SERIAL")));
    Device grandchild;
    grandchild.setAttribute(
        Property(features::serialNumberProperty(), std::string("GRANDCHILD-WITH-A-LONG-SERIAL")));
    child.addChildDevice(grandchild);
    // Adding the same grandchild again creates a second entry, so the later count of 2 shows that
    // the whole list was copied and not just its first element.
    child.addChildDevice(grandchild);
    parent.addChildDevice(child);

    // The right-hand side is a reference into the list that this assignment replaces. Afterwards
    // the family has moved up one level: the parent has the child's serial number, and the two
    // grandchildren are its children.
    parent = *parent.getChildDevices()[0];
    EXPECT_EQ("CHILD-WITH-A-LONG-SERIAL", text(parent, "SerialNumber"));
    ASSERT_EQ(2u, parent.getChildDevices().size());
    for (const auto& copied : parent.getChildDevices()) {
        EXPECT_EQ("GRANDCHILD-WITH-A-LONG-SERIAL", text(*copied, "SerialNumber"));
        // The grandchildren had no children of their own, so an empty list here confirms that the
        // tree lost exactly one level.
        EXPECT_TRUE(copied->getChildDevices().empty());
    }
}
