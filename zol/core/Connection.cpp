/*
 * Supplies the root's defaults: no partitions are reported, and copying has no state to transfer.
 */
#include "zol/core/Connection.h"

#include "zol/core/StatusCodes.h"

namespace zol {
namespace core {

Status Connection::noPartitionsStatus()
{
    return statusDeviceHasNoPartitions();
}

Connection& Connection::copy(const Connection& other)
{
    (void)other;
    return *this;
}

} // namespace core
} // namespace zol
