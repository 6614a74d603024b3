#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/property_tree/ptree_fwd.hpp>

#include "zol/core/Payload.h"
#include "zol/core/Status.h"

namespace zol {
namespace core {
namespace strings {

// Text helpers used across the toolkit and the front end. They keep no state, take their
// text arguments by value (only replaceAll edits the caller's text) and never throw for bad
// text: a failed test gives false and a failed conversion the value stream extraction gives.
// Case folding touches only A-Z and a-z; the program runs in the classic C locale.

bool equals(std::string a, std::string b, bool ignoreCase);
bool equalsWide(std::wstring a, std::wstring b, bool ignoreCase);
bool contains(std::string text, std::string part, bool ignoreCase);
bool containsWide(std::wstring text, std::wstring part, bool ignoreCase);
bool startsWith(std::string text, std::string prefix, bool ignoreCase);
bool endsWith(std::string text, std::string suffix, bool ignoreCase);
// A copy with every byte passed through the C library's tolower: "A" to "Z" become "a" to
// "z" and every other byte, those of 128 and above included, stays.
std::string toLower(std::string text);
// The same with toupper: "a" to "z" become "A" to "Z", every other byte stays.
std::string toUpper(std::string text);

// True for control characters, 0x7F and every byte from 0x80 up.
bool isNotAscii(char c);
// Non-empty and only '0' to '9'.
bool isDecimal(std::string text);
// Decimal text (as `isDecimal` accepts it) read into all 64 unsigned bits; false, with no
// clamping, for any other text and for a number beyond 2^64 - 1.
bool decimalToUint64(const std::string& text, uint64_t& result);
// Hexadecimal digits after an optional "0x"/"0X"; the empty text and a bare "0x" pass.
bool isHex(std::string text);
// The hexadecimal prefix alone, "0x" or "0X": text that isHex passes without a digit in it.
bool isHexPrefixOnly(const std::string& text);
// Optional '-', then digits with at most one '.'; the empty text and a lone '-' pass.
bool isNumber(std::string text);
// "0", "1", or "true"/"false" in any case.
bool isBoolean(std::string text);
// True only for "true" in any case; "1" is false.
bool toBool(std::string text);
// "True" or "False".
std::string boolToString(bool value);

// Decimal text through a stream with fill '0' and the given minimum width; the fill goes
// before a minus sign ("00-12"). The 8-bit variants print numbers, not characters.
std::string uint64ToPaddedString(uint64_t value, uint32_t width);
std::string uint64ToString(uint64_t value);
std::string uint32ToPaddedString(uint32_t value, uint32_t width);
std::string uint32ToString(uint32_t value);
std::string uint16ToPaddedString(uint16_t value, uint32_t width);
std::string uint16ToString(uint16_t value);
std::string uint8ToPaddedString(uint8_t value, uint32_t width);
std::string uint8ToString(uint8_t value);
std::string ulongToString(unsigned long value);
std::string int64ToPaddedString(int64_t value, uint32_t width);
std::string int64ToString(int64_t value);
std::string int32ToPaddedString(int32_t value, uint32_t width);
std::string int32ToString(int32_t value);
std::string int16ToPaddedString(int16_t value, uint32_t width);
std::string int16ToString(int16_t value);
std::string int8ToPaddedString(int8_t value, uint32_t width);
std::string int8ToString(int8_t value);

// Upper-case hexadecimal without prefix, fill '0', minimum width. Values are widened to
// 64 bits first, so any negative value prints as sixteen digits starting with "F".
std::string int64ToHexString(int64_t value, uint32_t width);
std::string int32ToHexString(int32_t value, uint32_t width);
std::string int16ToHexString(int16_t value, uint32_t width);
std::string int8ToHexString(int8_t value, uint32_t width);
std::string uint64ToHexString(uint64_t value, uint32_t width);
std::string uint32ToHexString(uint32_t value, uint32_t width);
std::string uint16ToHexString(uint16_t value, uint32_t width);
std::string uint8ToHexString(uint8_t value, uint32_t width);

std::string doubleToFixedString(double value, uint32_t width, uint32_t precision);
std::string doubleToFixedStringWithFill(double value, uint32_t width, uint32_t precision, char fill);
// A byte count in "MB", "GB", "TB" or "PB", to base 1000 (thousands) or 1024.
std::string bytesToSizeString(uint64_t byteCount, bool thousands, bool wholeNumber);

double toDouble(std::string text);
uint64_t hexToUint64(std::string text);
// Decimal text reads as decimal, other hexadecimal text as hexadecimal ("FF" is 255,
// "10" is ten), anything else by plain stream extraction ("1.5" is 1).
int64_t toInt64(std::string text);
uint64_t toUint64(std::string text);

// Bytes as upper-case hexadecimal pairs without separators; a null pointer gives "".
std::string bytesToHexString(const uint8_t* bytes, uint32_t count);
std::string bufferToHexString(const uint8_t* bytes, uint32_t count);
std::string payloadToHexString(const Payload& payload);
std::string payloadToString(const Payload& payload);
// The value of one hexadecimal digit of either case; -1 for any other character.
int hexDigitValue(char c);
// The bytes a hexadecimal text spells, after removing every separator; an odd length gives
// an empty payload and unreadable pairs give what stream extraction reads from them.
Payload hexStringToPayload(std::string text, std::string separator);
// The bytes up to the first zero byte (or all count of them) as text.
std::string bytesToText(const uint8_t* bytes, uint32_t count);
// Offset, hexadecimal pairs and a character column, bytesPerLine bytes to a line, with no
// line end after the last line. A count or a bytesPerLine of 0 gives the empty text.
std::string bytesToHexDump(const uint8_t* bytes, uint32_t count, uint32_t bytesPerLine);
std::string payloadToHexDump(const Payload& payload, uint32_t bytesPerLine);
// Copies the text and a terminating zero into a caller's buffer. On return size holds the
// size needed; a size below it gives code 37 and writes nothing, a null buffer code 36.
Status copyToBuffer(std::string text, char* buffer, uint32_t& size);

// One wide character per byte, each byte sign-extended as a signed char.
std::wstring toWideString(std::string text);
std::wstring widenString(std::string text);
// The low 8 bits of each wide character.
std::string toNarrowString(std::wstring text);

// Pieces between any of the delimiter characters, empty pieces included.
std::vector<std::string> split(std::string text, std::string delimiters);
std::vector<std::wstring> splitWide(std::wstring text, std::wstring delimiters);
std::string join(std::vector<std::string> list, std::string separator);
// Replaces every occurrence of from, never looking into inserted text; an empty from
// changes nothing.
void replaceAll(std::string& text, std::string from, std::string to);
std::string substringBetween(std::string text, std::string startToken, std::string endToken);
std::string removeDigits(std::string text);
// Drops every character isNotAscii holds for, then blanks at both ends.
std::string removeNonAscii(std::string text);

// The tree as Boost.PropertyTree's XML writer gives it (indent 0, "utf-8"); when the writer
// fails, the text written so far.
std::string ptreeToXmlString(boost::property_tree::ptree tree);

// The whole text when the pattern matches all of it, otherwise ""; bad patterns give "".
std::string regexMatch(std::string text, std::string pattern);
// True when the pattern matches anywhere; bad patterns give false.
bool regexSearch(std::string text, std::string pattern);

} // namespace strings
} // namespace core
} // namespace zol
