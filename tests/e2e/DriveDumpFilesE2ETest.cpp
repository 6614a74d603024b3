// Where a dump's bytes go, on the built vexra against the stand-in: the user's own -destination
// written as the user means it and as the system resolves it (through a link, to standard output
// and other open descriptors however the shell set them up and however the name reaches them, to
// a FIFO, under /dev, in a folder the user cannot write, over a bind mount, under a file-size
// limit), one path never written twice, and the longest name a reply may build.
// Crafted replies live in tests/e2e/fixtures/replies beside this suite.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/support/DriveCase.h"
#include "tests/e2e/support/StandinRun.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"
#include "zol/core/Strings.h"

using namespace vexra::test;
namespace fs = std::filesystem;

namespace {

const std::string NVME = "ZLVM8234005K1P0DGN";
const std::string SATA = "SVRN7211004Q480BGN";
const std::vector<std::string> NLOG_OF_DRIVE_0 = {"-morvassd", "0", "-nlog"};

// The stand-in's nlog of drive 0: byte i is (0x20 + 31 i) mod 256, 256 bytes.
std::string nlogOfDrive0()
{
    std::string bytes;
    for (uint32_t i = 0; i < 256; ++i) {
        bytes += static_cast<char>((0x20 + 31 * i) & 0xFF);
    }
    return bytes;
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

ino_t inodeOf(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class DriveDumpFilesE2E : public ::testing::Test {
protected:
    DriveDumpFilesE2E() : work("vexra-dump-files")
    {
        drive.besideExecutable();
        drive.workIn(work.path());
    }

    // Serves the crafted reply, its placeholder filled, for every job.
    void serve(const std::string& name, const std::string& placeholder = "", const std::string& text = "")
    {
        std::string reply = replyFixture(name);
        ASSERT_FALSE(reply.empty()) << name;
        if (!placeholder.empty()) {
            zol::core::strings::replaceAll(reply, placeholder, text);
        }
        drive.serve(reply);
    }

    static std::vector<std::string> dumpWords(const std::string& destination)
    {
        std::vector<std::string> words = {"dump", "-destination", destination};
        words.insert(words.end(), NLOG_OF_DRIVE_0.begin(), NLOG_OF_DRIVE_0.end());
        return words;
    }
    ProcessResult dumpTo(const std::string& destination) { return drive.run(dumpWords(destination)); }
    static std::string written(const std::string& destination)
    {
        return dumpShows({{"nlog_" + NVME, dumpWritten("nlog", destination)}});
    }

    StandinRun drive;
    TempFolder work;
};

// The link is the user's: it stays, and the file it points to takes the log whole.
TEST_F(DriveDumpFilesE2E, DestinationThroughALinkWritesWhereItPoints)
{
    ASSERT_TRUE(writeFile(work.at("real.bin"), "older log"));
    fs::create_symlink("real.bin", work.at("link.bin"));
    const auto r = dumpTo("link.bin");
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(dumpShows({{"nlog_" + NVME, dumpWritten("nlog", "link.bin")}}), r.out);
    EXPECT_TRUE(fs::is_symlink(work.at("link.bin")));
    EXPECT_EQ(nlogOfDrive0(), readFile(work.at("real.bin")));
    EXPECT_EQ((std::vector<std::string>{"link.bin", "real.bin"}), namesIn(work.path()));
}

TEST_F(DriveDumpFilesE2E, DestinationStandardOutputCarriesTheBytesBeforeTheResult)
{
    const auto r = dumpTo("/dev/stdout");
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(nlogOfDrive0() + dumpShows({{"nlog_" + NVME, dumpWritten("nlog", "/dev/stdout")}}), r.out);
}

// The log goes through the descriptor the shell opened, at its offset: before the result text in
// a file made by ">", after what a file held with ">>". A reopen would write both at offset 0.
TEST_F(DriveDumpFilesE2E, DestinationStandardOutputRedirectedToAFileKeepsEveryByteInOrder)
{
    for (const std::string redirection : {">", ">>"}) {
        SCOPED_TRACE(redirection);
        const std::string earlier = redirection == ">" ? "" : "EARLIER";
        ASSERT_TRUE(writeFile(work.at("out.bin"), redirection == ">" ? "older, to be emptied" : earlier));
        const auto r = drive.runInShell("", dumpWords("/dev/stdout"), redirection + " out.bin");
        EXPECT_EQ(0, r.exitCode) << r.err;
        EXPECT_EQ("", r.out);
        EXPECT_EQ(earlier + nlogOfDrive0() + written("/dev/stdout"), readFile(work.at("out.bin")));
    }
}

TEST_F(DriveDumpFilesE2E, DestinationOfAnOpenDescriptorIsWrittenThroughItAndAClosedOneFails)
{
    const auto open = drive.runInShell("", dumpWords("/dev/fd/3"), "3> fd3.bin");
    EXPECT_EQ(0, open.exitCode) << open.err;
    EXPECT_EQ(written("/dev/fd/3"), open.out);
    EXPECT_EQ(nlogOfDrive0(), readFile(work.at("fd3.bin")));

    const auto closed = drive.runInShell("", dumpWords("/dev/fd/9"), "9>&-");
    EXPECT_EQ(3, closed.exitCode);
    EXPECT_EQ(dumpShows({{"nlog_" + NVME, "Error: Failed to write nlog data to /dev/fd/9"}}), closed.out);
    EXPECT_EQ(std::vector<std::string>{"fd3.bin"}, namesIn(work.path()));
}

// The name is taken as the system resolves it: /dev/fd is a link to /proc/self/fd, so ".." steps
// out of /proc/self/fd, and the name is this process's descriptor 1, the file ">>" opened. By its
// text alone it would be /self/fd/1, a new file replacing the shell's.
TEST_F(DriveDumpFilesE2E, DestinationResolvedThroughALinkAndDotDotIsTheOpenDescriptor)
{
    const std::string name = "/dev/fd/../../self/fd/1";
    ASSERT_TRUE(writeFile(work.at("o.txt"), "BEFORE\n"));
    const ino_t before = inodeOf(work.at("o.txt"));
    const auto r = drive.runInShell("", dumpWords(name), ">> o.txt");
    EXPECT_EQ(0, r.exitCode) << r.err;
    EXPECT_EQ("", r.out);
    EXPECT_EQ("BEFORE\n" + nlogOfDrive0() + written(name), readFile(work.at("o.txt")));
    EXPECT_EQ(before, inodeOf(work.at("o.txt")));
    EXPECT_EQ(std::vector<std::string>{"o.txt"}, namesIn(work.path()));
}

// Names that a shell redirection could not open either: no entry "01" in the descriptor list, and
// a "/" after a file. Only the result reaches standard output.
TEST_F(DriveDumpFilesE2E, DestinationThatResolvesToNothingFails)
{
    for (const std::string name : {"/dev/fd/01", "/dev/stdout/", "/dev/stdout/."}) {
        SCOPED_TRACE(name);
        const auto r = dumpTo(name);
        EXPECT_EQ(3, r.exitCode);
        EXPECT_EQ(dumpShows({{"nlog_" + NVME, "Error: Failed to write nlog data to " + name}}), r.out);
    }
    EXPECT_TRUE(namesIn(work.path()).empty());
}

// /dev/shm holds regular files: a new one there is made like anywhere else.
TEST_F(DriveDumpFilesE2E, DestinationNewFileUnderDevIsCreated)
{
    if (::access("/dev/shm", W_OK) != 0) {
        GTEST_SKIP() << "no writable /dev/shm here";
    }
    const std::string file = "/dev/shm/vexra-dump-" + std::to_string(::getpid()) + ".bin";
    ::unlink(file.c_str());
    const auto r = dumpTo(file);
    const std::string saved = readFile(file);
    ::unlink(file.c_str());
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(written(file), r.out);
    EXPECT_EQ(nlogOfDrive0(), saved);
}

// The read end is open before the tool runs, so its write neither blocks nor waits for us.
TEST_F(DriveDumpFilesE2E, DestinationFifoIsWrittenForItsReader)
{
    const std::string fifo = work.at("pipe");
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const auto r = dumpTo(fifo);
    std::string received;
    char chunk[4096];
    for (ssize_t n; (n = ::read(reader, chunk, sizeof chunk)) > 0;) {
        received.append(chunk, static_cast<std::string::size_type>(n));
    }
    ::close(reader);
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(dumpShows({{"nlog_" + NVME, dumpWritten("nlog", fifo)}}), r.out);
    EXPECT_EQ(nlogOfDrive0(), received);
}

// No temporary file can be made beside it, so the file is written where it is, and stays the
// same file. Root ignores folder permissions, so a root suite runs the tool as another user.
TEST_F(DriveDumpFilesE2E, ExistingFileInAFolderTheUserCannotWriteIsWrittenInPlace)
{
    const std::string folder = work.at("readonly");
    const std::string file = folder + "/log.bin";
    fs::create_directory(folder);
    ASSERT_TRUE(writeFile(file, "older log"));
    ASSERT_EQ(0, ::chmod(file.c_str(), 0666));
    ASSERT_EQ(0, ::chmod(folder.c_str(), 0555));
    ASSERT_EQ(0, ::chmod(work.path().c_str(), 0755));
    if (::geteuid() == 0) {
        drive.asUnprivilegedUser();
    }
    const ino_t before = inodeOf(file);

    const auto r = dumpTo("readonly/log.bin");
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(0, r.exitCode) << r.out << r.err;
    EXPECT_EQ(dumpShows({{"nlog_" + NVME, dumpWritten("nlog", "readonly/log.bin")}}), r.out);
    EXPECT_EQ(nlogOfDrive0(), readFile(file));
    EXPECT_EQ(before, inodeOf(file));
    EXPECT_EQ(std::vector<std::string>{"log.bin"}, namesIn(folder));
}

// Written in place, the file is first given room for the whole log: a file-size limit (SIGXFSZ
// ignored, so the write itself fails) refuses the dump before a byte of the old file goes.
TEST_F(DriveDumpFilesE2E, ExistingFileWrittenInPlaceKeepsItsBytesWhenTheWriteFails)
{
    const std::string folder = work.at("readonly");
    const std::string file = folder + "/log.bin";
    fs::create_directory(folder);
    const std::string older(5000, 'o');
    ASSERT_TRUE(writeFile(file, older));
    ASSERT_EQ(0, ::chmod(file.c_str(), 0666));
    ASSERT_EQ(0, ::chmod(folder.c_str(), 0555));
    ASSERT_EQ(0, ::chmod(work.path().c_str(), 0755));
    if (::geteuid() == 0) {
        drive.asUnprivilegedUser();
    }
    // 96 KiB of log against a limit of 64 blocks, 32 or 64 KiB as the shell counts them.
    std::string payload;
    for (uint32_t i = 0; i < 96 * 1024; ++i) {
        payload += "5A";
    }
    serve("dump_payload.xml", "@PAYLOAD@", payload);
    const ino_t before = inodeOf(file);

    const auto r = drive.runInShell("ulimit -f 64; trap '' XFSZ;", dumpWords("readonly/log.bin"), "");
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(3, r.exitCode) << r.err;
    EXPECT_EQ(dumpShows({{"nlog_" + NVME, "Error: Failed to write nlog data to readonly/log.bin"}}), r.out);
    const std::string left = readFile(file);
    EXPECT_TRUE(left == older) << left.size() << " bytes, " << std::count(left.begin(), left.end(), 'Z')
                               << " of them from the new log";
    EXPECT_EQ(before, inodeOf(file));
    EXPECT_EQ(std::vector<std::string>{"log.bin"}, namesIn(folder));
}

// A file-size limit below the new log refuses the write before any byte: the 10,000-byte file
// written in place (where a reserve inside its old length does not see the limit) keeps every
// byte, and no new file is made. With SIGXFSZ at its default the tool is not killed.
TEST_F(DriveDumpFilesE2E, FileSizeLimitBelowTheLogRefusesTheDumpBeforeAnyByte)
{
    const std::string readonly = work.at("readonly");
    const std::string open = work.at("open");
    fs::create_directory(readonly);
    fs::create_directory(open);
    const std::string file = readonly + "/f";
    const std::string older(10000, 'o');
    ASSERT_TRUE(writeFile(file, older));
    ASSERT_EQ(0, ::chmod(file.c_str(), 0666));
    ASSERT_EQ(0, ::chmod(readonly.c_str(), 0555));
    ASSERT_EQ(0, ::chmod(open.c_str(), 0777));
    ASSERT_EQ(0, ::chmod(work.path().c_str(), 0755));
    if (::geteuid() == 0) {
        drive.asUnprivilegedUser();
    }
    // The stand-in's call log is a file under the same limit, and one run writes more than 1 KiB.
    drive.knob("LOG", "/dev/null");
    const ino_t before = inodeOf(file);
    for (const std::string signal : {"trap '' XFSZ;", ""}) {
        for (const std::string destination : {"readonly/f", "open/new.bin"}) {
            SCOPED_TRACE(signal + " " + destination);
            const auto r = drive.runInShell("ulimit -f 1;" + signal,
                                            {"dump", "-destination", destination, "-morvassd", "1", "-gpl",
                                             "0x30", "SectorCount", "=", "16"},
                                            "");
            EXPECT_EQ(3, r.exitCode) << r.err;
            EXPECT_EQ(dumpShows({{"gpl_" + SATA, "Error: Failed to write gpl data to " + destination}}),
                      r.out);
            const std::string left = readFile(file);
            EXPECT_TRUE(left == older) << std::count(left.begin(), left.end(), 'o') << " old bytes left";
            EXPECT_EQ(before, inodeOf(file));
            EXPECT_EQ(std::vector<std::string>{"f"}, namesIn(readonly));
            EXPECT_TRUE(namesIn(open).empty());
        }
    }
    ::chmod(readonly.c_str(), 0755);
}

// A file bind-mounted over the destination refuses the rename (EBUSY), so it is written in place,
// as a redirection writes it: the mounted file takes the log, and the file beneath stays. The
// mount lives in a namespace of the run's own; where none can be made, the test is skipped.
TEST_F(DriveDumpFilesE2E, BindMountedDestinationIsWrittenInPlace)
{
    ASSERT_TRUE(writeFile(work.at("mounted.bin"), "older, mounted"));
    ASSERT_TRUE(writeFile(work.at("beneath.bin"), "older, beneath"));
    const std::vector<std::string> shell = {"/bin/sh", "-c",
                                            "mount --bind mounted.bin beneath.bin && exec \"$@\"", "sh"};
    std::vector<std::string> wrapper;
    for (const std::vector<std::string>& unshare :
         {std::vector<std::string>{"/usr/bin/unshare", "-m", "--"},
          std::vector<std::string>{"/usr/bin/unshare", "-r", "-m", "--"}}) {
        std::vector<std::string> probe = unshare;
        probe.insert(probe.end(), shell.begin(), shell.end());
        probe.push_back("/bin/true");
        const std::string program = probe.front();
        probe.erase(probe.begin());
        if (runProcess(program, probe, "", nullptr, work.path()).exitCode == 0) {
            wrapper = unshare;
            break;
        }
    }
    if (wrapper.empty()) {
        GTEST_SKIP() << "no mount namespace can be made here";
    }
    wrapper.insert(wrapper.end(), shell.begin(), shell.end());
    const ino_t mounted = inodeOf(work.at("mounted.bin"));
    const auto r = drive.runUnder(wrapper, dumpWords("beneath.bin"));
    EXPECT_EQ(0, r.exitCode) << r.err;
    EXPECT_EQ(written("beneath.bin"), r.out);
    EXPECT_EQ(nlogOfDrive0(), readFile(work.at("mounted.bin")));
    EXPECT_EQ(mounted, inodeOf(work.at("mounted.bin")));
    EXPECT_EQ("older, beneath", readFile(work.at("beneath.bin")));
    EXPECT_EQ((std::vector<std::string>{"beneath.bin", "mounted.bin"}), namesIn(work.path()));
}

// A library that ignores the one drive asked for answers two: the first keeps the path, and the
// second may not overwrite it under a success.
TEST_F(DriveDumpFilesE2E, OnePathTakesOnlyTheFirstDriveObject)
{
    serve("dump_two_drives.xml");
    const auto r = dumpTo("one.bin");
    EXPECT_EQ(3, r.exitCode);
    EXPECT_EQ(dumpShows({{"nlog_" + NVME, dumpWritten("nlog", "one.bin")},
                         {"nlog_" + SATA, "Error: Failed to write nlog data to one.bin"}}),
              r.out);
    EXPECT_EQ("\x01\x02", readFile(work.at("one.bin")));
    EXPECT_EQ(std::vector<std::string>{"one.bin"}, namesIn(work.path()));
}

// A name of 254 bytes is a valid file name, and the replace's temporary file must not make it
// too long; one byte more than a name may hold fails without leaving anything.
TEST_F(DriveDumpFilesE2E, LongestNameFromTheReplyIsWritten)
{
    const std::string suffix = "_K.bin";
    for (const std::string::size_type length : {std::string::size_type{254}, std::string::size_type{256}}) {
        const std::string name(length - suffix.size(), 'n');
        serve("dump_named.xml", "@NAME@", name);
        const auto r = drive.run({"dump", "-nlog"});
        if (length == 254) {
            EXPECT_EQ(0, r.exitCode);
            EXPECT_EQ(dumpShows({{name + "_K", dumpWritten(name, name + suffix)}}), r.out);
            EXPECT_EQ("\x0A\x0B\x0C", readFile(work.at(name + suffix)));
            EXPECT_EQ(std::vector<std::string>{name + suffix}, namesIn(work.path()));
        } else {
            EXPECT_EQ(3, r.exitCode);
            EXPECT_EQ(
                dumpShows({{name + "_K", "Error: Failed to write " + name + " data to " + name + suffix}}),
                r.out);
            EXPECT_EQ(std::vector<std::string>{std::string(254 - suffix.size(), 'n') + suffix},
                      namesIn(work.path()));
        }
    }
}

} // namespace
