// Records to elements and back: the property elements of requests, the status and map
// objects, and the reading of reply properties.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zol/core/Strings.h"
#include "zol/core/XmlConverter.h"

using namespace zol::core;
using namespace zol::core::xml;

namespace {

// Lets the cases list their raw bytes in stored order. For numbers that is the lowest byte first:
// {0x34, 0x12} stands for 0x1234.
Payload bytes(std::initializer_list<uint8_t> values)
{
    const std::vector<uint8_t> v(values);
    return Payload(v.data(), static_cast<uint32_t>(v.size()));
}

// Payloads are compared as hexadecimal text, so a failing case shows the differing bytes.
std::string hex(const Payload& payload)
{
    return strings::bytesToHexString(payload.getData(), payload.getSize());
}

// Leaves out the declaration that toString would add, so the expected texts begin with the
// element.
std::string body(const XmlElement& element)
{
    std::string out;
    element.write(out);
    return out;
}

// An empty category leaves the attribute out entirely, which lets a test cover a property that has
// none. The type is set even when empty, because an empty type is a case of its own.
std::unique_ptr<XmlProperty> element(const std::string& category, const std::string& type,
                                     const std::string& value)
{
    std::unique_ptr<XmlProperty> p(new XmlProperty());
    if (!category.empty()) {
        p->attributes["category"] = category;
    }
    p->attributes["type"] = type;
    p->attributes["name"] = "Key";
    p->attributes["displayName"] = "Shown";
    p->attributes["value"] = value;
    return p;
}

} // namespace

// One stored value and the attribute text expected for it. The text is given as it appears in the
// document, already escaped.
struct ToXmlCase {
    const char* type;
    Payload value;
    const char* text;
};

// The size attribute counts the stored bytes, not the characters of the text: the string case has
// size 3 because its closing zero byte counts, although that byte is not shown.
TEST(XmlRecord, PropertyToXmlForEveryType)
{
    const std::vector<ToXmlCase> cases = {
        {"string", bytes({0x61, 0x22, 0x00}), "a&quot;"},
        {"boolean", bytes({1}), "True"},
        {"sint8", bytes({0xFF}), "-1"},
        {"sint16", bytes({0xFE, 0xFF}), "-2"},
        {"sint32", bytes({0xFF, 0xFF, 0xFF, 0xFF}), "-1"},
        {"sint64", bytes({1, 0, 0, 0, 0, 0, 0, 0}), "1"},
        {"uint8", bytes({200}), "200"},
        {"uint16", bytes({0x34, 0x12}), "4660"},
        {"uint32", bytes({0x28, 0, 0, 0}), "40"},
        {"uint64", bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), "18446744073709551615"},
        {"uint128", bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), "1"},
        {"ulong", bytes({2, 0, 0, 0}), "2"},
        {"bytepointer", bytes({0x00, 0xAB}), "00AB"},
        {"list_uint64", bytes({0x31, 0x7E, 0x32, 0x00}), "317E3200"},
        {"vectorOfStrings", bytes({0x61, 0x7E, 0x62, 0x00}), "a~b"},
        {"hexValue", bytes({0x00, 0x1A, 0x2B}), "0x1A2B"},
        {"vectorOfPayloads", bytes({1, 0, 0, 0, 9}), ""},
    };
    for (const ToXmlCase& c : cases) {
        Property p("Key", "Shown", c.type);
        // The raw bytes are set directly, so each case fixes exactly what is stored and no
        // conversion from a number or text comes in between.
        p.setValue(c.value);
        EXPECT_EQ("<Property category=\"attribute\" displayName=\"Shown\" name=\"Key\" size=\"" +
                      strings::uint32ToString(c.value.getSize()) + "\" type=\"" + c.type + "\" value=\"" +
                      c.text + "\"/>",
                  body(*XmlConverter::propertyToXml(p)))
            << c.type;
    }
}

// Units travel in the description attribute, which is left out when there are none. A boolean
// without a stored value is still written, as False with size 0.
TEST(XmlRecord, PropertyToXmlUnitsAndEmptyValue)
{
    Property temp("Temp", "Temperature", "uint32");
    temp.setUnits("C");
    temp.setValue(static_cast<uint32_t>(40));
    EXPECT_EQ("<Property category=\"attribute\" description=\"C\" displayName=\"Temperature\" name=\"Temp\" "
              "size=\"4\" type=\"uint32\" value=\"40\"/>",
              body(*XmlConverter::propertyToXml(temp)));
    EXPECT_EQ(
        "<Property category=\"attribute\" displayName=\"Scan\" name=\"Scan\" size=\"0\" type=\"boolean\" "
        "value=\"False\"/>",
        body(*XmlConverter::propertyToXml(Property("Scan", "Scan", "boolean"))));
}

