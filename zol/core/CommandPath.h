#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zol/core/Command.h"
#include "zol/core/CommandResult.h"
#include "zol/core/Connection.h"
#include "zol/core/Payload.h"
#include "zol/core/Status.h"

namespace zol {
namespace core {

class AsyncEngine;
class Device;

// One route by which commands reach a device: a name, a connection that may be shared with
// other paths (or none), a timeout for the commands sent over it and optionally an
// asynchronous engine, which the path owns and stops when it goes. Concrete paths implement
// the sending; devices share paths through shared handles, command results keep clones.
// No lock: changes while another thread sends over the same path are the caller's to
// serialize.
class CommandPath {
public:
    static constexpr int64_t NANOSECONDS_PER_SECOND = 1000000000;
    static constexpr int64_t DEFAULT_TIMEOUT_NANOSECONDS = 5 * NANOSECONDS_PER_SECOND;

    CommandPath(const std::shared_ptr<Connection>& connection, const std::string& name);
    // Stops and deletes the engine, if any; an exception from stopping ends the process.
    virtual ~CommandPath();

    virtual CommandPath* clone() const = 0;
    // Sends the command with the input over this path to the device and returns its record.
    virtual CommandResult execute(const Command& command, const Payload& input, Device& device) = 0;
    // The path's verdict on the device.
    virtual bool check(Device& device) = 0;
    // Copies name and timeout and shares the connection. An engine of the other path is
    // cloned and replaces this path's engine (which is stopped first); without one, this
    // path keeps its own.
    virtual void assign(const CommandPath& other);

    std::string getName() const;
    // Whole seconds, rounded up, taken modulo 2^32.
    uint32_t getTimeout() const;
    void setTimeout(uint32_t seconds);
    int64_t getTimeoutNanoseconds() const;
    void setTimeoutNanoseconds(int64_t nanoseconds);

    std::shared_ptr<Connection>& getConnection();
    // The path owns whatever engine is installed here.
    std::unique_ptr<AsyncEngine>& getAsyncEngine();

    // The connection's own answers; without a connection the "no connection to open" (64),
    // "no connection to close" (53) and "no partitions" (3) statuses, and false.
    Status openConnection();
    Status closeConnection();
    bool isConnectionOpen();
    Status getPartitionStatus();

protected:
    // For concrete paths' clones: the same as constructing and then assigning.
    CommandPath(const CommandPath& other);
    CommandPath& operator=(const CommandPath& other) = delete;

private:
    std::shared_ptr<Connection> connection;
    std::string name;
    std::unique_ptr<AsyncEngine> asyncEngine;
    int64_t timeout;
};

} // namespace core
} // namespace zol
