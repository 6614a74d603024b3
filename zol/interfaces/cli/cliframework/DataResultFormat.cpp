/*
 * Turns key and value text into JSON values and XML element names. jsonValue tries the bare forms
 * first and falls back to a quoted string, so no text is refused. xmlTagName walks the text one
 * UTF-8 sequence at a time, decodes it with codePoint, asks nameClass where that character may
 * stand, and copies it or puts an underscore in its place. No function keeps state between calls.
 */
#include "zol/interfaces/cli/cliframework/DataResultFormat.h"

#include <cstdint>

#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/CliText.h"

namespace cli {
namespace framework {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// JSON's own number grammar, without exponents (the numeric test refuses them anyway):
// an optional minus, then "0" or a digit run without leading zero, then optionally a
// point followed by at least one digit.
bool isJsonNumber(const std::string& text)
{
    std::string::size_type i = 0;
    if (i < text.size() && text[i] == '-') {
        ++i;
    }
    if (i >= text.size() || !isDigit(text[i])) {
        return false;
    }
    // A leading zero must stand alone: for "007" the scan stops at index 1, short of the length 3,
    // so the result is false, while "0.5" goes on to the fraction.
    if (text[i] == '0') {
        ++i;
    } else {
        while (i < text.size() && isDigit(text[i])) {
            ++i;
        }
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (i >= text.size() || !isDigit(text[i])) {
            return false;
        }
        while (i < text.size() && isDigit(text[i])) {
            ++i;
        }
    }
    return i == text.size();
}

// Needs a length of 1 to 4 and that many bytes from at. The lead byte gives its low bits and each
// later byte six more: C3 A9 gives 3, then 3 * 64 + 41 = 233.
uint32_t codePoint(const std::string& text, std::string::size_type at, std::string::size_type length)
{
    static const unsigned char leadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    uint32_t code = static_cast<unsigned char>(text[at]) & leadMask[length];
    for (std::string::size_type i = 1; i < length; ++i) {
        code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    return code;
}

enum class NameClass { None, Inner, Start };

// Where a character may stand in an XML name (XML 1.0, fifth edition). The colon is
// left out: it would read as a namespace prefix.
NameClass nameClass(uint32_t c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (c >= 0xC0 && c <= 0xD6) ||
        (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
        (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
        (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
        (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF)) {
        return NameClass::Start;
    }
    if ((c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xB7 || (c >= 0x300 && c <= 0x36F) ||
        (c >= 0x203F && c <= 0x2040)) {
        return NameClass::Inner;
    }
    return NameClass::None;
}

} // namespace

std::string jsonValue(const std::string& text)
{
    // The text itself is returned, not a converted number, so "1.50" keeps its digits.
    if (stringIsNumeric(text, false) && isJsonNumber(text)) {
        return text;
    }
    if (stringsIEqual(text, VALUE_TRUE)) {
        return VALUE_TRUE;
    }
    if (stringsIEqual(text, VALUE_FALSE)) {
        return VALUE_FALSE;
    }
    return stringQuoteJson(text);
}

std::string xmlTagName(const std::string& text)
{
    if (text.empty()) {
        return "_";
    }
    std::string name;
    name.reserve(text.size() + 1);
    for (std::string::size_type at = 0; at < text.size();) {
        const std::string::size_type length = stringUtf8SequenceLength(text, at);
        // A byte that starts no valid sequence costs one underscore and one step, and the scan
        // resumes at the next byte.
        if (length == 0) {
            name += '_';
            ++at;
            continue;
        }
        const uint32_t code = codePoint(text, at, length);
        const NameClass kind = nameClass(code);
        // Only the first character needs this: "9 lives" becomes "_9_lives". A replaced first
        // character is already an underscore, which may start a name.
        if (at == 0 && kind == NameClass::Inner) {
            name += '_';
        }
        if (kind == NameClass::None) {
            name += '_';
        } else {
            name.append(text, at, length);
        }
        at += length;
    }
    return name;
}

} // namespace framework
} // namespace cli
