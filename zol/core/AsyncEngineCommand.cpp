/*
 * Carries a command and its payload through an engine's queues, collects the outcome on the way,
 * and finally reports it through the command's completion record.
 */
#include "zol/core/AsyncEngineCommand.h"

namespace zol {
namespace core {

// The command is cloned, so the caller's own may be destroyed once the item exists.
AsyncEngineCommand::AsyncEngineCommand(int32_t userValue2, const QueueableCommand& command,
                                       const Payload& payload, int32_t userValue1)
    : userValue1(userValue1), userValue2(userValue2), command(command.clone()), payload(payload),
      duration(0.0)
{
}

AsyncEngineCommand::~AsyncEngineCommand() = default;

int32_t AsyncEngineCommand::getUserValue1() const
{
    return userValue1;
}

int32_t AsyncEngineCommand::getUserValue2() const
{
    return userValue2;
}

std::unique_ptr<QueueableCommand>& AsyncEngineCommand::getCommand()
{
    return command;
}

Payload& AsyncEngineCommand::getPayload()
{
    return payload;
}

void AsyncEngineCommand::setPayload(const Payload& value)
{
    payload = value;
}

double AsyncEngineCommand::getDuration() const
{
    return duration;
}

void AsyncEngineCommand::setDuration(double value)
{
    duration = value;
}

Status& AsyncEngineCommand::getStatus()
{
    return status;
}

void AsyncEngineCommand::complete()
{
    // getCommand() hands out the owning pointer itself, so a caller may have emptied it.
    if (!command) {
        return;
    }
    CompletionRecord& record = command->getCompletionRecord();
    if (record.callback == nullptr) {
        return;
    }
    record.payload = payload;
    record.statusCode = status.getCode();
    record.duration = duration;
    // The callback receives nothing but the record, so payload, code and duration must be in it
    // before this call.
    record.callback(&record);
}

} // namespace core
} // namespace zol
