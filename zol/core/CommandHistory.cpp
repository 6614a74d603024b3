/*
 * Keeps the latest command results in a deque with the oldest at the front, and trims from the
 * front when the bound is exceeded. The mutex is not recursive, so the methods that lock it work
 * on the fields directly and do not call one another.
 */
#include "zol/core/CommandHistory.h"

#include <boost/thread/lock_guard.hpp>

#include "zol/core/StatusCodes.h"

namespace zol {
namespace core {

namespace {

typedef boost::lock_guard<boost::mutex> Lock;

// The records the bound allows; a negative bound allows none.
std::size_t allowedRecords(int32_t bound)
{
    // The sign is tested before the cast, because a negative value cast to size_t would become a
    // huge bound.
    return bound > 0 ? static_cast<std::size_t>(bound) : 0;
}

} // namespace

CommandHistory::CommandHistory() : maxSize(0)
{
    setMaxSize(1);
}

CommandHistory::CommandHistory(const CommandHistory& other) : maxSize(0)
{
    *this = other;
}

CommandHistory& CommandHistory::operator=(const CommandHistory& other)
{
    if (this != &other) {
        maxSize = other.getMaxSize();
        records = other.getRecords();
    }
    return *this;
}

CommandHistory::~CommandHistory() = default;

int32_t CommandHistory::size() const
{
    return static_cast<int32_t>(records.size());
}

int32_t CommandHistory::getMaxSize() const
{
    return maxSize;
}

std::deque<CommandResult>& CommandHistory::getRecords()
{
    return records;
}

const std::deque<CommandResult>& CommandHistory::getRecords() const
{
    return records;
}

CommandResult CommandHistory::front() const
{
    Lock lock(mutex);
    if (records.empty()) {
        throw statusDevicesCommandHistoryEmpty();
    }
    // The returned copy is complete before the lock is released, since locals are destroyed after
    // it is built.
    return records.front();
}

CommandResult CommandHistory::back() const
{
    Lock lock(mutex);
    if (records.empty()) {
        throw statusDevicesCommandHistoryEmpty();
    }
    return records.back();
}

void CommandHistory::popFront()
{
    Lock lock(mutex);
    if (!records.empty()) {
        records.pop_front();
    }
}

void CommandHistory::push(const CommandResult& record)
{
    Lock lock(mutex);
    const std::size_t allowed = allowedRecords(maxSize);
    // With a bound of 0 the record would be copied only to be dropped again below.
    if (allowed == 0) {
        return;
    }
    // Appending before trimming keeps a record of this history valid while it is copied.
    records.push_back(record);
    // With a bound of 2 and records A and B, pushing C gives A, B, C and then drops A.
    while (records.size() > allowed) {
        records.pop_front();
    }
}

void CommandHistory::setMaxSize(int32_t bound)
{
    Lock lock(mutex);
    maxSize = bound < 0 ? 0 : bound;
    while (records.size() > allowedRecords(maxSize)) {
        records.pop_front();
    }
}

void CommandHistory::clear()
{
    Lock lock(mutex);
    records.clear();
}

} // namespace core
} // namespace zol
