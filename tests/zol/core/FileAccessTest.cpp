// The real disk behind the file-access seam, each test in a fresh folder of its own.

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem.hpp>

#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"
#include "zol/core/FileAccess.h"

namespace fs = boost::filesystem;
using vexra::test::readFile;
using vexra::test::writeFile;
using zol::core::secure_file::DiskFileAccess;

namespace {

zol::core::Payload bytesOf(const std::string& text)
{
    return zol::core::Payload(reinterpret_cast<const uint8_t*>(text.data()),
                              static_cast<uint32_t>(text.size()));
}

class DiskFileAccessTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(folder.path().empty()); }
    std::string at(const std::string& name) const { return folder.at(name); }

    // Names in a folder, so a temporary file left behind shows.
    static std::vector<std::string> namesIn(const fs::path& dir)
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
    static ino_t inodeOf(const std::string& path)
    {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    }
    static mode_t modeOf(const std::string& path)
    {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }
    // Makes a forked child the unprivileged user 65534, so that folder permissions bind on a
    // suite run as root, which passes every such check.
    static bool becomeNobody()
    {
        return ::setgroups(0, nullptr) == 0 && ::setresgid(65534, 65534, 65534) == 0 &&
               ::setresuid(65534, 65534, 65534) == 0;
    }
    // Readies a forked writer for a file-size limit of bytes, with SIGXFSZ handled as given:
    // the limit binds on root too, but a folder's refusal does not, so root becomes nobody.
    static bool writeUnderLimit(rlim_t bytes, sighandler_t fileSizeSignal)
    {
        const struct rlimit limit = {bytes, bytes};
        return (::geteuid() != 0 || becomeNobody()) && ::setrlimit(RLIMIT_FSIZE, &limit) == 0 &&
               ::signal(SIGXFSZ, fileSizeSignal) != SIG_ERR;
    }
    // Whether another open of the folder could take its lock now.
    static bool folderLockIsFree(const std::string& folder)
    {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return free;
    }

    const vexra::test::TempFolder folder{"vexra-fileaccess-"};
    const fs::path root{folder.path()};
    const DiskFileAccess files;
};

TEST_F(DiskFileAccessTest, ReadWholeTellsAnEmptyFileFromAnUnreadableOne)
{
    ASSERT_TRUE(writeFile(at("data"), std::string("a\0b\n", 4)));
    ASSERT_TRUE(writeFile(at("empty"), ""));
    fs::create_directories(root / "folder");
    struct Case {
        std::string name;
        bool readable;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"data", true, std::string("a\0b\n", 4)},
        {"empty", true, ""},
        {"missing", false, "kept"},
        {"folder", false, "kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = "kept";
        EXPECT_EQ(files.readWhole(at(c.name), text), c.readable);
        EXPECT_EQ(text, c.text);
    }
    EXPECT_TRUE(files.exists(at("empty")));
    EXPECT_FALSE(files.exists(at("missing")));
}

// The temporary file starts private; a new file must not stay that way, and a replaced
// one keeps what its administrator gave it.
TEST_F(DiskFileAccessTest, ReplaceWritesTheWholeTextAndKeepsOrGivesTheUsualMode)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const std::string file = at("config.xml");
    ASSERT_TRUE(files.replaceWhole(file, "a longer first text"));
    EXPECT_EQ(readFile(file), "a longer first text");
    EXPECT_EQ(modeOf(file), 0666 & ~mask);

    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(files.replaceWhole(file, "short"));
    EXPECT_EQ(readFile(file), "short");
    EXPECT_EQ(modeOf(file), 0640u);
    EXPECT_EQ(namesIn(root), std::vector<std::string>{"config.xml"});
}

