#pragma once

#include <string>
#include <vector>

namespace vexra::test {

// Rows of a tab-separated fixture file, given by its path below the source tree
// ("tests/features/fixtures/x.tsv"). Lines starting with '#' are comments; every field is
// kept byte for byte, blanks and empty trailing fields included. A missing file gives no
// rows, so callers should check the count they expect.
std::vector<std::vector<std::string>> readTsv(const std::string& relativePath);

// A configuration file's text holding the three switches as given, in the form the tool writes.
std::string configDocument(const std::string& enableLog, const std::string& logFile,
                           const std::string& enableLSIAdapter);

} // namespace vexra::test
