/*
 * Compares test output with stored files, or rewrites those files when VEXRA_UPDATE_GOLDEN is
 * exactly "1".
 */
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/Process.h"

namespace vexra::test {

std::string goldenFile(const std::string& name)
{
    return std::string(VEXRA_SOURCE_DIR) + "/tests/golden/" + name;
}

std::string goldenText(const std::string& name)
{
    return readFile(goldenFile(name));
}

void expectGolden(const std::string& name, const std::string& actual)
{
    const std::string path = goldenFile(name);
    const char* update = std::getenv("VEXRA_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // A failed ASSERT leaves only this function; the calling test carries on.
        ASSERT_TRUE(writeFile(path, actual)) << path;
        return;
    }
    // Checked first so that a missing file is reported as such, with the way to create it.
    ASSERT_TRUE(std::filesystem::exists(path))
        << "missing golden file " << path << " (run with VEXRA_UPDATE_GOLDEN=1 to create it)";
    EXPECT_EQ(readFile(path), actual) << "golden file " << path;
}

} // namespace vexra::test
