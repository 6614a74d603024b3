#include "zol/core/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "zol/core/SecureFile.h"

namespace zol {
namespace core {
namespace secure_file {

namespace {

// A new file takes the mode an ordinary create would give it; a replaced one keeps its own.
mode_t modeForReplacement(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        return st.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A file that is a symbolic link is rewritten where the link points, so the administrator's
// link stays in place; a dangling link is replaced like a missing file.
std::string replacementTarget(const std::string& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        return path;
    }
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

} // namespace

FileAccess::~FileAccess() = default;

bool DiskFileAccess::readWhole(const std::string& path, std::string& text) const
{
    return readFileToString(path, text);
}

bool DiskFileAccess::exists(const std::string& path) const
{
    return fileExists(path);
}

// The temporary file is removed on any failure, so the folder holds the old file only.
bool DiskFileAccess::replaceWhole(const std::string& path, const std::string& text) const
{
    const std::string target = replacementTarget(path);
    std::vector<char> temp(target.begin(), target.end());
    const std::string suffix = ".XXXXXX";
    temp.insert(temp.end(), suffix.begin(), suffix.end());
    temp.push_back('\0');
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return false;
    }
    bool written = ::fchmod(fd, modeForReplacement(target)) == 0;
    size_t done = 0;
    while (written && done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            written = false;
        } else {
            done += static_cast<size_t>(n);
        }
    }
    written = written && ::fsync(fd) == 0;
    written = (::close(fd) == 0) && written;
    written = written && std::rename(temp.data(), target.c_str()) == 0;
    if (!written) {
        ::unlink(temp.data());
    }
    return written;
}

} // namespace secure_file
} // namespace core
} // namespace zol
