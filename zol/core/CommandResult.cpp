/*
 * Stores what is known about one executed command and renders it as text. The command, protocol
 * result and command path are polymorphic, so they are held by unique_ptr and copied through
 * clone; the other fields are copied by plain assignment. Copy construction goes through
 * assignment, which keeps the copying rules in one place. Each of the three owned parts may be
 * null, and toString leaves out those that are.
 */
#include "zol/core/CommandResult.h"

#include <sstream>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "zol/core/CommandPath.h"
#include "zol/core/Strings.h"

namespace zol {
namespace core {

namespace {

const uint32_t dumpBytesPerLine = 16;

// A 512-byte input payload gets the heading "Input Payload (512 bytes)". An empty payload still
// gets its heading, with a size of 0.
void appendPayloadDump(std::string& out, const char* heading, const Payload& payload)
{
    out += heading;
    out += " (" + strings::uint32ToString(payload.getSize()) + " bytes)\n";
    out += strings::payloadToHexDump(payload, dumpBytesPerLine);
    out += "\n\n";
}

} // namespace

// Only the flag needs a starting value: the pointers begin null, the duration at zero and both
// times as not_a_date_time.
CommandResult::CommandResult() : quietToXml(false) {}

CommandResult::CommandResult(const CommandResult& other) : CommandResult()
{
    *this = other;
}

CommandResult& CommandResult::operator=(const CommandResult& other)
{
    // Releasing the owned objects first would lose them when other is this record.
    if (this == &other) {
        return *this;
    }
    // The old parts go before the new clones are made. If a clone throws, this record already has
    // the other's plain fields but lacks the parts not yet cloned.
    command.reset();
    status = other.status;
    inputPayload = other.inputPayload;
    outputPayload = other.outputPayload;
    protocolResult.reset();
    duration = other.duration;
    endTime = other.endTime;
    startTime = other.startTime;
    commandPath.reset();
    quietToXml = other.quietToXml;
    // A part that is null in the other record stays null here, because it was reset above.
    if (other.command) {
        command.reset(other.command->clone());
    }
    if (other.protocolResult) {
        protocolResult.reset(other.protocolResult->clone());
    }
    if (other.commandPath) {
        commandPath.reset(other.commandPath->clone());
    }
    return *this;
}

// Defined here, where the path's type is complete; unique_ptr needs that to delete it, and the
// header only declares the class.
CommandResult::~CommandResult() = default;

// Hands out the owning pointer itself, so a caller can replace the command or move it out, which
// leaves the record without one.
std::unique_ptr<Command>& CommandResult::getCommand()
{
    return command;
}

const std::unique_ptr<Command>& CommandResult::getCommand() const
{
    return command;
}

Status& CommandResult::getStatus()
{
    return status;
}

const Status& CommandResult::getStatus() const
{
    return status;
}

Payload& CommandResult::getInputPayload()
{
    return inputPayload;
}

const Payload& CommandResult::getInputPayload() const
{
    return inputPayload;
}

Payload& CommandResult::getOutputPayload()
{
    return outputPayload;
}

const Payload& CommandResult::getOutputPayload() const
{
    return outputPayload;
}

std::unique_ptr<ProtocolResult>& CommandResult::getProtocolResult()
{
    return protocolResult;
}

const std::unique_ptr<ProtocolResult>& CommandResult::getProtocolResult() const
{
    return protocolResult;
}

boost::posix_time::time_duration& CommandResult::getDuration()
{
    return duration;
}

const boost::posix_time::time_duration& CommandResult::getDuration() const
{
    return duration;
}

boost::posix_time::ptime CommandResult::getStartTime() const
{
    return startTime;
}

boost::posix_time::ptime CommandResult::getEndTime() const
{
    return endTime;
}

std::unique_ptr<CommandPath>& CommandResult::getCommandPath()
{
    return commandPath;
}

const std::unique_ptr<CommandPath>& CommandResult::getCommandPath() const
{
    return commandPath;
}

bool CommandResult::getQuietToXml() const
{
    return quietToXml;
}

void CommandResult::setCommand(const Command& value)
{
    command.reset(value.clone());
}

void CommandResult::setProtocolResult(const ProtocolResult& value)
{
    protocolResult.reset(value.clone());
}

void CommandResult::setCommandPath(const CommandPath& value)
{
    commandPath.reset(value.clone());
}

void CommandResult::setStatus(const Status& value)
{
    status = value;
}

void CommandResult::setInputPayload(const Payload& value)
{
    inputPayload = value;
}

void CommandResult::setOutputPayload(const Payload& value)
{
    outputPayload = value;
}

void CommandResult::setDuration(const boost::posix_time::time_duration& value)
{
    duration = value;
}

void CommandResult::setStartTime(const boost::posix_time::ptime& value)
{
    startTime = value;
}

void CommandResult::setEndTime(const boost::posix_time::ptime& value)
{
    endTime = value;
}

void CommandResult::setQuietToXml(bool quiet)
{
    quietToXml = quiet;
}

// The quiet flag has no effect on this text: both payloads are dumped whatever its value.
std::string CommandResult::toString() const
{
    std::string out;
    if (command) {
        out += command->toString() + "\n";
    }
    appendPayloadDump(out, "Input Payload", inputPayload);
    if (protocolResult) {
        out += protocolResult->toString() + "\n";
    }
    appendPayloadDump(out, "Output Payload", outputPayload);
    out += "Status Code: " + strings::int32ToString(status.getCode()) + "\n";
    out += "Status Category: " + strings::int32ToString(status.getCategory()) + "\n";
    out += "Status Message: " + status.getMessage() + "\n";
    std::ostringstream time;
    // Streaming a duration needs the full posix_time header, not just the types header. One and a
    // half seconds prints as 00:00:01.500000 at microsecond resolution.
    time << duration;
    out += "Duration: " + time.str() + "\n";
    if (commandPath) {
        out += "Command Path Name: " + commandPath->getName() + "\n";
        // The path rounds up to whole seconds, so a timeout of 1,500,000,000 ns is shown as 2.
        out += "Command Path Timeout (seconds): " + strings::uint32ToString(commandPath->getTimeout()) + "\n";
    }
    return out;
}

} // namespace core
} // namespace zol
