#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/recursive_mutex.hpp>
#include <boost/thread/thread.hpp>

#include "zol/core/AsyncEngineCommand.h"

namespace zol {
namespace core {

// Executes queued commands on threads of its own. add() hands a work item to a bounded send
// queue (64 items); sender threads give each item to the concrete engine's send(), then
// move it to a bounded callback queue (128 items), from which callback threads complete it
// (the owner's completion callback runs there) and delete it. The first add() starts the
// threads and stop() joins them; with one sender and one callback thread items complete in
// the order they were added.
//
// Work added while the engine is stopped is refused: add() answers false and the caller's
// handle keeps the item. The owner must call stop() before destroying an engine whose threads
// may run: the destructor still empties both queues (without completing the items) and joins
// the threads, but a send() that is under way while the concrete engine is being destroyed
// cannot be made safe here. send(), the completion callbacks and the items' destructors run
// without any engine lock held.
class AsyncEngine {
public:
    typedef std::unique_ptr<AsyncEngineCommand> Item;

    static constexpr std::size_t SEND_QUEUE_LIMIT = 64;
    static constexpr std::size_t CALLBACK_QUEUE_LIMIT = 128;

    // A count of 0 means 1.
    AsyncEngine(uint32_t senderThreadCount, uint32_t callbackThreadCount);
    virtual ~AsyncEngine();
    AsyncEngine& operator=(const AsyncEngine&) = delete;

    virtual AsyncEngine* clone() const = 0;
    // Called by add() once per start, after the running flags are set and before any thread
    // is created, on the thread that called add().
    virtual void onStart() = 0;
    // Called at the end of stop(), after every thread has been joined.
    virtual void onStop() = 0;
    // Executes one item on sender thread `slot`, recording payload, status and duration in
    // it. The item must be left in `item`: the sender moves it on to the callback queue.
    virtual void send(int slot, Item& item) = 0;

    uint32_t getSenderThreadCount() const;
    uint32_t getCallbackThreadCount() const;
    // Stop, then leave the stopped state with the new count (0 means 1): the next add()
    // starts the threads afresh with slots from 0. Called from one of the engine's own
    // threads they throw as stop() does there and keep the old count; they never wait for
    // an owner that is stopping the engine meanwhile.
    void setSenderThreadCount(uint32_t count);
    void setCallbackThreadCount(uint32_t count);

    // Takes the item over and queues it, starting the threads first when none run; waits
    // while the send queue is full. Answers false, leaving the item with the caller, for an
    // empty handle and while the engine is stopped (also when it stops during the wait).
    // A thread that cannot be started throws Boost.Thread's resource error; the item then
    // stays with the caller.
    bool add(Item& item);
    // Ends and joins every thread, then calls onStop(); always true. Called from one of the
    // engine's own threads it only tells the senders to end and throws Boost.Thread's
    // resource error "boost thread: trying joining itself", since a thread cannot join
    // itself; the owner's stop() then finishes the job.
    bool stop();

    // The thread bodies, started by add(); nothing else calls them. Both stand in the
    // program's dynamic symbol table.
    __attribute__((used)) void ioSender(int slot);
    __attribute__((used)) void ioCallback(int slot);

protected:
    // For concrete engines' clones: the same thread counts, nothing running, empty queues.
    AsyncEngine(const AsyncEngine& other);

private:
    void start();
    void restartWith(std::atomic<uint32_t>& threadCount, uint32_t count);
    void joinThreads(std::vector<std::unique_ptr<boost::thread>>& threads);

    std::atomic<uint32_t> senderThreadCount;
    std::atomic<uint32_t> callbackThreadCount;
    std::atomic<bool> sendersRunning;
    std::atomic<bool> callbacksRunning;
    std::vector<std::unique_ptr<boost::thread>> senderThreads;
    std::vector<std::unique_ptr<boost::thread>> callbackThreads;
    std::deque<Item> sendQueue;
    std::deque<Item> callbackQueue;
    boost::mutex sendMutex;
    boost::condition_variable sendWork;
    boost::condition_variable sendRoom;
    boost::mutex callbackMutex;
    boost::condition_variable callbackRoom;
    boost::condition_variable callbackWork;
    std::atomic<bool> stopped;
    // Serializes starting, stopping and the count changes; recursive so that onStart and
    // onStop may call add() and stop().
    boost::recursive_mutex lifecycleMutex;
};

} // namespace core
} // namespace zol
