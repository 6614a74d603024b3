// The configuration file under hostile or careless use of the built binary: values the
// document cannot carry, paths that are no regular file, files too large to read, writers
// running at once or being stopped, and files that belong to another user. Every test
// starts and ends without a configuration file in the test install folder.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Validate.h"

using namespace vexra::test;
namespace fs = std::filesystem;

namespace {

const std::string CONFIG_NAME = "vexra_config.xml";
const std::string WRITE_FAILED = "Error: Failed to write VEXRA configuration file. ";
const std::string DEFAULT_SHOW = "- VEXRA Config -\n";

// What an interrupted or failed write could leave beside the file.
std::vector<std::string> temporaryFiles()
{
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(installDir())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(CONFIG_NAME + ".", 0) == 0) {
            found.push_back(name);
        }
    }
    return found;
}

// The built binary under a time limit, so that a command that waits forever fails (status
// 124) instead of stopping the suite.
ProcessResult runVexraWithin10s(const std::vector<std::string>& args)
{
    std::vector<std::string> words = {"10", VEXRA_BINARY};
    words.insert(words.end(), args.begin(), args.end());
    return runProcess("/usr/bin/timeout", words);
}

// Starts the built binary without waiting for it, its output discarded.
pid_t startVexra(const std::vector<std::string>& args)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> argv = {const_cast<char*>(VEXRA_BINARY)};
        for (const auto& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(VEXRA_BINARY, argv.data());
        _exit(127);
    }
    return pid;
}

struct Node {
    mode_t mode;
    ino_t inode;
    bool operator==(const Node& other) const { return mode == other.mode && inode == other.inode; }
};

Node nodeAt(const std::string& path)
{
    struct stat st {};
    lstat(path.c_str(), &st);
    return {st.st_mode, st.st_ino};
}

class ConfigurationSafetyE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(scratch.path().empty());
        clean();
    }
    void TearDown() override { clean(); }
    static void clean()
    {
        std::error_code ec;
        fs::remove_all(configFilePath(), ec);
        for (const auto& name : temporaryFiles()) {
            fs::remove(installDir() + name, ec);
        }
    }
    // A device node of the given kind that a replace gone wrong could only ever hit in a
    // copy: made in the scratch folder as root, the system's own otherwise (which only root
    // could replace).
    std::string device(const std::string& name, unsigned minor) const
    {
        const std::string path = scratch.at(name);
        if (geteuid() == 0 && mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0) {
            return path;
        }
        return "/dev/" + name;
    }

    const TempFolder scratch{"vexra-config-safety-"};
};

TEST_F(ConfigurationSafetyE2E, SetRefusesValuesTheDocumentCannotCarryAndKeepsTheFile)
{
    ASSERT_EQ(runVexra({"set", "-system", "LogFile=/tmp/kept.log"}).exitCode, 0);
    const std::string before = readFile(configFilePath());
    const Node node = nodeAt(configFilePath());
    const std::string refusal =
        "Error: Invalid value for LogFile property. The configuration file cannot hold "
        "control characters other than tab, bytes that are not UTF-8, U+FFFE or "
        "U+FFFF.\n";
    struct Case {
        std::string label;
        std::string value;
    };
    const std::vector<Case> refused = {
        {"control character", "/tmp/a\001b"}, {"line feed", "/tmp/a\nb"},
        {"carriage return", "/tmp/a\rb"},     {"unit separator", "/tmp/a\037b"},
        {"byte 0xFF", "/tmp/a\377b"},         {"overlong slash", "/tmp/a\300\257b"},
        {"surrogate", "/tmp/a\355\240\200b"}, {"beyond U+10FFFF", "/tmp/a\364\220\200\200b"},
        {"cut sequence", "/tmp/a\303"},       {"U+FFFE", "/tmp/a\357\277\276b"},
        {"U+FFFF", "/tmp/a\357\277\277b"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.label);
        const ProcessResult r = runVexra({"set", "-system", "LogFile=" + c.value});
        EXPECT_EQ(r.exitCode, 6);
        EXPECT_EQ(r.out, refusal);
        EXPECT_EQ(readFile(configFilePath()), before);
        EXPECT_TRUE(nodeAt(configFilePath()) == node) << "the file must not be rewritten";
    }

    // Tab, characters beyond ASCII and DEL are fine in a document, and read back as typed.
    const std::vector<Case> accepted = {
        {"tab", "/tmp/a\tb"},
        {"accented letters", "/tmp/\303\251t\303\251"},
        {"U+FFFD", "/tmp/\357\277\275"},
        {"U+1F4BE", "/tmp/\360\237\222\276"},
        {"DEL", "/tmp/a\177b"},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.label);
        const std::string& value = c.value;
        const ProcessResult r = runVexra({"set", "-system", "LogFile=" + value});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, "Set LogFile successful.\n");
        const std::string written = readFile(configFilePath());
        EXPECT_TRUE(isWellFormedXml(written)) << written;
        const ProcessResult shown = runVexra({"show", "-system"});
        EXPECT_NE(shown.out.find("LogFile: " + value + "\n"), std::string::npos) << shown.out;
        EXPECT_EQ(readFile(configFilePath()), written) << "the written document must load as valid";
    }
}

