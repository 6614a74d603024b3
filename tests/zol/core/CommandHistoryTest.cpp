// The bounded command history: its window over the latest records, its copies, the status
// an empty history throws, and its lock under concurrent use (also run under
// ThreadSanitizer).

#include <gtest/gtest.h>

#include <initializer_list>
#include <thread>
#include <vector>

#include "zol/core/CommandHistory.h"

using namespace zol::core;

namespace {

// Records told apart by their status code.
CommandResult record(int32_t code)
{
    CommandResult result;
    result.setStatus(Status(0, code, "record"));
    return result;
}

// Reduces the history to its status codes, oldest first, so that a whole window can be compared at
// once.
std::vector<int32_t> codes(const CommandHistory& history)
{
    std::vector<int32_t> result;
    for (const CommandResult& entry : history.getRecords()) {
        result.push_back(entry.getStatus().getCode());
    }
    return result;
}

void pushAll(CommandHistory& history, std::initializer_list<int32_t> values)
{
    for (int32_t value : values) {
        history.push(record(value));
    }
}

void expectEmptyStatus(const CommandHistory& history, bool newest)
{
    // The failure line is reached only when the call returns without throwing. Both ends of the
    // history must report the same status.
    try {
        newest ? history.back() : history.front();
        ADD_FAILURE() << "an empty history gave a record";
    } catch (const Status& status) {
        EXPECT_EQ(0, status.getCategory());
        EXPECT_EQ(13, status.getCode());
        EXPECT_EQ("Device's command history is empty.", status.getMessage());
    }
}

} // namespace

