// `cmake --install` lays out the product folder below DESTDIR: the executable and nothing
// else. The program makes its configuration file itself, and the stand-in feature library
// is a test fixture, never part of the product.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/support/Process.h"

namespace fs = std::filesystem;
using namespace vexra::test;

TEST(Install, LaysOutTheExecutableAloneInTheProductFolder)
{
    std::string folder = (fs::temp_directory_path() / "vexra-install-XXXXXX").string();
    ASSERT_NE(nullptr, ::mkdtemp(folder.data()));
    const fs::path destdir = folder;
    const ProcessResult install = runProcess(
        "/usr/bin/env", {"DESTDIR=" + destdir.string(), VEXRA_CMAKE_COMMAND, "--install", VEXRA_BINARY_DIR});
    ASSERT_EQ(0, install.exitCode) << install.out << install.err;

    std::set<std::string> laidOut;
    for (fs::recursive_directory_iterator it(destdir), end; it != end; ++it) {
        if (!fs::is_directory(it->symlink_status())) {
            laidOut.insert(it->path().string());
        }
    }
    const std::string executable = destdir.string() + installDir() + "vexra";
    EXPECT_EQ(std::set<std::string>{executable}, laidOut);

    struct stat st {};
    ASSERT_EQ(0, ::stat(executable.c_str(), &st));
    EXPECT_EQ(0755u, st.st_mode & 07777u);
    // The laid-out copy is the working program.
    const ProcessResult installed = runProcess(executable, {"version"});
    const ProcessResult built = runVexra({"version"});
    EXPECT_EQ(0, installed.exitCode) << installed.err;
    EXPECT_EQ(built.out, installed.out);
    fs::remove_all(destdir);
}
