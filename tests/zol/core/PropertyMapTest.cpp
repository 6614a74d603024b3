// Stored by exact key, found without regard to case.

#include <gtest/gtest.h>

#include "zol/core/PropertyMap.h"

using namespace zol::core;

namespace {

// An empty value argument leaves the property without a value. Calling the setter anyway would
// store a terminating zero and make the size 1 instead of 0.
Property record(const std::string& key, const std::string& type = "string", const std::string& value = "")
{
    Property p(key, key + " shown", type);
    if (!value.empty()) {
        p.setValue(value);
    }
    return p;
}

} // namespace

TEST(PropertyMap, CaseBlindLookupExactStorage)
{
    PropertyMap map;
    addProperty(map, record("SerialNumber", "string", "BTXY"));
    ASSERT_NE(map.end(), findProperty(map, "serialnumber"));
    EXPECT_EQ("SerialNumber", findProperty(map, "SERIALNUMBER")->first);
    // The map's own find compares exactly, so a lookup that ignores case has to go through
    // findProperty.
    EXPECT_EQ(map.end(), map.find("serialnumber"));
    const PropertyMap& readOnly = map;
    EXPECT_NE(readOnly.end(), findProperty(readOnly, "SerialNUMBER"));
    EXPECT_TRUE(containsProperty(map, "serialNumber"));
    // Only the key of the given property counts; its type differs from the stored one.
    EXPECT_TRUE(containsProperty(map, record("SERIALNUMBER", "uint8")));
    // Four characters and the terminating zero make 5.
    EXPECT_EQ(5u, getPropertyValueSize(map, record("serialnumber", "boolean")));
    EXPECT_FALSE(containsProperty(map, "Serial"));
}

TEST(PropertyMap, KeysDifferingInCaseAreTwoEntries)
{
    PropertyMap map;
    addProperty(map, record("INDEX"));
    storeProperty(map, record("Index"));
    EXPECT_EQ(2u, map.size());
    EXPECT_TRUE(containsProperty(map, "index"));
    // The key matches both entries without regard to case, but only one is removed. The check
    // after it ignores case too, so it does not tell which one is left.
    eraseProperty(map, record("index", "uint32"));
    EXPECT_EQ(1u, map.size());
    EXPECT_TRUE(containsProperty(map, "INDEX"));
}

TEST(PropertyMap, ExactKeyReplacesEverything)
{
    PropertyMap map;
    addProperty(map, record("Temp", "uint8"));
    Property replacement("Temp", "Temperature", "uint16");
    replacement.setUnits("Celsius");
    replacement.setValue(static_cast<uint16_t>(40));
    addProperty(map, replacement);
    ASSERT_EQ(1u, map.size());
    const Property& stored = map.at("Temp");
    EXPECT_EQ("Temperature", stored.getDisplayName());
    EXPECT_EQ("Celsius", stored.getUnits());
    EXPECT_EQ("uint16", stored.getType());
    EXPECT_EQ("40", stored.getValueAsString());
}

TEST(PropertyMap, EmptyMapAndEmptyValues)
{
    PropertyMap map;
    EXPECT_EQ(map.end(), findProperty(map, ""));
    EXPECT_FALSE(containsProperty(map, record("A")));
    // Erasing from an empty map does nothing.
    eraseProperty(map, record("A"));
    EXPECT_EQ(0u, getPropertyValueSize(map, record("A")));
    addProperty(map, record("A"));
    // Size 0 stands for a missing entry as well as for one without a value; containsProperty tells
    // them apart.
    EXPECT_EQ(0u, getPropertyValueSize(map, record("a")));
}
