#pragma once

#include <string>

namespace standin {

// Appends one line to the call log when VEXRA_STANDIN_LOG names a file; does nothing
// otherwise. The file is opened for each line, so lines of calls made in one process stay
// in call order, and a library that is unloaded and loaded again keeps appending.
void logCall(const std::string& line);

// Request text made fit for one log line: "\" as "\\", line feed as "\n", carriage return
// as "\r"; every other byte as it came.
std::string oneLine(const std::string& text);

} // namespace standin
