// The stand-in's drive model: which drive a request names, how wrong requests are refused,
// and the replies of each job family, read back with Boost.PropertyTree.
#include <gtest/gtest.h>

#include "tests/standin/StandinLibrary.h"

namespace vexra::test {
namespace {

namespace pt = boost::property_tree;

// This drive answers to index 0 and the SATA one to index 1; replies list them in that order.
const char NVME_SERIAL[] = "ZLVM8234005K1P0DGN";
const char SATA_SERIAL[] = "SVRN7211004Q480BGN";

class StandinDriveModel : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so no test sends requests to a
    // library that did not open.
    void SetUp() override
    {
        ASSERT_TRUE(library.isOpen());
        library.load(1);
    }

    std::string run(const RequestSpec& spec) { return library.exchange(requestXml(spec)); }

    StandinLibrary library;
};

// Returns the keys in reply order, so a comparison also checks the order of the drives.
std::vector<std::string> keysOf(const std::string& reply)
{
    std::vector<std::string> keys;
    for (const pt::ptree& drive : driveObjects(reply)) {
        keys.push_back(attribute(drive, "key"));
    }
    return keys;
}

// Byte i is (seed + 31 * i) modulo 256. Seed 0x20 gives 32, 63, 94 and so on; byte 8 is 32 + 248 =
// 280, which wraps to 24. As 31 is odd, the sequence repeats after 256 bytes, so a shifted or
// shortened dump does not match by chance.
std::vector<uint8_t> pattern(uint32_t seed, size_t length)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < length; ++i) {
        bytes.push_back(static_cast<uint8_t>((seed + 31 * i) % 256));
    }
    return bytes;
}