TEST(CommandHistory, BoundsKeepTheNewestRecordsOldestFirst)
{
    // Each case sets a bound, pushes, then may set another bound. In "shrunk to 2", five records
    // fit under the bound of 10, and lowering it to 2 drops 1, 2 and 3 at once and keeps 4 and 5.
    struct Case {
        const char* what;
        int32_t boundBefore; // applied before the pushes; 0 leaves the default of 1
        std::initializer_list<int32_t> pushed;
        int32_t boundAfter; // applied after the pushes; 99 leaves the bound alone
        int32_t expectedMax;
        std::vector<int32_t> kept;
    };
    const Case cases[] = {
        {"default bound", 0, {1, 2}, 99, 1, {2}},
        {"bound 3", 3, {1, 2, 3, 4, 5}, 99, 3, {3, 4, 5}},
        {"shrunk to 2", 10, {1, 2, 3, 4, 5}, 2, 2, {4, 5}},
        {"shrunk to 0", 10, {1, 2, 3}, 0, 0, {}},
        {"negative after pushes", 10, {1, 2, 3}, -1, 0, {}},
        {"large bound", 1000, {1, 2, 3}, 99, 1000, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        CommandHistory history;
        if (c.boundBefore != 0) {
            history.setMaxSize(c.boundBefore);
        }
        pushAll(history, c.pushed);
        if (c.boundAfter != 99) {
            history.setMaxSize(c.boundAfter);
        }
        // A negative bound reads back as 0, not as the value that was passed in.
        EXPECT_EQ(c.expectedMax, history.getMaxSize()) << c.what;
        EXPECT_EQ(c.kept, codes(history)) << c.what;
        EXPECT_EQ(static_cast<int32_t>(c.kept.size()), history.size()) << c.what;
    }
}

TEST(CommandHistory, ABoundOfZeroOrLessStoresNothing)
{
    // The smallest int32_t is written as a subtraction because 2147483648 does not fit in an int,
    // and the list needs one common type.
    for (int32_t bound : {0, -1, -2147483647 - 1}) {
        CommandHistory history;
        history.setMaxSize(bound);
        pushAll(history, {1, 2});
        EXPECT_EQ(0, history.size()) << bound;
        // Removing from an empty history does nothing and does not throw.
        history.popFront();
        expectEmptyStatus(history, false);
    }
}

TEST(CommandHistory, EmptyHistoryThrowsAndStaysUsable)
{
    CommandHistory history;
    expectEmptyStatus(history, false);
    expectEmptyStatus(history, true);
    history.popFront();
    // The lock was released on the way out.
    history.push(record(7));
    // Under the default bound of one, the same record is both oldest and newest.
    EXPECT_EQ(7, history.front().getStatus().getCode());
    EXPECT_EQ(7, history.back().getStatus().getCode());

    history.setMaxSize(3);
    pushAll(history, {8, 9});
    history.clear();
    EXPECT_EQ(0, history.size());
    // clear() removes the records but keeps the bound, so of the four pushes that follow the first
    // is dropped.
    EXPECT_EQ(3, history.getMaxSize());
    pushAll(history, {1, 2, 3, 4});
    EXPECT_EQ((std::vector<int32_t>{2, 3, 4}), codes(history));
}

TEST(CommandHistory, PushingOneOfItsOwnRecordsKeepsItWhole)
{
    // The record passed in is the oldest one, which a full history drops to make room.
    CommandHistory history;
    CommandResult pushed = record(1);
    // The long text makes damage visible: if push() dropped the oldest record before copying its
    // argument, the copy would read a freed string. The default bound of one makes the history
    // full after the first push.
    pushed.setStatus(Status(0, 1, "a message long enough to live on the heap, not in the string"));
    history.push(pushed);
    history.push(history.getRecords().front());
    ASSERT_EQ(1, history.size());
    EXPECT_EQ(1, history.front().getStatus().getCode());
    EXPECT_EQ(pushed.getStatus().getMessage(), history.front().getStatus().getMessage());
}

TEST(CommandHistory, FrontIsACopySharingThePayload)
{
    CommandHistory history;
    CommandResult pushed = record(1);
    pushed.setOutputPayload(Payload(4));
    history.push(pushed);

    // The status belongs to the copy alone, so changing it leaves the history as it was. The
    // payload's bytes are shared, so a write through the copy shows up in the stored record.
    CommandResult oldest = history.front();
    oldest.setStatus(Status(0, 99, "changed"));
    EXPECT_EQ(1, history.front().getStatus().getCode());
    oldest.getOutputPayload().at(0) = 0x5A;
    EXPECT_EQ(0x5A, history.front().getOutputPayload().at(0));
}

TEST(CommandHistory, CopiesAreIndependent)
{
    CommandHistory original;
    original.setMaxSize(4);
    pushAll(original, {1, 2});
    CommandHistory copy(original);
    // The bound is copied along with the records. With the default of one, the next push would
    // leave a single record.
    EXPECT_EQ(4, copy.getMaxSize());
    copy.push(record(3));
    original.push(record(9));
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), codes(copy));
    EXPECT_EQ((std::vector<int32_t>{1, 2, 9}), codes(original));

    CommandHistory assigned;
    assigned = original;
    EXPECT_EQ(4, assigned.getMaxSize());
    EXPECT_EQ(codes(original), codes(assigned));
    // Going through a reference still makes this an assignment to itself, which must neither lose
    // the records nor lock up on the history's own lock.
    CommandHistory& same = assigned;
    assigned = same;
    EXPECT_EQ(codes(original), codes(assigned));
}

TEST(CommandHistory, ConcurrentUseKeepsTheBound)
{
    CommandHistory history;
    history.setMaxSize(8);
    std::vector<std::thread> threads;
    for (int32_t t = 0; t < 4; ++t) {
        threads.emplace_back([&history, t] {
            for (int32_t i = 0; i < 200; ++i) {
                // Codes differ between threads, for example 2005 for the sixth push of thread 2.
                history.push(record(t * 1000 + i));
                try {
                    (void)history.front();
                    (void)history.back();
                } catch (const Status&) {
                    // Another thread may have emptied it meanwhile.
                }
                // Removals run against the pushes and reads of the other threads, so front() and
                // back() can meet an empty history even right after a push.
                if (i % 7 == 0) {
                    history.popFront();
                }
                if (i % 50 == 0) {
                    history.setMaxSize(8);
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_LE(history.size(), 8);
    // Each thread removes for the last time at i = 196 and then pushes three more records, so the
    // history cannot end up empty whatever the interleaving.
    EXPECT_GE(history.size(), 1);
}
