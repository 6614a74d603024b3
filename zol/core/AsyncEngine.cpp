#include "zol/core/AsyncEngine.h"

#include <utility>

#include <boost/chrono/duration.hpp>
#include <boost/chrono/system_clocks.hpp>
#include <boost/system/error_code.hpp>
#include <boost/thread/exceptions.hpp>
#include <boost/thread/lock_guard.hpp>
#include <boost/thread/lock_types.hpp>

#include "zol/core/GlobalLogging.h"

namespace zol {
namespace core {

namespace {

typedef boost::lock_guard<boost::mutex> Lock;
typedef boost::unique_lock<boost::mutex> WaitLock;
typedef boost::lock_guard<boost::recursive_mutex> LifecycleLock;

// How long an idle sender sleeps before it looks at its running flag again.
const boost::chrono::nanoseconds senderWait(500000000);

// The engine whose thread body the calling thread runs, so that stop() can tell when it is
// asked to join the thread it runs on.
thread_local const AsyncEngine* runningEngine = nullptr;

class RunningEngineScope {
public:
    explicit RunningEngineScope(const AsyncEngine* engine) : previous(runningEngine)
    {
        runningEngine = engine;
    }
    ~RunningEngineScope() { runningEngine = previous; }
    RunningEngineScope(const RunningEngineScope&) = delete;
    RunningEngineScope& operator=(const RunningEngineScope&) = delete;

private:
    const AsyncEngine* previous;
};

uint32_t atLeastOne(uint32_t count)
{
    return count == 0 ? 1 : count;
}

} // namespace

AsyncEngine::AsyncEngine(uint32_t senderThreadCount, uint32_t callbackThreadCount)
    : senderThreadCount(atLeastOne(senderThreadCount)), callbackThreadCount(atLeastOne(callbackThreadCount)),
      sendersRunning(false), callbacksRunning(false), stopped(false)
{
}

AsyncEngine::AsyncEngine(const AsyncEngine& other)
    : AsyncEngine(other.getSenderThreadCount(), other.getCallbackThreadCount())
{
}

AsyncEngine::~AsyncEngine()
{
    // Normally stop() ran already and this only drops what is still queued. When the owner
    // forgot it, the threads must not outlive the engine: with the queues empty and the
    // flags clear they finish without calling into the destroyed concrete engine. onStop()
    // is pure by now and is not called.
    LifecycleLock lifecycle(lifecycleMutex);
    std::deque<Item> unsent;
    {
        Lock lock(sendMutex);
        stopped = true;
        unsent.swap(sendQueue);
        sendersRunning = false;
    }
    sendWork.notify_all();
    sendRoom.notify_all();
    unsent.clear();
    joinThreads(senderThreads);

    std::deque<Item> uncompleted;
    {
        Lock lock(callbackMutex);
        uncompleted.swap(callbackQueue);
        callbacksRunning = false;
    }
    callbackWork.notify_all();
    callbackRoom.notify_all();
    uncompleted.clear();
    joinThreads(callbackThreads);
}

uint32_t AsyncEngine::getSenderThreadCount() const
{
    return senderThreadCount;
}

uint32_t AsyncEngine::getCallbackThreadCount() const
{
    return callbackThreadCount;
}

void AsyncEngine::setSenderThreadCount(uint32_t count)
{
    restartWith(senderThreadCount, count);
}

void AsyncEngine::setCallbackThreadCount(uint32_t count)
{
    restartWith(callbackThreadCount, count);
}

void AsyncEngine::restartWith(std::atomic<uint32_t>& threadCount, uint32_t count)
{
    // On an engine thread stop() tells the senders to end and throws before anything else
    // changes. It must do so before the lifecycle lock is asked for: the owner may hold it in
    // its own stop(), waiting for this very thread to end.
    if (runningEngine == this) {
        stop();
    }
    LifecycleLock lifecycle(lifecycleMutex);
    stop();
    stopped = false;
    threadCount = atLeastOne(count);
}

bool AsyncEngine::add(Item& item)
{
    if (!item) {
        ZOL_LOG_DEBUG("No work item given; nothing queued.");
        return false;
    }
    // stop() sets `stopped` before it clears the running flag, so a thread that sees the
    // senders not running while a stop is under way also sees `stopped` and never waits
    // here for the stop to finish.
    if (!sendersRunning && !stopped) {
        LifecycleLock lifecycle(lifecycleMutex);
        if (!sendersRunning && !stopped) {
            ZOL_LOG_DEBUG("Sender and callback threads not created. Doing so now.");
            start();
        }
    }
    {
        WaitLock lock(sendMutex);
        while (sendQueue.size() >= SEND_QUEUE_LIMIT && !stopped) {
            sendRoom.wait(lock);
        }
        // No thread would ever serve an item queued now, and a full queue would block the
        // next caller for good.
        if (stopped) {
            lock.unlock();
            ZOL_LOG_DEBUG("Engine is stopped; work item not queued.");
            return false;
        }
        sendQueue.push_back(std::move(item));
    }
    sendWork.notify_one();
    return true;
}

void AsyncEngine::start()
{
    sendersRunning = true;
    callbacksRunning = true;
    onStart();
    const uint32_t senders = senderThreadCount;
    const uint32_t callbacks = callbackThreadCount;
    // Room first, so that a thread once created always has its place in the list.
    senderThreads.reserve(senderThreads.size() + senders);
    callbackThreads.reserve(callbackThreads.size() + callbacks);
    for (uint32_t slot = 0; slot < senders; ++slot) {
        senderThreads.emplace_back(new boost::thread(&AsyncEngine::ioSender, this, static_cast<int>(slot)));
    }
    for (uint32_t slot = 0; slot < callbacks; ++slot) {
        callbackThreads.emplace_back(
            new boost::thread(&AsyncEngine::ioCallback, this, static_cast<int>(slot)));
    }
}

bool AsyncEngine::stop()
{
    if (runningEngine == this) {
        // The senders are told to end, as a stop begins; joining is left to the owner's
        // stop(), since waiting here for the owner would deadlock with it.
        {
            Lock lock(sendMutex);
            stopped = true;
            sendersRunning = false;
        }
        sendWork.notify_all();
        sendRoom.notify_all();
        throw boost::thread_resource_error(
            static_cast<int>(boost::system::errc::resource_deadlock_would_occur),
            "boost thread: trying joining itself");
    }
    LifecycleLock lifecycle(lifecycleMutex);
    {
        Lock lock(sendMutex);
        stopped = true;
        sendersRunning = false;
    }
    sendWork.notify_all();
    // A producer waiting for room gives up rather than queue work nobody will send.
    sendRoom.notify_all();
    joinThreads(senderThreads);

    // The callback threads are told last, so that they keep making room for senders that
    // are still finishing.
    {
        Lock lock(callbackMutex);
        callbacksRunning = false;
    }
    callbackWork.notify_all();
    joinThreads(callbackThreads);
    onStop();
    return true;
}

void AsyncEngine::joinThreads(std::vector<std::unique_ptr<boost::thread>>& threads)
{
    for (auto& thread : threads) {
        thread->join();
    }
    threads.clear();
}

void AsyncEngine::ioSender(int slot)
{
    RunningEngineScope scope(this);
    ZOL_LOG_DEBUG("I am an IO sender thread and I have started");
    bool more = false;
    do {
        Item item;
        WaitLock lock(sendMutex);
        // Look for work; a sender that was waiting when the engine stopped takes at most
        // one more item, a busy one empties the queue first.
        for (;;) {
            if (!sendQueue.empty()) {
                more = true;
                break;
            }
            if (!sendersRunning) {
                more = true;
                break;
            }
            sendWork.wait_until(lock, boost::chrono::steady_clock::now() + senderWait);
            more = false;
            if (!sendersRunning) {
                break;
            }
        }
        if (sendQueue.empty()) {
            more = more && sendersRunning;
            continue;
        }
        item = std::move(sendQueue.front());
        sendQueue.pop_front();
        lock.unlock();
        sendRoom.notify_one();

        send(slot, item);

        WaitLock callbackLock(callbackMutex);
        while (callbackQueue.size() >= CALLBACK_QUEUE_LIMIT) {
            callbackRoom.wait(callbackLock);
        }
        callbackQueue.push_back(std::move(item));
        callbackLock.unlock();
        callbackWork.notify_one();
    } while (sendersRunning || more);
    sendWork.notify_all();
    ZOL_LOG_DEBUG("Leaving sender thread: slot " << slot);
}

void AsyncEngine::ioCallback(int slot)
{
    RunningEngineScope scope(this);
    ZOL_LOG_DEBUG("I am an IO callback thread and I have started");
    bool more = true;
    do {
        WaitLock lock(callbackMutex);
        while (callbackQueue.empty() && callbacksRunning) {
            callbackWork.wait(lock);
            if (!callbacksRunning) {
                more = false;
            }
        }
        if (callbackQueue.empty()) {
            more = more && callbacksRunning;
            continue;
        }
        Item item = std::move(callbackQueue.front());
        callbackQueue.pop_front();
        lock.unlock();
        callbackRoom.notify_one();
        if (item) {
            item->complete();
        }
    } while (callbacksRunning || more);
    callbackWork.notify_all();
    ZOL_LOG_DEBUG("Leaving callback thread: slot " << slot);
}

} // namespace core
} // namespace zol
