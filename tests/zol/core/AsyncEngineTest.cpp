// The asynchronous engine with a small concrete engine: starting, stopping, the two queue
// bounds, completions in order, refusal of work while stopped and destruction while the
// threads run. These tests also run under ThreadSanitizer.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/zol/core/DeviceCoreFakes.h"
#include "tests/zol/core/OutputCapture.h"
#include "zol/core/AsyncEngine.h"

using namespace zol::core;
using vexra::test::eventually;
using vexra::test::FakeCommand;
using vexra::test::FakeEngine;
using vexra::test::Gate;

namespace {

// Holds the fields by value, because the work item that carried the record is deleted right after
// its completion, while the tests examine the results later.
struct Completed {
    uint32_t order;
    int32_t statusCode;
    std::string payload;
    double duration;
    uint32_t userData1;
    uint32_t userData2;
    uint32_t userData3;
};

// What the completion callback saw, in completion order. A gate, when set, holds the next
// completion until the test opens it.
struct Completions {
    // Guards `done` and `holdNext`, which callback threads use while the test thread polls. Tests
    // set `holdNext` before the first add(), when no engine thread runs yet.
    std::mutex mutex;
    std::vector<Completed> done;
    std::shared_ptr<Gate> holdNext;

    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return done.size();
    }
    // Returns a copy, so a test can index the results without holding the lock.
    std::vector<Completed> all()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return done;
    }
};

// The completion callback is a plain function pointer and can capture nothing, so it reaches the
// running test's recorder through this pointer. It is null outside a test, and a completion
// arriving then would dereference null.
Completions* completions = nullptr;

void recordCompletion(CompletionRecord* record)
{
    std::shared_ptr<Gate> hold;
    {
        std::lock_guard<std::mutex> lock(completions->mutex);
        // The swap takes the gate out of the recorder, so it holds a single completion and later
        // ones run straight through.
        hold.swap(completions->holdNext);
    }
    // The wait happens with the mutex released. Holding it here would block count() and all(), and
    // the test could not observe the held state.
    if (hold) {
        hold->pass();
    }
    const Payload& bytes = record->payload;
    // The values follow the field order of Completed, so userData0 lands in `order`. The string is
    // built from pointer and size and needs no terminator in the payload.
    Completed completed{record->userData0,
                        record->statusCode,
                        std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize()),
                        record->duration,
                        record->userData1,
                        record->userData2,
                        record->userData3};
    std::lock_guard<std::mutex> lock(completions->mutex);
    completions->done.push_back(completed);
}

// A work item whose command reports to recordCompletion; `order` travels in userData0 and
// `code` becomes the status code the fake engine's send records.
AsyncEngine::Item workItem(uint32_t order, int32_t code = 0)
{
    FakeCommand command("NVMe", "Identify");
    CompletionRecord record;
    record.userData0 = order;
    record.callback = &recordCompletion;
    // Three different values, so that a mix-up of the user data fields on the way to the callback
    // shows in the checks.
    record.userData1 = 11;
    record.userData2 = 22;
    record.userData3 = 33;
    command.setCompletionRecord(record);
    // The item owns the new command. A successful add() takes it over and leaves the caller's item
    // empty; a refused one stays with the caller.
    return AsyncEngine::Item(new AsyncEngineCommand(0, command, Payload(), code));
}

// Gives each test its own log capture and recorder. TearDown runs after the locals of the test
// body are gone, so an engine declared there is destroyed before `completions` becomes null.
class AsyncEngineTest : public ::testing::Test {
protected:
    void SetUp() override { completions = &recorded; }
    void TearDown() override { completions = nullptr; }
    std::string logText() const { return log.text(); }
    static std::size_t occurrences(const std::string& text, const std::string& part)
    {
        std::size_t count = 0;
        // The search resumes one character after each hit, so overlapping matches count too: "aa"
        // occurs twice in "aaa".
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++count;
        }
        return count;
    }
    // One item held inside send() and a full send queue behind it.
    static void fillBehindABusySender(FakeEngine& engine)
    {
        // The gate has to be in place before the first add(), which starts the sender thread.
        // Callers use one sender, so a single held item stops all sending.
        engine.gate = std::make_shared<Gate>();
        AsyncEngine::Item busy = workItem(0);
        ASSERT_TRUE(engine.add(busy));
        // Waits until item 0 has left the queue and sits in send(). If it still took up a slot,
        // the last add() of the loop below would wait for room and never return.
        ASSERT_TRUE(eventually([&] { return engine.gate->waiters() == 1; }));
        for (uint32_t i = 1; i <= AsyncEngine::SEND_QUEUE_LIMIT; ++i) {
            AsyncEngine::Item item = workItem(i);
            ASSERT_TRUE(engine.add(item));
        }
    }

    vexra::test::LogCapture log;
    Completions recorded;
};

} // namespace