// On 32-bit x86 a stat of a file beyond 2 GiB fails unless file offsets are 64 bits wide, and
// the replacement would fall back to the usual mode. The file is made with the 64-bit call
// whatever the build's offsets; sparse, it takes no room on disk.
TEST_F(DiskFileAccessTest, FileBeyondTwoGibibytesKeepsItsMode)
{
    const std::string file = at("config.xml");
    ASSERT_TRUE(writeFile(file, ""));
    ASSERT_EQ(::truncate64(file.c_str(), (static_cast<off64_t>(1) << 32) + 5), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(files.replaceWhole(file, "small"));
    EXPECT_EQ(readFile(file), "small");
    EXPECT_EQ(modeOf(file), 0640u);
}

TEST_F(DiskFileAccessTest, LinkIsRewrittenWhereItPointsAndADanglingOneLikeAMissingFile)
{
    fs::create_directories(root / "elsewhere");
    const std::string target = at("elsewhere/config.xml");
    ASSERT_TRUE(writeFile(target, "old"));
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    fs::create_symlink(target, root / "link");

    ASSERT_TRUE(files.replaceWhole(at("link"), "new"));
    EXPECT_TRUE(fs::is_symlink(root / "link"));
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(modeOf(target), 0600u);
    EXPECT_EQ(namesIn(root / "elsewhere"), std::vector<std::string>{"config.xml"});

    fs::create_symlink(root / "gone", root / "dangling");
    ASSERT_TRUE(files.replaceWhole(at("dangling"), "fresh"));
    EXPECT_FALSE(fs::is_symlink(root / "dangling"));
    EXPECT_EQ(readFile(at("dangling")), "fresh");
    EXPECT_FALSE(fs::exists(root / "gone"));
}

// A folder in place of the file lets the temporary file be written but not renamed over
// it; a missing folder stops the temporary file itself. Either way nothing changes.
TEST_F(DiskFileAccessTest, FailedReplaceChangesNothingAndLeavesNoTemporaryFile)
{
    fs::create_directories(root / "config.xml");
    EXPECT_FALSE(files.replaceWhole(at("config.xml"), "text"));
    EXPECT_TRUE(fs::is_directory(root / "config.xml"));
    EXPECT_EQ(namesIn(root), std::vector<std::string>{"config.xml"});

    EXPECT_FALSE(files.replaceWhole(at("no/such/folder/config.xml"), "text"));
    EXPECT_FALSE(fs::exists(root / "no"));
}

TEST_F(DiskFileAccessTest, ReadOnlyFolderKeepsTheOldFile)
{
    if (::geteuid() == 0) {
        GTEST_SKIP()
            << "root writes into read-only folders; the folder-in-place-of-the-file test covers root";
    }
    const std::string file = at("config.xml");
    ASSERT_TRUE(writeFile(file, "old"));
    ASSERT_EQ(::chmod(root.c_str(), 0555), 0);
    EXPECT_FALSE(files.replaceWhole(file, "new"));
    ::chmod(root.c_str(), 0755);
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(namesIn(root), std::vector<std::string>{"config.xml"});
}

// A FIFO would make an open for reading wait for a writer that never comes, and a device
// must never be replaced by a regular file. The alarm ends the test should a read wait.
TEST_F(DiskFileAccessTest, OnlyRegularFilesAreReadOrReplaced)
{
    ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
    fs::create_symlink(root / "fifo", root / "link-to-fifo");
    fs::create_directories(root / "folder");
    fs::create_symlink(root / "folder", root / "link-to-folder");
    std::vector<std::string> names = {"fifo", "link-to-fifo", "folder", "link-to-folder"};
    // A device of its own, so that a replace gone wrong could only ever hit this copy.
    if (::mknod(at("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        fs::create_symlink(root / "null", root / "link-to-null");
        names.push_back("null");
        names.push_back("link-to-null");
    }
    ::alarm(10);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        struct stat before {};
        ASSERT_EQ(::lstat(at(name).c_str(), &before), 0);
        std::string text = "kept";
        EXPECT_FALSE(files.readWhole(at(name), text));
        EXPECT_EQ(text, "kept");
        EXPECT_FALSE(files.exists(at(name)));
        EXPECT_FALSE(files.replaceWhole(at(name), "text"));
        struct stat after {};
        ASSERT_EQ(::lstat(at(name).c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    ::alarm(0);
    std::vector<std::string> left = namesIn(root);
    std::sort(left.begin(), left.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(left, names) << "no temporary file may be left";
}

TEST_F(DiskFileAccessTest, ReadIsBoundedAndALargerFileIsUnreadable)
{
    const DiskFileAccess small(16);
    struct Case {
        const DiskFileAccess& files;
        uint32_t size;
        bool readable;
    };
    const uint32_t limit = DiskFileAccess::DEFAULT_READ_LIMIT;
    EXPECT_EQ(limit, 1024u * 1024u);
    const std::vector<Case> cases = {
        {small, 0, true},       {small, 16, true},    {small, 17, false},
        {small, 100000, false}, {files, limit, true}, {files, limit + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string content(c.size, 'x');
        ASSERT_TRUE(writeFile(at("file"), content));
        std::string text = "kept";
        EXPECT_EQ(c.files.readWhole(at("file"), text), c.readable);
        EXPECT_EQ(text, c.readable ? content : "kept");
    }
}

TEST_F(DiskFileAccessTest, ReplacedFileKeepsItsOwnerAndGroup)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another owner";
    }
    const std::string file = at("config.xml");
    ASSERT_TRUE(writeFile(file, "old"));
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    fs::create_symlink(root / "config.xml", root / "link");
    for (const std::string& name : {std::string("config.xml"), std::string("link")}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(files.replaceWhole(at(name), "new " + name));
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(readFile(file), "new " + name);
    }
}

// The lock is on the folder the file is replaced in, so a link and its target share it;
// the kernel drops it with its holder, whichever way that ends.
TEST_F(DiskFileAccessTest, UpdateLockHoldsTheFolderUntilReleasedOrItsHolderDies)
{
    fs::create_directories(root / "elsewhere");
    ASSERT_TRUE(writeFile(at("elsewhere/config.xml"), "text"));
    fs::create_symlink(root / "elsewhere" / "config.xml", root / "link");
    {
        const auto lock = files.lockForUpdate(at("link"));
        ASSERT_NE(lock, nullptr);
        EXPECT_FALSE(folderLockIsFree(at("elsewhere")));
        EXPECT_TRUE(folderLockIsFree(root.string()));
    }
    EXPECT_TRUE(folderLockIsFree(at("elsewhere")));

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const auto lock = files.lockForUpdate(at("config.xml"));
        const char held = lock ? 'y' : 'n';
        if (::write(ready[1], &held, 1) != 1) {
            ::_exit(1);
        }
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_FALSE(folderLockIsFree(root.string()));
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(folderLockIsFree(root.string()));
    ::close(ready[0]);
    ::close(ready[1]);

    EXPECT_EQ(files.lockForUpdate(at("no/such/folder/config.xml")), nullptr);
}

// A dump is binary: zero bytes and line ends go through unchanged, and a shorter dump leaves no
// tail of the longer one it replaces.
TEST_F(DiskFileAccessTest, WriteWholeStoresTheExactBytesAndKeepsTheReplacedFilesMode)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const std::string file = at("nlog_X.bin");
    const std::string first("\x00\xFF\r\n\x1A longer first dump", 23);
    ASSERT_TRUE(files.writeWhole(file, bytesOf(first)));
    EXPECT_EQ(readFile(file), first);
    EXPECT_EQ(modeOf(file), 0666 & ~mask);

    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    const std::string second("\x00\x01", 2);
    ASSERT_TRUE(files.writeWhole(file, bytesOf(second)));
    EXPECT_EQ(readFile(file), second);
    EXPECT_EQ(modeOf(file), 0640u);

    ASSERT_TRUE(files.writeWhole(file, zol::core::Payload()));
    EXPECT_EQ(readFile(file), "");
    EXPECT_EQ(namesIn(root), std::vector<std::string>{"nlog_X.bin"});
}

// The name of a dump may come from outside, so a link planted under it must not carry the
// bytes elsewhere, dangling or not; nor may a folder, FIFO or device be replaced.
TEST_F(DiskFileAccessTest, WriteWholeNeverFollowsALinkNorReplacesAnythingButARegularFile)
{
    fs::create_directories(root / "elsewhere");
    ASSERT_TRUE(writeFile(at("elsewhere/passwd"), "kept"));
    fs::create_symlink(root / "elsewhere" / "passwd", root / "link");
    fs::create_symlink(root / "elsewhere" / "gone", root / "dangling");
    fs::create_directories(root / "folder");
    ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
    std::vector<std::string> names = {"link", "dangling", "folder", "fifo"};
    if (::mknod(at("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        names.push_back("null");
    }
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        struct stat before {};
        ASSERT_EQ(::lstat(at(name).c_str(), &before), 0);
        EXPECT_FALSE(files.writeWhole(at(name), bytesOf("dump")));
        struct stat after {};
        ASSERT_EQ(::lstat(at(name).c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    EXPECT_EQ(readFile(at("elsewhere/passwd")), "kept");
    EXPECT_EQ(namesIn(root / "elsewhere"), std::vector<std::string>{"passwd"});
    std::vector<std::string> left = namesIn(root);
    std::sort(left.begin(), left.end());
    names.push_back("elsewhere");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(left, names) << "no temporary file may be left";

    EXPECT_FALSE(files.writeWhole(at("no/such/folder/dump.bin"), bytesOf("dump")));
    EXPECT_FALSE(fs::exists(root / "no"));
}

// Neither operation may build the temporary file's name from the target's, or a name that
// fills a name component's 255 bytes could never be written. New and replaced files both.
TEST_F(DiskFileAccessTest, LongestFileNamesAreWrittenAndReplaced)
{
    for (const std::size_t length : {254u, 255u}) {
        SCOPED_TRACE(length);
        const std::string dump(length, 'd');
        const std::string config(length, 'c');
        for (const std::string& text : {std::string("first"), std::string("second, longer")}) {
            ASSERT_TRUE(files.writeWhole(at(dump), bytesOf(text + std::string("\0", 1))));
            ASSERT_TRUE(files.replaceWhole(at(config), text));
            EXPECT_EQ(readFile(at(dump)), text + std::string("\0", 1));
            EXPECT_EQ(readFile(at(config)), text);
        }
        std::vector<std::string> left = namesIn(root);
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{config, dump})) << "no temporary file may be left";
        fs::remove(at(dump));
        fs::remove(at(config));
    }
}

// Whether the folder's file system makes unnamed files.
bool unnamedFilesWork(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

// The size of an unnamed file in folder that process pid holds open, or -1 while it holds
// none: /proc shows such a file as "<folder>/#<inode> (deleted)".
int64_t unnamedFileSize(pid_t pid, const std::string& folder)
{
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd/";
    DIR* dir = ::opendir(fds.c_str());
    if (dir == nullptr) {
        return -1;
    }
    int64_t size = -1;
    const std::string prefix = folder + "/#";
    const std::string suffix = " (deleted)";
    while (const dirent* entry = ::readdir(dir)) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink((fds + entry->d_name).c_str(), target, sizeof target);
        const std::string name(target, n > 0 ? static_cast<std::size_t>(n) : 0);
        struct stat64 st {};
        if (name.size() > prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            ::stat64((fds + entry->d_name).c_str(), &st) == 0) {
            size = st.st_size;
        }
    }
    ::closedir(dir);
    return size;
}

enum class Attempt { KILLED, FINISHED, BROKEN };

// Forks a writer that makes size bytes, tells so through a pipe, and then writes them over
// file with writeWhole (dump) or replaceWhole. It is killed while less than half of them are
// written, so that it cannot reach the link in between; one that gets past half before it is
// seen is let finish.
Attempt killMidWrite(const DiskFileAccess& files, const std::string& folder, const std::string& file,
                     bool dump, uint32_t size)
{
    int ready[2];
    if (::pipe(ready) != 0) {
        return Attempt::BROKEN;
    }
    const pid_t writer = ::fork();
    if (writer == 0) {
        ::close(ready[0]);
        bool written = false;
        if (dump) {
            const zol::core::Payload bytes(size);
            written =
                bytes.getSize() == size && ::write(ready[1], "r", 1) == 1 && files.writeWhole(file, bytes);
        } else {
            const std::string text(size, 'x');
            written = ::write(ready[1], "r", 1) == 1 && files.replaceWhole(file, text);
        }
        ::_exit(written ? 0 : 1);
    }
    ::close(ready[1]);
    char made = 0;
    const bool started = writer > 0 && ::read(ready[0], &made, 1) == 1;
    ::close(ready[0]);
    bool killed = false;
    int status = 0;
    pid_t ended = writer > 0 ? 0 : -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (started && ended == 0 && std::chrono::steady_clock::now() < deadline) {
        const int64_t written = unnamedFileSize(writer, folder);
        if (written >= 0 && written < size / 2) {
            killed = ::kill(writer, SIGKILL) == 0;
            break;
        }
        if (written >= 0) {
            break;
        }
        ended = ::waitpid(writer, &status, WNOHANG);
    }
    if (ended == 0) {
        // Killed, past half or stuck: wait for its end, but never hang the suite.
        ::alarm(60);
        ended = ::waitpid(writer, &status, 0);
        ::alarm(0);
    }
    if (killed && ended == writer && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        return Attempt::KILLED;
    }
    return ended == writer && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Attempt::FINISHED
                                                                            : Attempt::BROKEN;
}

// A writer killed outright while it writes leaves the old file as it was, and nothing else.
// A writer that finishes before it is caught is tried again with twice as much to write.
TEST_F(DiskFileAccessTest, WriterKilledMidWriteLeavesOnlyTheOldFile)
{
    if (!unnamedFilesWork(root.string())) {
        GTEST_SKIP() << "the file system of " << root << " makes no unnamed files (O_TMPFILE)";
    }
    const std::string file = at("old.bin");
    for (const bool dump : {true, false}) {
        SCOPED_TRACE(dump ? "writeWhole" : "replaceWhole");
        Attempt attempt = Attempt::FINISHED;
        for (uint32_t size = 64u << 20; attempt == Attempt::FINISHED && size <= (256u << 20); size *= 2) {
            ASSERT_TRUE(writeFile(file, "old bytes"));
            attempt = killMidWrite(files, root.string(), file, dump, size);
        }
        ASSERT_NE(attempt, Attempt::BROKEN) << "the writer failed or could not be started";
        ASSERT_EQ(attempt, Attempt::KILLED) << "the writer was never caught while it wrote";
        EXPECT_EQ(namesIn(root), std::vector<std::string>{"old.bin"});
        EXPECT_EQ(readFile(file), "old bytes");
    }
}

// A regular file the user names is replaced as a configuration file is (a new inode), through
// a link that stays a link; a dangling link gets the file it names, as a redirection would.
TEST_F(DiskFileAccessTest, WriteThroughReplacesRegularFilesAndFollowsLinks)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    fs::create_directories(root / "elsewhere");
    const std::string target = at("elsewhere/dump.bin");
    ASSERT_TRUE(writeFile(target, "old, longer content"));
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const ino_t before = inodeOf(target);
    fs::create_symlink(target, root / "link");
    const std::string bytes("\x00\xFF\r\n", 4);
    ASSERT_TRUE(files.writeThrough(at("link"), bytesOf(bytes)));
    EXPECT_TRUE(fs::is_symlink(root / "link"));
    EXPECT_EQ(readFile(target), bytes);
    EXPECT_EQ(modeOf(target), 0640u);
    EXPECT_NE(inodeOf(target), before);

    ASSERT_TRUE(files.writeThrough(at("new.bin"), bytesOf(bytes)));
    EXPECT_EQ(readFile(at("new.bin")), bytes);
    EXPECT_EQ(modeOf(at("new.bin")), 0666 & ~mask);

    fs::create_symlink("elsewhere/created.bin", root / "dangling");
    ASSERT_TRUE(files.writeThrough(at("dangling"), bytesOf(bytes)));
    EXPECT_TRUE(fs::is_symlink(root / "dangling"));
    EXPECT_EQ(readFile(at("elsewhere/created.bin")), bytes);

    std::vector<std::string> left = namesIn(root / "elsewhere");
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"created.bin", "dump.bin"})) << "no temporary file may be left";
}

// A FIFO and a device take the bytes themselves. The alarm ends the test should a write wait.
TEST_F(DiskFileAccessTest, WriteThroughWritesFifosAndDevicesInPlace)
{
    const std::string bytes("dump\x00bytes", 10);
    ::alarm(10);
    ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
    std::string heard;
    std::thread reader([&] {
        const int fd = ::open(at("fifo").c_str(), O_RDONLY);
        char chunk[64];
        for (ssize_t n; fd >= 0 && (n = ::read(fd, chunk, sizeof chunk)) > 0;) {
            heard.append(chunk, static_cast<std::size_t>(n));
        }
        ::close(fd);
    });
    EXPECT_TRUE(files.writeThrough(at("fifo"), bytesOf(bytes)));
    reader.join();
    ::alarm(0);
    EXPECT_EQ(heard, bytes);

    EXPECT_TRUE(files.writeThrough("/dev/null", bytesOf(bytes)));
    EXPECT_FALSE(files.writeThrough("/dev/full", bytesOf(bytes)));
    const bool madeNull = ::mknod(at("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (madeNull) {
        EXPECT_TRUE(files.writeThrough(at("null"), bytesOf(bytes)));
        struct stat st {};
        EXPECT_TRUE(::lstat(at("null").c_str(), &st) == 0 && S_ISCHR(st.st_mode));
    }
    std::vector<std::string> left = namesIn(root);
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = {"fifo"};
    if (madeNull) {
        expected.push_back("null");
    }
    EXPECT_EQ(left, expected) << "no temporary file may be left";
}

// A name for one of the process's own open files takes the bytes through that descriptor, at
// its offset and in its append mode, as a shell redirection of standard output would: the
// file is never reopened, cut or replaced, so text written through the descriptor before and
// after stays in order around the bytes.
TEST_F(DiskFileAccessTest, WriteThroughWritesAnOpenDescriptorAtItsOwnOffset)
{
    const std::string bytes("dump\x00bytes", 10);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ASSERT_TRUE(files.writeThrough("/dev/fd/" + std::to_string(pipeEnds[1]), bytesOf(bytes)));
    ::close(pipeEnds[1]);
    EXPECT_EQ(readFile("/dev/fd/" + std::to_string(pipeEnds[0])), bytes);
    ::close(pipeEnds[0]);

    const std::string file = at("redirected.txt");
    ASSERT_TRUE(writeFile(file, "EARLIER"));
    const ino_t inode = inodeOf(file);
    const int truncated = ::open(file.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(truncated, 0);
    const std::string number = std::to_string(truncated);
    fs::create_symlink("/dev/fd/" + number, root / "link-to-fd");
    // Back up from the test folder to / by name alone.
    std::string upToRoot = root.string();
    for (const auto& part : root.relative_path()) {
        upToRoot += "/..";
        (void)part;
    }
    std::string expected;
    for (const std::string& name :
         {"/dev/fd/" + number, "/proc/self/fd/" + number, "/dev/./fd//" + number,
          upToRoot + "/dev/fd/" + number, at("link-to-fd"), "/proc/thread-self/fd/" + number}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(::write(truncated, "<", 1), 1);
        EXPECT_TRUE(files.writeThrough(name, bytesOf(bytes)));
        ASSERT_EQ(::write(truncated, ">", 1), 1);
        expected += "<" + bytes + ">";
        EXPECT_EQ(readFile(file), expected);
        EXPECT_EQ(inodeOf(file), inode);
    }
    ::close(truncated);

    ASSERT_TRUE(writeFile(file, "EARLIER"));
    const int appending = ::open(file.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(appending, 0);
    EXPECT_TRUE(files.writeThrough("/dev/fd/" + std::to_string(appending), bytesOf(bytes)));
    EXPECT_EQ(readFile(file), "EARLIER" + bytes);
    ::close(appending);

    // Closed, or open for reading only: nothing is written and nothing is made.
    const int reading = ::open(file.c_str(), O_RDONLY);
    ASSERT_GE(reading, 0);
    EXPECT_FALSE(files.writeThrough("/dev/fd/" + std::to_string(reading), bytesOf(bytes)));
    ::close(reading);
    EXPECT_FALSE(files.writeThrough("/dev/fd/" + std::to_string(reading), bytesOf(bytes)));
    EXPECT_FALSE(files.writeThrough("/proc/self/fd/" + std::to_string(reading), bytesOf(bytes)));
    EXPECT_EQ(readFile(file), "EARLIER" + bytes);
    std::vector<std::string> left = namesIn(root);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"link-to-fd", "redirected.txt"})) << "no file may be made";
}

// A name is what the system resolves it to, never what its text says once cleaned by hand: ".."
// after the /dev/fd link steps out of /proc/self/fd, a "/" or "/." after a file and an entry the
// descriptor list lacks ("0N") name nothing, and a name whose text cleans to /dev/stdout but
// whose ".." steps back from a link's target is a plain file elsewhere.
TEST_F(DiskFileAccessTest, WriteThroughTakesANameAsTheSystemResolvesIt)
{
    const std::string bytes("dump\x00bytes", 10);
    const std::string file = at("redirected.txt");
    ASSERT_TRUE(writeFile(file, "EARLIER"));
    const int appending = ::open(file.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(appending, 0);
    const std::string number = std::to_string(appending);
    EXPECT_TRUE(files.writeThrough("/dev/fd/../../self/fd/" + number, bytesOf(bytes)));
    EXPECT_EQ(readFile(file), "EARLIER" + bytes);
    for (const std::string& name :
         {"/dev/fd/0" + number, "/dev/fd/" + number + "/", "/dev/fd/" + number + "/.",
          "/proc/self/fd/" + number + "/..", std::string()}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.writeThrough(name, bytesOf(bytes)));
    }
    EXPECT_EQ(readFile(file), "EARLIER" + bytes);
    ::close(appending);

    // link/.. is root by text and the link target's folder to the system; as many ".." again as
    // root is deep lead to / by text, and back to root for the system.
    const fs::path below = root.relative_path();
    const auto depth = std::distance(below.begin(), below.end());
    fs::path deep = root;
    std::string up = at("link") + "/..";
    for (auto i = depth; i > 0; --i) {
        deep /= "d";
        up += "/..";
    }
    deep /= "d";
    fs::create_directories(deep);
    fs::create_symlink(deep, root / "link");
    fs::create_directories(root / "dev");
    ASSERT_TRUE(writeFile(at("dev/stdout"), "plain"));
    ASSERT_TRUE(files.writeThrough(up + "/dev/stdout", bytesOf(bytes)));
    EXPECT_EQ(readFile(at("dev/stdout")), bytes);
}

// A name is judged by what it is, not where it lies: a regular file under /dev, on the tmpfs
// of /dev/shm, is made or replaced whole like any other.
TEST_F(DiskFileAccessTest, WriteThroughReplacesARegularFileUnderDev)
{
    if (::access("/dev/shm", W_OK) != 0) {
        GTEST_SKIP() << "no writable /dev/shm here";
    }
    const std::string file = "/dev/shm/vexra-fileaccess-" + std::to_string(::getpid()) + ".bin";
    ::unlink(file.c_str());
    ASSERT_TRUE(files.writeThrough(file, bytesOf("first, longer")));
    EXPECT_EQ(readFile(file), "first, longer");
    const ino_t before = inodeOf(file);
    ASSERT_TRUE(files.writeThrough(file, bytesOf("second")));
    EXPECT_EQ(readFile(file), "second");
    EXPECT_NE(inodeOf(file), before) << "replaced, not written in place";
    ::unlink(file.c_str());
}

// A file the user may write keeps its inode where its folder takes no temporary file, or
// refuses the rename over a file of another owner (a sticky folder). Root passes every DAC
// check, so as root a child that has become nobody does the writing.
TEST_F(DiskFileAccessTest, WriteThroughWritesInPlaceWhereTheFolderRefusesAReplace)
{
    const bool asRoot = ::geteuid() == 0;
    struct Case {
        std::string folder;
        mode_t mode;
    };
    std::vector<Case> cases = {{"read-only", 0555}};
    if (asRoot) {
        cases.push_back({"sticky", 01777});
    }
    std::vector<ino_t> inodes;
    for (const auto& c : cases) {
        fs::create_directories(root / c.folder);
        ASSERT_TRUE(writeFile(at(c.folder + "/dump.bin"), "old, longer content"));
        ASSERT_EQ(::chmod(at(c.folder + "/dump.bin").c_str(), 0666), 0);
        ASSERT_EQ(::chmod(at(c.folder).c_str(), c.mode), 0);
        inodes.push_back(inodeOf(at(c.folder + "/dump.bin")));
    }
    const auto writeAll = [&] {
        int failed = 0;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            if (!files.writeThrough(at(cases[i].folder + "/dump.bin"), bytesOf("new"))) {
                failed |= 1 << i;
            }
        }
        return failed;
    };
    if (asRoot) {
        ASSERT_EQ(::chmod(root.c_str(), 0755), 0);
        const pid_t nobody = ::fork();
        if (nobody == 0) {
            ::_exit(becomeNobody() ? writeAll() : 100);
        }
        int status = -1;
        ASSERT_EQ(::waitpid(nobody, &status, 0), nobody);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "bit i set: case i failed; 100: could not become nobody";
    } else {
        EXPECT_EQ(writeAll(), 0);
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].folder);
        const std::string file = at(cases[i].folder + "/dump.bin");
        EXPECT_EQ(readFile(file), "new");
        EXPECT_EQ(inodeOf(file), inodes[i]);
        EXPECT_EQ(namesIn(root / cases[i].folder), std::vector<std::string>{"dump.bin"});
        ::chmod(at(cases[i].folder).c_str(), 0755);
    }
}

