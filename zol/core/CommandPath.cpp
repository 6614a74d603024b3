/*
 * Gives concrete command paths their common state and forwards connection calls, answering with a
 * fixed result when there is no connection. The timeout is stored in nanoseconds and converted for
 * callers that count in seconds.
 */
#include "zol/core/CommandPath.h"

#include "zol/core/AsyncEngine.h"
#include "zol/core/StatusCodes.h"

namespace zol {
namespace core {

CommandPath::CommandPath(const std::shared_ptr<Connection>& connection, const std::string& name)
    : connection(connection), name(name), timeout(DEFAULT_TIMEOUT_NANOSECONDS)
{
}

CommandPath::CommandPath(const CommandPath& other) : CommandPath(other.connection, other.name)
{
    // Adds the timeout and a clone of the engine, which the delegated constructor does not take.
    CommandPath::assign(other);
}

CommandPath::~CommandPath()
{
    if (asyncEngine) {
        asyncEngine->stop();
        asyncEngine.reset();
    }
}

void CommandPath::assign(const CommandPath& other)
{
    // Without this test, a path assigned to itself would stop its engine and go on with a clone.
    if (this == &other) {
        return;
    }
    name = other.name;
    timeout = other.timeout;
    connection = other.connection;
    if (other.asyncEngine) {
        // Cloning comes first, so a clone that throws leaves the present engine installed and
        // running.
        std::unique_ptr<AsyncEngine> copy(other.asyncEngine->clone());
        if (asyncEngine) {
            asyncEngine->stop();
        }
        asyncEngine = std::move(copy);
    }
}

std::string CommandPath::getName() const
{
    return name;
}

uint32_t CommandPath::getTimeout() const
{
    // Exact rounding up in integers; division truncates toward zero, which already rounds a
    // negative count up.
    int64_t seconds = timeout / NANOSECONDS_PER_SECOND;
    // For example, 5,000,000,001 ns gives 6, while -1,500,000,000 ns gives -1, returned as
    // 4294967295.
    if (timeout > 0 && timeout % NANOSECONDS_PER_SECOND != 0) {
        ++seconds;
    }
    return static_cast<uint32_t>(seconds);
}

void CommandPath::setTimeout(uint32_t seconds)
{
    // The largest argument gives about 4.29e18 ns, which still fits in int64_t.
    timeout =
        static_cast<int64_t>(static_cast<uint64_t>(seconds) * static_cast<uint64_t>(NANOSECONDS_PER_SECOND));
}

int64_t CommandPath::getTimeoutNanoseconds() const
{
    return timeout;
}

void CommandPath::setTimeoutNanoseconds(int64_t nanoseconds)
{
    timeout = nanoseconds;
}

std::shared_ptr<Connection>& CommandPath::getConnection()
{
    return connection;
}

std::unique_ptr<AsyncEngine>& CommandPath::getAsyncEngine()
{
    return asyncEngine;
}

Status CommandPath::openConnection()
{
    return connection ? connection->open() : statusNoConnectionToOpen();
}

Status CommandPath::closeConnection()
{
    return connection ? connection->close() : statusNoConnectionToClose();
}

bool CommandPath::isConnectionOpen()
{
    return connection ? connection->isOpen() : false;
}

Status CommandPath::getPartitionStatus()
{
    return connection ? connection->noPartitionsStatus() : statusDeviceHasNoPartitions();
}

} // namespace core
} // namespace zol
