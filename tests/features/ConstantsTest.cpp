// Reads every exported text and integer constant by its name from the dynamic symbol table and
// compares it with the fixture tables, which were derived once from the product's name lists.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "features/FeatureConstants.h"
#include "features/ProductIdentifiers.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Symbols.h"

namespace {

// The caller must know the constant's type beforehand: texts and integers go through different
// name manglings, and the address comes back untyped, so the cast made on it must match the real
// type.
const void* lookUp(const std::string& qualified, bool isString = true)
{
    return vexra::test::ownSymbol(isString ? vexra::test::mangledStringVariable(qualified)
                                           : vexra::test::mangledVariable(qualified));
}

// Ends in "::" so that a group and a name can be appended directly, as in "products::Ossravel_DC".
const std::string productNamespace = "zol::features::product_identifiers::morva_ssd::";

} // namespace

TEST(FeatureConstants, EveryConstantHasItsValueUnderItsName)
{
    const auto rows = vexra::test::readTsv("tests/features/fixtures/feature_constants.tsv");
    // A fixed row count keeps a shortened table from passing unnoticed. Of the 37 rows 26 are
    // texts, checked at the end, which leaves 11 integers.
    ASSERT_EQ(rows.size(), 37u);
    int texts = 0;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 3u);
        const void* address = lookUp(row[1], row[0] == "text");
        // Must stop the test, since the address is dereferenced next.
        ASSERT_NE(address, nullptr) << row[1] << " is not exported";
        if (row[0] == "text") {
            ++texts;
            EXPECT_EQ(*static_cast<const std::string*>(address), row[2]) << row[1];
        } else if (row[0] == "int32") {
            // stoi reads base 10 here, so the table has to hold decimal numbers; 0xC5 would have
            // to stand there as 197.
            EXPECT_EQ(*static_cast<const int32_t*>(address), std::stoi(row[2])) << row[1];
        } else {
            // Checked before the cast, so that a row of an unknown kind stops the test instead of
            // being read as a single byte.
            ASSERT_EQ(row[0], "uint8");
            EXPECT_EQ(*static_cast<const uint8_t*>(address), std::stoi(row[2])) << row[1];
        }
    }
    EXPECT_EQ(texts, 26);
}

TEST(FeatureConstants, NamesAndTypesPairAsTheFeaturesUseThem)
{
    namespace f = zol::features;
    // The lookup by name finds the very objects the header declares.
    EXPECT_EQ(lookUp("zol::features::nvme_get_log::log_ids::SMART_HEALTH", false),
              &f::nvme_get_log::log_ids::SMART_HEALTH);
    EXPECT_EQ(f::nvme_get_log::log_names::SmartHealthInfo, "SmartHealthInfo");
    EXPECT_EQ(f::nvme_get_log::log_ids::TEMP_STATISTICS, 0xC5);
    EXPECT_EQ(f::nvme_get_log::log_ids::QUEUE_METRICS, 0xCB);
    // The widths are checked at compile time, as the table test reads through pointers of exactly
    // these sizes.
    static_assert(sizeof(f::identify::nvme::structures::ALL_CONTROLLERS) == 1, "CNS selectors are 8-bit");
    static_assert(sizeof(f::nvme_get_log::log_ids::ERROR_INFO) == 4, "log ids are 32-bit");
    EXPECT_EQ(f::namespace_management::actions::DELETE_ACTION, "delete");
    EXPECT_EQ(f::format::types::DELETE_TYPE, "Delete");
    // The two texts differ only in the case of their first letter. Comparing addresses also makes
    // sure that they are two objects and not one shared constant.
    EXPECT_NE(&f::namespace_management::actions::DELETE_ACTION, &f::format::types::DELETE_TYPE);
}

// Looks up each identifier by group and name, compares its value, and gathers per group how many
// rows there were and which values they held. The two tallies are judged after the loop.
TEST(ProductIdentifiers, EveryIdentifierHasItsValueUnderItsName)
{
    const auto rows = vexra::test::readTsv("tests/features/fixtures/product_identifiers.tsv");
    std::map<std::string, std::set<std::string>> valuesByGroup;
    std::map<std::string, int> countByGroup;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 3u);
        const std::string name = productNamespace + row[0] + "::" + row[1];
        const void* address = lookUp(name);
        ASSERT_NE(address, nullptr) << name << " is not exported";
        const std::string& value = *static_cast<const std::string*>(address);
        EXPECT_EQ(value, row[2]) << name;
        ++countByGroup[row[0]];
        // A set keeps equal values once, so a group whose set is smaller than its row count holds
        // a duplicate. The same value in two different groups is allowed.
        valuesByGroup[row[0]].insert(value);
    }
    const std::map<std::string, int> expected{
        {"products", 111}, {"oems", 23}, {"form_factor", 21}, {"protocols", 5}};
    // Comparing whole maps also fails on a group that is missing or not expected, not just on a
    // wrong count. The four counts add up to 160 rows.
    EXPECT_EQ(countByGroup, expected);
    for (const auto& [group, count] : expected)
        EXPECT_EQ(valuesByGroup[group].size(), static_cast<size_t>(count)) << "duplicate value in " << group;
}

TEST(ProductIdentifiers, BlanksAndUnderscoresSurvive)
{
    namespace p = zol::features::product_identifiers::morva_ssd;
    // The value cannot be derived from the name: here the underscores of the name stand for
    // blanks, while in the next two the underscores belong to the value.
    EXPECT_EQ(p::products::StoverunRefresh_QLC_16k_IU, "StoverunRefresh QLC 16k IU");
    EXPECT_EQ(p::products::Ossravel_DC, "Ossravel_DC");
    EXPECT_EQ(p::products::ImbrevarSE_L95_E, "ImbrevarSE_L95_E");
    // The leading underscore, which lets the name start with a digit's text, is part of the value
    // too.
    EXPECT_EQ(p::form_factor::_2_5in, "_2_5in");
    EXPECT_EQ(p::oems::Generic, "Generic");
    EXPECT_EQ(p::oems::Retail, "Retail");
}
