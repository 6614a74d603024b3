// A configuration file nested far deeper than the XML reader's recursion can take must not
// bring the built binary down: it is refused like any broken file and replaced.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/Process.h"

using namespace vexra::test;

namespace {

std::string opened(const std::string& tag, int levels)
{
    std::string text;
    for (int i = 0; i < levels; ++i) {
        text += "<" + tag + ">";
    }
    return text;
}

} // namespace

TEST(XmlHostileDocument, DeepConfigurationFileIsReplaced)
{
    const std::string path = installDir() + "vexra_config.xml";
    // "<?>" ends only at the next "?>", so the closing tags between them are no closing tags.
    std::string closers;
    for (int i = 0; i < 200; ++i) {
        closers += "</Object>";
    }
    std::string hiddenClosers;
    for (int round = 0; round < 500; ++round) {
        hiddenClosers += opened("Object", 200) + "<?>" + closers + "?>";
    }
    const std::string documents[] = {
        opened("Object", 100000),
        "<Object category=\"attributeList\"><a\">" + opened("Object", 100000),
        "<Object category=\"attributeList\" name\"=\"1\">" + opened("Object", 100000),
        hiddenClosers,
    };
    for (const std::string& document : documents) {
        SCOPED_TRACE(document.substr(0, 48));
        ASSERT_TRUE(writeFile(path, document));
        const ProcessResult r = runVexra({"show", "-system"});
        EXPECT_EQ(0, r.signal);
        EXPECT_EQ(0, r.exitCode);
        EXPECT_NE(std::string::npos, r.out.find("LogFile: /var/log/ZOLI.log\n")) << r.out.substr(0, 200);
        EXPECT_EQ(0u, readFile(path).find("<?xml version=\"1.0\" encoding=\"utf-8\"?><Object "));
    }
    // Later suites expect the start-up state without a configuration file.
    std::remove(path.c_str());
}
