// Reads every XML vocabulary constant by its qualified name from the program's dynamic
// symbol table and compares it with the table it was derived from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Fixtures.h"
#include "tests/support/Symbols.h"
#include "zol/core/XmlVocabulary.h"

TEST(XmlVocabulary, EveryConstantByName)
{
    int exported = 0;
    int local = 0;
    for (const auto& row : vexra::test::readTsv("tests/zol/core/fixtures/xml_vocabulary.tsv")) {
        const std::string& kind = row[0];
        const std::string& name = row[1];
        const std::string& value = row[2];
        if (name.compare(0, 16, "zol::core::xml::") != 0) {
            continue;
        }
        const void* symbol = vexra::test::ownSymbol(vexra::test::mangledStringVariable(name));
        if (kind == "local") {
            EXPECT_EQ(nullptr, symbol) << name;
            ++local;
            continue;
        }
        ASSERT_NE(nullptr, symbol) << name;
        EXPECT_EQ(value, *static_cast<const std::string*>(symbol)) << name;
        ++exported;
    }
    EXPECT_EQ(37, exported);
    EXPECT_EQ(7, local);
}

TEST(XmlVocabulary, OddValues)
{
    using namespace zol::core::xml;
    EXPECT_EQ("CSMIIdentifiers", identifiers::CSMIIdentifier);
    EXPECT_EQ("Output", categories::Output);
}