// A count of zero is raised to one, both in the constructor and in the setter, because work queued
// for zero threads would never be served.
TEST_F(AsyncEngineTest, ThreadCountsOfZeroMeanOne)
{
    FakeEngine none(0, 0);
    EXPECT_EQ(1u, none.getSenderThreadCount());
    EXPECT_EQ(1u, none.getCallbackThreadCount());
    FakeEngine some(3, 2);
    EXPECT_EQ(3u, some.getSenderThreadCount());
    EXPECT_EQ(2u, some.getCallbackThreadCount());
    some.setCallbackThreadCount(0);
    EXPECT_EQ(1u, some.getCallbackThreadCount());
}

// Completion order equals add order here because there is one sender and one callback thread; with
// more threads, items could overtake each other.
TEST_F(AsyncEngineTest, FirstAddStartsOnceAndItemsCompleteInOrder)
{
    FakeEngine engine(1, 1);
    const uint32_t items = 40;
    for (uint32_t i = 0; i < items; ++i) {
        // The status code is offset from the order number, so item 39 must come back with code 139
        // and a swap of the two values cannot pass.
        AsyncEngine::Item item = workItem(i, static_cast<int32_t>(100 + i));
        ASSERT_TRUE(engine.add(item));
        // The engine has taken ownership, which leaves the caller's pointer empty.
        EXPECT_FALSE(item);
    }
    // Fatal on failure, since the loop further down indexes `done` up to the last item.
    ASSERT_TRUE(eventually([&] { return recorded.count() == items; }));
    // Each item is deleted right after its completion.
    ASSERT_TRUE(eventually([] { return FakeCommand::alive == 0; }));
    // stop() joins the threads, so the counters and the "Leaving" log lines are final once it
    // returns. Reading the log earlier could miss them.
    EXPECT_TRUE(engine.stop());
    EXPECT_EQ(1, engine.starts);
    EXPECT_EQ(1, engine.stops);

    const std::vector<Completed> done = recorded.all();
    for (uint32_t i = 0; i < items; ++i) {
        EXPECT_EQ(i, done[i].order);
        EXPECT_EQ(static_cast<int32_t>(100 + i), done[i].statusCode);
        EXPECT_EQ("sent", done[i].payload);
        EXPECT_EQ(0.5, done[i].duration);
        EXPECT_EQ(11u, done[i].userData1);
        EXPECT_EQ(22u, done[i].userData2);
        EXPECT_EQ(33u, done[i].userData3);
    }
    const std::string log = logText();
    // The source line in the log prefix is matched as any digits, so edits to the engine's source
    // do not break this check.
    EXPECT_TRUE(std::regex_search(
        log,
        std::regex(
            "AsyncEngine\\.cpp\\(\\d+\\) add: Sender and callback threads not created\\. Doing so now\\.\n")))
        << log;
    // Forty adds give one start message, so only the first add() created threads.
    EXPECT_EQ(1u, occurrences(log, "Sender and callback threads not created."));
    EXPECT_EQ(1u, occurrences(log, ") ioSender: I am an IO sender thread and I have started"));
    EXPECT_EQ(1u, occurrences(log, ") ioCallback: I am an IO callback thread and I have started"));
    EXPECT_EQ(1u, occurrences(log, ") ioSender: Leaving sender thread: slot 0\n"));
    EXPECT_EQ(1u, occurrences(log, ") ioCallback: Leaving callback thread: slot 0\n"));
}

