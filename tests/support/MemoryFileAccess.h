#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zol/core/FileAccess.h"

namespace vexra::test {

// An in-memory disk for unit tests: a map from path to text. A test stores files, makes every
// later replace, write or lock fail, and reads back what was written, how often a replace was
// asked for and how many of those came without the update lock held, and which paths were
// written whole or written through, in order.
class MemoryFileAccess : public zol::core::secure_file::FileAccess {
public:
    bool readWhole(const std::string& path, std::string& text) const override;
    bool exists(const std::string& path) const override;
    // Counts every call; stores the text unless replacing was made to fail.
    bool replaceWhole(const std::string& path, const std::string& text) const override;
    // One lock for every path; null when locking was made to fail. Never waits: a test
    // that takes it twice sees the count of holders rise.
    std::unique_ptr<zol::core::secure_file::UpdateLock> lockForUpdate(const std::string& path) const override;
    // Records the path; stores the bytes as the file's text unless writing was made to fail.
    bool writeWhole(const std::string& path, const zol::core::Payload& bytes) const override;
    // Records the path in a list of its own; stores the bytes unless writing was made to fail.
    bool writeThrough(const std::string& path, const zol::core::Payload& bytes) const override;

    void put(const std::string& path, const std::string& text) { files[path] = text; }
    bool has(const std::string& path) const { return files.count(path) != 0; }
    // The stored text; empty when there is no such file.
    std::string text(const std::string& path) const;
    void failReplace(bool fail) { replaceFails = fail; }
    void failLock(bool fail) { lockFails = fail; }
    void failWrite(bool fail) { writeFails = fail; }
    // Every path writeWhole was called with, failed calls included.
    const std::vector<std::string>& writtenPaths() const { return writes; }
    // Every path writeThrough was called with, failed calls included.
    const std::vector<std::string>& writtenThroughPaths() const { return throughWrites; }
    int32_t replaceCount() const { return replaces; }
    int32_t unlockedReplaceCount() const { return unlockedReplaces; }
    int32_t lockHolders() const { return holders; }

private:
    // Stores the bytes as the file's text unless writing was made to fail.
    bool store(const std::string& path, const zol::core::Payload& bytes) const;

    mutable std::map<std::string, std::string> files;
    mutable int32_t replaces = 0;
    mutable int32_t unlockedReplaces = 0;
    mutable int32_t holders = 0;
    mutable std::vector<std::string> writes;
    mutable std::vector<std::string> throughWrites;
    bool replaceFails = false;
    bool lockFails = false;
    bool writeFails = false;
};

} // namespace vexra::test
