// The configuration file under hostile or careless use of the built binary: paths that are
// no regular file and files too large to read. Every test starts and ends without a
// configuration file in the test install folder.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

using namespace vexra::test;
namespace fs = std::filesystem;

namespace {

const std::string CONFIG_NAME = "vexra_config.xml";
const std::string WRITE_FAILED = "Error: Failed to write VEXRA configuration file. ";
const std::string DEFAULT_SHOW = "- VEXRA Config -\n";

std::string configPath()
{
    return installDir() + CONFIG_NAME;
}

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
        fs::remove_all(configPath(), ec);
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
        {"FIFO", configPath(), false},
        {"link to a FIFO", fifo, true},
        {"link to a null device", device("null", 3), true},
        {"link to a zero device", device("zero", 5), true},
        {"link to a folder", scratch.at("folder"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        clean();
        if (c.link) {
            fs::create_symlink(c.target, configPath());
        } else {
            ASSERT_EQ(mkfifo(configPath().c_str(), 0600), 0);
        }
        const Node before = nodeAt(c.target);

        const ProcessResult shown = runVexraWithin10s({"show", "-system"});
        EXPECT_EQ(shown.exitCode, 0);
        EXPECT_EQ(shown.err, "");
        EXPECT_EQ(shown.out, DEFAULT_SHOW + "LogFile: /var/log/ZOLI.log\nEnableLog: false\n\n\n");

        for (const std::string assignment : {"EnableLog=true", "LogFile=/tmp/a.log"}) {
            const ProcessResult set = runVexraWithin10s({"set", "-system", assignment});
            EXPECT_EQ(set.exitCode, 5) << assignment;
            EXPECT_EQ(set.out, WRITE_FAILED + configPath() + "\n") << assignment;
        }
        EXPECT_TRUE(nodeAt(c.target) == before);
        EXPECT_EQ(fs::is_symlink(configPath()), c.link);
        EXPECT_TRUE(temporaryFiles().empty());
    }
}

// Nothing a real configuration holds comes near 1 MiB; a file beyond it counts as invalid
// and is replaced by the defaults, so no file makes a start slow or large.
TEST_F(ConfigurationSafetyE2E, FileBeyondTheReadBoundIsReplacedByTheDefaults)
{
    ASSERT_EQ(runVexra({"set", "-system", "LogFile=/tmp/bound.log"}).exitCode, 0);
    const std::string document = readFile(configPath());
    const std::string::size_type bound = 1024 * 1024;
    for (const std::string::size_type size : {bound, bound + 1}) {
        SCOPED_TRACE(size);
        const std::string padded = document + std::string(size - document.size(), ' ');
        ASSERT_TRUE(writeFile(configPath(), padded));
        const ProcessResult r = runVexra({"show", "-system"});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        if (size == bound) {
            EXPECT_NE(r.out.find("LogFile: /tmp/bound.log\n"), std::string::npos) << "still a valid file";
            EXPECT_EQ(readFile(configPath()), padded);
        } else {
            EXPECT_NE(r.out.find("LogFile: /var/log/ZOLI.log\n"), std::string::npos);
            EXPECT_EQ(readFile(configPath()).size(), 457u);
        }
    }
}

} // namespace
