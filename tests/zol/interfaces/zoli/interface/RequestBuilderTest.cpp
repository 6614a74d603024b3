/*
 * Checks how a request tree is built and written as XML. createRequest makes a root object with
 * job name and type, adds a Scan property when asked and a Devices list when an identifier is
 * given; addDevice, addRequestedProperty and addPropertyValue then extend that same tree. Results
 * are checked in three ways: against stored golden files or literal text, by walking the lists,
 * objects and properties, and by parsing the written text back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/DeviceAttributes.h"
#include "tests/support/Golden.h"
#include "tests/support/Validate.h"
#include "zol/core/StatusCodes.h"
#include "zol/core/XmlConverter.h"
#include "zol/core/XmlList.h"
#include "zol/interfaces/zoli/interface/JobConstants.h"
#include "zol/interfaces/zoli/interface/RequestBuilder.h"

namespace zoli = zol::interfaces::zoli;
namespace types = zol::interfaces::zoli::xml::tags::types;
using zol::core::strings::xmlElementToString;
using zol::core::xml::XmlObject;

namespace {

// The one identifier property of a request's device list, or null when there is no list.
const zol::core::xml::XmlElement* identifierOf(const zoli::Request& request)
{
    if (request->lists.empty())
        return nullptr;
    // The cast is unchecked, so this relies on the builder placing an object as the first list
    // element. at throws if the list or the object's properties are empty.
    const auto& device = static_cast<const XmlObject&>(*request->lists.front()->elements.at(0));
    return device.properties.at(0).get();
}

} // namespace

TEST(RequestBuilder, GetPropertiesForAPhysicalDriveIsWrittenExactly)
{
    const zoli::Request request =
        zoli::createRequest(zoli::jobs::MorvaSSD, types::GetProperties, true, "PhysicalDrive2");
    const std::string text = xmlElementToString(*request);
    vexra::test::expectGolden("requests/get_properties_physical_drive.xml", text);
    EXPECT_TRUE(vexra::test::isWellFormedXml(text));
}

TEST(RequestBuilder, SetPropertyWithARequestedPropertyIsWrittenExactly)
{
    zoli::Request request = zoli::createRequest(zoli::jobs::MorvaSSD, types::SetProperty, true, "3");
    zol::core::Property interval = zol::features::tempLoggingIntervalProperty();
    // The value is parsed from text, and ASSERT stops the test here so that a failed parse doesn't
    // show up as a golden difference.
    ASSERT_EQ(interval.setValueFromString("60"), zol::core::statusCompletedSuccessfully());
    zoli::addRequestedProperty(request, interval);
    vexra::test::expectGolden("requests/set_property_requested.xml", xmlElementToString(*request));
}

TEST(RequestBuilder, IdentifierKinds)
{
    struct Case {
        std::string identifier;
        std::string kind;
        std::string value;
    };
    // Digits alone make an Index and stay as written, so 007 keeps its zeros. A physical drive
    // name makes a Path in upper or lower case, and the device prefix is added only when it isn't
    // there yet. The other texts count as SerialNumber, including -3 and a 3 after a space,
    // because neither consists of digits alone.
    const std::vector<Case> cases{
        {"3", "Index", "3"},
        {"007", "Index", "007"},
        {"PhysicalDrive2", "Path", "\\\\.\\PhysicalDrive2"},
        {"physicaldrive5", "Path", "\\\\.\\physicaldrive5"},
        {"\\\\.\\PHYSICALDRIVE4", "Path", "\\\\.\\PHYSICALDRIVE4"},
        {"BTXY1234", "SerialNumber", "BTXY1234"},
        {"-3", "SerialNumber", "-3"},
        {" 3", "SerialNumber", " 3"},
    };
    for (const auto& c : cases) {
        const zoli::Request request =
            zoli::createRequest(zoli::jobs::MorvaSSD, types::Method, false, c.identifier);
        ASSERT_EQ(request->lists.size(), 1u) << c.identifier;
        EXPECT_EQ(request->lists[0]->getAttribute("name"), "Devices");
        const auto* identifier = identifierOf(request);
        EXPECT_EQ(identifier->getAttribute("name"), c.kind) << c.identifier;
        EXPECT_EQ(identifier->getAttribute("value"), c.value) << c.identifier;
        EXPECT_EQ(identifier->getAttribute("category"), "attribute");
        EXPECT_EQ(identifier->getAttribute("type"), "string");
        EXPECT_TRUE(request->properties.empty()) << "no scan asked for";
    }
    const zoli::Request none = zoli::createRequest(zoli::jobs::MorvaSSD, types::Method, false, "");
    EXPECT_TRUE(none->lists.empty());
    // With neither identifier nor scan the root has no content, and it is written with a separate
    // end tag instead of the short form.
    EXPECT_EQ(
        xmlElementToString(*none),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object name=\"MorvaSSD\" type=\"Method\"></Object>");
}

TEST(RequestBuilder, GivenKindIsUsedUnchangedAndEmptyValueAddsNoDevice)
{
    // An explicit kind skips the guessing, so PhysicalDrive1 stays without the device prefix it
    // would get as a Path.
    zoli::Request request =
        zoli::createRequest("Identify", types::Method, false, "PhysicalDrive1", "DriveId");
    EXPECT_EQ(identifierOf(request)->getAttribute("name"), "DriveId");
    EXPECT_EQ(identifierOf(request)->getAttribute("value"), "PhysicalDrive1");
    EXPECT_TRUE(zoli::createRequest("Identify", types::Method, false, "", "Index")->lists.empty());
    zoli::addDevice(request, "", "Index");
    EXPECT_EQ(request->lists.size(), 1u);
    // A further device gets a list of its own: the count rises to 2 instead of the first list
    // growing.
    zoli::addDevice(request, "5", "Index");
    EXPECT_EQ(request->lists.size(), 2u);
}

TEST(RequestBuilder, PropertiesGoWhereTheRequestTypeNeedsThem)
{
    zoli::Request request = zoli::createRequest(zoli::jobs::MorvaSSD, types::GetProperties, true, "");
    // An unnamed object first: it counts as having the empty name and is not used.
    request->objects.emplace_back(new XmlObject());
    // The first call creates the Properties object; the second finds it by name and appends to it,
    // so the order of the calls is the order in the request.
    zoli::addRequestedProperty(request, zol::features::deviceStatusProperty());
    zoli::addRequestedProperty(request, zol::features::opalStateProperty());
    // Goes to the root and not into the Properties object. 12345678901 is above the uint32 maximum
    // of 4294967295 and is still written unchanged, so the text isn't checked against the type at
    // this point.
    zoli::addPropertyValue(request, zol::features::namespaceIdProperty(), "12345678901");

    ASSERT_EQ(request->objects.size(), 2u);
    const XmlObject& properties = *request->objects[1];
    EXPECT_EQ(properties.attributes, (XmlObject::Attributes{{"name", "Properties"}}));
    ASSERT_EQ(properties.properties.size(), 2u);
    EXPECT_EQ(properties.properties[0]->getAttribute("name"), "DeviceStatus");
    EXPECT_EQ(properties.properties[1]->getAttribute("name"), "OpalState");

    // Root properties: Scan first, then the method arguments; "size" is the record's own.
    ASSERT_EQ(request->properties.size(), 2u);
    EXPECT_EQ(request->properties[0]->getAttribute("name"), "Scan");
    EXPECT_EQ(request->properties[0]->getAttribute("value"), "true");
    EXPECT_EQ(request->properties[0]->getAttribute("size"), "0");
    const auto& argument = *request->properties[1];
    EXPECT_EQ(argument.getAttribute("value"), "12345678901");
    EXPECT_EQ(argument.getAttribute("size"), "0");
    EXPECT_EQ(argument.getAttribute("type"), "uint32");
    EXPECT_EQ(argument.getAttribute("displayName"), "NamespaceId");
}

TEST(RequestBuilder, UserTextStaysInsideOneAttributeValue)
{
    // Holds quotes, angle brackets and a ready-made entity, which could end an attribute value
    // early or be read as markup.
    const std::string hostile = "a\" x=\"1\"/><Object name=\"evil\">&lt;";
    zoli::Request request = zoli::createRequest(zoli::jobs::MorvaSSD, types::GetProperties, true, hostile);
    zoli::addPropertyValue(request, zol::features::opalStateProperty(), hostile);
    zoli::addRequestedProperty(request, zol::core::Property(hostile, hostile, "string"));
    const std::string text = xmlElementToString(*request);

    // The ampersand is escaped as well: without that, the entity at the end of the input would be
    // read back as an angle bracket.
    const std::string escaped = "a&quot; x=&quot;1&quot;/&gt;&lt;Object name=&quot;evil&quot;&gt;&amp;lt;";
    EXPECT_NE(text.find("value=\"" + escaped + "\""), std::string::npos) << text;
    EXPECT_EQ(text.find("<Object name=\"evil\""), std::string::npos) << text;
    ASSERT_TRUE(vexra::test::isWellFormedXml(text)) << text;

    // Read back, the tree has exactly the shape that was built and every value intact.
    const auto parsed = zol::core::XmlConverter::toXml(text);
    ASSERT_NE(parsed, nullptr);
    const auto& root = static_cast<const XmlObject&>(*parsed);
    // Expected are Scan and the argument, one device list and one Properties object; extra entries
    // would mean that text had turned into markup.
    ASSERT_EQ(root.properties.size(), 2u);
    ASSERT_EQ(root.lists.size(), 1u);
    ASSERT_EQ(root.objects.size(), 1u);
    EXPECT_EQ(root.attributes.size(), 2u);
    EXPECT_EQ(root.properties[1]->getAttribute("value"), hostile);
    EXPECT_EQ(root.properties[1]->attributes.count("x"), 0u);
    const auto& device = static_cast<const XmlObject&>(*root.lists[0]->elements.at(0));
    EXPECT_EQ(device.properties.at(0)->getAttribute("value"), hostile);
    // Text that is neither digits nor a drive path falls to SerialNumber.
    EXPECT_EQ(device.properties.at(0)->getAttribute("name"), "SerialNumber");
    ASSERT_EQ(root.objects[0]->properties.size(), 1u);
    EXPECT_EQ(root.objects[0]->properties[0]->getAttribute("name"), hostile);
    EXPECT_EQ(root.objects[0]->properties[0]->getAttribute("displayName"), hostile);
    EXPECT_TRUE(root.objects[0]->objects.empty());
}
