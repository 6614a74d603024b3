/*
 * Checks the feature descriptors against a fixture and then against each other. The fixture rows
 * give the expected texts, and the function tables, turned into maps by name, give the functions
 * to call. A builder is checked against its own row, while a forwarder must also return the same
 * record as the function it names, which may be in the device attribute table. The later tests
 * group records from both tables by key, to pin when two records with one key compare equal and
 * which keys have two builders.
 */
#include "features/Descriptors.h"
#include "tests/features/DescriptorFunctions.h"
#include "tests/support/Fixtures.h"
#include "zol/core/Strings.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using DescriptorFunction = zol::core::Property (*)();

// One row of feature_descriptors.tsv. A forwarder's display name is its builder's.
struct FeatureRow {
    std::string function;
    // Only used to count the distinct groups, of which there must be 41.
    std::string group;
    // Either "builder" or "forwarder"; the two totals in the first test add up to the full row
    // count.
    std::string kind;
    // Empty for a builder. For a forwarder it is the name of a function in the device table or the
    // feature table.
    std::string forwardsTo;
    std::string key;
    std::string displayName;
    std::string type;
    // Empty where the record has no units.
    std::string units;
};

// A row of the wrong width is reported and left out, so later code can rely on complete rows and
// the row count shows the loss.
std::vector<FeatureRow> featureRows()
{
    std::vector<FeatureRow> rows;
    for (const auto& fields : vexra::test::readTsv("tests/features/fixtures/feature_descriptors.tsv")) {
        EXPECT_EQ(fields.size(), 8u) << (fields.empty() ? "" : fields[0]);
        if (fields.size() == 8u) {
            // The braces fill the struct in declaration order. All members are strings, so
            // reordering them would shift the columns without a compile error.
            rows.push_back(
                {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6], fields[7]});
        }
    }
    return rows;
}

// The table arrives as a bare pointer, so the count has to belong to the same table. A repeated
// name is reported and the first entry stays in the map.
std::map<std::string, DescriptorFunction> byName(const vexra::test::NamedDescriptor* table, std::size_t count)
{
    std::map<std::string, DescriptorFunction> functions;
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_TRUE(functions.emplace(table[i].name, table[i].function).second) << table[i].name;
    }
    return functions;
}

std::map<std::string, DescriptorFunction> featureFunctions()
{
    return byName(vexra::test::featureDescriptorFunctions, vexra::test::featureDescriptorFunctionCount);
}

std::map<std::string, DescriptorFunction> deviceFunctions()
{
    return byName(vexra::test::deviceAttributeFunctions, vexra::test::deviceAttributeFunctionCount);
}

// The size is checked on the property and on its value, and the data pointer must be null rather
// than point to an empty buffer.
void expectEmptyValue(const zol::core::Property& property)
{
    EXPECT_EQ(property.getValueSize(), 0u);
    EXPECT_EQ(property.getValue().getSize(), 0u);
    EXPECT_EQ(property.getValue().getData(), nullptr);
}

TEST(FeatureDescriptors, FixtureAndFunctionTableNameTheSameDescriptors)
{
    const std::vector<FeatureRow> rows = featureRows();
    const auto functions = featureFunctions();
    ASSERT_EQ(rows.size(), 301u);
    EXPECT_EQ(functions.size(), 301u);

    std::set<std::string> groups;
    std::size_t builders = 0;
    std::size_t forwarders = 0;
    std::set<std::string> fixtureNames;
    for (const FeatureRow& row : rows) {
        groups.insert(row.group);
        builders += row.kind == "builder" ? 1 : 0;
        forwarders += row.kind == "forwarder" ? 1 : 0;
        // Unique fixture names, each found in the map, together with equal totals of 301 on both
        // sides, mean that the fixture and the table name exactly the same functions.
        EXPECT_TRUE(fixtureNames.insert(row.function).second) << row.function;
        EXPECT_EQ(functions.count(row.function), 1u) << row.function;
    }
    EXPECT_EQ(groups.size(), 41u);
    EXPECT_EQ(builders, 263u);
    // 263 builders and 38 forwarders make 301, so no row can have a third kind.
    EXPECT_EQ(forwarders, 38u);
}