// stop() on an engine that never started still calls onStop once, although there was no start. The
// engine then counts as stopped, and add() no longer starts threads.
TEST_F(AsyncEngineTest, StopWithoutWorkCallsOnStopAndLaterWorkIsRefused)
{
    FakeEngine engine(2, 2);
    EXPECT_TRUE(engine.stop());
    EXPECT_EQ(0, engine.starts);
    EXPECT_EQ(1, engine.stops);

    // No thread would ever serve it: the item stays with the caller.
    AsyncEngine::Item item = workItem(0);
    EXPECT_FALSE(engine.add(item));
    // The refused item is still owned by the caller, who could use it elsewhere.
    ASSERT_TRUE(item);
    EXPECT_EQ(0, engine.starts);
    EXPECT_NE(std::string::npos, logText().find(") add: Engine is stopped; work item not queued."));

    AsyncEngine::Item empty;
    EXPECT_FALSE(engine.add(empty));
    EXPECT_EQ(0u, recorded.count());
}

// Changing the count of a running engine stops it but, unlike a call to stop(), leaves it able to
// start again on the next add().
TEST_F(AsyncEngineTest, NewThreadCountRestartsWithSlotsFromZero)
{
    FakeEngine engine(1, 1);
    AsyncEngine::Item first = workItem(0);
    ASSERT_TRUE(engine.add(first));
    // Waits for the first completion, so no work is pending when the count change stops the
    // engine.
    ASSERT_TRUE(eventually([&] { return recorded.count() == 1; }));

    engine.setSenderThreadCount(3);
    EXPECT_EQ(1, engine.stops);
    EXPECT_EQ(3u, engine.getSenderThreadCount());
    for (uint32_t i = 1; i <= 6; ++i) {
        AsyncEngine::Item item = workItem(i);
        ASSERT_TRUE(engine.add(item));
    }
    ASSERT_TRUE(eventually([&] { return recorded.count() == 7; }));
    EXPECT_TRUE(engine.stop());
    EXPECT_EQ(2, engine.starts);
    EXPECT_EQ(2, engine.stops);
    const std::string log = logText();
    // Sender slot 0 ended in both runs, slots 1 and 2 only in the second run with three senders.
    // Numbering that carried on from the first run would have produced a slot 3.
    EXPECT_EQ(2u, occurrences(log, "Leaving sender thread: slot 0\n"));
    EXPECT_EQ(1u, occurrences(log, "Leaving sender thread: slot 1\n"));
    EXPECT_EQ(1u, occurrences(log, "Leaving sender thread: slot 2\n"));
    EXPECT_EQ(0u, occurrences(log, "Leaving sender thread: slot 3\n"));
    EXPECT_EQ(2u, occurrences(log, "Leaving callback thread: slot 0\n"));
}

TEST_F(AsyncEngineTest, FullSendQueueHoldsAddUntilASenderTakesAnItem)
{
    FakeEngine engine(1, 1);
    fillBehindABusySender(engine);
    // An ASSERT inside the helper returns from the helper only, so the test has to check for
    // itself whether the setup worked.
    if (HasFatalFailure()) {
        return;
    }

    std::atomic<bool> returned(false);
    std::thread producer([&] {
        AsyncEngine::Item item = workItem(AsyncEngine::SEND_QUEUE_LIMIT + 1);
        EXPECT_TRUE(engine.add(item));
        returned = true;
    });
    // Gives a wrongly accepting add() time to return. A producer thread that starts late can hide
    // such an error but cannot make a correct engine fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(returned);
    // With the gate open the sender finishes item 0 and takes the next one, which frees the slot
    // the producer waits for.
    engine.gate->open();
    producer.join();
    EXPECT_TRUE(returned);

    // The total is item 0, the full queue and the producer's late item, hence the limit plus two.
    ASSERT_TRUE(eventually([&] { return recorded.count() == AsyncEngine::SEND_QUEUE_LIMIT + 2; }));
    EXPECT_TRUE(engine.stop());
    const std::vector<Completed> done = recorded.all();
    // The late item carries the highest number, so it must also complete last.
    for (uint32_t i = 0; i < done.size(); ++i) {
        EXPECT_EQ(i, done[i].order);
    }
}

