#pragma once

#include <cstdint>
#include <memory>

#include "zol/core/Command.h"
#include "zol/core/Payload.h"
#include "zol/core/Status.h"

namespace zol {
namespace core {

// The work item an asynchronous engine queues: its own clone of a queueable command, the
// payload of the execution and, once a sender has run it, the outcome (status and duration,
// in the unit the executing engine chooses). The engine's queues own the items; complete()
// hands the outcome to the command's completion record and its callback. The two user
// values belong to whoever creates the item and are never interpreted here.
class AsyncEngineCommand {
public:
    // The arguments come in this order: second user value, command, payload, first value.
    AsyncEngineCommand(int32_t userValue2, const QueueableCommand& command, const Payload& payload,
                       int32_t userValue1);
    virtual ~AsyncEngineCommand();
    AsyncEngineCommand(const AsyncEngineCommand&) = delete;
    AsyncEngineCommand& operator=(const AsyncEngineCommand&) = delete;

    int32_t getUserValue1() const;
    int32_t getUserValue2() const;
    std::unique_ptr<QueueableCommand>& getCommand();
    Payload& getPayload();
    void setPayload(const Payload& payload);
    double getDuration() const;
    void setDuration(double duration);
    // The executing engine writes the outcome through this reference.
    Status& getStatus();

    // With a callback in the command's record: shares the payload into the record, copies
    // the status code and the duration, then calls the callback on the calling thread.
    // Without a callback (or without a command) nothing changes.
    void complete();

private:
    int32_t userValue1;
    int32_t userValue2;
    std::unique_ptr<QueueableCommand> command;
    Payload payload;
    double duration;
    Status status;
};

} // namespace core
} // namespace zol
