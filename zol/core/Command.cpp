/*
 * Keeps the identity every command carries, its command set and name, and adds the completion
 * record for commands that can be queued. The getters return the two strings as copies, while the
 * record is also handed out by reference, so a change through it reaches the command itself.
 */
#include "zol/core/Command.h"

namespace zol {
namespace core {

Command::Command(const std::string& commandSet, const std::string& name) : commandSet(commandSet), name(name)
{
}

Command::~Command() = default;

void Command::assign(const Command& other)
{
    commandSet = other.getCommandSet();
    name = other.getName();
}

std::string Command::getCommandSet() const
{
    return commandSet;
}

std::string Command::getName() const
{
    return name;
}

QueueableCommand::QueueableCommand(const std::string& commandSet, const std::string& name)
    : Command(commandSet, name)
{
}

void QueueableCommand::assign(const QueueableCommand& other)
{
    setCompletionRecord(other.getCompletionRecord());
    // Unqualified, this call would choose this same function again and recurse.
    Command::assign(other);
}

CompletionRecord& QueueableCommand::getCompletionRecord()
{
    return completionRecord;
}

const CompletionRecord& QueueableCommand::getCompletionRecord() const
{
    return completionRecord;
}

void QueueableCommand::setCompletionRecord(const CompletionRecord& record)
{
    completionRecord = record;
}

} // namespace core
} // namespace zol
