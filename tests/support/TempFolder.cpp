#include "tests/support/TempFolder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace vexra::test {

TempFolder::TempFolder(const std::string& prefix)
{
    std::error_code ec;
    const std::string pattern = (std::filesystem::temp_directory_path(ec) / (prefix + "XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (ec || ::mkdtemp(name.data()) == nullptr) {
        return;
    }
    folder = std::filesystem::canonical(name.data(), ec).string();
}

TempFolder::~TempFolder()
{
    if (folder.empty()) {
        return;
    }
    // A test may have left it read-only, which would stop the removal of what it holds.
    ::chmod(folder.c_str(), 0755);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

} // namespace vexra::test
