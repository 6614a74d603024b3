// The layer check run on the source tree and on copies of it with one fault planted each.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

using namespace vexra::test;

namespace {

const std::string SCRIPT = std::string(VEXRA_SOURCE_DIR) + "/scripts/check-layers.sh";

// The script is taken from the source tree even when root is a copy, so the script under test is
// the same for good and faulty trees.
ProcessResult checkLayers(const std::string& root)
{
    return runProcess("/bin/bash", {SCRIPT, root});
}

// The parts of the source tree the check reads, copied into `folder`.
bool copyTree(const std::string& folder)
{
    namespace fs = std::filesystem;
    // The error_code overload reports a failed copy as false rather than throwing, and the
    // caller's ASSERT then stops the test.
    std::error_code ec;
    for (const char* part : {"cmake", "zol", "features", "frontend"}) {
        fs::copy(fs::path(VEXRA_SOURCE_DIR) / part, fs::path(folder) / part, fs::copy_options::recursive, ec);
        if (ec) {
            return false;
        }
    }
    return true;
}

// Puts `text` in as the second line of the file (or as the whole of a new file).
bool plant(const std::string& path, const std::string& text)
{
    // The file may be new in a folder that does not exist yet, as with zol/core/extra/Thing.cpp.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::string content = readFile(path);
    const std::string::size_type firstEnd = content.find('\n');
    content.insert(firstEnd == std::string::npos ? content.size() : firstEnd + 1, text + "\n");
    return writeFile(path, content);
}

} // namespace

TEST(LayerCheck, PassesOnTheSourceTree)
{
    const ProcessResult r = checkLayers(VEXRA_SOURCE_DIR);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("every include points down"), std::string::npos) << r.out;
}

// Besides the wording, the closing count must be exactly 1, so a planted line that set off a
// second complaint would fail the test as well.
TEST(LayerCheck, FailsOnEachPlantedFault)
{
    struct Case {
        const char* file;
        const char* line;
        const char* says;
    };
    // An include has to point to a strictly lower layer: core (0) may not reach frontend (5), and
    // zoli (4) may not reach cliframework (4) either. The relative path
    // "../../frontend/SystemFeature.h" is resolved from zol/core and reported like the plain one.
    // Spaces after the # and angle brackets must not hide an include. Being on a lower layer is
    // not enough, since the dependency must also be listed in cmake/subsystems.txt.
    const Case cases[] = {
        {"zol/core/Status.cpp", "#include \"frontend/SystemFeature.h\"",
         "zol/core/Status.cpp:2: includes frontend/SystemFeature.h of frontend (layer 5), which is not below "
         "core (layer 0)"},
        {"zol/core/Status.cpp", "#include \"../../frontend/SystemFeature.h\"",
         "zol/core/Status.cpp:2: includes frontend/SystemFeature.h of frontend (layer 5)"},
        {"features/FeatureConstants.cpp", "#  include <zol/interfaces/cli/cliframework/CliText.h>",
         "features/FeatureConstants.cpp:2: includes zol/interfaces/cli/cliframework/CliText.h of "
         "cliframework "
         "(layer 4), which is not below features (layer 2)"},
        {"zol/interfaces/zoli/interface/RequestBuilder.h",
         "#include \"zol/interfaces/cli/cliframework/CliText.h\"",
         "of cliframework (layer 4), which is not below zoli (layer 4)"},
        {"features/FeatureConstants.cpp",
         "#include \"zol/connections/linux/connection_dll_linux/Connection_DLL.h\"",
         "of connection_dll, which cmake/subsystems.txt does not list for features"},
        {"features/FeatureConstants.cpp", "#include <boost/regex.hpp>",
         "features/FeatureConstants.cpp:2: includes <boost/regex.hpp>, but features does not depend on "
         "boost"},
        {"zol/interfaces/cli/cliframework/Lexer.cpp", "#include <dlfcn.h>",
         "but cliframework does not depend on dl"},
        {"frontend/main.cpp", "#include \"cmake/BuildConfig.h.in\"",
         "frontend/main.cpp:2: includes cmake/BuildConfig.h.in, which belongs to no subsystem"},
        {"cmake/subsystems.txt", "core2 zol/core2 0 frontend",
         "core2 (layer 0) depends on frontend (layer 5), which is not below it"},
        {"zol/core/extra/Thing.cpp", "int thing;", "zol/core/extra holds sources but is on no line"},
        // A subsystem folder inside another one owns its headers.
        {"zol/core/Status.cpp", "#include \"zol/core/devices/Device.h\"",
         "zol/core/Status.cpp:2: includes zol/core/devices/Device.h of devices (layer 3), which is not below "
         "core (layer 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.line);
        // A new copy for each case, so faults do not add up from one case to the next.
        TempFolder tree("vexra-layers-");
        ASSERT_TRUE(copyTree(tree.path()));
        ASSERT_TRUE(plant(tree.at(c.file), c.line));
        const ProcessResult r = checkLayers(tree.path());
        EXPECT_EQ(r.exitCode, 1);
        // Faults go to the error stream and success to standard output. The expected text is a
        // substring, so some cases give just the part that matters.
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("== layer check failed: 1 fault(s)"), std::string::npos) << r.err;
    }
}
