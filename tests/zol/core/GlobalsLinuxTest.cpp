/*
 * Checks the Linux helpers of zol::core against the real system: the folder of the running binary,
 * the output and status of shell commands, and the answers of the dynamic loader, close and the
 * error text. The folder test starts its own binary again through a symbolic link, and an
 * environment variable tells that child run to report and stop. The environment and the working
 * folder belong to the whole process, so the tests that change them put them back before they
 * compare results.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>

#include "tests/support/Process.h"
#include "zol/core/GlobalLogging.h"
#include "zol/core/Globals.linux.h"

namespace {

const char* const probeVariable = "VEXRA_TEST_PRINT_EXECUTABLE_DIRECTORY";
const std::string marker = "EXECUTABLE_DIRECTORY=";

// Resolves links in the configured build path, because the answer it is compared with is a
// resolved path too. canonical throws if the folder does not exist, and it gives no closing slash,
// so one is added.
std::string ownFolder()
{
    return boost::filesystem::canonical(std::string(VEXRA_BINARY_DIR) + "/tests").string() + "/";
}

// What a child run printed after the marker, up to the line end.
std::string reportedDirectory(const std::string& out)
{
    const size_t at = out.find(marker);
    if (at == std::string::npos)
        return "<no report in: " + out + ">";
    // With "EXECUTABLE_DIRECTORY=/b/tests/" and a line end, the marker fills 21 characters and the
    // line end sits at 30, so 30 - 0 - 21 = 9 characters remain. Without a line end the length
    // becomes huge and substr stops at the end of the text.
    return out.substr(at + marker.size(), out.find('\n', at) - at - marker.size());
}

} // namespace

TEST(ExecutableDirectory, IsTheTestBinarysFolderAlsoThroughALink)
{
    // Child run: report and stop, so the parent can see what a start through a link gives.
    if (std::getenv(probeVariable) != nullptr) {
        std::cout << marker << zol::core::getExecutableDirectory() << "\n";
        return;
    }
    EXPECT_EQ(zol::core::getExecutableDirectory(), ownFolder());

    const boost::filesystem::path folder =
        boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("vexra-exedir-%%%%%%%%");
    boost::filesystem::create_directories(folder);
    const std::string link = (folder / "linked_tests").string();
    // Resolved here, since /proc/self means whichever process reads it and the link needs a fixed
    // target.
    boost::filesystem::create_symlink(boost::filesystem::canonical("/proc/self/exe"), link);
    setenv(probeVariable, "1", 1);
    const auto r = vexra::test::runProcess(
        link, {"--gtest_filter=ExecutableDirectory.IsTheTestBinarysFolderAlsoThroughALink"});
    // Must go before this test runs again in the same process, or the parent would take the child
    // branch and check nothing.
    unsetenv(probeVariable);
    boost::filesystem::remove_all(folder);

    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(reportedDirectory(r.out), ownFolder());
}

TEST(ExecutableDirectory, IsTheCurrentFolderWhenTheLookUpFails)
{
    // With the working folder removed the look-up cannot start; the answer is "./", not a throw.
    const boost::filesystem::path before = boost::filesystem::current_path();
    const boost::filesystem::path folder =
        boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("vexra-exedir-%%%%%%%%");
    boost::filesystem::create_directories(folder);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    boost::filesystem::remove(folder);
    const std::string answer = zol::core::getExecutableDirectory();
    // Goes back before the answer is judged, so that later tests do not run in a removed folder.
    ASSERT_EQ(chdir(before.c_str()), 0);
    EXPECT_EQ(answer, "./");
}

TEST(RunCommand, JoinsLinesAndReportsTheExitStatus)
{
    struct Case {
        std::string command;
        std::string arguments;
        std::string output;
        int exitCode;
    };
    // The doubled backslashes reach the shell's printf as \n. Line ends vanish from the result, so
    // x and y on two lines come back as "xy", and text written to standard error is part of the
    // output.
    const std::vector<Case> cases{
        {"printf", "'a\\n'", "a", 0},
        {"printf", "'x\\ny\\n'", "xy", 0},
        {"sh", "-c 'echo only-error >&2'", "only-error", 0},
        {"sh", "-c 'echo out; exit 3'", "out", 3},
        {"/nonexistent/command", "", "", 127},
    };
    for (const auto& c : cases) {
        // No case expects -1, so a call that leaves the status unset fails.
        int exitCode = -1;
        const std::string output = zol::core::runCommand(c.command, c.arguments, exitCode);
        if (c.exitCode == 127) {
            // The shell's own complaint comes back as output.
            EXPECT_NE(output.find("/nonexistent/command"), std::string::npos);
        } else {
            EXPECT_EQ(output, c.output) << c.command << " " << c.arguments;
        }
        EXPECT_EQ(exitCode, c.exitCode) << c.command << " " << c.arguments;
    }
}

TEST(CallCommand, AppendsNonEmptyLinesAfterExistingEntries)
{
    namespace logging = zol::core::global_logging;
    logging::initialize();
    logging::enableLogging();
    logging::enableStringLog();
    logging::clearStringLog();
    std::vector<std::string> lines{"kept"};
    // The empty middle line is dropped, and "two" counts although no line end follows it.
    EXPECT_TRUE(zol::core::callCommand("printf 'one\\n\\ntwo'", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"kept", "one", "two"}));
    // Copied out before the in-memory log is switched off.
    const std::string log = logging::stringLog->str();
    logging::disableStringLog();
    logging::disableLogging();
    EXPECT_NE(log.find("Globals.linux.cpp("), std::string::npos) << log;
    EXPECT_NE(log.find(") callCommand: Making system call: printf 'one\\n\\ntwo'"), std::string::npos) << log;

    // A failing command still counts as started.
    std::vector<std::string> none;
    EXPECT_TRUE(zol::core::callCommand("exit 4", none));
    EXPECT_TRUE(none.empty());
}

TEST(LoaderWrappers, PassThePlatformAnswersOn)
{
    void* self = zol::core::openLibrary("");
    ASSERT_NE(self, nullptr);
    EXPECT_NE(zol::core::getLibrarySymbol(self, "malloc"), nullptr);
    EXPECT_EQ(zol::core::getLibrarySymbol(self, "noSuchSymbolAnywhere"), nullptr);
    EXPECT_EQ(zol::core::openLibrary("/nonexistent/lib.so"), nullptr);

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    EXPECT_EQ(zol::core::closeDescriptor(fds[0]), 0);
    EXPECT_EQ(zol::core::closeDescriptor(fds[1]), 0);
    // The second close of the same number must fail; this holds as long as nothing opens a
    // descriptor in between and gets that number again.
    EXPECT_EQ(zol::core::closeDescriptor(fds[1]), -1);
    EXPECT_EQ(zol::core::getErrorText(2), "No such file or directory");
}
