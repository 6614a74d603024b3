// The device manager: its finders, the device list with its numbering, the six identifier
// kinds of GetDevice, and the scan that rebuilds and orders the list.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/DeviceAttributes.h"
#include "features/PartitionDescriptors.h"
#include "tests/zol/core/DeviceCoreFakes.h"
#include "tests/zol/core/OutputCapture.h"
#include "tests/zol/core/devices/DeviceFakes.h"
#include "zol/core/devices/AttributeValues.h"
#include "zol/core/devices/DeviceManager.h"

using namespace zol::core;
namespace features = zol::features;
using vexra::test::FakeCommandPath;
using vexra::test::FakeExtension;
using vexra::test::FakeFinder;
using vexra::test::FakeIdentifier;

namespace {

// Combines a shared descriptor with a text value. The descriptor supplies the key, so a value made
// from serialNumberProperty() is found again under "SerialNumber".
Property textValue(const Property& descriptor, const std::string& value)
{
    return Property(descriptor, value);
}

// Partitions expose their attribute map directly, so the key "Path" is written out by hand. It is
// the value the "DriveLetter" lookups in this file compare with.
Partition partitionAt(const std::string& path)
{
    Partition partition;
    partition.getAttributes()["Path"] = textValue(features::pathPropertyForPartition(), path);
    return partition;
}

// With raidMember false the attribute is left out altogether rather than stored as false, so the
// ordering cases below also cover devices that have no such attribute.
Device deviceAt(const std::string& devicePath, bool raidMember = false)
{
    Device device;
    device.setAttribute(textValue(features::devicePathProperty(), devicePath));
    if (raidMember) {
        device.setAttribute(Property(features::raidMemberProperty(), true));
    }
    return device;
}

// A device without the attribute reads as the empty text. The scan cases rely on this when they
// expect "" for a device that has no path.
std::string devicePath(const Device& device)
{
    return attributeText(device.getAttributes(), "DevicePath");
}

// An absent "Index" reads as NO_NUMBER, which is 4294967295, and the cast to a signed number turns
// that into -1. The tests can therefore write -1 for a device that has not been numbered.
int32_t indexOf(const Device& device)
{
    return static_cast<int32_t>(attributeUint32(device.getAttributes(), "Index", DeviceManager::NO_NUMBER));
}

// Gives one entry for each device, with "" for those without a path, so comparing the result
// checks the length of the list as well as its order.
std::vector<std::string> pathsInOrder(const DeviceManager& manager)
{
    std::vector<std::string> paths;
    for (const auto& device : manager.getDevices()) {
        paths.push_back(devicePath(*device));
    }
    return paths;
}

// Three devices: two fully described and numbered 0 and 1, and one with no identifying
// attributes (no "Index" either) whose only partition has no "Path".
class DeviceLookup : public ::testing::Test {
protected:
    // Runs anew before each test of the fixture, so a test may add or remove devices freely. The
    // order of the addDevice calls matters, because the expected results are list positions.
    // "Index" is set by hand because addDevice does not number devices.
    void SetUp() override
    {
        Device first = deviceAt("/dev/sda");
        first.setAttribute(Property(features::indexProperty(), int32_t(0)));
        first.setAttribute(textValue(features::serialNumberProperty(), "SN-A"));
        // Stored with backslashes and in capitals, whereas the "DriveId" cases pass the lower-case
        // device interface form with '#' between the parts. A match therefore shows that the text
        // was normalized and compared without case.
        first.setAttribute(textValue(features::pnpStringProperty(), "PCI\\VEN_8086&DEV_0A54\\4&1"));
        first.addPartition(partitionAt("C:"));
        manager.addDevice(first);

        Device second = deviceAt("\\\\.\\PHYSICALDRIVE1");
        second.setAttribute(Property(features::indexProperty(), int32_t(1)));
        // Lower case here, while the lookups ask for "SN-B", so finding this device depends on a
        // comparison that ignores case.
        second.setAttribute(textValue(features::serialNumberProperty(), "sn-b"));
        second.setAttribute(Property(features::csmiProperty(), true));
        second.setAttribute(Property(features::scsiPortNumberProperty(), int32_t(3)));
        // Written in array order these bytes give 5000C500A1B2C3D4. With the port number 3 set
        // above, the matching lookup text is "5000C500A1B2C3D4,3"; the byte-reversed text
        // D4C3B2A100C50050 must find nothing.
        const uint8_t address[] = {0x50, 0x00, 0xC5, 0x00, 0xA1, 0xB2, 0xC3, 0xD4};
        second.setAttribute(Property(features::sasAddressProperty(), address, sizeof address));
        second.addPartition(partitionAt("D:"));
        manager.addDevice(second);

        Device bare;
        bare.addPartition(Partition());
        manager.addDevice(bare);
    }

