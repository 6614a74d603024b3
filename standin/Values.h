#pragma once

#include <cstdint>
#include <string>

namespace standin {

bool iequals(const std::string& a, const std::string& b);

// Value text as the toolkit reads it: decimal digits first, otherwise hexadecimal digits
// with an optional "0x" prefix. False for empty text, other text, or more than 64 bits.
bool parseUnsigned(const std::string& text, uint64_t& value);

// Hexadecimal digits with an optional "0x" prefix, within 64 bits.
bool parseHexNumber(const std::string& text, uint64_t& value);

// Decimal text with an optional leading "-", or the unsigned forms above, within 64 bits.
bool parseSigned(const std::string& text, int64_t& value);

// "true" or "false" in any case; other texts are refused rather than read as false, so a
// request that carries a boolean in another form is reported instead of silently flipped.
bool parseBoolean(const std::string& text, bool& value);

} // namespace standin