TEST(FeatureDescriptors, EveryDescriptorGivesItsFieldsInAFreshRecordOnEveryCall)
{
    const auto functions = featureFunctions();
    for (const FeatureRow& row : featureRows()) {
        SCOPED_TRACE(row.function);
        const auto found = functions.find(row.function);
        // Stops the test before an unknown name would lead to a call through the end iterator.
        ASSERT_NE(found, functions.end());

        zol::core::Property first = found->second();
        EXPECT_EQ(first.getKey(), row.key);
        EXPECT_EQ(first.getDisplayName(), row.displayName);
        EXPECT_EQ(first.getType(), row.type);
        EXPECT_EQ(first.getUnits(), row.units);
        expectEmptyValue(first);

        // What a caller does with its record must not reach the next caller.
        first.setUnits("changed");
        first.setValue(std::string("changed"));
        // The key and type are compared again as well, so a second call must give the whole record
        // and not just clean units and value.
        const zol::core::Property second = found->second();
        EXPECT_EQ(second.getKey(), row.key);
        EXPECT_EQ(second.getDisplayName(), row.displayName);
        EXPECT_EQ(second.getType(), row.type);
        EXPECT_EQ(second.getUnits(), row.units);
        expectEmptyValue(second);
    }
}

TEST(FeatureDescriptors, EveryForwarderGivesExactlyItsBuildersRecord)
{
    const std::vector<FeatureRow> rows = featureRows();
    const auto features = featureFunctions();
    const auto devices = deviceFunctions();
    // Holds pointers into rows, so rows must stay alive and unchanged while the map is used.
    std::map<std::string, const FeatureRow*> rowByName;
    for (const FeatureRow& row : rows) {
        rowByName[row.function] = &row;
    }

    std::size_t forwardersToDevice = 0;
    for (const FeatureRow& row : rows) {
        if (row.kind != "forwarder") {
            // A builder row with a target would be a mistake in the fixture, so it is reported
            // before the row is skipped.
            EXPECT_TRUE(row.forwardsTo.empty()) << row.function;
            continue;
        }
        SCOPED_TRACE(row.function + " -> " + row.forwardsTo);
        DescriptorFunction builder = nullptr;
        // The device table is searched first, and a name found there counts as forwarded to a
        // device attribute. A name in neither table leaves builder null, which the assertion below
        // catches before the call.
        if (devices.count(row.forwardsTo) != 0) {
            builder = devices.at(row.forwardsTo);
            ++forwardersToDevice;
        } else if (features.count(row.forwardsTo) != 0) {
            builder = features.at(row.forwardsTo);
            // A forwarder names a builder, never another forwarder.
            EXPECT_EQ(rowByName.at(row.forwardsTo)->kind, "builder");
        }
        ASSERT_NE(builder, nullptr);

        const zol::core::Property forwarded = features.at(row.function)();
        const zol::core::Property built = builder();
        EXPECT_EQ(forwarded.getKey(), built.getKey());
        EXPECT_EQ(forwarded.getDisplayName(), built.getDisplayName());
        EXPECT_EQ(forwarded.getUnits(), built.getUnits());
        EXPECT_EQ(forwarded.getType(), built.getType());
        EXPECT_EQ(forwarded.getValueSize(), built.getValueSize());
        EXPECT_EQ(forwarded.getValueAsString(), built.getValueAsString());
    }
    // With 38 forwarders in all, the other 20 go to builders in the feature table.
    EXPECT_EQ(forwardersToDevice, 18u);
}

