/*
 * Compares, tests and converts text, with the public functions acting as thin fronts for a few
 * templates and stream helpers in the unnamed namespace. Integers of every width are widened to 64
 * bits and formatted by one of three helpers: unsigned decimal, signed decimal or hexadecimal. In
 * the other direction, toInt64 and toUint64 first classify the text with isDecimal and isHex and
 * then choose how to read it. No state is kept between calls, but the streams and upperChar follow
 * the global locale, so changing that locale would change results.
 */
#include "zol/core/Strings.h"

#include <cctype>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

namespace zol {
namespace core {
namespace strings {

namespace {

// The ctype facet takes a char or wchar_t as it is, so one template serves both and needs no cast
// to unsigned char.
template <typename Char> Char upperChar(Char c)
{
    return std::use_facet<std::ctype<Char>>(std::locale()).toupper(c);
}

template <typename Text> bool equalsText(const Text& a, const Text& b, bool ignoreCase)
{
    // Equal lengths are a precondition of the loop below, which uses one index for both texts.
    if (a.size() != b.size()) {
        return false;
    }
    if (!ignoreCase) {
        return a == b;
    }
    for (typename Text::size_type i = 0; i < a.size(); ++i) {
        if (upperChar(a[i]) != upperChar(b[i])) {
            return false;
        }
    }
    return true;
}

// Wide characters outside the byte range are left as they are: only A-Z fold.
std::wstring lowered(std::wstring text)
{
    for (wchar_t& c : text) {
        if (c >= L'A' && c <= L'Z') {
            c = static_cast<wchar_t>(c - L'A' + L'a');
        }
    }
    return text;
}

// The width is a minimum and never cuts digits: 7 with width 3 gives "007", and 1234 with width 3
// gives "1234". Width 0 means no padding.
std::string decimalText(uint64_t value, uint32_t width)
{
    std::ostringstream stream;
    stream << std::setfill('0') << std::setw(static_cast<int>(width)) << value;
    return stream.str();
}

// The stream aligns right by default, so the fill goes before the whole number, sign included: -5
// with width 4 gives "00-5".
std::string signedDecimalText(int64_t value, uint32_t width)
{
    std::ostringstream stream;
    stream << std::setfill('0') << std::setw(static_cast<int>(width)) << value;
    return stream.str();
}

std::string hexText(uint64_t value, uint32_t width)
{
    std::ostringstream stream;
    stream << std::hex << std::uppercase << std::setfill('0') << std::setw(static_cast<int>(width)) << value;
    return stream.str();
}

// Leading white space is skipped and reading stops at the first character that doesn't fit. Text
// without a number gives 0, and an integer out of range gives the nearest limit of Number.
template <typename Number> Number extract(const std::string& text)
{
    Number value = 0;
    std::istringstream stream(text);
    stream >> value;
    return value;
}

} // namespace

bool equals(std::string a, std::string b, bool ignoreCase)
{
    return equalsText(a, b, ignoreCase);
}

bool equalsWide(std::wstring a, std::wstring b, bool ignoreCase)
{
    return equalsText(a, b, ignoreCase);
}

std::string toLower(std::string text)
{
    for (char& c : text) {
        // The C function is defined only for unsigned char values and EOF, so a negative char must
        // be cast first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string toUpper(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// An empty part is found at position 0, so the result is true for every text.
bool contains(std::string text, std::string part, bool ignoreCase)
{
    if (ignoreCase) {
        return toLower(text).find(toLower(part)) != std::string::npos;
    }
    return text.find(part) != std::string::npos;
}

bool containsWide(std::wstring text, std::wstring part, bool ignoreCase)
{
    if (ignoreCase) {
        return lowered(text).find(lowered(part)) != std::wstring::npos;
    }
    return text.find(part) != std::wstring::npos;
}

bool startsWith(std::string text, std::string prefix, bool ignoreCase)
{
    if (text.size() < prefix.size()) {
        return false;
    }
    if (ignoreCase) {
        text = toLower(text);
        prefix = toLower(prefix);
    }
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(std::string text, std::string suffix, bool ignoreCase)
{
    // This test must come before the subtraction below: with a longer suffix the unsigned
    // difference would wrap, and compare would throw for a position past the end.
    if (text.size() < suffix.size()) {
        return false;
    }
    if (ignoreCase) {
        text = toLower(text);
        suffix = toLower(suffix);
    }
    return text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Tab and line feed count as not ASCII here, while the blank 0x20 does not.
bool isNotAscii(char c)
{
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte > 0x7E;
}

// A sign or a blank makes the result false, which is why toInt64 needs a further path for "-5".
bool isDecimal(std::string text)
{
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

bool decimalToUint64(const std::string& text, uint64_t& result)
{
    result = 0;
    if (!isDecimal(text)) {
        return false;
    }
    const uint64_t max = std::numeric_limits<uint64_t>::max();
    for (char c : text) {
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, so result can't wrap. After 1844674407370955161 a final 5 is
        // accepted and gives 2^64 - 1, while a final 6 lowers the limit to 1844674407370955160 and
        // fails. On that failure result keeps the digits read so far, not 0.
        if (result > (max - digit) / 10) {
            return false;
        }
        result = result * 10 + digit;
    }
    return true;
}

bool isHex(std::string text)
{
    std::string::size_type start = 0;
    if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        start = 2;
    }
    for (std::string::size_type i = start; i < text.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

bool isHexPrefixOnly(const std::string& text)
{
    return text.size() == 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

bool isNumber(std::string text)
{
    std::string::size_type start = (!text.empty() && text[0] == '-') ? 1 : 0;
    bool pointSeen = false;
    for (std::string::size_type i = start; i < text.size(); ++i) {
        // Only the first point is taken here. A second one falls to the next branch, where it
        // counts as a non-digit, so "1.2.3" fails while "1.", ".5" and a lone "." pass.
        if (text[i] == '.' && !pointSeen) {
            pointSeen = true;
        } else if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

bool isBoolean(std::string text)
{
    return text == "0" || text == "1" || equals(text, "true", true) || equals(text, "false", true);
}

// Unknown text also gives false, so a caller that must tell it from a real "false" has to ask
// isBoolean first. Text "1" passes that test and still reads as false here.
bool toBool(std::string text)
{
    return toLower(text) == "true";
}

std::string boolToString(bool value)
{
    return value ? "True" : "False";
}

std::string uint64ToPaddedString(uint64_t value, uint32_t width)
{
    return decimalText(value, width);
}

std::string uint64ToString(uint64_t value)
{
    return decimalText(value, 0);
}

std::string uint32ToPaddedString(uint32_t value, uint32_t width)
{
    return decimalText(value, width);
}

std::string uint32ToString(uint32_t value)
{
    return decimalText(value, 0);
}

std::string uint16ToPaddedString(uint16_t value, uint32_t width)
{
    return decimalText(value, width);
}

std::string uint16ToString(uint16_t value)
{
    return decimalText(value, 0);
}

// Widening to 64 bits is what makes the stream print a number; a uint8_t inserted directly would
// print as a character.
std::string uint8ToPaddedString(uint8_t value, uint32_t width)
{
    return decimalText(value, width);
}

std::string uint8ToString(uint8_t value)
{
    return decimalText(value, 0);
}

std::string ulongToString(unsigned long value)
{
    return decimalText(value, 0);
}

std::string int64ToPaddedString(int64_t value, uint32_t width)
{
    return signedDecimalText(value, width);
}

std::string int64ToString(int64_t value)
{
    return signedDecimalText(value, 0);
}

std::string int32ToPaddedString(int32_t value, uint32_t width)
{
    return signedDecimalText(value, width);
}

std::string int32ToString(int32_t value)
{
    return signedDecimalText(value, 0);
}

std::string int16ToPaddedString(int16_t value, uint32_t width)
{
    return signedDecimalText(value, width);
}

std::string int16ToString(int16_t value)
{
    return signedDecimalText(value, 0);
}

std::string int8ToPaddedString(int8_t value, uint32_t width)
{
    return signedDecimalText(value, width);
}

std::string int8ToString(int8_t value)
{
    return signedDecimalText(value, 0);
}

std::string int64ToHexString(int64_t value, uint32_t width)
{
    return hexText(static_cast<uint64_t>(value), width);
}

// The sign is extended to 64 bits, so -2 gives "FFFFFFFFFFFFFFFE" even when width is 8.
std::string int32ToHexString(int32_t value, uint32_t width)
{
    return hexText(static_cast<uint64_t>(static_cast<int64_t>(value)), width);
}

std::string int16ToHexString(int16_t value, uint32_t width)
{
    return hexText(static_cast<uint64_t>(static_cast<int64_t>(value)), width);
}

std::string int8ToHexString(int8_t value, uint32_t width)
{
    return hexText(static_cast<uint64_t>(static_cast<int64_t>(value)), width);
}

std::string uint64ToHexString(uint64_t value, uint32_t width)
{
    return hexText(value, width);
}

std::string uint32ToHexString(uint32_t value, uint32_t width)
{
    return hexText(value, width);
}

std::string uint16ToHexString(uint16_t value, uint32_t width)
{
    return hexText(value, width);
}

std::string uint8ToHexString(uint8_t value, uint32_t width)
{
    return hexText(value, width);
}

std::string doubleToFixedString(double value, uint32_t width, uint32_t precision)
{
    return doubleToFixedStringWithFill(value, width, precision, '0');
}

// The width counts the whole text, sign and point included: 3.14159 with width 8, precision 2 and
// a blank fill gives four blanks and "3.14".
std::string doubleToFixedStringWithFill(double value, uint32_t width, uint32_t precision, char fill)
{
    std::ostringstream stream;
    stream << std::fixed << std::setprecision(static_cast<int>(precision)) << std::setfill(fill)
           << std::setw(static_cast<int>(width)) << value;
    return stream.str();
}

std::string bytesToSizeString(uint64_t byteCount, bool thousands, bool wholeNumber)
{
    static const char* const units[] = {"MB", "GB", "TB", "PB"};
    const double base = thousands ? 1000.0 : 1024.0;
    double value = static_cast<double>(byteCount) / base / base;
    int unit = 0;
    // Starting from MB, each step moves up one unit, and the limit of 3 keeps the index inside
    // units. With base 1000, 1500000000000 bytes are 1500000 MB, then 1500 GB, then "1.50 TB".
    // Counts under one MB stay fractions, so 500000 bytes give "0.50 MB".
    while (value >= base && unit < 3) {
        value /= base;
        ++unit;
    }
    // The whole-number form truncates instead of rounding, so 1.5 TB prints as "1 TB".
    const std::string number =
        wholeNumber ? int64ToString(static_cast<int64_t>(value)) : doubleToFixedString(value, 0, 2);
    return number + " " + units[unit];
}

double toDouble(std::string text)
{
    return extract<double>(text);
}

// The hex flag lets the stream accept an optional "0x". Reading stops at the first other
// character, so "1G" gives 1, and more than 64 bits gives 2^64 - 1.
uint64_t hexToUint64(std::string text)
{
    uint64_t value = 0;
    std::istringstream stream(text);
    stream >> std::hex >> value;
    return value;
}

int64_t toInt64(std::string text)
{
    // Decimal must be tested first, because all decimal text also passes isHex and "10" would
    // otherwise read as 16.
    if (isDecimal(text)) {
        return extract<int64_t>(text);
    }
    if (isHex(text)) {
        // The cast keeps the 64 bits, so "FFFFFFFFFFFFFFFF" becomes -1. Empty text also comes this
        // way and gives 0.
        return static_cast<int64_t>(hexToUint64(text));
    }
    return extract<int64_t>(text);
}

uint64_t toUint64(std::string text)
{
    if (isDecimal(text)) {
        return extract<uint64_t>(text);
    }
    if (isHex(text)) {
        return hexToUint64(text);
    }
    // Signed text ends up here, and extraction into an unsigned type wraps it: "-1" gives 2^64 -
    // 1.
    return extract<uint64_t>(text);
}

} // namespace strings
} // namespace core
} // namespace zol
