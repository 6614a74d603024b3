#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "zol/core/FileAccess.h"

namespace vexra::test {

// An in-memory disk for unit tests: a map from path to text. A test stores files, makes every
// later replace fail, and reads back what was written and how often a replace was asked for.
class MemoryFileAccess : public zol::core::secure_file::FileAccess {
public:
    bool readWhole(const std::string& path, std::string& text) const override;
    bool exists(const std::string& path) const override;
    // Counts every call; stores the text unless replacing was made to fail.
    bool replaceWhole(const std::string& path, const std::string& text) const override;

    void put(const std::string& path, const std::string& text) { files[path] = text; }
    bool has(const std::string& path) const { return files.count(path) != 0; }
    // The stored text; empty when there is no such file.
    std::string text(const std::string& path) const;
    void failReplace(bool fail) { replaceFails = fail; }
    int32_t replaceCount() const { return replaces; }

private:
    mutable std::map<std::string, std::string> files;
    mutable int32_t replaces = 0;
    bool replaceFails = false;
};

} // namespace vexra::test