// Decodes the hex digits of the payload property two at a time: "203F" becomes 0x20 and 0x3F. A
// drive without a payload gives an empty vector and skips the size check. The check is an EXPECT
// because ASSERT cannot be used in a function that returns a value.
std::vector<uint8_t> payloadOf(const pt::ptree& drive)
{
    std::vector<uint8_t> bytes;
    for (const auto& child : drive) {
        if (child.first == "Property" && attribute(child.second, "category") == "payload") {
            const std::string digits = attribute(child.second, "value");
            for (size_t i = 0; i + 1 < digits.size(); i += 2) {
                bytes.push_back(static_cast<uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
            }
            EXPECT_EQ(std::to_string(bytes.size()), attribute(child.second, "size"));
        }
    }
    return bytes;
}

TEST_F(StandinDriveModel, IdentifiersNameOneDriveOrFailWithTheirKindsStatus)
{
    struct Case {
        const char* kind;
        const char* value;
        int32_t category;
        int32_t code;
        const char* serial;
    };
    // The kinds compare differently. An index is read as a number, so "0001" is drive 1. A path
    // ignores case but needs its full "\\.\" prefix. A serial number must match in case. A miss
    // has its own code per kind (4, 8 and 5), while an unknown kind is refused in category 11.
    const Case cases[] = {
        {"Index", "0", 0, 0, NVME_SERIAL},
        {"Index", "0001", 0, 0, SATA_SERIAL},
        {"Index", "2", 0, 4, nullptr},
        {"Path", "\\\\.\\PHYSICALDRIVE1", 0, 0, SATA_SERIAL},
        {"Path", "\\\\.\\physicalDrive0", 0, 0, NVME_SERIAL},
        {"Path", "\\\\.\\PHYSICALDRIVE7", 0, 8, nullptr},
        {"Path", "PHYSICALDRIVE0", 0, 8, nullptr},
        {"SerialNumber", SATA_SERIAL, 0, 0, SATA_SERIAL},
        {"SerialNumber", "svrn7211004q480bgn", 0, 5, nullptr},
        {"DriveId", "0", 11, 10, nullptr},
    };
    for (const Case& c : cases) {
        const std::string reply = run({"MorvaSSD", "GetProperties", {}, c.kind, c.value, false, {}});
        const ReplyStatus status = rootStatus(reply);
        EXPECT_EQ(c.category, status.category) << c.kind << " " << c.value;
        EXPECT_EQ(c.code, status.code) << c.kind << " " << c.value;
        // A null serial stands for no drive: a refused identifier must leave the reply without
        // drive objects, not just with an error status.
        EXPECT_EQ(c.serial ? std::vector<std::string>{c.serial} : std::vector<std::string>{}, keysOf(reply))
            << c.kind << " " << c.value;
    }
    // With no identifier both drives answer.
    EXPECT_EQ((std::vector<std::string>{NVME_SERIAL, SATA_SERIAL}),
              keysOf(run({"MorvaSSD", "GetProperties", {}, "", "", false, {}})));
    const std::vector<std::vector<std::string>> onlyNvme = {
        {"SupportedProducts", "vectorOfStrings", "Plovandi~Zelvaney M2~Stoverun_7MM"}};
    EXPECT_EQ(std::vector<std::string>{NVME_SERIAL},
              keysOf(run({"MorvaSSD", "GetProperties", onlyNvme, "", "", false, {}})))
        << "a drive whose family is not listed as supported is not seen";
}

TEST_F(StandinDriveModel, WrongNamesTypesAndInputAreRefusedLikeTheJobBase)
{
    struct Case {
        const char* job;
        const char* type;
        int32_t category;
        int32_t code;
        size_t drives;
    };
    // Job names respect case, so "morvassd" is refused just like a job that does not exist. A type
    // that is unknown altogether gets 11/5, while a known type that the job lacks gets 10/34.
    // Format has a GetProperties that succeeds with no drives. SMART is refused with 10/6 because
    // no identifier was given and a set accepts one drive.
    const Case cases[] = {
        {"Trim", "Method", 11, 3, 0},         {"morvassd", "GetProperties", 11, 3, 0},
        {"MorvaSSD", "Parser", 11, 5, 0},     {"MorvaSSD", "Method", 10, 34, 0},
        {"Format", "GetProperties", 0, 0, 0}, {"SMART", "SetProperty", 10, 6, 0},
    };
    for (const Case& c : cases) {
        const std::string reply = run({c.job, c.type, {}, "", "", false, {}});
        const ReplyStatus status = rootStatus(reply);
        EXPECT_EQ(c.category, status.category) << c.job << " " << c.type;
        EXPECT_EQ(c.code, status.code) << c.job << " " << c.type;
        EXPECT_EQ(c.drives, driveObjects(reply).size()) << c.job << " " << c.type;
    }
    // Text that is not XML and an empty request must both come back as a readable status.
    EXPECT_EQ("No input XML", rootStatus(library.exchange("this is not XML")).message);
    EXPECT_EQ(2, rootStatus(library.exchange("")).code);
}

TEST_F(StandinDriveModel, OverviewAnswersTheNamesAskedAndEchoesHostileNamesSafely)
{
    // Built in pieces because a plain C string would end at the zero byte. The count of 13 covers
    // the text up to \x7F; the zero byte and "z" bring the name to 15 characters.
    const std::string hostile = std::string("a\"<b>&'c\x01\t\n\r\x7F", 13) + std::string(1, '\0') + "z";
    const std::string reply =
        run({"MorvaSSD",
             "GetProperties",
             {},
             "Index",
             "1",
             true,
             {{"firmware", "string", ""}, {"Bootloader", "string", ""}, {hostile, "string", ""}}});
    // Line breaks and tabs are checked here too, so the reply must be one line with such
    // characters written as references.
    for (char c : reply) {
        EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F) << "raw control byte in the reply";
    }
    EXPECT_NE(std::string::npos,
              reply.find("name=\"a&quot;&lt;b&gt;&amp;&apos;c&#x01;&#x09;&#x0A;&#x0D;&#x7F;&#x00;z\""));
    const auto drives = driveObjects(reply);
    ASSERT_EQ(1u, drives.size());
    EXPECT_EQ("Morva SSD", attribute(drives[0], "name"));
    // A known name comes back in its proper spelling, "firmware" as "Firmware", while an unknown
    // one is returned unchanged and in the place it was asked for. Reading the hostile name back
    // equal shows that the escaping loses nothing.
    EXPECT_EQ((std::vector<std::string>{"Firmware", "Bootloader", hostile}), namesOf(drives[0]));
    const auto values = valuesOf(drives[0]);
    EXPECT_EQ("XCV10132", values.at("Firmware"));
    EXPECT_EQ("Property not found", values.at("Bootloader"));
    EXPECT_EQ("Property not found", values.at(hostile));

    // With no names asked the drive reports its full list. The first nine are pinned in order, and
    // the size check before them also keeps begin() + 9 inside the vector.
    const auto all = driveObjects(run({"MorvaSSD", "GetProperties", {}, "Index", "0", false, {}}));
    ASSERT_EQ(1u, all.size());
    const auto names = namesOf(all[0]);
    ASSERT_GT(names.size(), 30u);
    EXPECT_EQ(
        (std::vector<std::string>{"ModelNumber", "SerialNumber", "Firmware", "ProductFamily", "Index",
                                  "DevicePath", "Bootloader", "FirmwareUpdateAvailable", "DeviceStatus"}),
        std::vector<std::string>(names.begin(), names.begin() + 9));
    // The name check above has already proved that Index is present, so this loop does look at it.
    for (const auto& child : all[0]) {
        if (child.first == "Property" && attribute(child.second, "name") == "Index") {
            EXPECT_EQ("sint32", attribute(child.second, "type"));
            EXPECT_EQ("4", attribute(child.second, "size"));
            EXPECT_EQ("attribute", attribute(child.second, "category"));
        }
    }
}

