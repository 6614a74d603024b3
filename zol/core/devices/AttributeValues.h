#pragma once

#include <cstdint>
#include <string>

#include "zol/core/Payload.h"
#include "zol/core/PropertyMap.h"

namespace zol {
namespace core {

// How the device core reads attribute values, whatever their type name says. Keys are
// looked up without regard to case; an attribute that is absent or has an empty value
// gives the stated fallback.

// The value bytes without the last one (the terminating zero the text setter stores); the
// empty text for an empty value.
std::string valueText(const Payload& value);
std::string attributeText(const PropertyMap& attributes, const std::string& key);
// The first 4 or 8 value bytes, read little-endian; a shorter value is padded with zeros.
uint32_t attributeUint32(const PropertyMap& attributes, const std::string& key, uint32_t whenAbsent);
uint64_t attributeUint64(const PropertyMap& attributes, const std::string& key, uint64_t whenAbsent);
// True only when the first value byte is 1.
bool attributeBoolean(const PropertyMap& attributes, const std::string& key);

} // namespace core
} // namespace zol
