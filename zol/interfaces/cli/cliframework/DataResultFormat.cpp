#include "zol/interfaces/cli/cliframework/DataResultFormat.h"

#include <algorithm>
#include <cstdint>

#include "zol/interfaces/cli/cliframework/CliFrameworkTypes.h"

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

const std::string REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at `at`, or 0 when there is none.
std::string::size_type utf8SequenceLength(const std::string& text, std::string::size_type at)
{
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return 1;
    }
    std::string::size_type length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF; // no UTF-16 surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    const unsigned char second = static_cast<unsigned char>(text[at + 1]);
    if (second < low || second > high) {
        return 0;
    }
    for (std::string::size_type i = 2; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[at + i]))) {
            return 0;
        }
    }
    return length;
}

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

// Keeps valid UTF-8; for XML also drops what XML 1.0 cannot carry at all.
std::string sanitize(const std::string& text, bool forXml)
{
    std::string result;
    result.reserve(text.size());
    for (std::string::size_type at = 0; at < text.size();) {
        const std::string::size_type length = utf8SequenceLength(text, at);
        if (length == 0) {
            result += REPLACEMENT_CHARACTER;
            ++at;
            continue;
        }
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        const bool xmlControl = byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
        const bool xmlNonCharacter = length == 3 && byte == 0xEF && text[at + 1] == '\xBF' &&
                                     (text[at + 2] == '\xBE' || text[at + 2] == '\xBF');
        if (forXml && (xmlControl || xmlNonCharacter)) {
            result += REPLACEMENT_CHARACTER;
        } else {
            result.append(text, at, length);
        }
        at += length;
    }
    return result;
}

} // namespace

std::string xmlText(const std::string& text, bool attribute)
{
    return stringEscapeXml(sanitize(text, true), attribute);
}

std::string jsonValue(const std::string& text)
{
    if (stringIsNumeric(text, false) && isJsonNumber(text)) {
        return text;
    }
    if (stringsIEqual(text, VALUE_TRUE)) {
        return VALUE_TRUE;
    }
    if (stringsIEqual(text, VALUE_FALSE)) {
        return VALUE_FALSE;
    }
    return jsonString(text);
}

std::string jsonString(const std::string& text)
{
    std::string apostrophes = sanitize(text, false);
    std::replace(apostrophes.begin(), apostrophes.end(), '"', '\'');
    return "\"" + stringEscapeJson(apostrophes) + "\"";
}

std::string xmlTagName(const std::string& text)
{
    if (text.empty()) {
        return "_";
    }
    std::string name;
    name.reserve(text.size() + 1);
    for (std::string::size_type at = 0; at < text.size();) {
        const std::string::size_type length = utf8SequenceLength(text, at);
        if (length == 0) {
            name += '_';
            ++at;
            continue;
        }
        const uint32_t code = codePoint(text, at, length);
        const NameClass kind = nameClass(code);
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