TEST_F(StandinDriveModel, SetPropertyChecksDriveCountPropertyAndValue)
{
    struct Case {
        const char* label;
        const char* job;
        const char* identifier;
        std::vector<std::vector<std::string>> properties;
        int32_t category;
        int32_t code;
        const char* message;
    };
    // The highest accepted value, shared by the cases that must fail for some other reason than
    // the value.
    const std::vector<std::string> threshold80 = {"TempThreshold", "sint32", "80"};
    // 80 is accepted and 81 refused, which fixes the upper limit. The other refusals use a valid
    // threshold where they can, so the status points at the drive, the number of properties, the
    // type or the key. The PhyConfig case shows that a successful set can still carry a message.
    const Case cases[] = {
        {"in range", "NVMeFeatures", "0", {threshold80}, 0, 0, ""},
        {"above 80",
         "NVMeFeatures",
         "0",
         {{"TempThreshold", "sint32", "81"}},
         10,
         19,
         "Invalid temperature threshold given."},
        {"SATA drive",
         "NVMeFeatures",
         "1",
         {threshold80},
         10,
         3,
         "The selected drive does not support this feature."},
        {"every drive", "NVMeFeatures", "", {threshold80}, 10, 6, "Multiple devices selected."},
        {"two properties",
         "NVMeFeatures",
         "0",
         {threshold80, {"SMBusAddress", "uint32", "5"}},
         10,
         37,
         nullptr},
        {"no property", "NVMeFeatures", "0", {}, 10, 38, nullptr},
        {"wrong type", "NVMeFeatures", "0", {{"TempThreshold", "uint32", "80"}}, 0, 40, nullptr},
        {"unknown key", "NVMeFeatures", "0", {{"Temperature", "sint32", "80"}}, 10, 36, nullptr},
        {"note",
         "PhyConfig",
         "1",
         {{"PhyConfig", "uint16", "2"}},
         0,
         0,
         "The device must be power cycled for the change to take effect."},
        {"no setter", "Identify", "0", {threshold80}, 10, 34, nullptr},
    };
    for (const Case& c : cases) {
        // An empty identifier also clears the kind, so the request names no drive and applies to
        // both, which a set refuses.
        const std::string kind = *c.identifier ? "Index" : "";
        const ReplyStatus status =
            rootStatus(run({c.job, "SetProperty", {}, kind, c.identifier, true, c.properties}));
        EXPECT_EQ(c.category, status.category) << c.label;
        EXPECT_EQ(c.code, status.code) << c.label;
        // A null message means that the text is not checked; an empty one means that the reply
        // must have none.
        if (c.message) {
            EXPECT_EQ(c.message, status.message) << c.label;
        }
    }
}

