#pragma once

#include <string>
#include <vector>

namespace cli {
namespace framework {

// The text helpers of the CLI, the only ones its units use. They work byte-wise in the C
// locale the tool never changes, so only "A" to "Z" fold and every byte of 128 and above
// stays as it is.
std::string stringToLower(const std::string& text);

// Strips leading and trailing blanks and tabs only; newlines stay.
std::string stringTrim(const std::string& text);

// Equal lengths and equal after lower-casing both texts.
bool stringsIEqual(const std::string& first, const std::string& second);

// Decimal numbers with an optional "-" and at most one "." and no leading zero; with
// `allowHex`, also "0x" followed by hexadecimal digits.
bool stringIsNumeric(const std::string& text, bool allowHex);

// Cuts at every delimiter and trims each piece; empty pieces are kept. A null text
// gives one empty piece.
std::vector<std::string> stringSplit(const char* text, char delimiter);

// printf-style formatting without a length limit; an empty string when the C library
// reports a formatting error.
std::string stringFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The text as the inside of a JSON string: backslash and double quote escaped, line
// feed, carriage return and tab as \n, \r, \t, other control bytes as \u00XX; bytes
// that are not well-formed UTF-8 become U+FFFD. Other characters pass unchanged.
std::string stringEscapeJson(const std::string& text);

// A whole JSON string, quotes included, as the tool's JSON output has always shown texts:
// every double quote inside becomes an apostrophe, the rest is escaped as by
// `stringEscapeJson`.
std::string stringQuoteJson(const std::string& text);

// The text as XML character data: "&", "<" and ">" become entity references; with
// `attribute`, a double quote becomes "&quot;" as well. Bytes that are not well-formed
// UTF-8 and characters XML 1.0 cannot carry (control characters other than tab, line
// feed and carriage return; U+FFFE, U+FFFF) become U+FFFD.
std::string stringEscapeXml(const std::string& text, bool attribute = false);

// The length of the well-formed UTF-8 sequence that starts at `at` (which must lie
// inside the text), or 0 when there is none: overlong forms, surrogates and code points
// above U+10FFFF count as none.
std::string::size_type stringUtf8SequenceLength(const std::string& text, std::string::size_type at);

// Whether an XML document can carry the text as it stands: well-formed UTF-8 without
// U+FFFE, U+FFFF or a control character other than tab, and line feed and carriage
// return only with `lineBreaks` (an XML reader turns them into blanks in an attribute
// value, which matters to a file that must read back as written).
bool stringIsXmlText(const std::string& text, bool lineBreaks);

} // namespace framework
} // namespace cli
