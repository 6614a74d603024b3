/*
 * Runs the version command of the built vexra as a separate process and checks what it prints. One
 * test walks a table of option forms and compares each output with a stored golden file. The
 * others pin down what a golden comparison leaves unexplained: the line layout of the licence
 * text, the treatment of another display value, and the refusal of two options that exclude each
 * other. The tests share no state, since each starts its own runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Golden.h"
#include "tests/support/Process.h"
#include "tests/support/Validate.h"

using namespace vexra::test;

// Every form of the version command against its golden file; the structured forms must
// also parse, the licence text with its quotes and line feeds included.
TEST(VersionE2E, EveryFormMatchesItsGolden)
{
    // Long and short option names are mixed on purpose, and so is the letter case of the values:
    // "-d LICENSE -o Json" must be understood just like "-display license -output json".
    const struct {
        std::vector<std::string> args;
        const char* golden;
    } cases[] = {
        {{"version"}, "version/version.txt"},
        {{"version", "-output", "nvmxml"}, "version/version.nvmxml.xml"},
        {{"version", "-output", "json"}, "version/version.json"},
        {{"version", "-output", "esx"}, "version/version.esx.xml"},
        {{"version", "-all"}, "version/version_all.txt"},
        {{"version", "-a", "-o", "nvmxml"}, "version/version_all.nvmxml.xml"},
        {{"version", "-all", "-o", "json"}, "version/version_all.json"},
        {{"version", "-all", "-o", "esx"}, "version/version_all.esx.xml"},
        {{"version", "-display", "license"}, "version/version_license.txt"},
        {{"version", "-d", "LICENSE", "-o", "Json"}, "version/version_license.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        const ProcessResult r = runVexra(c.args);
        EXPECT_EQ(0, r.exitCode);
        EXPECT_EQ("", r.err);
        expectGolden(c.golden, r.out);
        const std::string name(c.golden);
        std::string why;
        // The golden's file name chooses the extra check: "version/version.nvmxml.xml" contains
        // ".xml" and is parsed as XML, while a ".txt" golden matches neither branch and is only
        // compared.
        if (name.find(".json") != std::string::npos) {
            EXPECT_TRUE(isValidJson(r.out, &why)) << why;
        } else if (name.find(".xml") != std::string::npos) {
            EXPECT_TRUE(isWellFormedXml(r.out, &why)) << why;
        }
    }
}

TEST(VersionE2E, LicenceLayout)
{
    const ProcessResult r = runVexra({"version", "-display", "License"});
    const std::string prefix = "- Version Information -\nLicense: ";
    // Position 0 means the output begins with the prefix. This has to stop the test on failure,
    // because substr below throws when the output is shorter than the prefix.
    ASSERT_EQ(0u, r.out.find(prefix)) << r.out;
    const std::string licence = r.out.substr(prefix.size());
    // Two header lines, an empty line, name and version, another empty line, the text.
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    // Each pass cuts one line and moves start past its line feed. All six lines must end in a line
    // feed, so after the loop the indices 0 to 5 used below exist.
    for (int i = 0; i < 6; ++i) {
        const std::string::size_type end = licence.find('\n', start);
        ASSERT_NE(std::string::npos, end);
        lines.push_back(licence.substr(start, end - start));
        start = end + 1;
    }
    EXPECT_FALSE(lines[0].empty());
    EXPECT_FALSE(lines[1].empty());
    EXPECT_EQ("", lines[2]);
    EXPECT_EQ("Morva(R) Pallister 3.0.20", lines[3]);
    EXPECT_EQ("", lines[4]);
    EXPECT_FALSE(lines[5].empty());
}

TEST(VersionE2E, OtherDisplayValuesKeepTheThreeProperties)
{
    // A display value other than the licence must change nothing, so the two outputs are compared
    // with each other and not with a fixed text.
    EXPECT_EQ(runVexra({"version"}).out, runVexra({"version", "-display", "Name"}).out);
}

TEST(VersionE2E, AllWithDisplayIsRefused)
{
    const ProcessResult r = runVexra({"version", "-all", "-display", "license"});
    EXPECT_EQ(201, r.exitCode);
    // The refusal is expected on standard output, not on standard error, and as the whole output,
    // so no version text may come before or after it.
    EXPECT_EQ("Syntax Error: Options 'all' and 'display' cannot be used together.\n", r.out);
}