// Every record of the catalogue, feature groups and device attributes alike.
std::vector<std::pair<std::string, zol::core::Property>> allRecords()
{
    std::vector<std::pair<std::string, zol::core::Property>> records;
    // Forwarders are called too, so a forwarder and its builder both appear, under their own
    // function names.
    for (const auto& entry : featureFunctions()) {
        records.emplace_back(entry.first, entry.second());
    }
    for (const auto& entry : deviceFunctions()) {
        records.emplace_back(entry.first, entry.second());
    }
    return records;
}

// Equality is expected to depend on the key, without regard to case, and on the type. Two
// Temperature records typed uint16 and sint32 would have to differ, while two boolean
// EDriveSupported records would have to be equal even if their display names differ.
TEST(FeatureDescriptors, RecordsSharingAKeyAreEqualOnlyWhenTheirTypesMatch)
{
    std::map<std::string, std::vector<std::pair<std::string, zol::core::Property>>> byKey;
    for (auto& record : allRecords()) {
        // Lower-casing puts keys that differ only in case into one group, so they are compared as
        // well.
        byKey[zol::core::strings::toLower(record.second.getKey())].push_back(record);
    }
    std::set<std::string> keysWithTwoTypes;
    for (const auto& entry : byKey) {
        const auto& records = entry.second;
        for (std::size_t i = 0; i < records.size(); ++i) {
            // Starting at i + 1 visits each pair once and never compares a record with itself.
            // Three records give the pairs 0-1, 0-2 and 1-2.
            for (std::size_t j = i + 1; j < records.size(); ++j) {
                SCOPED_TRACE(records[i].first + " / " + records[j].first);
                const zol::core::Property& a = records[i].second;
                const zol::core::Property& b = records[j].second;
                const bool sameType = a.getType() == b.getType();
                EXPECT_EQ(a == b, sameType);
                // Both directions and the != operator are checked, so the operators cannot
                // disagree with each other.
                EXPECT_EQ(b == a, sameType);
                EXPECT_EQ(a != b, !sameType);
                if (!sameType) {
                    // A set is used because one key can have several unequal pairs, for example
                    // when a forwarder repeats its builder's record, and should still count once.
                    keysWithTwoTypes.insert(entry.first);
                }
            }
        }
    }
    EXPECT_EQ(keysWithTwoTypes.size(), 13u);
}

// Here keys are grouped with their exact case, unlike in the test before.
TEST(FeatureDescriptors, KeysWithTwoBuildersAreExactlyTheListedPairs)
{
    const auto features = featureFunctions();
    const auto devices = deviceFunctions();
    std::map<std::string, std::set<std::string>> buildersByKey;
    for (const FeatureRow& row : featureRows()) {
        // Forwarders are left out because each would look like a second builder of its target's
        // key.
        if (row.kind == "builder") {
            buildersByKey[row.key].insert(row.function);
        }
    }
    for (const auto& entry : devices) {
        // The device map has no key of its own to offer, so each function is called to learn it.
        // Every device attribute counts as a builder.
        buildersByKey[entry.second().getKey()].insert(entry.first);
    }

    const auto listed = vexra::test::readTsv("tests/features/fixtures/shared_keys.tsv");
    ASSERT_EQ(listed.size(), 19u);
    std::size_t differentTypes = 0;
    std::set<std::string> listedKeys;
    for (const auto& fields : listed) {
        ASSERT_EQ(fields.size(), 3u);
        SCOPED_TRACE(fields[0]);
        listedKeys.insert(fields[0]);
        // Comparing sets makes the order of the two names in the fixture irrelevant. A key without
        // builders yields an empty set and fails the comparison.
        EXPECT_EQ(buildersByKey[fields[0]], (std::set<std::string>{fields[1], fields[2]}));
        // Looks in the feature table first. A name in neither table makes at() throw, which fails
        // the test.
        auto function = [&](const std::string& name) {
            return features.count(name) != 0 ? features.at(name) : devices.at(name);
        };
        const zol::core::Property first = function(fields[1])();
        const zol::core::Property second = function(fields[2])();
        if (first.getType() != second.getType()) {
            ++differentTypes;
            EXPECT_FALSE(first == second);
        } else {
            EXPECT_TRUE(first == second);
        }
    }
    // Of the 19 listed pairs 13 differ in type, which leaves 6 that must compare equal.
    EXPECT_EQ(differentTypes, 13u);
    for (const auto& entry : buildersByKey) {
        // Works in both directions: a key with several builders must be listed, and a listed key
        // must have several.
        EXPECT_EQ(entry.second.size() > 1, listedKeys.count(entry.first) == 1) << entry.first;
    }
}

