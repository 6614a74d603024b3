#pragma once

#include <cstdint>
#include <string>

namespace standin {

// The test knobs: environment variables read by the stand-in only, each at the moment the
// call it affects happens, so a test can set them for one process of the tool.
namespace knobs {

const uint64_t DEFAULT_VERSION = 20000400;

// VEXRA_STANDIN_VERSION: what GetVer answers; the default unless it is a decimal uint64.
uint64_t version();

// VEXRA_STANDIN_ENABLELOGGER: what EnableLogger answers; 0 unless it is a decimal int32.
int32_t enableLoggerResult();

// VEXRA_STANDIN_LOG: the call log file, empty when calls are not logged.
std::string logPath();

// VEXRA_STANDIN_REPLY: a file whose bytes every job answers with, empty for none.
std::string replyPath();

// VEXRA_STANDIN_RECEIVE: a forced receive outcome.
struct Receive {
    enum class Mode { Normal, ZeroFirst, EightTwice, Code, NotXml };
    Mode mode = Mode::Normal;
    int32_t code = 0;
};
Receive receive();

} // namespace knobs

} // namespace standin
