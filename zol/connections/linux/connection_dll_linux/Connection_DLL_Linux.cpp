/*
 * Loads a shared library, looks up functions in it and closes it again, all through the one
 * inherited handle. A null handle means closed: open() and loadFunction() test it first, and
 * close() sets it back. Loader failures come back as a status or, from loadFunction(), as null
 * with a log entry.
 */
#include "zol/connections/linux/connection_dll_linux/Connection_DLL_Linux.h"

#include <dlfcn.h>

#include <cerrno>

#include "zol/core/GlobalLogging.h"
#include "zol/core/Globals.linux.h"
#include "zol/core/StatusCodes.h"

namespace zol {
namespace connections {
namespace dll {

namespace {

const int32_t systemErrorCategory = 1;
const char* const systemErrorMessage = "System error.";

} // namespace

Connection::Connection(const std::string& path) : zol::connections::common::dll::Connection(path) {}

Connection::~Connection()
{
    // A virtual call in a destructor stays at this level, so a further override would not run; the
    // status is dropped.
    close();
}

zol::core::Status Connection::open()
{
    zol::core::Status result;
    // A second load would overwrite the handle, and one close() could then no longer balance both
    // loads.
    if (isOpen()) {
        result = zol::core::statusCompletedSuccessfully();
        ZOL_LOG_DEBUG("Connection already opened for " << m_path);
        return result;
    }
    // Lazy binding, and the library stays mapped after close: its functions may still be
    // referenced by what it handed out.
    m_handle = zol::core::openLibrary(m_path, true);
    // Read before logging or dlerror() can change errno.
    const int error = errno;
    if (m_handle != nullptr) {
        result = zol::core::statusCompletedSuccessfully();
        ZOL_LOG_DEBUG("Opened connection to " << m_path);
    } else {
        result = zol::core::Status(systemErrorCategory, error, systemErrorMessage);
        const char* text = dlerror();
        ZOL_LOG_ERROR("Unable to load " << m_path << ". System error: " << (text != nullptr ? text : ""));
    }
    return result;
}

zol::core::Status Connection::close()
{
    zol::core::Status result;
    if (m_handle == nullptr)
        return result;
    if (dlclose(m_handle) != 0) {
        const int error = errno;
        result = zol::core::Status(systemErrorCategory, error, systemErrorMessage);
    } else {
        result = zol::core::statusCompletedSuccessfully();
    }
    // Cleared even when dlclose() fails, so a later close() never passes the same handle again.
    m_handle = nullptr;
    return result;
}

bool Connection::isOpen()
{
    if (m_handle != nullptr)
        return true;
    ZOL_LOG_DEBUG("Handle is NULL. Connection must be closed.");
    return false;
}

zol::core::Connection* Connection::clone()
{
    // The path goes in through the constructor; copy() then adds the core state.
    Connection* connection = new Connection(getPath());
    connection->copy(*this);
    return connection;
}

void* Connection::loadFunction(const std::string& name)
{
    // dlsym with a null handle would search the whole process, not the library.
    if (m_handle == nullptr) {
        ZOL_LOG_ERROR("Failed to load " << name << ". OS error: connection is not open");
        return nullptr;
    }
    // Drops any older error. A symbol's address may itself be null, so the error text after
    // dlsym() decides, not the address.
    dlerror();
    void* address = dlsym(m_handle, name.c_str());
    const char* text = dlerror();
    if (text != nullptr) {
        ZOL_LOG_ERROR("Failed to load " << name << ". OS error: " << text);
        return nullptr;
    }
    return address;
}

Connection& Connection::copy(const Connection& other)
{
    zol::core::Connection::copy(other);
    return *this;
}

} // namespace dll
} // namespace connections
} // namespace zol
