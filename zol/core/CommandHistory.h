#pragma once

#include <cstdint>
#include <deque>

#include <boost/thread/mutex.hpp>

#include "zol/core/CommandResult.h"

namespace zol {
namespace core {

// A bounded, oldest-first window over the latest command results of one device; a new
// history keeps only the most recent one. Every record is a copy of what was pushed. The
// changing operations and front/back hold the history's own lock; size, getMaxSize,
// getRecords, copying and assignment take none and are meant for a history that no other
// thread changes meanwhile (copy it under your own exclusion if others may push).
class CommandHistory {
public:
    CommandHistory();
    // Each history has its own lock; only the bound and the records are copied.
    CommandHistory(const CommandHistory& other);
    CommandHistory& operator=(const CommandHistory& other);
    ~CommandHistory();

    int32_t size() const;
    int32_t getMaxSize() const;
    std::deque<CommandResult>& getRecords();
    const std::deque<CommandResult>& getRecords() const;

    // Copies of the oldest and the newest record; on an empty history both throw
    // statusDevicesCommandHistoryEmpty() by value.
    CommandResult front() const;
    CommandResult back() const;
    // Nothing on an empty history.
    void popFront();
    // Appends a copy, dropping the oldest record when the history is full.
    void push(const CommandResult& record);
    // Sets the bound and drops the oldest records beyond it. A negative bound counts as 0,
    // so the history then keeps nothing.
    void setMaxSize(int32_t maxSize);
    void clear();

private:
    int32_t maxSize;
    std::deque<CommandResult> records;
    mutable boost::mutex mutex;
};

} // namespace core
} // namespace zol
