/*
 * Converts between bytes and hexadecimal or plain text, and splits, joins, edits and searches
 * strings. The hexadecimal writers lead to bytesToHexString, while hexStringToPayload goes the
 * other way through replaceAll and hexDigitValue and falls back on hexToUint64. Narrow and wide
 * splitting share one template. Failures show in the return value: an empty text or payload,
 * false, -1, or a Status from copyToBuffer. Exceptions from the XML writer and the regular
 * expressions are caught where they arise.
 */
#include "zol/core/Strings.h"

#include <exception>
#include <sstream>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <boost/regex.hpp>

#include "zol/core/Memory.h"
#include "zol/core/StatusCodes.h"

namespace zol {
namespace core {
namespace strings {

namespace {

const char hexDigits[] = "0123456789ABCDEF";

// The result has one piece more than the delimiters found, so "a,,b" split at "," gives "a", ""
// and "b", and empty text gives one empty piece.
template <typename Text> std::vector<Text> splitText(const Text& text, const Text& delimiters)
{
    std::vector<Text> pieces;
    typename Text::size_type start = 0;
    while (true) {
        const typename Text::size_type found =
            delimiters.empty() ? Text::npos : text.find_first_of(delimiters, start);
        if (found == Text::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, found - start));
        // After a delimiter at the very end, start equals the text size. That is still a valid
        // position for substr and yields the last empty piece.
        start = found + 1;
    }
}

} // namespace

std::string bytesToHexString(const uint8_t* bytes, uint32_t count)
{
    std::string text;
    if (bytes == nullptr) {
        return text;
    }
    // The count is widened before it is doubled, so the product doesn't wrap in 32 bits.
    text.reserve(static_cast<std::string::size_type>(count) * 2);
    for (uint32_t i = 0; i < count; ++i) {
        text += hexDigits[bytes[i] >> 4];
        text += hexDigits[bytes[i] & 0x0F];
    }
    return text;
}

std::string bufferToHexString(const uint8_t* bytes, uint32_t count)
{
    return bytesToHexString(bytes, count);
}

std::string payloadToHexString(const Payload& payload)
{
    return bytesToHexString(payload.getData(), payload.getSize());
}

std::string payloadToString(const Payload& payload)
{
    return payloadToHexString(payload);
}

// The result is an int so that -1 stays distinct from the digits 0 to 15; test for it before
// narrowing to a byte.
int hexDigitValue(char c)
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

Payload hexStringToPayload(std::string text, std::string separator)
{
    if (!separator.empty()) {
        replaceAll(text, separator, "");
    }
    // The length is tested after the separators are gone: "0A:FF" with ":" becomes "0AFF" and
    // gives two bytes, while "01 2" with a blank becomes "012" and gives an empty payload. A "0x"
    // in front is not removed but read as a pair of its own, so "0x1F" gives the bytes 00 and 1F.
    if (text.size() % 2 != 0) {
        return Payload();
    }
    Payload payload(static_cast<uint32_t>(text.size() / 2));
    for (uint32_t i = 0; i < payload.getSize(); ++i) {
        const std::string::size_type at = static_cast<std::string::size_type>(i) * 2;
        const int high = hexDigitValue(text[at]);
        const int low = hexDigitValue(text[at + 1]);
        // Stream extraction only for a pair that is not two digits: a log of megabytes is
        // decoded here byte by byte.
        payload[i] = high >= 0 && low >= 0 ? static_cast<uint8_t>(high * 16 + low)
                                           : static_cast<uint8_t>(hexToUint64(text.substr(at, 2)));
    }
    return payload;
}

std::string bytesToText(const uint8_t* bytes, uint32_t count)
{
    if (bytes == nullptr) {
        return std::string();
    }
    uint32_t length = 0;
    // The count is checked before the byte is read, so a buffer without a zero byte is not read
    // past its end.
    while (length < count && bytes[length] != 0) {
        ++length;
    }
    return std::string(reinterpret_cast<const char*>(bytes), length);
}

// Three bytes 41 42 00 with 16 to a line give "0000: 41 42 00  AB.". A short last line isn't
// padded, so its character column starts further left than on full lines.
std::string bytesToHexDump(const uint8_t* bytes, uint32_t count, uint32_t bytesPerLine)
{
    std::string dump;
    if (bytes == nullptr || count == 0 || bytesPerLine == 0) {
        return dump;
    }
    for (uint32_t lineStart = 0; lineStart < count; lineStart += bytesPerLine) {
        const uint32_t lineCount = std::min(bytesPerLine, count - lineStart);
        // Four digits are a minimum; offsets from 0x10000 on take more and shift the line to the
        // right.
        dump += uint32ToHexString(lineStart, 4) + ": ";
        for (uint32_t k = 0; k < lineCount; ++k) {
            dump += uint8ToHexString(bytes[lineStart + k], 2) + " ";
            // Adds a second blank after every eighth byte, except at the end of the line, where
            // the column gap follows anyway.
            if ((k + 1) % 8 == 0 && k + 1 < lineCount) {
                dump += " ";
            }
        }
        dump += " ";
        for (uint32_t k = 0; k < lineCount; ++k) {
            const uint8_t byte = bytes[lineStart + k];
            // The range starts at 0x21, so a blank is also shown as a point.
            dump += (byte >= 0x21 && byte <= 0x7E) ? static_cast<char>(byte) : '.';
        }
        if (count - lineStart > bytesPerLine) {
            dump += "\n";
        } else {
            break; // also keeps lineStart from wrapping past 2^32 on the last line
        }
    }
    return dump;
}

std::string payloadToHexDump(const Payload& payload, uint32_t bytesPerLine)
{
    return bytesToHexDump(payload.getData(), payload.getSize(), bytesPerLine);
}

Status copyToBuffer(std::string text, char* buffer, uint32_t& size)
{
    const uint32_t length = static_cast<uint32_t>(text.size());
    const uint32_t needed = length + 1;
    // The caller's size must be saved before the next line overwrites it with the size needed.
    const uint32_t given = size;
    size = needed;
    // The size is tested before the pointer, so a caller can pass a null buffer with size 0 to
    // learn the size needed: "abc" gives code 37 and sets size to 4.
    if (given < needed) {
        return statusProvidedBufferNotLargeEnough();
    }
    if (buffer == nullptr) {
        return statusInvalidArguments();
    }
    memCopy(buffer, given, text.data(), length);
    // The copy leaves out the terminator, so it is written here; given is at least length + 1,
    // which makes this index valid.
    buffer[length] = '\0';
    return statusCompletedSuccessfully();
}

std::wstring toWideString(std::string text)
{
    std::wstring wide;
    wide.reserve(text.size());
    for (char c : text) {
        // Byte 0xE9 becomes a wide character whose upper bits are all set, not 0x00E9.
        // toNarrowString keeps the low 8 bits, so a round trip restores the byte.
        wide += static_cast<wchar_t>(static_cast<signed char>(c));
    }
    return wide;
}

std::wstring widenString(std::string text)
{
    return toWideString(text);
}

std::string toNarrowString(std::wstring text)
{
    std::string narrow;
    narrow.reserve(text.size());
    for (wchar_t c : text) {
        narrow += static_cast<char>(static_cast<unsigned char>(static_cast<uint32_t>(c) & 0xFF));
    }
    return narrow;
}

std::vector<std::string> split(std::string text, std::string delimiters)
{
    return splitText(text, delimiters);
}

std::vector<std::wstring> splitWide(std::wstring text, std::wstring delimiters)
{
    return splitText(text, delimiters);
}

// The separator goes only between items, so an empty list gives "" and a single item comes back
// unchanged.
std::string join(std::vector<std::string> list, std::string separator)
{
    std::string joined;
    for (std::vector<std::string>::size_type i = 0; i < list.size(); ++i) {
        if (i > 0) {
            joined += separator;
        }
        joined += list[i];
    }
    return joined;
}

void replaceAll(std::string& text, std::string from, std::string to)
{
    // An empty search text would match everywhere and never advance.
    if (from.empty()) {
        return;
    }
    std::string::size_type position = text.find(from);
    while (position != std::string::npos) {
        text.replace(position, from.size(), to);
        // Searching resumes behind the inserted text, so replacing "a" with "aa" ends. Matches
        // don't overlap: "aaa" with "aa" replaced by "b" gives "ba".
        position = text.find(from, position + to.size());
    }
}

std::string substringBetween(std::string text, std::string startToken, std::string endToken)
{
    const std::string::size_type start = text.find(startToken);
    if (start == std::string::npos) {
        return std::string();
    }
    const std::string::size_type begin = start + startToken.size();
    // The end token is searched from the start of the text, not from after the start token.
    const std::string::size_type end = text.find(endToken);
    // In "a]b[c]" with "[" and "]", begin is 4 but the first end token is at 1, so the result is
    // empty. The test also keeps the subtraction below from wrapping.
    if (end == std::string::npos || end <= begin) {
        return std::string();
    }
    return text.substr(begin, end - begin);
}

std::string removeDigits(std::string text)
{
    std::string kept;
    for (char c : text) {
        if (c < '0' || c > '9') {
            kept += c;
        }
    }
    return kept;
}

std::string removeNonAscii(std::string text)
{
    std::string kept;
    for (char c : text) {
        if (!isNotAscii(c)) {
            kept += c;
        }
    }
    // Trimming comes after the filter, because dropping a tab or line end can leave a blank at the
    // edge. Blanks inside the text stay.
    const std::string::size_type first = kept.find_first_not_of(' ');
    if (first == std::string::npos) {
        return std::string();
    }
    const std::string::size_type last = kept.find_last_not_of(' ');
    return kept.substr(first, last - first + 1);
}

std::string ptreeToXmlString(boost::property_tree::ptree tree)
{
    std::ostringstream stream;
    try {
        boost::property_tree::xml_writer_settings<std::string> settings(' ', 0, "utf-8");
        boost::property_tree::write_xml(stream, tree, settings);
    } catch (const std::exception&) {
        // The text written so far is still worth returning.
    }
    return stream.str();
}

// An empty result doesn't always mean no match: empty text that the pattern accepts also gives "".
// Use regexSearch with an anchored pattern where that matters.
std::string regexMatch(std::string text, std::string pattern)
{
    try {
        const boost::regex expression(pattern);
        return boost::regex_match(text, expression) ? text : std::string();
    } catch (const boost::exception&) {
        return std::string();
    }
}

bool regexSearch(std::string text, std::string pattern)
{
    try {
        // The expression is built inside the try block because a bad pattern throws from the
        // constructor. Unlike regexMatch, part of the text is enough: "disk12" with "[0-9]+" gives
        // true here and "" there.
        const boost::regex expression(pattern);
        return boost::regex_search(text, expression);
    } catch (const boost::exception&) {
        return false;
    }
}

} // namespace strings
} // namespace core
} // namespace zol