TEST_F(AsyncEngineTest, FullCallbackQueueHoldsTheSenderUntilACompletionTakesAnItem)
{
    FakeEngine engine(1, 1);
    recorded.holdNext = std::make_shared<Gate>();
    // A second reference to the gate is needed, because recordCompletion swaps the recorder's one
    // away before it waits.
    std::shared_ptr<Gate> completion = recorded.holdNext;
    // One item held in its completion, 128 waiting for completion, one sent but not
    // queued, and one the sender cannot take yet.
    const uint32_t items = AsyncEngine::CALLBACK_QUEUE_LIMIT + 3;
    for (uint32_t i = 0; i < items; ++i) {
        AsyncEngine::Item item = workItem(i);
        ASSERT_TRUE(engine.add(item));
    }
    ASSERT_TRUE(eventually([&] { return completion->waiters() == 1; }));
    // 130 of the 131 sends must finish before the sender blocks.
    ASSERT_TRUE(eventually([&] { return engine.sendsDone == static_cast<int>(items - 1); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // After the pause the last send has not even begun, so the sender is waiting for queue room
    // and not merely slow inside send().
    EXPECT_EQ(static_cast<int>(items - 1), engine.sendsBegun);

    completion->open();
    ASSERT_TRUE(eventually([&] { return recorded.count() == items; }));
    EXPECT_EQ(static_cast<int>(items), engine.sendsDone);
    EXPECT_TRUE(engine.stop());
}

TEST_F(AsyncEngineTest, AddWaitingForRoomIsRefusedWhenTheEngineStops)
{
    FakeEngine engine(1, 1);
    fillBehindABusySender(engine);
    if (HasFatalFailure()) {
        return;
    }

    std::atomic<bool> refused(false);
    std::thread producer([&] {
        AsyncEngine::Item item = workItem(999);
        // Both conditions count: add() returns false and the item is still in the caller's hands.
        refused = !engine.add(item) && item != nullptr;
    });
    // The stop waits for the busy sender, but the waiting producer is let go at once.
    std::thread stopper([&] { EXPECT_TRUE(engine.stop()); });
    // The producer is joined while the gate is still shut, so no slot can have become free and
    // only the stop can have ended its wait. If stop() comes first, add() is refused on entry with
    // the same result.
    producer.join();
    EXPECT_TRUE(refused);
    engine.gate->open();
    stopper.join();

    // The busy sender emptied its queue before it ended; the refused item was never sent.
    EXPECT_EQ(static_cast<int>(AsyncEngine::SEND_QUEUE_LIMIT + 1), engine.sendsDone);
    EXPECT_EQ(1, engine.stops);
}

TEST_F(AsyncEngineTest, DestroyedWhileRunningDropsQueuedWorkAndJoinsItsThreads)
{
    // Held by pointer so that the test can choose when, and on which thread, the destructor runs.
    std::unique_ptr<FakeEngine> engine(new FakeEngine(1, 1));
    recorded.holdNext = std::make_shared<Gate>();
    std::shared_ptr<Gate> completion = recorded.holdNext;
    for (uint32_t i = 0; i < 3; ++i) {
        AsyncEngine::Item item = workItem(i);
        ASSERT_TRUE(engine->add(item));
    }
    // The first item is held in its completion, the other two wait in the callback queue.
    ASSERT_TRUE(eventually([&] { return completion->waiters() == 1 && engine->sendsDone == 3; }));

    // The fake engine's destructor does not stop it; onStop, pure by then, must not run.
    std::thread destroyer([&] { engine.reset(); });
    // The two waiting items go without completion while the first is still held.
    EXPECT_TRUE(eventually([] { return FakeCommand::alive == 1; }));
    completion->open();
    destroyer.join();

    // Only the held item completed. The count of live commands is back to zero, so the dropped
    // items were freed too.
    EXPECT_EQ(1u, recorded.count());
    EXPECT_EQ(0, FakeCommand::alive);
}

TEST_F(AsyncEngineTest, StopFromAnEngineThreadThrowsAndTheOwnerStillStopsIt)
{
    FakeEngine engine(1, 1);
    std::atomic<bool> threw(false);
    std::mutex messageMutex;
    std::string message;
    // Runs on the sender thread, inside send(). stop() would have to join the very thread it is
    // called on, and Boost reports that with an exception.
    engine.duringSend = [&](FakeEngine& self) {
        try {
            self.stop();
        } catch (const boost::thread_resource_error& error) {
            std::lock_guard<std::mutex> lock(messageMutex);
            message = error.what();
            // Set after the message, so a test thread that sees the flag finds the text filled in.
            threw = true;
        }
    };
    AsyncEngine::Item item = workItem(0);
    ASSERT_TRUE(engine.add(item));
    ASSERT_TRUE(eventually([&] { return threw.load(); }));
    {
        std::lock_guard<std::mutex> lock(messageMutex);
        EXPECT_NE(std::string::npos, message.find("boost thread: trying joining itself")) << message;
    }
    // The failed attempt leaves the engine in a state the owner can still stop, and onStop is
    // counted once in all.
    EXPECT_TRUE(engine.stop());
    EXPECT_EQ(1, engine.stops);
    EXPECT_EQ(1u, recorded.count());
}

TEST_F(AsyncEngineTest, CountChangeFromAnEngineThreadDuringTheOwnersStopThrowsInsteadOfWaiting)
{
    // A setter with its getter, so that the same scenario runs for both thread counts.
    struct Case {
        const char* count;
        void (AsyncEngine::*set)(uint32_t);
        uint32_t (AsyncEngine::*get)() const;
    };
    const Case cases[] = {
        {"sender threads", &AsyncEngine::setSenderThreadCount, &AsyncEngine::getSenderThreadCount},
        {"callback threads", &AsyncEngine::setCallbackThreadCount, &AsyncEngine::getCallbackThreadCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Left behind, with its threads, when the two sides wait for each other: the test
        // then fails instead of hanging the suite.
        FakeEngine* engine = new FakeEngine(1, 1);
        // The flags are shared and captured by value, as is the case itself. If the engine is left
        // behind, its thread may still use them after this loop pass has ended.
        auto threw = std::make_shared<std::atomic<bool>>(false);
        auto changing = std::make_shared<std::atomic<bool>>(false);
        engine->duringSend = [c, threw, changing](FakeEngine& self) {
            // exchange() returns the old value, so only the first send goes on; the probes sent
            // later return at once.
            if (changing->exchange(true)) {
                return;
            }
            // add() refuses work once the owner's stop() is under way and holds the engine
            // until this send ends; the probes queued before are sent afterwards.
            for (uint32_t probe = 1;; ++probe) {
                AsyncEngine::Item item = workItem(probe);
                if (!self.add(item)) {
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // A count change needs the engine stopped, but the owner's stop() waits for this
            // thread. Waiting here would block both for good, so the setter has to throw.
            try {
                (self.*c.set)(4);
            } catch (const boost::thread_resource_error&) {
                *threw = true;
            }
        };
        AsyncEngine::Item first = workItem(0);
        ASSERT_TRUE(engine->add(first));
        // The sender must be inside its send before the owner stops the engine, so that the two
        // calls overlap.
        ASSERT_TRUE(eventually([&] { return engine->sendsBegun >= 1; }));

        auto stopped = std::make_shared<std::atomic<bool>>(false);
        std::thread owner([engine, stopped] {
            engine->stop();
            *stopped = true;
        });
        if (!eventually([&] { return stopped->load(); })) {
            // Destroying a std::thread that is still joinable ends the process, so the stuck
            // thread is detached first.
            owner.detach();
            ADD_FAILURE() << "the owner's stop() and the engine thread wait for each other";
            continue;
        }
        owner.join();
        EXPECT_TRUE(*threw);
        // The failed change left the count at one, not four, and did not make the stopped engine
        // ready to start again.
        EXPECT_EQ(1u, (engine->*c.get)());
        EXPECT_EQ(1, engine->stops);
        AsyncEngine::Item later = workItem(999);
        EXPECT_FALSE(engine->add(later));
        delete engine;
    }
}
