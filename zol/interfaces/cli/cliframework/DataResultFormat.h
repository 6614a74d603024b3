#pragma once

#include <string>

namespace cli {
namespace framework {

// Pieces shared by the renderings of the data results (property list, object, object
// list). Drive data reaches these renderings from the feature library and scripts parse
// them, so every structured form stays well-formed whatever a key or value holds.

// The JSON form of a value text: bare when it is a number (no hexadecimal, no leading
// zero, and a valid JSON number, so "-", "5." or ".5" are quoted), true or false for
// those words in any case, and otherwise a JSON string (see stringQuoteJson).
std::string jsonValue(const std::string& text);

// An XML element name built from a key or a name: blanks become "_" and so does every
// other character an XML name cannot hold (the colon and bytes that are not UTF-8
// included; letters beyond ASCII stay); a name that cannot start as it is (a digit, "-"
// or ".") gets a leading "_"; an empty text gives "_".
std::string xmlTagName(const std::string& text);

} // namespace framework
} // namespace cli