    // The position of the device found, -1 for none.
    int found(const std::string& kind, const std::string& text)
    {
        // The inner property is a descriptor whose key is the identifier kind, and the outer one
        // adds the text to search for. GetDevice receives both in this one argument.
        const std::shared_ptr<Device> device =
            manager.GetDevice(Property(Property(kind, kind, "string"), text));
        for (std::size_t i = 0; i < manager.getDevices().size(); ++i) {
            // Compares handles, not contents, so GetDevice has to return the object held in the
            // list; an equal copy would count as not found. A null result matches no entry and
            // falls through to -1.
            if (manager.getDevices()[i] == device) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    DeviceManager manager;
    // A fixture member, so each test starts with its own capture, already in place before the
    // first lookup.
    vexra::test::LogCapture log;
};

} // namespace

// Each row names a kind, the text to look up and the list position expected, with -1 for no
// device. The rows also fix where case matters: serial numbers, paths, CSMI addresses and drive
// ids ignore it, while drive letters and the kind names themselves do not.
TEST_F(DeviceLookup, EachIdentifierKindWithItsTextForms)
{
    struct Case {
        const char* kind;
        std::string text;
        int expected;
    };
    // Empty text matches the first device lacking the attribute. For "SerialNumber", "Path" and
    // "DriveLetter" that is the bare device at 2, since the two before it have all three. For
    // "DriveId" it is position 1, because the second device was given no "PNPString". "Index"
    // differs: empty text is not a number and finds nothing.
    const Case cases[] = {
        {"Index", "0", 0},
        {"Index", "1", 1},
        {"Index", "0001", 1},
        {"Index", "-1", -1},
        {"Index", "", -1},
        {"Index", "1.0", -1},
        // The largest number is what an absent "Index" reads as.
        {"Index", "4294967295", 2},
        // Beyond 32 bits a number names no device rather than wrapping round to one.
        {"Index", "4294967296", -1},
        {"Index", "99999999999999999999999", -1},
        {"index", "0", -1},
        {"SerialNumber", "SN-A", 0},
        {"SerialNumber", "sn-a", 0},
        {"SerialNumber", "SN-B", 1},
        {"SerialNumber", "", 2},
        {"SerialNumber", "SN-C", -1},
        {"Path", "/DEV/SDA", 0},
        {"Path", "\\\\.\\physicaldrive1", 1},
        {"Path", "", 2},
        {"DriveLetter", "C:", 0},
        {"DriveLetter", "c:", -1},
        {"DriveLetter", "D:", 1},
        {"DriveLetter", "", 2},
        {"CSMIIdentifiers", "5000C500A1B2C3D4,3", 1},
        {"CSMIIdentifiers", "5000c500a1b2c3d4,3", 1},
        {"CSMIIdentifiers", "5000C500A1B2C3D4,4", -1},
        {"CSMIIdentifiers", "D4C3B2A100C50050,3", -1},
        {"DriveId", "\\\\?\\pci#ven_8086&dev_0a54#4&1#{2accfe60-c130-11d2-b082-00a0c91efb8b}", 0},
        {"DriveId", "pci\\ven_8086&dev_0a54\\4&1", 0},
        {"DriveId", "pci#ven_8086&dev_0a54#4&1", -1},
        {"DriveId", "\\\\?\\{pci\\ven_8086&dev_0a54\\4&1", -1},
        {"DriveId", "abcd", -1},
        {"DriveId", "\\\\?\\", -1},
        {"DriveId", "\\\\?\\#", -1},
        // Normalized to the empty text: the first device without a "PNPString".
        {"DriveId", "\\\\?\\a{b", 1},
        {"Serial", "SN-A", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, found(c.kind, c.text)) << c.kind << " '" << c.text << "'";
    }
    // Each CSMI text in the table has exactly one comma, so even the rows that find nothing must
    // fail on the comparison and not on splitting the text.
    EXPECT_EQ(std::string::npos, log.text().find("Failed to split"));
}

// Covers one part, three parts and no text at all. Unlike the serial number and path kinds, empty
// text here does not select a device lacking the attribute; it is reported as malformed.
TEST_F(DeviceLookup, CsmiTextNeedsExactlyTwoParts)
{
    for (const char* text : {"5000C500A1B2C3D4", "5000C500A1B2C3D4,3,1", ""}) {
        // Without this, a message logged for an earlier text would satisfy the check for the
        // current one.
        log.clear();
        EXPECT_EQ(-1, found("CSMIIdentifiers", text)) << text;
        const std::string logged = log.text();
        EXPECT_NE(std::string::npos,
                  logged.find(
                      "GetDevice: Failed to split passed in CSMI string into the two recognized identifiers"))
            << text << ": " << logged;
    }
}

TEST_F(DeviceLookup, SerialNumberWithDriveLetterIsDecidedByTheFirstSerialMatch)
{
    EXPECT_EQ(manager.getDevices()[1], manager.GetDeviceBySerialNumberAndDriveLetter("D:", "SN-B"));
    // "C:" does exist, but on the first device. The serial number selects the second device, whose
    // partition is "D:", so the pair matches nothing.
    EXPECT_FALSE(manager.GetDeviceBySerialNumberAndDriveLetter("C:", "SN-B"));
    // Shares "SN-A" with the first device but is the one holding "E:", so the lookup below would
    // find it if the search went on past the first serial match.
    Device twin = deviceAt("/dev/sdz");
    twin.setAttribute(textValue(features::serialNumberProperty(), "SN-A"));
    twin.addPartition(partitionAt("E:"));
    manager.addDevice(twin);
    // The earlier device with that serial number decides, so the twin is never examined.
    EXPECT_FALSE(manager.GetDeviceBySerialNumberAndDriveLetter("E:", "SN-A"));
}

TEST_F(DeviceLookup, RemovingRenumbersWhatRemains)
{
    // No device has number 7, so the answer is false, yet the call still changes the list's
    // numbering, as the next check shows.
    EXPECT_FALSE(manager.removeDevice(uint32_t(7)));
    // Renumbered even though nothing matched: the bare device now has an "Index".
    EXPECT_EQ(2, indexOf(*manager.getDevices()[2]));

    // The device numbered 1 moves to position 0 and the bare one from 2 to 1. Numbers therefore
    // follow positions and do not stay with a device: code that kept an old number across a
    // removal would now reach a different device.
    EXPECT_TRUE(manager.removeDevice(uint32_t(0)));
    ASSERT_EQ(2u, manager.getDevices().size());
    EXPECT_EQ("\\\\.\\PHYSICALDRIVE1", devicePath(*manager.getDevices()[0]));
    EXPECT_EQ(0, indexOf(*manager.getDevices()[0]));
    EXPECT_EQ(1, indexOf(*manager.getDevices()[1]));
    EXPECT_EQ(0, found("Index", "0"));
    // With two devices left the highest number is 1, so the old number 2 no longer names anything.
    EXPECT_EQ(-1, found("Index", "2"));

    // Holding the handle keeps the device alive after its removal. The second call thus passes a
    // valid device that is no longer in the list, which is a different case from the null handle
    // tried after it.
    const std::shared_ptr<Device> last = manager.getDevices()[1];
    EXPECT_TRUE(manager.removeDevice(last));
    EXPECT_FALSE(manager.removeDevice(last));
    EXPECT_FALSE(manager.removeDevice(std::shared_ptr<Device>()));
    EXPECT_EQ(1u, manager.getDevices().size());

    // Adding leaves "Index" as it was.
    manager.addDevice(deviceAt("/dev/new"));
    // The new device sits at position 1 but has no "Index" until a removal or a scan numbers the
    // list.
    EXPECT_EQ(-1, indexOf(*manager.getDevices()[1]));
}

// Covers the manager's registration rules: one finder or extension for each name, stored as a
// clone, with names compared exactly.
TEST(DeviceManager, FindersAreKeptByNameAndShareIdentifiers)
{
    DeviceManager manager;
    manager.addDeviceFinder(FakeFinder("nvme", {}));
    manager.addDeviceFinder(FakeFinder("sata", {}));
    // Same name as the first finder, so it takes that finder's place, but at the end of the list:
    // "sata" moves up to position 0 and "nvme" becomes position 1.
    FakeFinder replacement("nvme", {deviceAt("/dev/nvme0")});
    manager.addDeviceFinder(replacement);
    ASSERT_EQ(2u, manager.getDeviceFinders().size());
    EXPECT_EQ("sata", manager.getDeviceFinders()[0]->getName());
    EXPECT_EQ("nvme", manager.getDeviceFinders()[1]->getName());
    EXPECT_EQ(manager.getDeviceFinders()[1], manager.getDeviceFinder("nvme"));
    // The manager holds a clone, so changing the local finder after adding it has no effect on the
    // manager's.
    EXPECT_NE(&replacement, manager.getDeviceFinder("nvme").get());
    EXPECT_FALSE(manager.getDeviceFinder("NVMe"));

    manager.addDeviceFinderExtension(FakeExtension("raid", Property()));
    manager.addDeviceFinderExtension(FakeExtension("raid", Property()));
    EXPECT_EQ(1u, manager.getDeviceFinderExtensions().size());
    EXPECT_TRUE(manager.getDeviceFinderExtension("raid"));
    EXPECT_FALSE(manager.getDeviceFinderExtension("lsi"));

    FakeFinder fresh("fresh", {});
    EXPECT_EQ("fresh", fresh.getName());
    EXPECT_TRUE(fresh.getProductIdentifiers().empty());
    fresh.getProductIdentifiers().push_back(std::make_shared<FakeIdentifier>(Property()));
    FakeFinder other("other", {});
    // Takes over the name and the identifier list. The list holds shared handles, so both finders
    // end up pointing at the same identifier object, as the pointer comparison below confirms.
    other.assign(fresh);
    EXPECT_EQ("fresh", other.getName());
    ASSERT_EQ(1u, other.getProductIdentifiers().size());
    EXPECT_EQ(fresh.getProductIdentifiers()[0].get(), other.getProductIdentifiers()[0].get());
}

// The order has two levels: devices that are not RAID members come before members, and within each
// group the paths are compared byte by byte. Numbers are given after sorting, so "Index" must
// equal the final position.
TEST(DeviceManager, ScanOrdersNonRaidDevicesFirstInBytesOrder)
{
    struct Case {
        const char* what;
        std::vector<Device> found;
        std::vector<std::string> expected;
    };
    Device notMember = deviceAt("sdq");
    notMember.setAttribute(Property(features::raidMemberProperty(), uint8_t(2)));
    // In the "no path first" row the non-members "" and "sdc" come first, then the members "" and
    // "sda", so an empty path leads only within its own group. In the last row the bytes compare
    // as unsigned: 'S' is 0x53, 's' is 0x73 and 0xE9 comes last, whereas signed characters would
    // put 0xE9 first.
    const Case cases[] = {
        {"nothing found", {}, {}},
        {"prefix first", {deviceAt("sdb"), deviceAt("sda"), deviceAt("sda1")}, {"sda", "sda1", "sdb"}},
        {"members last", {deviceAt("sda", true), deviceAt("sdz")}, {"sdz", "sda"}},
        {"no path first",
         {deviceAt("sdc"), Device(), deviceAt("sda", true), deviceAt("", true)},
         {"", "sdc", "", "sda"}},
        {"only a first byte of 1 makes a member", {deviceAt("sdr", true), notMember}, {"sdq", "sdr"}},
        {"capitals first", {deviceAt("sda"), deviceAt("SDB"), deviceAt("\xE9")}, {"SDB", "sda", "\xE9"}},
    };
    for (const Case& c : cases) {
        // A new manager for each case, so neither finders nor devices carry over.
        DeviceManager manager;
        manager.addDeviceFinder(FakeFinder("finder", c.found));
        manager.scan();
        EXPECT_EQ(c.expected, pathsInOrder(manager)) << c.what;
        for (std::size_t i = 0; i < manager.getDevices().size(); ++i) {
            EXPECT_EQ(static_cast<int32_t>(i), indexOf(*manager.getDevices()[i])) << c.what;
            // Without identify-on-scan only "Index" is added.
            EXPECT_FALSE(manager.getDevices()[i]->hasAttribute(features::sectorSizeProperty())) << c.what;
        }
    }
}

TEST(DeviceManager, ScanRunsFindersThenExtensionsAndReplacesTheList)
{
    DeviceManager manager;
    // Handed on to the finders by the scan. FakeFinder only stores identifiers and never runs
    // them, so this one serves to check that they are shared.
    manager.addProductIdentifier(FakeIdentifier(Property(features::indexProperty(), int32_t(77))));
    // Reported by both finders. The scan does not merge equal devices, so "sdb" is expected twice
    // in the result.
    Device twice = deviceAt("sdb");
    manager.addDeviceFinder(FakeFinder("first", {twice, deviceAt("sda")}));
    manager.addDeviceFinder(FakeFinder("second", {twice}));
    // The extension stamps what has been found up to the moment it runs. All three devices
    // carrying "Morva", including the second finder's, shows that it ran after both finders.
    manager.addDeviceFinderExtension(FakeExtension("stamp", textValue(features::vendorProperty(), "Morva")));
    manager.addDevice(deviceAt("old"));
    // Keeps the old device alive, so the test can tell that the scan drops it from the list
    // without altering the object for others who hold it.
    const std::shared_ptr<Device> kept = manager.getDevices()[0];

    manager.scan();
    EXPECT_EQ((std::vector<std::string>{"sda", "sdb", "sdb"}), pathsInOrder(manager));
    EXPECT_EQ("old", devicePath(*kept));
    for (const auto& device : manager.getDevices()) {
        EXPECT_EQ("Morva", attributeText(device->getAttributes(), "Vendor"));
    }
    // Every finder received the manager's identifiers, the very same objects.
    const auto& identifiers = manager.getDeviceFinder("second")->getProductIdentifiers();
    ASSERT_EQ(1u, identifiers.size());
    EXPECT_EQ(manager.getDeviceFinder("first")->getProductIdentifiers()[0], identifiers[0]);

    // Identified before numbering, so an identifier cannot change the number.
    Device identified = deviceAt("sdc");
    // Attached to the device itself, so identify() runs it and writes 77 into "Index". The
    // numbering that follows overwrites this with 0.
    identified.addProductIdentifier(FakeIdentifier(Property(features::indexProperty(), int32_t(77))));
    DeviceManager identifying;
    identifying.addDeviceFinder(FakeFinder("one", {identified}));
    identifying.setIdentifyOnScan(true);
    identifying.scan();
    ASSERT_EQ(1u, identifying.getDevices().size());
    EXPECT_EQ(0, indexOf(*identifying.getDevices()[0]));
    // Set by identify(), so it proves that identification took place and that the 0 above is not
    // merely the result of skipping it.
    EXPECT_EQ("Healthy", attributeText(identifying.getDevices()[0]->getAttributes(), "DeviceStatus"));
}

TEST(DeviceManager, ScanDescribesEveryDeviceInTheLog)
{
    Device device = deviceAt("sda");
    device.addPartition(partitionAt("C:"));
    // No connection is needed, because the scan's description uses just the name of the path.
    device.addCommandPath(std::make_shared<FakeCommandPath>(nullptr, "nvme0"));
    device.addCommandSet("NVMe", "nvme0");
    DeviceManager manager;
    manager.addDeviceFinder(FakeFinder("one", {device}));

    vexra::test::LogCapture capture;
    manager.scan();
    const std::string log = capture.text();

    // The text is split around the source line number, which stands between "DeviceManager.cpp("
    // and ") scan:", so moving code in that file does not break the test. Each fragment is
    // searched for on its own, so their order in the log is not checked.
    const char* const lines[] = {
        "[info] DeviceManager.cpp(",     ") scan: Device 0\n",
        ") scan: Device Path = sda\n",   ") scan: Index = 0\n",
        ") scan: Partition: C:\n",       ") scan: Command Set = NVMe supported by Command Path = nvme0\n",
        ") scan: Command Path: nvme0\n",
    };
    for (const char* line : lines) {
        EXPECT_NE(std::string::npos, log.find(line)) << line << " in\n" << log;
    }
}