// Written in place, a file first gets room for its new length, so a write the file-size limit
// refuses (as a full file system would) fails before any old byte is overwritten. The limit
// binds on root too, but the folder's refusal does not, so as root nobody does the writing.
TEST_F(DiskFileAccessTest, InPlaceWriteRefusedItsLengthKeepsTheOldBytes)
{
    const std::string file = at("read-only/dump.bin");
    fs::create_directories(root / "read-only");
    const std::string old(5000, 'o');
    ASSERT_TRUE(writeFile(file, old));
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(at("read-only").c_str(), 0555), 0);
    ASSERT_EQ(::chmod(root.c_str(), 0755), 0);
    const ino_t inode = inodeOf(file);
    const pid_t writer = ::fork();
    if (writer == 0) {
        if (!writeUnderLimit(8192, SIG_IGN)) {
            ::_exit(100);
        }
        ::_exit(files.writeThrough(file, bytesOf(std::string(16384, 'n'))) ? 1 : 0);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ::chmod(at("read-only").c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write passed for success; 100: no limit could be set";
    const std::string left = readFile(file);
    EXPECT_TRUE(left == old) << left.size() << " bytes, " << std::count(left.begin(), left.end(), 'n')
                             << " of them new";
    EXPECT_EQ(inodeOf(file), inode);
    EXPECT_EQ(namesIn(root / "read-only"), std::vector<std::string>{"dump.bin"});
}

// A new length past the file-size limit is refused before a byte is written or a file made, on
// every road: in place (where a reserve inside the old length would not see the limit), through
// the temporary file over an old file, and for a new file. So SIGXFSZ never comes, even at its
// default, which would end the writer. A file exactly at the limit is written. writeWhole and
// replaceWhole share the temporary file's road and its refusal.
TEST_F(DiskFileAccessTest, FileSizeLimitRefusesALongerWriteBeforeAnyByte)
{
    fs::create_directories(root / "read-only");
    fs::create_directories(root / "open");
    const std::string old(10000, 'o');
    struct Case {
        std::string name;
        std::size_t size;
        bool written;
    };
    const std::vector<Case> cases = {
        {"read-only/in-place.bin", 8192, false},
        {"open/replaced.bin", 8192, false},
        {"open/new.bin", 1025, false},
        {"open/exact.bin", 1024, true},
    };
    for (const char* name : {"read-only/in-place.bin", "open/replaced.bin"}) {
        ASSERT_TRUE(writeFile(at(name), old));
        ASSERT_EQ(::chmod(at(name).c_str(), 0666), 0);
    }
    ASSERT_EQ(::chmod(at("read-only").c_str(), 0555), 0);
    ASSERT_EQ(::chmod(at("open").c_str(), 0777), 0);
    ASSERT_EQ(::chmod(root.c_str(), 0755), 0);
    const ino_t inPlace = inodeOf(at("read-only/in-place.bin"));
    const ino_t replaced = inodeOf(at("open/replaced.bin"));
    for (const auto signal : {SIG_IGN, SIG_DFL}) {
        SCOPED_TRACE(signal == SIG_IGN ? "SIGXFSZ ignored" : "SIGXFSZ at its default");
        const pid_t writer = ::fork();
        if (writer == 0) {
            if (!writeUnderLimit(1024, signal)) {
                ::_exit(100);
            }
            int wrong = 0;
            for (std::size_t i = 0; i < cases.size(); ++i) {
                if (files.writeThrough(at(cases[i].name), bytesOf(std::string(cases[i].size, 'n'))) !=
                    cases[i].written) {
                    wrong |= 1 << i;
                }
            }
            // The dump's own files and the configuration file take the same temporary file.
            if (files.writeWhole(at("open/whole.bin"), bytesOf(std::string(1025, 'n')))) {
                wrong |= 1 << cases.size();
            }
            if (files.replaceWhole(at("open/replaced.bin"), std::string(8192, 'n'))) {
                wrong |= 2 << cases.size();
            }
            ::_exit(wrong);
        }
        int status = -1;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0) << "bit i set: case i went wrong; 100: no limit could be set";
        EXPECT_EQ(readFile(at("read-only/in-place.bin")), old);
        EXPECT_EQ(readFile(at("open/replaced.bin")), old);
        EXPECT_EQ(inodeOf(at("read-only/in-place.bin")), inPlace);
        EXPECT_EQ(inodeOf(at("open/replaced.bin")), replaced);
        EXPECT_EQ(readFile(at("open/exact.bin")), std::string(1024, 'n'));
        std::vector<std::string> left = namesIn(root / "open");
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"exact.bin", "replaced.bin"}))
            << "no other file may be made";
        fs::remove(at("open/exact.bin"));
    }
    ::chmod(at("read-only").c_str(), 0755);
}

