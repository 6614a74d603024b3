/*
 * Implements the text handling of the command line: folding, trimming, splitting, number checks,
 * formatting, and escaping for JSON and XML. The escapers share escapeText, which steps through a
 * text by means of stringUtf8SequenceLength, replaces what the target format cannot carry and
 * hands the remaining single-byte characters to a small function for that format. stringIsXmlText
 * applies the same tests without changing anything, so a text it accepts gains no replacement
 * character in stringEscapeXml. The functions share no changing state of their own and return new
 * values.
 */
#include "zol/interfaces/cli/cliframework/CliText.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "zol/core/Strings.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"

namespace cli {
namespace framework {

std::string stringToLower(const std::string& text)
{
    return zol::core::strings::toLower(text);
}

std::string stringTrim(const std::string& text)
{
    const char* blanks = " \t";
    const std::string::size_type first = text.find_first_not_of(blanks);
    // A text of blanks alone has nothing to keep; leaving here also keeps npos out of the length
    // arithmetic below.
    if (first == std::string::npos) {
        return std::string();
    }
    const std::string::size_type last = text.find_last_not_of(blanks);
    // `last` is the position of a kept character, hence the + 1: for "  ab " first is 2 and last
    // is 3, which gives length 2.
    return text.substr(first, last - first + 1);
}

bool stringsIEqual(const std::string& first, const std::string& second)
{
    FunctionTrace trace(__FILE__, "stringsIEqual", __LINE__);
    if (first.size() != second.size()) {
        return false;
    }
    return stringToLower(first) == stringToLower(second);
}

namespace {

// A plain range test accepts any char value. std::isdigit would be undefined for bytes above 127
// where char is signed.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

bool stringIsNumeric(const std::string& text, bool allowHex)
{
    FunctionTrace trace(__FILE__, "stringIsNumeric", __LINE__);
    if (text.empty()) {
        return false;
    }
    // The size test keeps a bare "0x" out of this branch; it then fails the leading-zero test
    // below. "0x1F" passes, while "012" is turned down here because its second character is no x.
    if (allowHex && text.size() > 2 && text[0] == '0') {
        if (text[1] != 'x' && text[1] != 'X') {
            return false;
        }
        for (std::string::size_type i = 2; i < text.size(); ++i) {
            if (!isHexDigit(text[i])) {
                return false;
            }
        }
        return true;
    }
    // A lone "0" is a number, but "007" is not.
    if (text.size() > 1 && text[0] == '0') {
        return false;
    }
    std::string::size_type i = 0;
    if (text[0] == '-') {
        i = 1;
    }
    // One point may appear among the digits: "1.5" passes and "1.2.3" fails at the second point.
    bool pointSeen = false;
    for (; i < text.size(); ++i) {
        if (text[i] == '.') {
            if (pointSeen) {
                return false;
            }
            pointSeen = true;
        } else if (!isDigit(text[i])) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> stringSplit(const char* text, char delimiter)
{
    std::vector<std::string> pieces;
    const std::string whole(text != nullptr ? text : "");
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type at = whole.find(delimiter, start);
        if (at == std::string::npos) {
            // After a trailing delimiter `start` equals the size of the text, a position substr
            // still accepts, so "a," gives "a" and an empty piece. An empty text likewise gives
            // one empty piece.
            pieces.push_back(stringTrim(whole.substr(start)));
            break;
        }
        pieces.push_back(stringTrim(whole.substr(start, at - start)));
        start = at + 1;
    }
    return pieces;
}

std::string stringFormat(const char* format, ...)
{
    if (format == nullptr) {
        return std::string();
    }
    va_list args;
    va_start(args, format);
    // vsnprintf uses up the argument list it is given, so the measuring call needs a copy and the
    // writing call gets the original. Both lists must reach va_end on each path out.
    va_list measureArgs;
    va_copy(measureArgs, args);
    const int length = std::vsnprintf(nullptr, 0, format, measureArgs);
    va_end(measureArgs);
    if (length < 0) {
        va_end(args);
        return std::string();
    }
    // The extra byte is for the terminating zero that vsnprintf writes: a result of 2 characters
    // needs a buffer of 3.
    std::string buffer(static_cast<std::string::size_type>(length) + 1, '\0');
    std::vsnprintf(&buffer[0], buffer.size(), format, args);
    va_end(args);
    // Cut at the first zero byte: a "%c" of 0 ends the text as the C library sees it.
    return std::string(buffer.c_str());
}

std::string::size_type stringUtf8SequenceLength(const std::string& text, std::string::size_type at)
{
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return 1;
    }
    std::string::size_type length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms. Continuation bytes
    // and leads above 0xF4 end in the final branch, which returns 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 a second byte below 0xA0 would be an overlong form; after 0xED one above 0x9F
        // would be a surrogate, as ED A0 80 would be U+D800.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // The same idea for four bytes: F0 needs at least 0x90 to avoid an overlong form, and F4
        // allows at most 0x8F, since F4 90 80 80 would be U+110000.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // Must come before the following bytes are read: a sequence cut off by the end of the text
    // counts as malformed.
    if (at + length > text.size()) {
        return 0;
    }
    const unsigned char second = static_cast<unsigned char>(text[at + 1]);
    if (second < low || second > high) {
        return 0;
    }
    // Only the second byte has special limits; the later ones just need the form 10xxxxxx. For a
    // length of 2 the loop does not run.
    for (std::string::size_type i = 2; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

namespace {

const char* const REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

// U+FFFE and U+FFFF, which XML 1.0 does not admit, as the sequence of `length` bytes at `at`.
bool isXmlNonCharacter(const std::string& text, std::string::size_type at, std::string::size_type length)
{
    // Both sides are plain char, so the comparison holds whether char is signed or not. The length
    // test comes first and guarantees that the two further bytes exist.
    return length == 3 && text[at] == '\xEF' && text[at + 1] == '\xBF' &&
           (text[at + 2] == '\xBE' || text[at + 2] == '\xBF');
}

bool isXmlControl(unsigned char byte, bool lineBreaks)
{
    return byte < 0x20 && byte != '\t' && !(lineBreaks && (byte == '\n' || byte == '\r'));
}

// Command-line words reach the error renderings as typed, so bytes that are no UTF-8
// (and, for XML, characters XML 1.0 cannot carry) become U+FFFD to keep the document
// parseable. `escape` writes each remaining character.
template <typename Escape> std::string escapeText(const std::string& text, bool forXml, Escape escape)
{
    std::string result;
    result.reserve(text.size());
    for (std::string::size_type at = 0; at < text.size();) {
        const std::string::size_type length = stringUtf8SequenceLength(text, at);
        if (length == 0) {
            result += REPLACEMENT_CHARACTER;
            // Skips a single byte, so that reading resumes at the next possible lead. The bytes E2
            // 82 41 give two replacement characters and then "A".
            ++at;
            continue;
        }
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        if (length > 1) {
            if (forXml && isXmlNonCharacter(text, at, length)) {
                result += REPLACEMENT_CHARACTER;
            } else {
                // Longer sequences are copied whole and never reach `escape`, so the per-format
                // functions need to handle single-byte characters only.
                result.append(text, at, length);
            }
        } else if (forXml && isXmlControl(byte, true)) {
            result += REPLACEMENT_CHARACTER;
        } else {
            escape(result, text[at]);
        }
        at += length;
    }
    return result;
}

} // namespace

bool stringIsXmlText(const std::string& text, bool lineBreaks)
{
    for (std::string::size_type at = 0; at < text.size();) {
        const std::string::size_type length = stringUtf8SequenceLength(text, at);
        // The zero length is tested first, so the other two checks see only well-formed sequences.
        // Testing just the first byte for control characters is enough, as the lead of a longer
        // sequence is at least 0xC2.
        if (length == 0 || isXmlNonCharacter(text, at, length) ||
            isXmlControl(static_cast<unsigned char>(text[at]), lineBreaks)) {
            return false;
        }
        at += length;
    }
    return true;
}

std::string stringEscapeJson(const std::string& text)
{
    return escapeText(text, false, [](std::string& result, char c) {
        static const char* const hexDigits = "0123456789abcdef";
        const unsigned char byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            result += "\\\"";
            break;
        case '\\':
            result += "\\\\";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        default:
            if (byte < 0x20) {
                result += "\\u00";
                result += hexDigits[byte >> 4];
                result += hexDigits[byte & 0x0f];
            } else {
                result += c;
            }
        }
    });
}

std::string stringQuoteJson(const std::string& text)
{
    // A double quote byte is never part of a longer UTF-8 sequence, so it can be
    // replaced before the escaping cleans up what is not UTF-8.
    std::string apostrophes = text;
    // The replacement cannot be undone by a reader: say "hi" and say 'hi' give the same JSON
    // string.
    std::replace(apostrophes.begin(), apostrophes.end(), '"', '\'');
    return "\"" + stringEscapeJson(apostrophes) + "\"";
}

std::string stringEscapeXml(const std::string& text, bool attribute)
{
    return escapeText(text, true, [attribute](std::string& result, char c) {
        switch (c) {
        // An ampersand is escaped even when it already begins an entity, so "&amp;" becomes
        // "&amp;amp;". Escape a text exactly once.
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            // Element content may hold a double quote as it is, but inside an attribute it would
            // end the value. Apostrophes are not escaped, so the attribute must be delimited by
            // double quotes.
            if (attribute) {
                result += "&quot;";
            } else {
                result += c;
            }
            break;
        default:
            result += c;
        }
    });
}

} // namespace framework
} // namespace cli
