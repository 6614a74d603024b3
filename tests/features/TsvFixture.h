#pragma once

#include <string>
#include <vector>

namespace vexra::test {

// Rows of a tab-separated fixture under tests/features/fixtures/. Lines starting with '#'
// are comments; every field is kept byte for byte, blanks and empty trailing fields included.
// A missing file gives no rows, so callers should check the count they expect.
std::vector<std::vector<std::string>> readTsvFixture(const std::string& name);

} // namespace vexra::test