TEST_F(StandinDriveModel, MethodJobsAnswerEachDriveWithItsOwnStatus)
{
    const std::string reply = run({"StandbyImmediate", "Method", {}, "", "", false, {}});
    // The job as a whole succeeds although the first drive refuses, so a caller has to look at the
    // status of each drive.
    EXPECT_EQ(0, rootStatus(reply).code);
    const auto drives = driveObjects(reply);
    ASSERT_EQ(2u, drives.size());
    EXPECT_EQ(NVME_SERIAL, attribute(drives[0], "key"));
    EXPECT_TRUE(valuesOf(drives[0]).empty());
    EXPECT_EQ(3, statusOf(drives[0]).code);
    // statusOf gives -1 when a drive object holds no status, which keeps that apart from a
    // reported code of 0.
    EXPECT_EQ(-1, statusOf(drives[1]).code) << "a drive that succeeds carries no status";
    EXPECT_EQ("Standby", valuesOf(drives[1]).at("PowerMode"));

    // TestType is given twice with Mode in between, so the later value must win even when the two
    // are not neighbours.
    const auto selfTest = driveObjects(run(
        {"DriveSelfTest",
         "Method",
         {{"TestType", "string", "short"}, {"Mode", "string", "captive"}, {"TestType", "string", "extended"}},
         "Index",
         "1",
         false,
         {}}));
    ASSERT_EQ(1u, selfTest.size());
    EXPECT_EQ("extended", valuesOf(selfTest[0]).at("TestType")) << "the last test type wins";

    const auto controllers =
        driveObjects(run({"Identify",
                          "Method",
                          {{"ControllerNamespaceStructure", "uint8", "18"}, {"NamespaceId", "uint32", "1"}},
                          "Index",
                          "0",
                          false,
                          {}}));
    ASSERT_EQ(1u, controllers.size());
    // The answer sits in an object nested inside the drive object, not in the drive's own
    // properties.
    const auto lists = childObjects(controllers[0]);
    ASSERT_EQ(1u, lists.size());
    EXPECT_EQ("0", valuesOf(lists[0]).at("List"));
}

TEST_F(StandinDriveModel, DumpsCarryTheDocumentedPatternPerDrive)
{
    const auto nlogs = driveObjects(run({"Nlog", "Method", {}, "", "", false, {}}));
    ASSERT_EQ(2u, nlogs.size());
    for (size_t drive = 0; drive < 2; ++drive) {
        EXPECT_EQ("nlog", attribute(nlogs[drive], "name"));
        // The seed moves by 8 per drive: 0x20 for drive 0 and 0x28 for drive 1. A dump taken from
        // the wrong drive therefore differs from its first byte.
        EXPECT_EQ(pattern(0x20 + 8 * static_cast<uint32_t>(drive), 256), payloadOf(nlogs[drive]));
    }
    EXPECT_EQ(SATA_SERIAL, attribute(nlogs[1], "key"));

    const auto gpl = driveObjects(
        run({"GPL",
             "Method",
             {{"LogAddress", "uint8", "0x30"}, {"PageNum", "uint16", "2"}, {"SectorCount", "uint32", "2"}},
             "Index",
             "1",
             false,
             {}}));
    ASSERT_EQ(1u, gpl.size());
    EXPECT_EQ("gpl", attribute(gpl[0], "name"));
    // Address 0x30 and page 2 give 0x32, and drive 1 adds 8, so the seed is 0x3A. Two sectors of
    // 512 bytes make 1024, which is four rounds of the pattern. The address is sent in hex and the
    // other numbers in decimal, so both forms have to be read.
    EXPECT_EQ(pattern(0x32 + 8, 1024), payloadOf(gpl[0]));

    const auto asserts = driveObjects(run({"AssertLog", "Method", {}, "", "", false, {}}));
    ASSERT_EQ(2u, asserts.size());
    EXPECT_EQ(64u, payloadOf(asserts[0]).size());
    EXPECT_TRUE(payloadOf(asserts[1]).empty()) << "the SATA drive has no assert log";
    // Having no assert log is not an error: the drive is listed with neither payload nor status.
    // The telemetry request below differs, as there the SATA drive answers with code 3.
    EXPECT_EQ(-1, statusOf(asserts[1]).code);

    const auto telemetry = driveObjects(run({"TelemetryLog", "Method", {}, "Index", "1", false, {}}));
    ASSERT_EQ(1u, telemetry.size());
    EXPECT_EQ("TelemetryLog", attribute(telemetry[0], "name"));
    EXPECT_EQ(3, statusOf(telemetry[0]).code);
}

} // namespace
} // namespace vexra::test
