#pragma once

#include <memory>
#include <string>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "zol/core/Command.h"
#include "zol/core/Payload.h"
#include "zol/core/ProtocolResult.h"
#include "zol/core/Status.h"

namespace zol {
namespace core {

class CommandPath;

// The record of one command sent to a device: the command, its status, the data that went
// in and came out, the protocol result, the timing, the command path that carried it, and
// whether the XML form leaves the payloads out. A plain value: every copy owns its own
// clones of the command, the protocol result and the path, and shares the payload bytes.
// No lock: one record is used by one thread at a time unless all only read it.
class CommandResult {
public:
    CommandResult();
    CommandResult(const CommandResult& other);
    // Assigning a record to itself leaves it unchanged.
    CommandResult& operator=(const CommandResult& other);
    ~CommandResult();

    std::unique_ptr<Command>& getCommand();
    const std::unique_ptr<Command>& getCommand() const;
    Status& getStatus();
    const Status& getStatus() const;
    Payload& getInputPayload();
    const Payload& getInputPayload() const;
    Payload& getOutputPayload();
    const Payload& getOutputPayload() const;
    std::unique_ptr<ProtocolResult>& getProtocolResult();
    const std::unique_ptr<ProtocolResult>& getProtocolResult() const;
    boost::posix_time::time_duration& getDuration();
    const boost::posix_time::time_duration& getDuration() const;
    boost::posix_time::ptime getStartTime() const;
    boost::posix_time::ptime getEndTime() const;
    std::unique_ptr<CommandPath>& getCommandPath();
    const std::unique_ptr<CommandPath>& getCommandPath() const;
    bool getQuietToXml() const;

    // Each keeps a clone, made before the object held so far is deleted.
    void setCommand(const Command& command);
    void setProtocolResult(const ProtocolResult& result);
    void setCommandPath(const CommandPath& path);
    void setStatus(const Status& status);
    // The record then shares the payload's bytes.
    void setInputPayload(const Payload& payload);
    void setOutputPayload(const Payload& payload);
    void setDuration(const boost::posix_time::time_duration& duration);
    void setStartTime(const boost::posix_time::ptime& time);
    void setEndTime(const boost::posix_time::ptime& time);
    void setQuietToXml(bool quiet);

    // The command, both payloads as 16-byte hex dump lines, the protocol result, the status,
    // the duration and the command path, a part to a line; the times are not shown.
    std::string toString() const;

private:
    std::unique_ptr<Command> command;
    Status status;
    Payload inputPayload;
    Payload outputPayload;
    std::unique_ptr<ProtocolResult> protocolResult;
    boost::posix_time::time_duration duration;
    boost::posix_time::ptime startTime;
    boost::posix_time::ptime endTime;
    std::unique_ptr<CommandPath> commandPath;
    bool quietToXml;
};

} // namespace core
} // namespace zol
