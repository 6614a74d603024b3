// The XML vocabulary, job names and request types stand in the shipped binary's dynamic
// symbol table, once each; the converter's own vocabulary does not.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/Fixtures.h"
#include "tests/support/Symbols.h"

using namespace vexra::test;

TEST(XmlSymbols, VocabularyExportedAndLocalOnesNot)
{
    const auto symbols = dynamicSymbols(VEXRA_BINARY);
    int exported = 0;
    int local = 0;
    // Both tables put the kind in the first column and the qualified name in the second, so their
    // rows can be checked in one loop.
    auto rows = readTsv("tests/zol/core/fixtures/xml_vocabulary.tsv");
    for (const auto& row : readTsv("tests/zol/interfaces/zoli/interface/fixtures/job_vocabulary.tsv")) {
        rows.push_back(row);
    }
    for (const auto& row : rows) {
        const std::string& kind = row[0];
        const std::string& name = row[1];
        if (kind == "exported") {
            const auto it = symbols.find(name);
            ASSERT_NE(symbols.end(), it) << name;
            EXPECT_EQ(1, it->second.count) << name;
            ++exported;
        } else {
            // Keeps the separator: "a::b::Name" gives "::Name". That finds the name in whatever
            // namespace it is exported, but not a longer name such as "OtherName".
            const std::string last = name.substr(name.rfind("::"));
            for (const auto& symbol : symbols) {
                const std::string& s = symbol.first;
                EXPECT_FALSE(s.size() >= last.size() &&
                             s.compare(s.size() - last.size(), last.size(), last) == 0)
                    << s;
            }
            ++local;
        }
    }
    // The totals keep the loop from passing on a shortened or empty table; a change to the
    // vocabulary tables has to be matched here.
    EXPECT_EQ(97, exported);
    EXPECT_EQ(7, local);
}
