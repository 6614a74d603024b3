/*
 * Tests the shared-library Connection against a real test library: opening, finding functions,
 * closing, cloning and destruction. A dlclose defined here stands before the loader's own and
 * records the handles it is given, so a test can count the closes. The fixture empties that record
 * and turns on the string log before each test, and many checks look for messages in that log. The
 * order inside a test matters, because both the record and the log grow with each call.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cerrno>

#include <memory>
#include <string>
#include <vector>

#include "zol/connections/linux/connection_dll_linux/Connection_DLL_Linux.h"
#include "zol/core/GlobalLogging.h"
#include "zol/core/StatusCodes.h"

// Records every dlclose the connection makes, then passes it on, so the tests can tell whether
// a close reached the loader (the library itself stays mapped, so its state cannot tell).
// A test can also make the next close fail, as a loader that refuses would.
namespace {
// Shared by the whole program: the dlclose below adds to it, SetUp empties it.
std::vector<void*> closedHandles;
bool refuseNextClose = false;
} // namespace

// The dynamic linker searches the test program before the C library, so calls to dlclose land
// here. C linkage keeps the plain name that this depends on.
extern "C" int dlclose(void* handle)
{
    closedHandles.push_back(handle);
    using Close = int (*)(void*);
    // RTLD_NEXT finds the next dlclose after this one; a plain lookup could return this function
    // and call itself without end. Being static, it is looked up once.
    static const Close realClose = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "dlclose"));
    // The real close runs even when a refusal is asked for, so the library's reference is given
    // back and only the answer is changed.
    const int answer = realClose(handle);
    if (refuseNextClose) {
        // The switch works for one call; the close after it gives the loader's answer again.
        refuseNextClose = false;
        errno = EINVAL;
        return -1;
    }
    return answer;
}

namespace {

using zol::connections::dll::Connection;
using zol::core::statusCompletedSuccessfully;
namespace logging = zol::core::global_logging;

const std::string libraryPath = CONNECTION_TEST_LIBRARY;

class ConnectionDllLinux : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A Connection that was still open at the end of the previous test was closed by its
        // destructor, after that test's checks, and may have left a handle here.
        closedHandles.clear();
        logging::initialize();
        logging::enableLogging();
        logging::enableStringLog();
        logging::clearStringLog();
    }
    void TearDown() override
    {
        logging::disableStringLog();
        logging::disableLogging();
    }
    static std::string logText() { return logging::stringLog->str(); }
};

TEST_F(ConnectionDllLinux, OpensFindsAndMissesFunctions)
{
    Connection connection(libraryPath);
    EXPECT_FALSE(connection.isOpen());
    EXPECT_EQ(connection.getHandle(), nullptr);
    const zol::core::Status opened = connection.open();
    EXPECT_EQ(opened, statusCompletedSuccessfully());
    EXPECT_EQ(opened.getMessage(), "Completed successfully.");
    EXPECT_TRUE(connection.isOpen());
    // open asks isOpen first, which reports the closed handle.
    EXPECT_NE(logText().find("isOpen: Handle is NULL. Connection must be closed."), std::string::npos);
    EXPECT_NE(logText().find("open: Opened connection to " + libraryPath), std::string::npos);

    using Answer = int (*)();
    // The lookup knows nothing of the function's signature, so Answer has to match the one in the
    // test library.
    const auto answer = reinterpret_cast<Answer>(connection.loadFunction("connectionTestAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(connection.loadFunction("noSuchFunction"), nullptr);
    EXPECT_NE(logText().find("loadFunction: Failed to load noSuchFunction. OS error: "), std::string::npos);
}

TEST_F(ConnectionDllLinux, MissingPathIsASystemErrorAndStaysClosed)
{
    Connection connection("/nonexistent/libnothing.so");
    const zol::core::Status status = connection.open();
    // Category 1 marks an error from the system; success has category 0 and code 0, as the test of
    // closing twice checks.
    EXPECT_EQ(status.getCategory(), 1);
    EXPECT_EQ(status.getMessage(), "System error.");
    EXPECT_NE(status, statusCompletedSuccessfully());
    EXPECT_FALSE(connection.isOpen());
    EXPECT_NE(logText().find("Unable to load /nonexistent/libnothing.so. System error: "), std::string::npos);
    EXPECT_EQ(connection.close(), statusCompletedSuccessfully());
    EXPECT_TRUE(closedHandles.empty()) << "closing a closed connection must not reach the loader";
}

TEST_F(ConnectionDllLinux, SecondOpenKeepsTheFirstHandle)
{
    Connection connection(libraryPath);
    ASSERT_EQ(connection.open(), statusCompletedSuccessfully());
    void* first = connection.getHandle();
    // Drops the messages of the first open, so the one looked for below must come from the second.
    logging::clearStringLog();
    EXPECT_EQ(connection.open(), statusCompletedSuccessfully());
    EXPECT_EQ(connection.getHandle(), first);
    EXPECT_NE(logText().find("open: Connection already opened for " + libraryPath), std::string::npos);
}

TEST_F(ConnectionDllLinux, LibraryStaysMappedAfterClose)
{
    Connection connection(libraryPath);
    ASSERT_EQ(connection.open(), statusCompletedSuccessfully());
    ASSERT_EQ(connection.close(), statusCompletedSuccessfully());
    // Checked before the probe below, whose own dlclose would add a second entry.
    ASSERT_EQ(closedHandles.size(), 1u);
    // RTLD_NOLOAD gives a handle only when the library is already mapped and does not load it, so
    // null would mean it is gone.
    void* still = dlopen(libraryPath.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    EXPECT_NE(still, nullptr) << "the loader unmapped the library on close";
    if (still != nullptr) {
        // A successful dlopen takes a reference even with RTLD_NOLOAD, so it has to be given back.
        dlclose(still);
    }
}

TEST_F(ConnectionDllLinux, CloseTwiceSucceedsAndClosesOnce)
{
    Connection connection(libraryPath);
    ASSERT_EQ(connection.open(), statusCompletedSuccessfully());
    void* handle = connection.getHandle();
    const zol::core::Status first = connection.close();
    EXPECT_EQ(first, statusCompletedSuccessfully());
    EXPECT_FALSE(connection.isOpen());
    const zol::core::Status second = connection.close();
    EXPECT_EQ(second.getCode(), 0);
    EXPECT_EQ(second.getCategory(), 0);
    // Comparing the whole list checks both that there was one close and that it was given the
    // right handle.
    EXPECT_EQ(closedHandles, std::vector<void*>{handle});
}

TEST_F(ConnectionDllLinux, RefusedCloseIsASystemErrorAndStillCloses)
{
    Connection connection(libraryPath);
    ASSERT_EQ(connection.open(), statusCompletedSuccessfully());
    // The open above has logged its own messages, which would spoil the check for an empty log.
    logging::clearStringLog();
    refuseNextClose = true;
    const zol::core::Status status = connection.close();
    EXPECT_EQ(status.getCategory(), 1);
    // The code is the errno that the dlclose above sets when it refuses.
    EXPECT_EQ(status.getCode(), EINVAL);
    EXPECT_EQ(status.getMessage(), "System error.");
    EXPECT_EQ(connection.getHandle(), nullptr);
    EXPECT_EQ(logText(), "") << "close logs nothing";
    EXPECT_EQ(connection.close(), statusCompletedSuccessfully());
    // The failed close has already dropped the handle, so the second close does not reach the
    // loader and the count stays at 1.
    EXPECT_EQ(closedHandles.size(), 1u);
}

TEST_F(ConnectionDllLinux, CloneIsClosedOnTheSamePath)
{
    Connection connection(libraryPath);
    ASSERT_EQ(connection.open(), statusCompletedSuccessfully());
    std::unique_ptr<zol::core::Connection> clone(connection.clone());
    // clone hands back the general connection type; the cast proves the copy is of the library
    // kind and gives access to its handle and path.
    auto* copy = dynamic_cast<Connection*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isOpen());
    EXPECT_EQ(copy->getHandle(), nullptr);
    EXPECT_EQ(copy->getPath(), libraryPath);
    // Cloning neither moves nor closes the original's handle.
    EXPECT_TRUE(connection.isOpen());
}

TEST_F(ConnectionDllLinux, DestructorClosesTheLibrary)
{
    auto* connection = new Connection(libraryPath);
    ASSERT_EQ(connection->open(), statusCompletedSuccessfully());
    void* handle = connection->getHandle();
    std::unique_ptr<zol::core::Connection> owner(connection);
    // The object is deleted through a pointer to its base type, so the check also covers that this
    // reaches the derived destructor.
    owner.reset();
    EXPECT_EQ(closedHandles, std::vector<void*>{handle});
}

TEST_F(ConnectionDllLinux, ClosedConnectionFindsNothing)
{
    // With no handle, dlsym would search the whole process and find this one.
    Connection connection(libraryPath);
    // malloc is certain to be present in the process, so a null answer shows that the search did
    // not go beyond the closed library.
    EXPECT_EQ(connection.loadFunction("malloc"), nullptr);
    EXPECT_NE(logText().find("Failed to load malloc. OS error: "), std::string::npos);
}

TEST_F(ConnectionDllLinux, RootReportsNoPartitionsAndPathIsKeptAsGiven)
{
    Connection connection("relative/libx.so");
    // The relative path comes back unchanged, neither resolved nor checked for existence.
    EXPECT_EQ(connection.getPath(), "relative/libx.so");
    // Asked of a connection that was never opened, so the answer does not depend on a loaded
    // library.
    const zol::core::Status status = connection.noPartitionsStatus();
    EXPECT_EQ(status, zol::core::statusDeviceHasNoPartitions());
    EXPECT_EQ(status.getMessage(), "Device has no partitions.");
}

} // namespace
