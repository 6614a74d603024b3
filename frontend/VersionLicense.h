#pragma once

#include <string>

namespace cli {
namespace version {

// The tool's own end-user licence agreement, shown by "version -all" and
// "version -display license". LICENSE_HEADER is two lines, each ending in a line feed;
// the version feature puts the tool name and version between it and LICENSE_TEXT.
// One definition each, built before main and never changed.
extern const std::string LICENSE_HEADER;
extern const std::string LICENSE_TEXT;

} // namespace version
} // namespace cli
