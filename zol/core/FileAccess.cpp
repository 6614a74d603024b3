#include "zol/core/FileAccess.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <boost/filesystem/path.hpp>

#include "zol/core/Strings.h"

namespace zol {
namespace core {
namespace secure_file {

namespace {

// A new file takes the mode an ordinary create would give it.
mode_t modeForNewFile()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// What the system resolves a name to, or "" when it resolves to nothing.
std::string resolved(const std::string& path)
{
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : std::string();
}

// A file that is a symbolic link is rewritten where the link points, so the administrator's
// link stays in place; a dangling link is replaced like a missing file.
std::string replacementTarget(const std::string& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        return path;
    }
    const std::string target = resolved(path);
    return target.empty() ? path : target;
}

// The type is checked before the open, so nothing but a regular file is ever opened, and
// again on the open file, in case the path was swapped in between; O_NONBLOCK keeps such a
// swap to a FIFO from hanging the open. -1 when there is no regular file to read.
int openRegularFile(const std::string& path, struct stat& st)
{
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool writeAll(int fd, const char* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Holds back the signals that a terminal, a user or a service manager sends to end a
// program, for as long as it lives; one that arrives meanwhile is delivered at the end.
class TerminationSignalsHeld {
public:
    TerminationSignalsHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
            sigaddset(&held, signal);
        }
        pthread_sigmask(SIG_BLOCK, &held, &previous);
    }
    ~TerminationSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous, nullptr); }
    TerminationSignalsHeld(const TerminationSignalsHeld&) = delete;
    TerminationSignalsHeld& operator=(const TerminationSignalsHeld&) = delete;

private:
    sigset_t previous;
};

// flock on the open folder; closing the descriptor releases it, as does the kernel when
// the holder dies.
class FolderLock : public UpdateLock {
public:
    explicit FolderLock(int fd) : fd(fd) {}
    ~FolderLock() override { ::close(fd); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    const int fd;
};

std::string folderOf(const std::string& path)
{
    const std::string folder = boost::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// How a replace ended. A folder that refuses the temporary file, or its rename over the
// file, still lets writeThrough write an existing file in place.
enum class Replace { DONE, FOLDER_REFUSED, FAILED };

// A file that is a mount point (a file bind-mounted there) refuses the rename with EBUSY.
Replace failureFor(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == EBUSY ? Replace::FOLDER_REFUSED
                                                                                 : Replace::FAILED;
}

// Whether a regular file may be size bytes long under the process's file-size limit. A write
// past the limit raises SIGXFSZ, which ends the tool unless it is ignored, and fails part way
// even then, so a file that may not hold the new content is not written at all.
bool fitsFileSizeLimit(std::size_t size)
{
    struct rlimit limit;
    return ::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
           static_cast<uint64_t>(size) <= static_cast<uint64_t>(limit.rlim_cur);
}

const char TEMPORARY_PREFIX[] = "/.vexra-";

// A short name of the temporary file's own in folder, whatever the length of the target's
// name. It need not be unpredictable: linkat never follows or replaces what is already
// there, and a name taken is simply followed by the next.
std::string temporaryName(const std::string& folder)
{
    static std::atomic<uint32_t> counter{0};
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    uint64_t seed = (static_cast<uint64_t>(::getpid()) << 32) ^ static_cast<uint64_t>(now.tv_nsec) ^
                    (static_cast<uint64_t>(counter++) * 0x9E3779B97F4A7C15u);
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = folder + TEMPORARY_PREFIX;
    for (int i = 0; i < 6; ++i) {
        name.push_back(letters[seed % 62]);
        seed /= 62;
    }
    return name;
}

// Gives the temporary file the content and old's mode, owner and group (a new file's usual
// mode when old is null), and makes it durable before it takes the target's place.
bool fillTemporaryFile(int fd, const struct stat* old, const char* data, std::size_t size)
{
    if (old != nullptr && ::fchown(fd, old->st_uid, old->st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), old->st_gid) != 0) {
        // Only root may give a file away, and others keep the group only when they belong
        // to it; otherwise the file takes its writer's, as a create would.
    }
    // After the owner: a change of owner clears the set-id bits.
    return ::fchmod(fd, old != nullptr ? (old->st_mode & 07777) : modeForNewFile()) == 0 &&
           writeAll(fd, data, size) && ::fsync(fd) == 0;
}

// Names the filled unnamed file fd and renames it over target; closes fd. linked stays false
// when no name could be given to it at all, so that the caller may still try a named file.
Replace linkOverTarget(int fd, const std::string& folder, const std::string& target, bool isNew, bool& linked)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    linked = false;
    // A new file is linked at its own name, so that no other name ever shows; one that has
    // appeared meanwhile is replaced through a temporary name like an old one.
    if (isNew && ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        linked = true;
        if (::close(fd) != 0) {
            ::unlink(target.c_str());
            return Replace::FAILED;
        }
        return Replace::DONE;
    }
    if (isNew && errno != EEXIST) {
        ::close(fd);
        return Replace::FAILED;
    }
    std::string name;
    for (int attempt = 0; attempt < 100 && !linked; ++attempt) {
        name = temporaryName(folder);
        linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
        if (!linked && errno != EEXIST) {
            break;
        }
    }
    if (!linked) {
        ::close(fd);
        return Replace::FAILED;
    }
    // The rename comes straight after the link, so the short name lives only between two
    // calls; the content was synced before, so the close has nothing left to report.
    if (std::rename(name.c_str(), target.c_str()) == 0) {
        ::close(fd);
        return Replace::DONE;
    }
    const int error = errno;
    ::unlink(name.c_str());
    ::close(fd);
    return failureFor(error);
}

// The fallback where there are no unnamed files: a temporary file under a short name of its
// own, removed on any failure.
Replace replaceThroughNamedFile(const std::string& folder, const std::string& target, const struct stat* old,
                                const char* data, std::size_t size)
{
    const std::string pattern = folder + TEMPORARY_PREFIX + "XXXXXX";
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return failureFor(errno);
    }
    bool written = fillTemporaryFile(fd, old, data, size);
    written = (::close(fd) == 0) && written;
    if (written && std::rename(temp.data(), target.c_str()) == 0) {
        return Replace::DONE;
    }
    const int error = written ? errno : EIO;
    ::unlink(temp.data());
    return failureFor(error);
}

