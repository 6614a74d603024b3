/*
 * Compares the device attribute descriptors with a tab-separated fixture of expected texts. One
 * helper turns the shared function table into a map from name to function, another reads the rows,
 * and the tests join the two on the function name in the first column. Each joined row is then
 * checked by calling the function and comparing the record it returns. A second fixture lists the
 * names that depart from the usual pattern.
 */
#include "features/DeviceAttributes.h"
#include "tests/features/DescriptorFunctions.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using DescriptorFunction = zol::core::Property (*)();

// A repeated name makes emplace return false and is reported here, while the map keeps the first
// function.
std::map<std::string, DescriptorFunction> deviceFunctions()
{
    std::map<std::string, DescriptorFunction> functions;
    for (std::size_t i = 0; i < vexra::test::deviceAttributeFunctionCount; ++i) {
        const vexra::test::NamedDescriptor& entry = vexra::test::deviceAttributeFunctions[i];
        EXPECT_TRUE(functions.emplace(entry.name, entry.function).second) << entry.name;
    }
    return functions;
}

// function, key, display name, type
std::vector<std::vector<std::string>> attributeRows()
{
    auto rows = vexra::test::readTsv("tests/features/fixtures/device_attributes.tsv");
    for (const auto& fields : rows) {
        // A row of the wrong width is reported but still returned, which is why the callers assert
        // the width again before indexing. The empty() test keeps the message from reading
        // fields[0] of a row without fields.
        EXPECT_EQ(fields.size(), 4u) << (fields.empty() ? "" : fields[0]);
    }
    return rows;
}

// Beyond the three texts, a fresh record must have no units, a value size of 0 and a null data
// pointer.
void expectPristine(const zol::core::Property& property, const std::string& key,
                    const std::string& displayName, const std::string& type)
{
    EXPECT_EQ(property.getKey(), key);
    EXPECT_EQ(property.getDisplayName(), displayName);
    EXPECT_EQ(property.getType(), type);
    EXPECT_EQ(property.getUnits(), "");
    EXPECT_EQ(property.getValueSize(), 0u);
    EXPECT_EQ(property.getValue().getData(), nullptr);
}

TEST(DeviceAttributes, FixtureAndFunctionTableNameTheSame151Descriptors)
{
    const auto rows = attributeRows();
    const auto functions = deviceFunctions();
    // Stopping here on a wrong count matters because with no rows the loop below would check
    // nothing.
    ASSERT_EQ(rows.size(), 151u);
    EXPECT_EQ(functions.size(), 151u);
    std::set<std::string> keys;
    for (const auto& fields : rows) {
        ASSERT_EQ(fields.size(), 4u);
        EXPECT_EQ(functions.count(fields[0]), 1u) << fields[0];
        // Distinct keys also rule out two rows for one function, since the next test compares each
        // row's key with what its function returns.
        EXPECT_TRUE(keys.insert(fields[1]).second) << "key twice: " << fields[1];
    }
}

TEST(DeviceAttributes, EveryDescriptorGivesItsFieldsInAFreshRecordOnEveryCall)
{
    const auto functions = deviceFunctions();
    for (const auto& fields : attributeRows()) {
        ASSERT_EQ(fields.size(), 4u);
        SCOPED_TRACE(fields[0]);
        const auto found = functions.find(fields[0]);
        ASSERT_NE(found, functions.end());

        zol::core::Property first = found->second();
        expectPristine(first, fields[1], fields[2], fields[3]);
        for (const char c : first.getKey()) {
            // The cast is needed because isalnum is undefined for negative char values.
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << first.getKey();
        }

        // Changing the first record and then calling the function again would expose a record
        // shared between calls.
        first.setUnits("changed");
        first.setValue(true);
        expectPristine(found->second(), fields[1], fields[2], fields[3]);
    }
}

TEST(DeviceAttributes, DeparturesFromTheNamingRulesAreKept)
{
    const auto functions = deviceFunctions();
    std::map<std::string, std::string> functionByKey;
    for (const auto& fields : attributeRows()) {
        ASSERT_EQ(fields.size(), 4u);
        // Maps a key back to its function name, because the display name departures are listed by
        // key.
        functionByKey[fields[1]] = fields[0];
    }

    std::size_t displayDepartures = 0;
    std::size_t functionDepartures = 0;
    for (const auto& fields : vexra::test::readTsv("tests/features/fixtures/device_attribute_departures.tsv")) {
        ASSERT_EQ(fields.size(), 3u);
        SCOPED_TRACE(fields[1]);
        if (fields[0] == "display_name") {
            ++displayDepartures;
            ASSERT_EQ(functionByKey.count(fields[1]), 1u);
            // The count checks come first because at() throws on a missing name.
            EXPECT_EQ(functions.at(functionByKey.at(fields[1]))().getDisplayName(), fields[2]);
        } else {
            ASSERT_EQ(fields[0], "function");
            ++functionDepartures;
            ASSERT_EQ(functions.count(fields[2]), 1u) << fields[2];
            EXPECT_EQ(functions.at(fields[2])().getKey(), fields[1]);
        }
    }
    // Fixed totals catch lost departure rows, which would otherwise only mean fewer checks.
    EXPECT_EQ(displayDepartures, 26u);
    EXPECT_EQ(functionDepartures, 11u);

    // The full stop and the lower-case "or" are part of the names.
    EXPECT_EQ(zol::features::nrxPCIeIdSwitchSupportProperty().getDisplayName(),
              "NRX PCIe Id Switch Support.");
    EXPECT_EQ(zol::features::nvme1Point2OrGreaterProperty().getDisplayName(), "NVMe 1.2 or greater");
    EXPECT_EQ(zol::features::i2cAddressProperty().getKey(), "I2CAddress");
    EXPECT_EQ(zol::features::lsiOSDiskNameProperty().getDisplayName(), "LSI OS Disk Name");
}

// Calls scanProperty directly instead of looking it up in the function table.
TEST(DeviceAttributes, ScanDescriptorIsABooleanSwitch)
{
    zol::core::Property first = zol::features::scanProperty();
    expectPristine(first, "Scan", "Scan", "boolean");
    first.setValue(true);
    first.setUnits("changed");
    expectPristine(zol::features::scanProperty(), "Scan", "Scan", "boolean");
}

} // namespace
