#pragma once

#include <string>

namespace vexra::test {

// Well-formedness checks through outside parsers (python3's json module, xmllint), so a
// rendering is judged by a reader that shares no code with the writer. On failure `why`
// holds the parser's complaint.
bool isValidJson(const std::string& text, std::string* why = nullptr);
bool isWellFormedXml(const std::string& text, std::string* why = nullptr);

}  // namespace vexra::test
