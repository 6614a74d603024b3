#pragma once

#include <string>

#include "zol/connections/linux/connection_dll_linux/Connection_DLL.h"

namespace zol {
namespace connections {
namespace dll {

// A shared library opened by path through the Linux dynamic loader, with lazy binding and
// never unmapped once loaded, so opening the same path again finds the loaded instance.
// Failures of the loader come back as statuses of category 1 (the code is errno, the message
// "System error."). Deleting the object closes the library; use it from one thread at a time.
class Connection : public zol::connections::common::dll::Connection {
public:
    explicit Connection(const std::string& path);
    ~Connection() override;

    zol::core::Status open() override;
    zol::core::Status close() override;
    bool isOpen() override;
    // A new, closed connection on the same path, owned by the caller.
    zol::core::Connection* clone() override;
    // Null when the name is not exported, and also when the connection is not open.
    void* loadFunction(const std::string& name) override;
    using zol::connections::common::dll::Connection::copy;
    virtual Connection& copy(const Connection& other);
};

} // namespace dll
} // namespace connections
} // namespace zol
