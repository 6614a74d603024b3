// Reads every XML vocabulary constant by its qualified name from the program's dynamic
// symbol table and compares it with the table it was derived from.

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Fixtures.h"
#include "zol/core/XmlVocabulary.h"

TEST(XmlVocabulary, EveryConstantByName)
{
    std::ifstream in(std::string(VEXRA_SOURCE_DIR) + "/tests/e2e/fixtures/xml_job_vocabulary.tsv");
    void* self = dlopen(nullptr, RTLD_NOW);
    ASSERT_NE(nullptr, self);
    std::string line;
    int exported = 0;
    int local = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind, name, value;
        std::getline(fields, kind, '\t');
        std::getline(fields, name, '\t');
        std::getline(fields, value, '\t');
        if (name.compare(0, 16, "zol::core::xml::") != 0) {
            continue;
        }
        const void* symbol = dlsym(self, vexra::test::mangledStringVariable(name).c_str());
        if (kind == "local") {
            EXPECT_EQ(nullptr, symbol) << name;
            ++local;
            continue;
        }
        ASSERT_NE(nullptr, symbol) << name;
        EXPECT_EQ(value, *static_cast<const std::string*>(symbol)) << name;
        ++exported;
    }
    dlclose(self);
    EXPECT_EQ(37, exported);
    EXPECT_EQ(7, local);
}

TEST(XmlVocabulary, OddValues)
{
    using namespace zol::core::xml;
    EXPECT_EQ("CSMIIdentifiers", identifiers::CSMIIdentifier);
    EXPECT_EQ("Output", categories::Output);
}
