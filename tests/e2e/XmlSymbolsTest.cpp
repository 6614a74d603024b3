// The XML vocabulary, job names and request types stand in the shipped binary's dynamic
// symbol table, once each; the converter's own vocabulary does not.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/support/Process.h"

using namespace vexra::test;

namespace {

// Defined dynamic symbols of the binary, demangled, without the ABI tag, with their count.
std::map<std::string, int> dynamicSymbols()
{
    const auto r = runProcess("/usr/bin/nm", {"-DC", "--defined-only", VEXRA_BINARY});
    EXPECT_EQ(0, r.exitCode) << r.err;
    std::map<std::string, int> symbols;
    std::istringstream in(r.out);
    std::string line;
    while (std::getline(in, line)) {
        const size_t firstBlank = line.find(' ');
        if (firstBlank == std::string::npos || firstBlank + 3 > line.size()) {
            continue;
        }
        std::string name = line.substr(firstBlank + 3);
        const std::string tag = "[abi:cxx11]";
        if (name.size() > tag.size() && name.compare(name.size() - tag.size(), tag.size(), tag) == 0) {
            name.resize(name.size() - tag.size());
        }
        ++symbols[name];
    }
    return symbols;
}

} // namespace

TEST(XmlSymbols, VocabularyExportedAndLocalOnesNot)
{
    const auto symbols = dynamicSymbols();
    std::ifstream in(std::string(VEXRA_SOURCE_DIR) + "/tests/e2e/fixtures/xml_job_vocabulary.tsv");
    std::string line;
    int exported = 0;
    int local = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind, name;
        std::getline(fields, kind, '\t');
        std::getline(fields, name, '\t');
        if (kind == "exported") {
            const auto it = symbols.find(name);
            ASSERT_NE(symbols.end(), it) << name;
            EXPECT_EQ(1, it->second) << name;
            ++exported;
        } else {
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
    EXPECT_EQ(97, exported);
    EXPECT_EQ(7, local);
}