// User text stays inside the value attribute whatever it holds.
TEST(XmlRecord, HostileValueStaysInsideItsAttribute)
{
    Property p("SerialNumber", "Serial Number", "string");
    // The value holds a quote that could end the attribute, a tag, and a piece of text that
    // already looks like an entity. The last must come back as the four characters "&lt;" and not
    // as "<".
    p.setValue(std::string("\" x=\"/><Object&lt;"));
    const std::string text = XmlConverter::propertyToXml(p)->toString();
    EXPECT_NE(std::string::npos, text.find("value=\"&quot; x=&quot;/&gt;&lt;Object&amp;lt;\""));
    const std::unique_ptr<XmlElement> read = XmlConverter::toXml(text);
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(1u, read->attributes.count("value"));
    // Had the quote ended the value early, x would have been read as an attribute of its own.
    EXPECT_EQ(0u, read->attributes.count("x"));
    EXPECT_EQ("\" x=\"/><Object&lt;", XmlConverter::xmlToProperty(*read)->getValueAsString());
}

TEST(XmlRecord, PayloadToXml)
{
    EXPECT_EQ("<Property category=\"payload\" displayName=\"payload\" name=\"payload\" size=\"3\" "
              "type=\"bytepointer\" value=\"00AB10\"/>",
              body(*XmlConverter::payloadToXml(bytes({0x00, 0xAB, 0x10}))));
    EXPECT_EQ("<Property category=\"payload\" displayName=\"payload\" name=\"payload\" size=\"0\" "
              "type=\"bytepointer\" value=\"\"/>",
              body(*XmlConverter::payloadToXml(Payload())));
    // A null pointer wins over the size given with it: the element reports 0 bytes, not 8, and
    // nothing is read through the pointer.
    EXPECT_EQ("0", XmlConverter::payloadToXml(nullptr, 8)->getAttribute("size"));
}

