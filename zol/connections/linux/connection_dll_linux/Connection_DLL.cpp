/*
 * Sets up a closed connection that knows its path, and copies the path and the core state while
 * each object keeps its own handle.
 */
#include "zol/connections/linux/connection_dll_linux/Connection_DLL.h"

namespace zol {
namespace connections {
namespace common {
namespace dll {

Connection::Connection(const std::string& path) : m_handle(nullptr), m_path(path) {}

Connection::~Connection() = default;

Connection& Connection::copy(const Connection& other)
{
    m_path = other.getPath();
    zol::core::Connection::copy(other);
    return *this;
}

} // namespace dll
} // namespace common
} // namespace connections
} // namespace zol