// Runs check in a forked child with a mount namespace of its own, so that what it mounts never
// shows outside it; an unprivileged suite gets one through a user namespace. The child's exit
// status, or 77 where no namespace can be made.
int inMountsOfItsOwn(const std::function<int()>& check)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        bool own = ::unshare(CLONE_NEWNS) == 0;
        if (!own && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
            own = writeFile("/proc/self/setgroups", "deny") &&
                  writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
                  writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
        }
        if (!own || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            ::_exit(77);
        }
        ::_exit(check());
    }
    int status = -1;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// A file bind-mounted over the name refuses the rename with EBUSY, so it is written in place like
// one in a folder that refuses the rename: the mounted file takes the bytes, the one beneath stays.
TEST_F(DiskFileAccessTest, WriteThroughWritesABindMountedFileInPlace)
{
    ASSERT_TRUE(writeFile(at("mounted.bin"), "old, mounted"));
    ASSERT_TRUE(writeFile(at("beneath.bin"), "old, beneath"));
    const ino_t mounted = inodeOf(at("mounted.bin"));
    const int status = inMountsOfItsOwn([&] {
        if (::mount(at("mounted.bin").c_str(), at("beneath.bin").c_str(), nullptr, MS_BIND, nullptr) != 0) {
            return 77;
        }
        return files.writeThrough(at("beneath.bin"), bytesOf("new")) && readFile(at("beneath.bin")) == "new"
                   ? 0
                   : 1;
    });
    if (status == 77) {
        GTEST_SKIP() << "no file can be bind-mounted here";
    }
    EXPECT_EQ(status, 0) << "1: the write through the mount failed";
    EXPECT_EQ(readFile(at("mounted.bin")), "new");
    EXPECT_EQ(inodeOf(at("mounted.bin")), mounted);
    EXPECT_EQ(readFile(at("beneath.bin")), "old, beneath");
    std::vector<std::string> left = namesIn(root);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"beneath.bin", "mounted.bin"}))
        << "no temporary file may be left";
}

