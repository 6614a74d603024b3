#include "zol/interfaces/cli/cliframework/DataResultFormat.h"

#include <algorithm>

#include "zol/interfaces/cli/cliframework/CliFrameworkTypes.h"

namespace cli {
namespace framework {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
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

} // namespace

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
    std::string apostrophes(text);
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
    const char first = text[0];
    if (isDigit(first) || first == '-' || first == '.') {
        name += '_';
    }
    for (const char c : text) {
        // ASCII letters, digits, "_", "-" and "." only: a colon would read as a
        // namespace prefix, and other bytes are not name characters.
        const bool keep = isAsciiLetter(c) || isDigit(c) || c == '_' || c == '-' || c == '.';
        name += keep ? c : '_';
    }
    return name;
}

} // namespace framework
} // namespace cli
