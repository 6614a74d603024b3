#pragma once

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>

namespace cli {
namespace framework {

// One record of the CLI debug log: a level (larger is more verbose), the text and,
// optionally, the source place it came from.
class LogMessage {
public:
    LogMessage();
    LogMessage(int32_t level, const std::string& message);

    int32_t getLevel() const { return level; }
    void setLevel(const int32_t& value) { level = value; }
    std::string getMessage() const { return message; }
    void setMessage(const std::string& value) { message = value; }
    const std::string& getFile() const { return file; }
    void setFile(const std::string& value) { file = value; }
    int32_t getLine() const { return line; }
    void setLine(const int32_t& value) { line = value; }

private:
    int32_t level;
    std::string message;
    std::string file;
    int32_t line;
};

// A sink for log messages. The logger holds a channel without owning it.
class LogChannelBase {
public:
    virtual ~LogChannelBase();
    virtual void write(const LogMessage& message) = 0;
};

// Writes "level: message" lines to a stream it does not own; the stream must outlive
// the channel. The tool itself never attaches one; tests and debugging do.
class StreamChannel : public LogChannelBase {
public:
    explicit StreamChannel(std::ostream& stream);
    ~StreamChannel() override;
    void write(const LogMessage& message) override;

private:
    std::ostream* stream;
};

// The CLI's own small debug log. Callers either write a line into `buffer` and call
// `flush` (the line gets `messageLevel`), or call `log` directly. A message reaches the
// channel only when one is attached and its level is at most `maxLevel`; without a
// channel everything is dropped. Not thread safe: only the main thread logs.
class Logger {
public:
    Logger();
    ~Logger();

    void flush();
    void dispatch(const LogMessage& message);
    void log(const int32_t& level, const std::string& message);
    void log(const std::string& message);
    void log(const std::string& message, const std::string& file, const int32_t& line);

    // Whether a message of the level would reach a channel: callers that build costly texts
    // (the function trace, on every call of the engine) ask first.
    bool accepts(int32_t level) const { return channel != nullptr && level <= maxLevel; }
    void setChannel(LogChannelBase* value) { channel = value; }
    LogChannelBase* getChannel() const { return channel; }
    void setMaxLevel(const int32_t& value) { maxLevel = value; }
    int32_t getMaxLevel() const { return maxLevel; }

    std::stringstream buffer;

private:
    LogChannelBase* channel;

public:
    int32_t messageLevel;

private:
    int32_t maxLevel;
};

// The one framework logger, built before main with no channel attached.
extern Logger logger;

} // namespace framework
} // namespace cli