// The three properties keep the order Category, Code, Message, and the message is written even
// when empty. A default status carries its own success text. The spaces and tab at the end of "a<b
// \t" stay, unlike in a value passed to setProperty, which is cleaned.
TEST(XmlRecord, StatusToXml)
{
    const std::vector<std::pair<Status, std::string>> cases = {
        {Status(10, -1, ""),
         "<Object category=\"status\"><Property name=\"Category\" value=\"10\"/>"
         "<Property name=\"Code\" value=\"-1\"/><Property name=\"Message\" value=\"\"/></Object>"},
        {Status(), "<Object category=\"status\"><Property name=\"Category\" value=\"0\"/>"
                   "<Property name=\"Code\" value=\"0\"/>"
                   "<Property name=\"Message\" value=\"Completed successfully.\"/></Object>"},
        {Status(11, 8, "a<b  \t"), "<Object category=\"status\"><Property name=\"Category\" value=\"11\"/>"
                                   "<Property name=\"Code\" value=\"8\"/>"
                                   "<Property name=\"Message\" value=\"a&lt;b  \t\"/></Object>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.second, body(*XmlConverter::statusToXml(c.first)));
    }
}

// The test walks the map itself instead of naming an order, so it holds whatever order the map
// keeps its keys in. It requires that the properties follow that same order.
TEST(XmlRecord, PropertyMapToXmlFollowsIterationOrder)
{
    PropertyMap map;
    for (const char* key : {"EnableLog", "LogFile", "EnableLSIAdapter", "Other"}) {
        Property p(key, key, "string");
        p.setValue(std::string(key) + "!");
        addProperty(map, p);
    }
    const std::unique_ptr<XmlObject> object = XmlConverter::propertyMapToXml(map);
    EXPECT_EQ("attributeList", object->getAttribute("category"));
    EXPECT_EQ(1u, object->attributes.size());
    // The sizes must match before the loop below uses i as an index into the properties.
    ASSERT_EQ(map.size(), object->properties.size());
    size_t i = 0;
    for (const auto& entry : map) {
        EXPECT_EQ(body(*XmlConverter::propertyToXml(entry.second)), body(*object->properties[i++]));
    }
    EXPECT_EQ("<Object category=\"attributeList\"></Object>",
              body(*XmlConverter::propertyMapToXml(PropertyMap())));
}

// In stored, an empty text and nullptr mean different things: the first is a property that was
// read but holds no bytes, the second is no property at all.
struct ReadCase {
    const char* type;
    const char* value;
    const char* stored; // hexadecimal bytes; nullptr when the element reads back as none
};

// Covers the types that can be read back, those that can be written but not read, such as sint8,
// uint128 and ulong, and unusable input for the readable ones.
TEST(XmlRecord, XmlToPropertyForEveryType)
{
    // A number too large for a narrow type keeps its low bytes: 300 is 0x12C, so uint8 stores 2C,
    // and 65537 is 0x10001, so uint16 stores 01 00. One past the uint64 maximum gives no property
    // instead. "xyz" is stored as 0, a boolean "1" is false, and an odd number of hexadecimal
    // digits, as in "ABC" or "0x123", gives no bytes, though "0x0" gives one zero byte.
    const std::vector<ReadCase> cases = {
        {"boolean", "TRUE", "01"},
        {"boolean", "1", "00"},
        {"sint16", "FFFF", "FFFF"},
        {"sint16", "-2", "FEFF"},
        {"sint32", "-1", "FFFFFFFF"},
        {"sint64", "9223372036854775807", "FFFFFFFFFFFFFF7F"},
        {"string", "a b", "61206200"},
        {"string", "", "00"},
        {"uint8", "300", "2C"},
        {"uint8", "xyz", "00"},
        {"uint16", "65537", "0100"},
        {"uint32", "40", "28000000"},
        {"uint64", "18446744073709551615", "FFFFFFFFFFFFFFFF"},
        {"uint64", "9223372036854775808", "0000000000000080"},
        {"uint64", "0xFFFFFFFFFFFFFFFE", "FEFFFFFFFFFFFFFF"},
        {"uint64", "18446744073709551616", nullptr},
        {"bytepointer", "00AB10", "00AB10"},
        {"bytepointer", "ABC", ""},
        {"list_uint64", "317E3200", "317E3200"},
        {"vectorOfStrings", "a~b", "617E6200"},
        {"hexValue", "0x0", "00"},
        {"hexValue", "0x1A2B", "1A2B"},
        {"hexValue", "0x123", ""},
        {"sint8", "1", nullptr},
        {"uint128", "1", nullptr},
        {"ulong", "1", nullptr},
        {"vectorOfPayloads", "", nullptr},
        {"Uint8", "1", nullptr},
        {"", "1", nullptr},
    };
    for (const ReadCase& c : cases) {
        std::unique_ptr<XmlProperty> e = element("attribute", c.type, c.value);
        // The size is wrong for all cases on purpose. The stored bytes come from the type and the
        // value, so it must have no effect.
        e->attributes["size"] = "999";
        const std::unique_ptr<Property> p = XmlConverter::xmlToProperty(*e);
        const std::string label = std::string(c.type) + " \"" + c.value + "\"";
        // Refused cases end here, because the checks below need a property to look at.
        if (c.stored == nullptr) {
            EXPECT_EQ(nullptr, p) << label;
            continue;
        }
        ASSERT_NE(nullptr, p) << label;
        EXPECT_EQ(c.stored, hex(p->getValue())) << label;
        EXPECT_EQ("Key", p->getKey());
        EXPECT_EQ("Shown", p->getDisplayName());
        EXPECT_EQ(c.type, p->getType());
        // The element has no description attribute, and the units read as empty text.
        EXPECT_EQ("", p->getUnits());
    }
}

// The category must be exactly "attribute": a capital letter, a missing category and the category
// of a payload are all refused.
TEST(XmlRecord, XmlToPropertyRefusesOtherCategories)
{
    EXPECT_EQ(nullptr, XmlConverter::xmlToProperty(*element("Attribute", "string", "x")));
    EXPECT_EQ(nullptr, XmlConverter::xmlToProperty(*element("", "string", "x")));
    EXPECT_EQ(nullptr, XmlConverter::xmlToProperty(*element("payload", "bytepointer", "00")));
    // The kind of element does not matter, just its attributes. An object with the right category
    // and type is read as a property, even without a name or value.
    XmlObject object;
    object.attributes["category"] = "attribute";
    object.attributes["type"] = "string";
    EXPECT_NE(nullptr, XmlConverter::xmlToProperty(object));
}

// Every type that can be read back gives the bytes it was written from.
TEST(XmlRecord, TextFormsReadBackToTheSameBytes)
{
    // The values are picked to survive the trip. The string ends in the zero byte that reading
    // adds, and the hexValue begins with a byte that is not zero, since a leading zero byte is
    // dropped on writing. The sint32 has its top bit set and so passes through a negative number.
    const std::vector<std::pair<const char*, Payload>> cases = {
        {"boolean", bytes({1})},
        {"sint16", bytes({0xFE, 0xFF})},
        {"sint32", bytes({0x01, 0x02, 0x03, 0x84})},
        {"sint64", bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"string", bytes({0x61, 0x26, 0x3C, 0x00})},
        {"uint8", bytes({0xFF})},
        {"uint16", bytes({0xFF, 0xFF})},
        {"uint32", bytes({0xFF, 0xFF, 0xFF, 0xFF})},
        {"uint64", bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"bytepointer", bytes({0x00, 0x01, 0xFF})},
        {"list_uint64", bytes({0x31, 0x7E, 0x32, 0x00})},
        {"vectorOfStrings", bytes({0x61, 0x7E, 0x62, 0x00})},
        {"hexValue", bytes({0x1A, 0x2B})},
    };
    for (const auto& c : cases) {
        Property p("Key", "Shown", c.first);
        p.setUnits("units");
        p.setValue(c.second);
        const std::unique_ptr<XmlElement> read =
            XmlConverter::toXml(XmlConverter::propertyToXml(p)->toString());
        ASSERT_NE(nullptr, read);
        const std::unique_ptr<Property> back = XmlConverter::xmlToProperty(*read);
        ASSERT_NE(nullptr, back) << c.first;
        EXPECT_EQ(hex(c.second), hex(back->getValue())) << c.first;
        EXPECT_EQ("units", back->getUnits());
    }
}

// Of all the properties in the reply, one key is left. The others have the wrong category or none,
// a type that cannot be read, or sit in a nested object or list, where this method does not look.
TEST(XmlRecord, ToPropertyMap)
{
    const std::unique_ptr<XmlElement> reply = XmlConverter::toXml(
        "<Object category=\"output\">"
        "<Property category=\"attribute\" type=\"string\" name=\"Serial\" value=\"first\"/>"
        "<Property category=\"attribute\" type=\"uint8\" name=\"Serial\" value=\"7\" description=\"C\"/>"
        "<Property category=\"Attribute\" type=\"string\" name=\"Skipped\" value=\"x\"/>"
        "<Property category=\"attribute\" type=\"ulong\" name=\"Unread\" value=\"1\"/>"
        "<Property name=\"Code\" value=\"0\"/>"
        "<Object><Property category=\"attribute\" type=\"string\" name=\"Inner\" value=\"x\"/></Object>"
        "<List><Object><Property category=\"attribute\" type=\"string\" name=\"InList\" "
        "value=\"x\"/></Object>"
        "</List></Object>");
    ASSERT_NE(nullptr, reply);
    const std::unique_ptr<PropertyMap> map = XmlConverter::toPropertyMap(*reply);
    ASSERT_EQ(1u, map->size());
    // The name Serial appears twice and the later one replaces the earlier completely: type, value
    // and units all come from the second.
    const Property& serial = map->at("Serial");
    EXPECT_EQ("uint8", serial.getType());
    EXPECT_EQ("7", serial.getValueAsString());
    EXPECT_EQ("C", serial.getUnits());

    const std::unique_ptr<XmlElement> message = XmlConverter::toXml(
        "<Message><Property category=\"attribute\" type=\"boolean\" name=\"B\" value=\"true\"/>"
        "</Message>");
    EXPECT_EQ("True", XmlConverter::toPropertyMap(*message)->at("B").getValueAsString());
    // A lone property and a list have no direct properties to collect, so each gives an empty map
    // and not a null pointer.
    EXPECT_TRUE(XmlConverter::toPropertyMap(*element("attribute", "string", "x"))->empty());
    EXPECT_TRUE(XmlConverter::toPropertyMap(XmlList())->empty());

    // The cast holds because the reply's root tag is Object, and the reply has one list, so front
    // is valid.
    const XmlList& list = *static_cast<XmlObject&>(*reply).lists.front();
    // Objects in a list are read one by one, each into a map of its own, which is how the property
    // skipped above can be reached.
    const std::vector<std::unique_ptr<PropertyMap>> maps = XmlConverter::toPropertyMapList(list);
    ASSERT_EQ(1u, maps.size());
    // The key was written as "InList", so this lookup does not depend on case.
    EXPECT_TRUE(containsProperty(*maps.front(), "inlist"));
}

// The configuration file road: a map written out and read back keeps every record.
TEST(XmlRecord, PropertyMapRoundTrip)
{
    // The path holds a space and an ampersand, which must pass through escaping and reading
    // unchanged. The display names differ from the keys, so a mix-up of the two attributes would
    // show.
    PropertyMap map;
    Property log("EnableLog", "Enable Log", "boolean");
    log.setValue(true);
    Property file("LogFile", "Log File", "string");
    file.setValue(std::string("/tmp/a b&c.log"));
    addProperty(map, log);
    addProperty(map, file);
    const std::unique_ptr<XmlElement> read =
        XmlConverter::toXml(XmlConverter::propertyMapToXml(map)->toString());
    ASSERT_NE(nullptr, read);
    // The element that was read has the category attributeList, but the properties in it carry
    // "attribute", and theirs is the category that decides what is taken.
    const std::unique_ptr<PropertyMap> back = XmlConverter::toPropertyMap(*read);
    ASSERT_EQ(2u, back->size());
    EXPECT_EQ("True", back->at("EnableLog").getValueAsString());
    EXPECT_EQ("/tmp/a b&c.log", back->at("LogFile").getValueAsString());
    EXPECT_EQ("Log File", back->at("LogFile").getDisplayName());
}
