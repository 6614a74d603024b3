#include "standin/Knobs.h"

#include <cstdlib>
#include <limits>

#include "standin/Values.h"

namespace standin {
namespace knobs {

namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

bool decimalDigits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Decimal text with an optional "-", within 32 bits.
bool readInt32(const std::string& text, int32_t& value)
{
    const bool negative = !text.empty() && text[0] == '-';
    const std::string digits = negative ? text.substr(1) : text;
    int64_t number = 0;
    // The digits are checked without the sign, so "-" alone and "+5" fail. "-2147483648" passes
    // and "2147483648" does not. On failure value keeps what it held, which receive relies on.
    if (!decimalDigits(digits) || !parseSigned(text, number) ||
        number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
        return false;
    }
    value = static_cast<int32_t>(number);
    return true;
}

} // namespace

uint64_t version()
{
    const std::string text = variable("VEXRA_STANDIN_VERSION");
    uint64_t value = 0;
    return (decimalDigits(text) && parseUnsigned(text, value)) ? value : DEFAULT_VERSION;
}

int32_t enableLoggerResult()
{
    int32_t value = 0;
    return readInt32(variable("VEXRA_STANDIN_ENABLELOGGER"), value) ? value : 0;
}

std::string logPath()
{
    return variable("VEXRA_STANDIN_LOG");
}

std::string replyPath()
{
    return variable("VEXRA_STANDIN_REPLY");
}

Receive receive()
{
    const std::string text = variable("VEXRA_STANDIN_RECEIVE");
    Receive forced;
    if (text == "zero-first") {
        forced.mode = Receive::Mode::ZeroFirst;
    } else if (text == "eight-twice") {
        forced.mode = Receive::Mode::EightTwice;
    } else if (text == "not-xml") {
        forced.mode = Receive::Mode::NotXml;
    } else if (text.compare(0, 5, "code:") == 0 && readInt32(text.substr(5), forced.code)) {
        // "code:-3" arrives here with code -3, while "code:" or "code:x" fails to parse and leaves
        // the mode Normal and the code 0.
        forced.mode = Receive::Mode::Code;
    }
    return forced;
}

} // namespace knobs
} // namespace standin
