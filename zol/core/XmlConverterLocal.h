#pragma once

// Vocabulary used only by the converter's own units. Internal linkage keeps these names out
// of the program's dynamic symbol table.

#include <string>

namespace zol {
namespace core {
namespace xml {

namespace tags {
namespace {
const std::string MaxSize = "maxSize";
} // namespace
} // namespace tags

namespace categories {
namespace {
const std::string Duration = "duration";
const std::string EndTime = "endTime";
const std::string InputPayload = "inputPayload";
const std::string OutputPayload = "outputPayload";
const std::string QuietToXml = "quietToXml";
const std::string StartTime = "startTime";
} // namespace
} // namespace categories

} // namespace xml
} // namespace core
} // namespace zol
