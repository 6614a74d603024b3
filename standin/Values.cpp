/*
 * Compares text without regard to ASCII case and reads numbers and booleans from it. The number
 * readers share a strict decimal and a strict hexadecimal parser, which refuse empty text, stray
 * characters and overflow by returning false. A result may be partly written by then, so it counts
 * only when true is returned.
 */
#include "standin/Values.h"

#include <limits>

namespace standin {

namespace {

char upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool parseDecimal(const std::string& text, uint64_t& value)
{
    const uint64_t max = std::numeric_limits<uint64_t>::max();
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, since unsigned overflow would wrap unnoticed:
        // 18446744073709551615 passes, and one more is refused.
        if (value > (max - digit) / 10) {
            return false;
        }
        value = value * 10 + digit;
    }
    return !text.empty();
}

bool parseHex(const std::string& text, uint64_t& value)
{
    std::string::size_type start = 0;
    if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        start = 2;
    }
    // Refuses empty text and a bare "0x".
    if (start == text.size()) {
        return false;
    }
    value = 0;
    for (std::string::size_type i = start; i < text.size(); ++i) {
        const int digit = hexValue(text[i]);
        // If any of the top four bits is set, the next shift would push it out, so a seventeenth
        // significant digit is refused.
        if (digit < 0 || (value >> 60) != 0) {
            return false;
        }
        value = (value << 4) | static_cast<uint64_t>(digit);
    }
    return true;
}

} // namespace

bool iequals(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::string::size_type i = 0; i < a.size(); ++i) {
        if (upper(a[i]) != upper(b[i])) {
            return false;
        }
    }
    return true;
}

bool parseUnsigned(const std::string& text, uint64_t& value)
{
    bool decimal = !text.empty();
    for (char c : text) {
        decimal = decimal && c >= '0' && c <= '9';
    }
    // Digits alone are decimal and anything else is tried as hexadecimal: "10" is 10, but "1F" is
    // 31 even without a prefix.
    return decimal ? parseDecimal(text, value) : parseHex(text, value);
}

bool parseHexNumber(const std::string& text, uint64_t& value)
{
    return parseHex(text, value);
}

bool parseSigned(const std::string& text, int64_t& value)
{
    uint64_t magnitude = 0;
    if (!text.empty() && text[0] == '-') {
        // After a minus sign only decimal is read. The extra 1 admits the lowest int64_t, whose
        // magnitude is one above the maximum.
        if (!parseDecimal(text.substr(1), magnitude) ||
            magnitude > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1) {
            return false;
        }
        value = static_cast<int64_t>(0 - magnitude);
        return true;
    }
    if (!parseUnsigned(text, magnitude) ||
        magnitude > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        return false;
    }
    value = static_cast<int64_t>(magnitude);
    return true;
}

bool parseBoolean(const std::string& text, bool& value)
{
    if (iequals(text, "true")) {
        value = true;
        return true;
    }
    if (iequals(text, "false")) {
        value = false;
        return true;
    }
    return false;
}

} // namespace standin