// Writes the content to a temporary file in target's folder and renames it over target; old
// is the regular file being replaced, whose mode, owner and group the new one takes, or null
// for a new file. On any failure the folder holds the old file only. The unnamed file comes
// first, as only it leaves nothing behind a writer killed outright.
Replace replaceRegularFile(const std::string& target, const struct stat* old, const char* data,
                           std::size_t size)
{
    if (!fitsFileSizeLimit(size)) {
        return Replace::FAILED;
    }
    const std::string folder = folderOf(target);
    const TerminationSignalsHeld held;
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        if (!fillTemporaryFile(fd, old, data, size)) {
            ::close(fd);
            return Replace::FAILED;
        }
        bool linked = false;
        const Replace result = linkOverTarget(fd, folder, target, old == nullptr, linked);
        if (linked) {
            return result;
        }
    }
    // No unnamed files here (EOPNOTSUPP, or EISDIR from a kernel that knows none), or no
    // /proc to name one through; any other fault shows again below.
    return replaceThroughNamedFile(folder, target, old, data, size);
}

// How much room a regular file could be given ahead of a write in place.
enum class Room { RESERVED, UNSUPPORTED, REFUSED };

// Gives the open regular file room for size bytes from its start without cutting it, so that
// a full disk refuses the write before any old byte is overwritten. A reserve refused part
// way may have grown the file: it is cut back to its old length.
Room reserveRoom(int fd, off_t oldSize, std::size_t size)
{
    if (size == 0) {
        return Room::RESERVED;
    }
    int result;
    do {
        result = ::fallocate(fd, 0, 0, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        return Room::RESERVED;
    }
    if (errno == EOPNOTSUPP || errno == ENOSYS) {
        return Room::UNSUPPORTED;
    }
    struct stat st;
    if (::fstat(fd, &st) == 0 && st.st_size > oldSize && ::ftruncate(fd, oldSize) != 0) {
        // Nothing more can be done: the old bytes are still all there, only followed by room.
    }
    return Room::REFUSED;
}

// The opened file itself takes the bytes: nothing is created, and a device or FIFO stays what
// it is. A regular file is checked against the file-size limit and reserved its new length
// first, and cut to it only once written. A folder or socket refuses the open.
bool writeInPlace(const std::string& path, const char* data, std::size_t size)
{
    int fd;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return false;
    }
    struct stat st;
    bool written = ::fstat(fd, &st) == 0;
    if (written && S_ISREG(st.st_mode)) {
        // Within the old length a reserve does not see the limit, so it is asked first.
        const Room room = fitsFileSizeLimit(size) ? reserveRoom(fd, st.st_size, size) : Room::REFUSED;
        // Without room ahead the file is emptied first, so it never keeps an old tail.
        written = room == Room::RESERVED || (room == Room::UNSUPPORTED && ::ftruncate(fd, 0) == 0);
        written = written && writeAll(fd, data, size) && ::ftruncate(fd, static_cast<off_t>(size)) == 0;
    } else if (written) {
        written = writeAll(fd, data, size);
    }
    return (::close(fd) == 0) && written;
}

