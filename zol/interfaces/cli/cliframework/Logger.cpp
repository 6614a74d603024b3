/*
 * Sends every message, buffered or direct, through dispatch, which drops it unless a channel is
 * attached and the level is low enough. Buffered lines start at level 2, equal to the initial
 * maximum, while log calls without a level use 3 and pass only once the maximum is raised.
 */
#include "zol/interfaces/cli/cliframework/Logger.h"

namespace cli {
namespace framework {

LogMessage::LogMessage() : level(3), message(), file(), line(0) {}

LogMessage::LogMessage(int32_t level, const std::string& message)
    : level(level), message(message), file(), line(0)
{
}

LogChannelBase::~LogChannelBase() {}

StreamChannel::StreamChannel(std::ostream& stream) : stream(&stream) {}

StreamChannel::~StreamChannel() {}

void StreamChannel::write(const LogMessage& message)
{
    *stream << message.getLevel() << ": " << message.getMessage() << "\n";
}

Logger::Logger() : buffer(std::ios::in | std::ios::out), channel(nullptr), messageLevel(2), maxLevel(2) {}

Logger::~Logger() {}

void Logger::flush()
{
    dispatch(LogMessage(messageLevel, buffer.str()));
    // Both calls are needed: clear resets only the stream's error flags, and str removes the text,
    // which would otherwise reappear in the next message.
    buffer.clear();
    buffer.str(std::string());
}

void Logger::dispatch(const LogMessage& message)
{
    if (channel == nullptr) {
        return;
    }
    if (message.getLevel() > maxLevel) {
        return;
    }
    channel->write(message);
}

void Logger::log(const int32_t& level, const std::string& message)
{
    dispatch(LogMessage(level, message));
}

void Logger::log(const std::string& message)
{
    dispatch(LogMessage(3, message));
}

void Logger::log(const std::string& message, const std::string& file, const int32_t& line)
{
    LogMessage record(3, message);
    record.setFile(file);
    record.setLine(line);
    dispatch(record);
}

Logger logger;

} // namespace framework
} // namespace cli
