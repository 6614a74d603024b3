#pragma once

// Small concrete members of the command core's abstract families, for the core's tests:
// commands, protocol results, connections, command paths and engines that record what was
// done to them. Counters are atomic, so the engine tests stay
// clean under ThreadSanitizer.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zol/core/AsyncEngine.h"
#include "zol/core/Command.h"
#include "zol/core/CommandPath.h"
#include "zol/core/CommandResult.h"
#include "zol/core/Connection.h"
#include "zol/core/ProtocolResult.h"
#include "zol/core/StatusCodes.h"
#include "zol/core/XmlObject.h"

namespace vexra::test {

// Waits for a condition that other threads bring about; false when it did not come true in
// time, so a broken engine fails the test instead of hanging it.
inline bool eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds limit = std::chrono::milliseconds(10000))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A door threads wait at until the test opens it.
class Gate {
public:
    void open()
    {
        std::lock_guard<std::mutex> lock(mutex);
        isOpen = true;
        opened.notify_all();
    }
    void pass()
    {
        std::unique_lock<std::mutex> lock(mutex);
        ++waiting;
        opened.wait(lock, [this] { return isOpen; });
    }
    int waiters()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return waiting;
    }

private:
    std::mutex mutex;
    std::condition_variable opened;
    bool isOpen = false;
    int waiting = 0;
};

class FakeCommand : public zol::core::QueueableCommand {
public:
    inline static std::atomic<int> alive{0};

    FakeCommand(const std::string& commandSet, const std::string& name) : QueueableCommand(commandSet, name)
    {
        ++alive;
    }
    FakeCommand(const FakeCommand& other) : QueueableCommand(other) { ++alive; }
    ~FakeCommand() override { --alive; }

    FakeCommand* clone() const override { return new FakeCommand(*this); }
    std::string toString() const override { return "Command " + getName() + " of " + getCommandSet(); }
    std::unique_ptr<zol::core::xml::XmlObject> toXml() const override
    {
        return std::unique_ptr<zol::core::xml::XmlObject>(
            new zol::core::xml::XmlObject(getName(), getCommandSet(), ""));
    }
};

class FakeProtocolResult : public zol::core::ProtocolResult {
public:
    inline static std::atomic<int> alive{0};

    explicit FakeProtocolResult(const std::string& text) : text(text) { ++alive; }
    FakeProtocolResult(const FakeProtocolResult& other) : ProtocolResult(other), text(other.text) { ++alive; }
    ~FakeProtocolResult() override { --alive; }
    FakeProtocolResult* clone() const override { return new FakeProtocolResult(*this); }
    std::string toString() const override { return text; }
    std::unique_ptr<zol::core::xml::XmlObject> toXml() const override
    {
        return std::unique_ptr<zol::core::xml::XmlObject>(new zol::core::xml::XmlObject(text, "", ""));
    }

    std::string text;
};

class FakeConnection : public zol::core::Connection {
public:
    zol::core::Status open() override
    {
        opened = true;
        return zol::core::Status();
    }
    zol::core::Status close() override
    {
        opened = false;
        return zol::core::Status();
    }
    bool isOpen() override { return opened; }
    zol::core::Status noPartitionsStatus() override
    {
        return hasPartitions ? zol::core::statusDeviceHasOneOrMorePartitions()
                             : Connection::noPartitionsStatus();
    }
    Connection* clone() override { return new FakeConnection(); }

    bool opened = false;
    bool hasPartitions = false;
};

// Executes by answering the status and output it was given, with the command and input.
class FakeCommandPath : public zol::core::CommandPath {
public:
    inline static std::atomic<int> alive{0};

    FakeCommandPath(const std::shared_ptr<zol::core::Connection>& connection, const std::string& name)
        : CommandPath(connection, name)
    {
        ++alive;
    }
    FakeCommandPath(const FakeCommandPath& other)
        : CommandPath(other), answer(other.answer), output(other.output), accepts(other.accepts)
    {
        ++alive;
    }
    ~FakeCommandPath() override { --alive; }

    FakeCommandPath* clone() const override { return new FakeCommandPath(*this); }
    zol::core::CommandResult execute(const zol::core::Command& command, const zol::core::Payload& input,
                                     zol::core::Device& device) override
    {
        (void)device;
        ++executed;
        zol::core::CommandResult result;
        result.setCommand(command);
        result.setInputPayload(input);
        result.setOutputPayload(output);
        result.setStatus(answer);
        return result;
    }
    bool check(zol::core::Device& device) override
    {
        (void)device;
        return accepts;
    }

    zol::core::Status answer;
    zol::core::Payload output;
    bool accepts = true;
    int executed = 0;
};

inline std::shared_ptr<FakeCommandPath> timedPath(const std::string& name, int64_t timeoutNanoseconds)
{
    auto made = std::make_shared<FakeCommandPath>(nullptr, name);
    made->setTimeoutNanoseconds(timeoutNanoseconds);
    return made;
}

// Records how it was started and stopped; send() answers the item's user value 1 as the
// status code, "sent" as the payload and the slot as the duration, after passing the gate
// when one is set.
class FakeEngine : public zol::core::AsyncEngine {
public:
    FakeEngine(uint32_t senders, uint32_t callbacks) : AsyncEngine(senders, callbacks) {}
    FakeEngine(const FakeEngine& other) : AsyncEngine(other) {}

    FakeEngine* clone() const override
    {
        ++clones;
        return new FakeEngine(*this);
    }
    void onStart() override { ++starts; }
    void onStop() override { ++stops; }
    void send(int slot, Item& item) override
    {
        ++sendsBegun;
        if (gate) {
            gate->pass();
        }
        if (duringSend) {
            duringSend(*this);
        }
        const uint8_t sent[] = {'s', 'e', 'n', 't'};
        item->setPayload(zol::core::Payload(sent, sizeof sent));
        item->getStatus().setCode(item->getUserValue1());
        item->setDuration(static_cast<double>(slot) + 0.5);
        ++sendsDone;
    }

    std::atomic<int> starts{0};
    std::atomic<int> stops{0};
    std::atomic<int> sendsBegun{0};
    std::atomic<int> sendsDone{0};
    mutable std::atomic<int> clones{0};
    std::shared_ptr<Gate> gate;
    std::function<void(FakeEngine&)> duringSend;
};

} // namespace vexra::test