// An open descriptor takes the bytes at its own offset and in its own append mode, as the
// tool's own output does; it is neither reopened nor cut, nor closed. A closed one fails.
bool writeToDescriptor(int fd, const char* data, std::size_t size)
{
    return ::fcntl(fd, F_GETFL) != -1 && writeAll(fd, data, size);
}

// Whether folder, already resolved, is this process's list of open files or one of its threads':
// "fd" in a process folder of a proc file system, wherever that is mounted, that the same file
// system's "self" names, or in a task folder below it. Asking "self" rather than comparing with
// getpid() keeps a proc of another PID namespace from passing for ours.
bool isOwnDescriptorList(const std::string& folder)
{
    struct statfs filesystem;
    if (::statfs(folder.c_str(), &filesystem) != 0 ||
        static_cast<unsigned long>(filesystem.f_type) != PROC_SUPER_MAGIC) {
        return false;
    }
    const boost::filesystem::path list(folder);
    if (list.filename() != "fd") {
        return false;
    }
    const auto isSelf = [](const boost::filesystem::path& process) {
        return resolved((process.parent_path() / "self").string()) == process.string();
    };
    const boost::filesystem::path owner = list.parent_path();
    return isSelf(owner) ||
           (owner.parent_path().filename() == "task" && isSelf(owner.parent_path().parent_path()));
}

// What a name stands for in the chain writeThrough follows.
enum class Named { DESCRIPTOR, NOTHING, OTHER };

// DESCRIPTOR, with fd set, when the system resolves name's folder to this process's own list of
// open files and name is an entry there, however the folder was reached ("/dev/fd/../../self/fd/1"
// too). NOTHING for a name no redirection could open either: one that ends in a folder ("/", "/."
// or "/..") and one missing from that list (a closed descriptor, "01"). OTHER for the rest. A
// link at the name itself is not followed here.
Named whatIsNamed(const std::string& name, int& fd)
{
    const std::string::size_type slash = name.rfind('/');
    const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    if (last.empty() || last == "." || last == "..") {
        return Named::NOTHING;
    }
    const std::string folder = resolved(slash == std::string::npos ? "." : name.substr(0, slash + 1));
    if (folder.empty() || !isOwnDescriptorList(folder)) {
        return Named::OTHER;
    }
    // The list holds an entry only for an open descriptor, under its plain decimal number.
    struct stat st;
    if (!strings::isDecimal(last) || ::lstat((folder + "/" + last).c_str(), &st) != 0) {
        return Named::NOTHING;
    }
    fd = std::atoi(last.c_str());
    return Named::DESCRIPTOR;
}

