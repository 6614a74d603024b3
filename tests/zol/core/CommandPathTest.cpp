// Command paths: timeouts in nanoseconds and whole seconds, the connection's answers, and the
// engine a path owns.

#include <gtest/gtest.h>

#include <memory>

#include "tests/zol/core/DeviceCoreFakes.h"
#include "zol/core/CommandPath.h"

using namespace zol::core;
using vexra::test::FakeCommandPath;
using vexra::test::FakeConnection;
using vexra::test::FakeEngine;

TEST(CommandPath, TimeoutsRoundUpToWholeSeconds)
{
    FakeCommandPath path(nullptr, "sda");
    EXPECT_EQ(5u, path.getTimeout());
    EXPECT_EQ(5000000000, path.getTimeoutNanoseconds());

    struct Case {
        int64_t nanoseconds;
        uint32_t seconds;
    };
    // Any started second counts as a whole one, so 1500000000 ns gives 2. Negative values round
    // towards zero before they become unsigned: -1 ns gives 0, while -1.5 s gives -1, which wraps
    // to 4294967295.
    const Case cases[] = {
        {0, 0},
        {1, 1},
        {999999999, 1},
        {1000000000, 1},
        {1000000001, 2},
        {1500000000, 2},
        {4294967295000000000, 4294967295u},
        // Beyond 2^32 seconds the count wraps.
        {4294967296000000000, 0},
        {4294967296000000001, 1},
        {-1, 0},
        {-1500000000, 4294967295u},
    };
    for (const Case& c : cases) {
        path.setTimeoutNanoseconds(c.nanoseconds);
        EXPECT_EQ(c.nanoseconds, path.getTimeoutNanoseconds());
        EXPECT_EQ(c.seconds, path.getTimeout()) << c.nanoseconds;
    }

    path.setTimeout(0);
    EXPECT_EQ(0, path.getTimeoutNanoseconds());
    // The largest number of seconds, multiplied by 10^9, still fits in a signed 64-bit value, so
    // the conversion back is exact.
    path.setTimeout(4294967295u);
    EXPECT_EQ(4294967295000000000, path.getTimeoutNanoseconds());
    EXPECT_EQ(4294967295u, path.getTimeout());
}

TEST(CommandPath, ConnectionStatuses)
{
    // Without a connection each call still returns a status instead of failing, and opening and
    // closing have different codes.
    FakeCommandPath lonely(nullptr, "none");
    const Status open = lonely.openConnection();
    const Status close = lonely.closeConnection();
    const Status partitions = lonely.getPartitionStatus();
    EXPECT_EQ(0, open.getCategory());
    EXPECT_EQ(64, open.getCode());
    EXPECT_EQ("There was no connection to open.", open.getMessage());
    EXPECT_EQ(0, close.getCategory());
    EXPECT_EQ(53, close.getCode());
    EXPECT_EQ("There was no connection to close.", close.getMessage());
    EXPECT_EQ(0, partitions.getCategory());
    EXPECT_EQ(3, partitions.getCode());
    EXPECT_FALSE(lonely.isConnectionOpen());

    auto connection = std::make_shared<FakeConnection>();
    FakeCommandPath path(connection, "sdb");
    EXPECT_EQ(0, path.openConnection().getCode());
    EXPECT_TRUE(path.isConnectionOpen());
    // Code 3 stands both for a missing connection and for one without partitions; it turns to 2
    // only when the connection reports some.
    EXPECT_EQ(3, path.getPartitionStatus().getCode());
    connection->hasPartitions = true;
    EXPECT_EQ(2, path.getPartitionStatus().getCode());
    EXPECT_EQ(0, path.closeConnection().getCode());
    // Asked of the connection itself, to show that the path passed the close on to it.
    EXPECT_FALSE(connection->opened);
}

TEST(CommandPath, AssignSharesTheConnectionAndClonesAnEngine)
{
    auto connection = std::make_shared<FakeConnection>();
    FakeCommandPath source(connection, "source");
    source.setTimeout(9);
    FakeCommandPath target(nullptr, "target");
    // The path's pointer owns this engine; the raw pointer only serves to recognise it later. It
    // must not be used after the second assign(), which puts a clone in its place.
    auto* kept = new FakeEngine(1, 1);
    target.getAsyncEngine().reset(kept);

    // Without an engine in the source, the target keeps its own.
    target.assign(source);
    EXPECT_EQ("source", target.getName());
    EXPECT_EQ(9u, target.getTimeout());
    EXPECT_EQ(connection.get(), target.getConnection().get());
    EXPECT_EQ(kept, target.getAsyncEngine().get());
    // Keeping the engine also means not stopping it during the assignment.
    EXPECT_EQ(0, kept->stops);

    auto* model = new FakeEngine(2, 3);
    source.getAsyncEngine().reset(model);
    target.assign(source);
    ASSERT_TRUE(target.getAsyncEngine());
    // The connection is shared between paths but an engine is not: the target gets a clone of its
    // own with the source's thread counts, 2 and 3, in place of its former 1 and 1.
    EXPECT_NE(model, target.getAsyncEngine().get());
    EXPECT_EQ(1, model->clones);
    EXPECT_EQ(2u, target.getAsyncEngine()->getSenderThreadCount());
    EXPECT_EQ(3u, target.getAsyncEngine()->getCallbackThreadCount());

    // A concrete path's copy is a construction followed by the same assignment.
    std::unique_ptr<CommandPath> copy(source.clone());
    EXPECT_EQ("source", copy->getName());
    EXPECT_EQ(9u, copy->getTimeout());
    // clone() goes through the same engine copy, so the source's engine has now been cloned twice.
    EXPECT_EQ(2, model->clones);
}

TEST(CommandPath, DestroyingAPathStopsItsEngine)
{
    // Lives outside the path's scope, because the engine and its own counters are gone by the time
    // the result is checked.
    int stopsBefore = 0;
    struct CountingEngine : FakeEngine {
        explicit CountingEngine(int* stops) : FakeEngine(1, 1), stops(stops) {}
        // Counts only if stop() runs while the engine is still a complete CountingEngine. Once its
        // destructor has finished, the call could no longer reach this override.
        void onStop() override { ++*stops; }
        int* stops;
    };
    {
        FakeCommandPath path(nullptr, "sdc");
        path.getAsyncEngine().reset(new CountingEngine(&stopsBefore));
    }
    // The engine never started, and is stopped all the same.
    EXPECT_EQ(1, stopsBefore);
}
