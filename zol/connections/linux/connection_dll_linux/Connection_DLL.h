#pragma once

#include <string>

#include "zol/core/Connection.h"

namespace zol {
namespace connections {
namespace common {
namespace dll {

// What every shared-library connection has: the library's path, exactly as given, and the
// loader's handle, null while closed. The handle belongs to this object alone and is never
// copied, not even into a clone. This level's destructor does not close the library; the
// platform implementation's does.
class Connection : public zol::core::Connection {
public:
    explicit Connection(const std::string& path);
    ~Connection() override;

    // The address of an exported function, or null when it cannot be had.
    virtual void* loadFunction(const std::string& name) = 0;
    using zol::core::Connection::copy;
    // Takes the other connection's path, not its handle.
    virtual Connection& copy(const Connection& other);

    std::string getPath() const { return m_path; }
    void* getHandle() const { return m_handle; }

protected:
    void* m_handle;
    std::string m_path;
};

} // namespace dll
} // namespace common
} // namespace connections
} // namespace zol