// Follows the chain of links from path to the name at its end, which need not exist, so that a
// dangling link is written through as a shell redirection would; last is that name. A name on
// the way that stands for one of this process's open files, or for nothing, ends the chain
// there. NOTHING as well when the chain does not end.
Named followLinks(const std::string& path, std::string& last, int& descriptor)
{
    std::string name = path;
    for (int hop = 0; hop < 40; ++hop) {
        const Named named = whatIsNamed(name, descriptor);
        struct stat st;
        if (named != Named::OTHER || ::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            last = name;
            return named;
        }
        std::vector<char> content(PATH_MAX + 1);
        const ssize_t n = ::readlink(name.c_str(), content.data(), content.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= content.size()) {
            return Named::NOTHING;
        }
        const std::string pointed(content.data(), static_cast<std::size_t>(n));
        name = pointed[0] == '/' ? pointed : folderOf(name) + "/" + pointed;
    }
    return Named::NOTHING;
}

} // namespace

UpdateLock::~UpdateLock() = default;

FileAccess::~FileAccess() = default;

DiskFileAccess::DiskFileAccess(uint32_t readLimit) : readLimit(readLimit) {}

bool DiskFileAccess::readWhole(const std::string& path, std::string& text) const
{
    struct stat st;
    const int fd = openRegularFile(path, st);
    if (fd < 0) {
        return false;
    }
    // The size is checked first so that a huge file is not read at all, and the read stays
    // bounded for a file that grows meanwhile.
    bool readable = static_cast<uint64_t>(st.st_size) <= readLimit;
    std::string content;
    std::vector<char> chunk(64 * 1024);
    while (readable) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 || content.size() + static_cast<std::string::size_type>(n) > readLimit) {
            readable = false;
        } else if (n == 0) {
            break;
        } else {
            content.append(chunk.data(), static_cast<std::string::size_type>(n));
        }
    }
    ::close(fd);
    if (readable) {
        text.swap(content);
    }
    return readable;
}

bool DiskFileAccess::exists(const std::string& path) const
{
    struct stat st;
    const int fd = openRegularFile(path, st);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

bool DiskFileAccess::replaceWhole(const std::string& path, const std::string& text) const
{
    const std::string target = replacementTarget(path);
    struct stat old;
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) {
        return false;
    }
    return replaceRegularFile(target, replacing ? &old : nullptr, text.data(), text.size()) == Replace::DONE;
}

// lstat, so a link at the path counts as something other than a regular file; the rename
// would replace a link swapped in meanwhile, never write through it.
bool DiskFileAccess::writeWhole(const std::string& path, const Payload& bytes) const
{
    struct stat old;
    const bool replacing = ::lstat(path.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) {
        return false;
    }
    return replaceRegularFile(path, replacing ? &old : nullptr,
                              reinterpret_cast<const char*>(bytes.getData()),
                              bytes.getSize()) == Replace::DONE;
}

bool DiskFileAccess::writeThrough(const std::string& path, const Payload& bytes) const
{
    const char* data = reinterpret_cast<const char*>(bytes.getData());
    const std::size_t size = bytes.getSize();
    std::string target;
    int descriptor = -1;
    const Named named = followLinks(path, target, descriptor);
    if (named == Named::NOTHING) {
        return false;
    }
    // /dev/stdout may resolve to the file the shell redirected output to; reopening that would
    // write over the tool's own output, and replacing it would swap the file under the shell.
    if (named == Named::DESCRIPTOR) {
        return writeToDescriptor(descriptor, data, size);
    }
    struct stat old;
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) {
        return writeInPlace(target, data, size);
    }
    const Replace result = replaceRegularFile(target, replacing ? &old : nullptr, data, size);
    return result == Replace::DONE ||
           (result == Replace::FOLDER_REFUSED && replacing && writeInPlace(target, data, size));
}

std::unique_ptr<UpdateLock> DiskFileAccess::lockForUpdate(const std::string& path) const
{
    // The folder of the file that is replaced, so that a link and the file it points to
    // share one lock.
    const std::string folder = folderOf(replacementTarget(path));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return nullptr;
        }
    }
    return std::unique_ptr<UpdateLock>(new FolderLock(fd));
}

} // namespace secure_file
} // namespace core
} // namespace zol
