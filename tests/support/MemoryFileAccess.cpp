/*
 * Keeps a disk's worth of files in a map from path to text, so what a test puts or the code under
 * test writes can be read back at once. Calls are counted or listed before the failure switches
 * are looked at, so a refused call still shows up. A lock is an object that raises a shared count
 * while it lives, and replaceWhole reads that count to tell a locked call from an unlocked one.
 */
#include "tests/support/MemoryFileAccess.h"

namespace vexra::test {

namespace {

class CountedLock : public zol::core::secure_file::UpdateLock {
public:
    explicit CountedLock(int32_t& holders) : holders(holders) { ++holders; }
    ~CountedLock() override { --holders; }
    CountedLock(const CountedLock&) = delete;
    CountedLock& operator=(const CountedLock&) = delete;

private:
    // Refers to the counter inside the MemoryFileAccess, so a lock must be released before that
    // object goes.
    int32_t& holders;
};

} // namespace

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
    // The count covers the whole disk: a lock taken for one path also counts for a replace of
    // another.
    if (holders == 0) {
        ++unlockedReplaces;
    }
    if (replaceFails) {
        return false;
    }
    files[path] = text;
    return true;
}

std::unique_ptr<zol::core::secure_file::UpdateLock> MemoryFileAccess::lockForUpdate(const std::string&) const
{
    if (lockFails) {
        return nullptr;
    }
    return std::unique_ptr<zol::core::secure_file::UpdateLock>(new CountedLock(holders));
}

bool MemoryFileAccess::writeWhole(const std::string& path, const zol::core::Payload& bytes) const
{
    writes.push_back(path);
    return store(path, bytes);
}

bool MemoryFileAccess::writeThrough(const std::string& path, const zol::core::Payload& bytes) const
{
    throughWrites.push_back(path);
    return store(path, bytes);
}

bool MemoryFileAccess::store(const std::string& path, const zol::core::Payload& bytes) const
{
    if (writeFails) {
        return false;
    }
    const char* data = reinterpret_cast<const char*>(bytes.getData());
    // A std::string must not be built from a null pointer, so a payload without data becomes an
    // empty file.
    files[path] = data == nullptr ? std::string() : std::string(data, bytes.getSize());
    return true;
}

std::string MemoryFileAccess::text(const std::string& path) const
{
    const auto it = files.find(path);
    return it == files.end() ? std::string() : it->second;
}

} // namespace vexra::test
