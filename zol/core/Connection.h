#pragma once

#include "zol/core/Status.h"

namespace zol {
namespace core {

// The abstract root of every connection: something opened before use and closed afterwards.
// The creator owns a connection and deletes it through the virtual destructor; clone gives a
// new, closed connection of the same kind that the caller owns.
class Connection {
public:
    Connection() = default;
    virtual ~Connection() = default;

    virtual Status open() = 0;
    virtual Status close() = 0;
    virtual bool isOpen() = 0;
    // The report on the partitions of the device behind the connection: none by default.
    virtual Status noPartitionsStatus();
    virtual Connection* clone() = 0;
    // Each class level copies its own state; the root has none and returns itself.
    virtual Connection& copy(const Connection& other);

protected:
    Connection(const Connection&) = default;
    Connection& operator=(const Connection&) = default;
};

} // namespace core
} // namespace zol