// A few texts whose oddities are easy to lose on the way from the tables into code.
TEST(FeatureDescriptors, OddTextsSurviveByteForByte)
{
    // The expected texts are C strings, but each comparison has a std::string on the other side,
    // so contents are compared and not pointers.
    struct Case {
        zol::core::Property (*function)();
        const char* key;
        const char* displayName;
        const char* type;
        const char* units;
    };
    // Among the details pinned here are the leading blank of " Max Streams Limit", the blanks
    // inside the key "Windows Service Pack", the lower-case key "file", and TempThreshold, whose
    // display name spells out "Temperature".
    const Case cases[] = {
        {&zol::features::maxStreamsLimitProperty, "MaxStreamsLimit", " Max Streams Limit", "uint16", ""},
        {&zol::features::hostInitatedProperty, "HostInitated", "Host Initated", "boolean", ""},
        {&zol::features::windowsServicePackProperty, "Windows Service Pack", "Windows Service Pack", "string",
         ""},
        {&zol::features::fileProperty, "file", "file", "string", ""},
        {&zol::features::filePropertyForGetFeature, "file", "file", "string", ""},
        {&zol::features::temperatureProperty, "Temperature", "Temperature", "uint16", "Celsius"},
        {&zol::features::temperaturePropertyForSMART, "Temperature", "Temperature", "sint32", "Celsius"},
        {&zol::features::durationBaseProperty, "DurationBase", "Duration Base", "uint32", "Milliseconds"},
        {&zol::features::tempThresholdProperty, "TempThreshold", "Temperature Threshold", "sint32", ""},
        {&zol::features::namespaceIdPropertyForFormat, "NamespaceId", "NamespaceId", "uint32", ""},
        {&zol::features::nativeMaxLBAPropertyForMaxAddress, "NativeMaxLBA", "Native Max LBA", "uint64", ""},
        {&zol::features::eDriveSupportedPropertyForEDrive, "EDriveSupported", "EDrive Supported", "boolean",
         ""},
        {&zol::features::eDriveSupportedPropertyForSecurityInformation, "EDriveSupported", "eDrive Supported",
         "boolean", ""},
        {&zol::features::streamsDirectiveEnabledProperty, "StreamsDirectiveEnabled",
         "Stream Directive Enabled", "boolean", ""},
        {&zol::features::endToEndErrorDetectionCountProperty, "EndToEndErrorDetectionCount",
         "End-to-End Error Detection Count", "uint64", ""},
        {&zol::features::readOnlyWarningProperty, "ReadOnlyWarning", "Media is in a read-only mode",
         "boolean", ""},
        {&zol::features::firmwareBinaryPayloadsProperty, "FirmwareBinaryPayloads", "Firmware Binary Payloads",
         "vectorOfPayloads", ""},
        {&zol::features::lbaPropertyForHealthScan, "LBA", "LBA", "list_uint64", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const zol::core::Property property = c.function();
        EXPECT_EQ(property.getKey(), c.key);
        EXPECT_EQ(property.getDisplayName(), c.displayName);
        EXPECT_EQ(property.getType(), c.type);
        EXPECT_EQ(property.getUnits(), c.units);
    }
}

} // namespace