// A proc file system is known by what it is, wherever it is mounted: its "self/fd" and
// "thread-self/fd" entries are this process's descriptors, written at their own offset.
TEST_F(DiskFileAccessTest, WriteThroughKnowsTheDescriptorListOfAProcMountedElsewhere)
{
    fs::create_directories(root / "proc");
    const std::string file = at("redirected.txt");
    ASSERT_TRUE(writeFile(file, "EARLIER"));
    const int status = inMountsOfItsOwn([&] {
        if (::mount("proc", at("proc").c_str(), "proc", 0, nullptr) != 0) {
            return 77;
        }
        const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND);
        const std::string number = std::to_string(fd);
        const bool written = fd >= 0 && files.writeThrough(at("proc/self/fd/" + number), bytesOf("<self>")) &&
                             files.writeThrough(at("proc/thread-self/fd/" + number), bytesOf("<thread>"));
        return written && !files.writeThrough(at("proc/self/fd/0" + number), bytesOf("<no>")) ? 0 : 1;
    });
    if (status == 77) {
        GTEST_SKIP() << "no proc file system can be mounted here";
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(file), "EARLIER<self><thread>");
    EXPECT_EQ(namesIn(root / "proc"), std::vector<std::string>{}) << "nothing made where proc was";
}

TEST_F(DiskFileAccessTest, WriteThroughFailsForFoldersSocketsAndPathsThatCannotBeOpened)
{
    fs::create_directories(root / "folder");
    fs::create_symlink(root / "folder", root / "link-to-folder");
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    struct sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const std::string socketPath = at("socket");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::vector<std::string> names = {"folder", "link-to-folder", "socket"};
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        struct stat before {};
        ASSERT_EQ(::lstat(at(name).c_str(), &before), 0);
        EXPECT_FALSE(files.writeThrough(at(name), bytesOf("dump")));
        struct stat after {};
        ASSERT_EQ(::lstat(at(name).c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    EXPECT_FALSE(files.writeThrough(at("no/such/folder/dump.bin"), bytesOf("dump")));
    EXPECT_FALSE(files.writeThrough("/proc/self", bytesOf("dump")));
    ::close(listener);
    std::vector<std::string> left = namesIn(root);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, names) << "no temporary file may be left";
    EXPECT_TRUE(namesIn(root / "folder").empty());
}

} // namespace
