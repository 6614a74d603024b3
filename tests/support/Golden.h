#pragma once

#include <string>

namespace vexra::test {

// Compares `actual` byte for byte with tests/golden/<name>. With VEXRA_UPDATE_GOLDEN=1 in
// the environment the file is written instead, so goldens change only on purpose.
void expectGolden(const std::string& name, const std::string& actual);

// The path of tests/golden/<name>, for a golden or reply file that the code under test reads.
std::string goldenFile(const std::string& name);
// The text of tests/golden/<name>; empty when there is no such file.
std::string goldenText(const std::string& name);

} // namespace vexra::test