// A FIFO would make every command wait; a device or a folder must never be replaced by a
// regular file. The defaults are used in memory and a set says it could not write.
TEST_F(ConfigurationSafetyE2E, PathThatIsNoRegularFileIsNeitherWaitedOnNorReplaced)
{
    const std::string fifo = scratch.at("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(scratch.at("folder"));
    struct Case {
        std::string label;
        std::string target; // what the configuration path is, or links to
        bool link;
    };
    const std::vector<Case> cases = {
        {"FIFO", configFilePath(), false},
        {"link to a FIFO", fifo, true},
        {"link to a null device", device("null", 3), true},
        {"link to a zero device", device("zero", 5), true},
        {"link to a folder", scratch.at("folder"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        clean();
        if (c.link) {
            fs::create_symlink(c.target, configFilePath());
        } else {
            ASSERT_EQ(mkfifo(configFilePath().c_str(), 0600), 0);
        }
        const Node before = nodeAt(c.target);

        const ProcessResult shown = runVexraWithin10s({"show", "-system"});
        EXPECT_EQ(shown.exitCode, 0);
        EXPECT_EQ(shown.err, "");
        EXPECT_EQ(shown.out, DEFAULT_SHOW + "LogFile: /var/log/ZOLI.log\nEnableLog: false\n\n\n");

        for (const std::string assignment : {"EnableLog=true", "LogFile=/tmp/a.log"}) {
            const ProcessResult set = runVexraWithin10s({"set", "-system", assignment});
            EXPECT_EQ(set.exitCode, 5) << assignment;
            EXPECT_EQ(set.out, WRITE_FAILED + configFilePath() + "\n") << assignment;
        }
        EXPECT_TRUE(nodeAt(c.target) == before);
        EXPECT_EQ(fs::is_symlink(configFilePath()), c.link);
        EXPECT_TRUE(temporaryFiles().empty());
    }
}

// Nothing a real configuration holds comes near 1 MiB; a file beyond it counts as invalid
// and is replaced by the defaults, so no file makes a start slow or large.
TEST_F(ConfigurationSafetyE2E, FileBeyondTheReadBoundIsReplacedByTheDefaults)
{
    ASSERT_EQ(runVexra({"set", "-system", "LogFile=/tmp/bound.log"}).exitCode, 0);
    const std::string document = readFile(configFilePath());
    const std::string::size_type bound = 1024 * 1024;
    for (const std::string::size_type size : {bound, bound + 1}) {
        SCOPED_TRACE(size);
        const std::string padded = document + std::string(size - document.size(), ' ');
        ASSERT_TRUE(writeFile(configFilePath(), padded));
        const ProcessResult r = runVexra({"show", "-system"});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        if (size == bound) {
            EXPECT_NE(r.out.find("LogFile: /tmp/bound.log\n"), std::string::npos) << "still a valid file";
            EXPECT_EQ(readFile(configFilePath()), padded);
        } else {
            EXPECT_NE(r.out.find("LogFile: /var/log/ZOLI.log\n"), std::string::npos);
            EXPECT_EQ(readFile(configFilePath()).size(), 457u);
        }
    }
}

// The setters of one key must not undo a concurrent set of the other: each reads, changes
// and replaces the file under the update lock.
TEST_F(ConfigurationSafetyE2E, ConcurrentSetsAllLand)
{
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        clean();
        ASSERT_EQ(runVexra({"version"}).exitCode, 0);
        std::set<std::string> logFiles;
        std::vector<std::vector<std::string>> commands = {{"set", "-system", "EnableLog=true"}};
        for (int writer = 0; writer < 8; ++writer) {
            const std::string logFile = "/tmp/writer-" + std::to_string(writer) + ".log";
            logFiles.insert(logFile);
            commands.push_back({"set", "-system", "LogFile=" + logFile});
        }
        std::vector<ProcessResult> results(commands.size());
        std::vector<std::thread> threads;
        for (size_t i = 0; i < commands.size(); ++i) {
            threads.emplace_back([&, i] { results[i] = runVexra(commands[i]); });
        }
        for (auto& thread : threads) {
            thread.join();
        }
        for (size_t i = 0; i < commands.size(); ++i) {
            EXPECT_EQ(results[i].exitCode, 0) << commands[i][2];
        }
        const std::string shown = runVexra({"show", "-system"}).out;
        EXPECT_NE(shown.find("EnableLog: true\n"), std::string::npos) << shown;
        const std::string::size_type at = shown.find("LogFile: ");
        ASSERT_NE(at, std::string::npos) << shown;
        const std::string logFile = shown.substr(at + 9, shown.find('\n', at) - at - 9);
        EXPECT_EQ(logFiles.count(logFile), 1u) << logFile;
    }
}

// The signal is sent the moment the temporary file appears, inside the write-and-rename
// window; the set holds it back until the file is whole and in place.
TEST_F(ConfigurationSafetyE2E, SetInterruptedBySignalLeavesNoTemporaryFile)
{
    const std::string value = "LogFile=/tmp/" + std::string(100000, 'v') + ".log";
    for (const int signal : {SIGINT, SIGTERM}) {
        for (int round = 0; round < 10; ++round) {
            SCOPED_TRACE(std::to_string(signal) + " round " + std::to_string(round));
            clean();
            ASSERT_EQ(runVexra({"set", "-system", "LogFile=/tmp/old.log"}).exitCode, 0);
            const std::string before = readFile(configFilePath());

            const int watch = inotify_init1(IN_CLOEXEC);
            ASSERT_GE(watch, 0);
            ASSERT_GE(inotify_add_watch(watch, installDir().c_str(), IN_CREATE), 0);
            const pid_t pid = startVexra({"set", "-system", value});
            pollfd ready{watch, POLLIN, 0};
            ASSERT_EQ(poll(&ready, 1, 10000), 1) << "the set never made its temporary file";
            kill(pid, signal);
            int status = 0;
            waitpid(pid, &status, 0);
            close(watch);

            EXPECT_EQ(temporaryFiles(), std::vector<std::string>());
            const std::string after = readFile(configFilePath());
            EXPECT_TRUE(after == before || after.find(value.substr(8)) != std::string::npos);
            EXPECT_EQ(runVexra({"version"}).exitCode, 0);
            EXPECT_EQ(readFile(configFilePath()), after) << "what is left must load as valid";
        }
    }
}

TEST_F(ConfigurationSafetyE2E, ReplacedFileKeepsItsOwnerAndGroup)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another owner";
    }
    struct Case {
        std::string label;
        std::string document;
        std::vector<std::string> command;
    };
    const std::vector<Case> cases = {
        {"a set", "", {"set", "-system", "EnableLog=true"}},
        {"the start-up replacement of a broken file", "not a configuration", {"version"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        clean();
        runVexra({"version"});
        if (!c.document.empty()) {
            ASSERT_TRUE(writeFile(configFilePath(), c.document));
        }
        ASSERT_EQ(chown(configFilePath().c_str(), 65534, 65534), 0);
        ASSERT_EQ(runVexra(c.command).exitCode, 0);
        struct stat st {};
        ASSERT_EQ(stat(configFilePath().c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
        EXPECT_NE(readFile(configFilePath()), c.document);
    }
}

} // namespace
