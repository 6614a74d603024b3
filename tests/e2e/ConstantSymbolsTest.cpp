// The product's name constants must reach the dynamic symbol table of the shipped binary:
// the feature library and the front end's readers look them up there.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/Fixtures.h"
#include "tests/support/Symbols.h"

using namespace vexra::test;

namespace {

// Exported data objects directly inside `ns` (no deeper scope, no function-local statics).
std::set<std::string> dataObjectsIn(const std::map<std::string, DynamicSymbol>& symbols,
                                    const std::string& ns)
{
    std::set<std::string> names;
    for (const auto& [name, s] : symbols) {
        if (name.compare(0, ns.size(), ns) != 0 || !isDataSymbol(s.type))
            continue;
        const std::string rest = name.substr(ns.size());
        if (rest.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") ==
            std::string::npos)
            names.insert(name);
    }
    return names;
}

} // namespace

TEST(ConstantSymbols, ProductIdentifiersAreExportedOnceEach)
{
    const auto symbols = dynamicSymbols(VEXRA_BINARY);
    const std::string base = "zol::features::product_identifiers::morva_ssd::";
    std::map<std::string, std::set<std::string>> expected;
    for (const auto& row : vexra::test::readTsv("tests/features/fixtures/product_identifiers.tsv"))
        expected[row[0]].insert(base + row[0] + "::" + row[1]);
    const std::map<std::string, size_t> counts{
        {"products", 111}, {"oems", 23}, {"form_factor", 21}, {"protocols", 5}};
    for (const auto& [group, count] : counts) {
        EXPECT_EQ(expected[group].size(), count) << group;
        EXPECT_EQ(dataObjectsIn(symbols, base + group + "::"), expected[group]) << group;
        for (const auto& name : expected[group]) {
            const auto it = symbols.find(name);
            ASSERT_NE(it, symbols.end()) << name;
            EXPECT_EQ(it->second.count, 1) << name;
        }
    }
}

TEST(ConstantSymbols, FeatureConstantsAreExportedOnceEach)
{
    const auto symbols = dynamicSymbols(VEXRA_BINARY);
    std::map<std::string, std::set<std::string>> expectedByNamespace;
    int texts = 0;
    int integers = 0;
    for (const auto& row : vexra::test::readTsv("tests/features/fixtures/feature_constants.tsv")) {
        const std::string& name = row[1];
        expectedByNamespace[name.substr(0, name.rfind("::") + 2)].insert(name);
        const auto it = symbols.find(name);
        ASSERT_NE(it, symbols.end()) << name;
        EXPECT_EQ(it->second.count, 1) << name;
        if (row[0] == "text") {
            ++texts;
            EXPECT_TRUE(isDataSymbol(it->second.type)) << name;
        } else {
            ++integers;
            EXPECT_EQ(it->second.type, 'R') << name << " must be read-only data";
        }
    }
    EXPECT_EQ(texts, 26);
    EXPECT_EQ(integers, 11);
    for (const auto& [ns, names] : expectedByNamespace)
        EXPECT_EQ(dataObjectsIn(symbols, ns), names) << ns;
}

// Every name in the table costs the loader time at each start, so the program exports the
// names its users look up and nothing else: no descriptor functions, no Boost or C++ runtime.
TEST(ConstantSymbols, NothingElseIsExported)
{
    const std::vector<std::string> namespaces{
        "zol::core::xml::tags::",        "zol::core::xml::categories::", "zol::core::xml::identifiers::",
        "zol::interfaces::zoli::jobs::", "zol::interfaces::zoli::xml::", "zol::features::",
        "zol::core::global_logging::"};
    const std::set<std::string> functions{"zol::core::AsyncEngine::ioSender(int)",
                                          "zol::core::AsyncEngine::ioCallback(int)"};
    const auto symbols = dynamicSymbols(VEXRA_BINARY);
    size_t constants = 0;
    for (const auto& [name, s] : symbols) {
        // A program linked with the shared C++ runtime (the sanitizer builds) shares some of
        // the runtime's names with it: versioned ones and instances of its templates.
        const bool ours =
            name.find("zol::") != std::string::npos || name.find("boost::") != std::string::npos;
        if (name.find('@') != std::string::npos || (!ours && name.find("std::") != std::string::npos)) {
            continue;
        }
        if (name.find('(') != std::string::npos) {
            EXPECT_TRUE(functions.count(name)) << name << " is an exported function";
        } else if (name.find("::") != std::string::npos) {
            bool inNamespace = false;
            for (const auto& ns : namespaces)
                inNamespace = inNamespace || name.compare(0, ns.size(), ns) == 0;
            EXPECT_TRUE(inNamespace && isDataSymbol(s.type)) << name << " is exported";
            ++constants;
        } else {
            // C names: only data that the loader or the C library looks for (_IO_stdin_used).
            EXPECT_TRUE(isDataSymbol(s.type)) << name << " is an exported function";
        }
    }
    EXPECT_GT(constants, 300u);
}
