#include "tests/support/MemoryFileAccess.h"

namespace vexra::test {

bool MemoryFileAccess::readWhole(const std::string& path, std::string& text) const
{
    const auto it = files.find(path);
    if (it == files.end()) {
        return false;
    }
    text = it->second;
    return true;
}

bool MemoryFileAccess::exists(const std::string& path) const
{
    return has(path);
}

bool MemoryFileAccess::replaceWhole(const std::string& path, const std::string& text) const
{
    ++replaces;
    if (replaceFails) {
        return false;
    }
    files[path] = text;
    return true;
}

std::string MemoryFileAccess::text(const std::string& path) const
{
    const auto it = files.find(path);
    return it == files.end() ? std::string() : it->second;
}

} // namespace vexra::test
