#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "zol/core/Property.h"

namespace zol {
namespace core {

// Properties of one thing by key. Entries are stored under their exact key, but every
// look-up below compares keys without regard to case by walking all entries, so keys
// that differ only in case are two entries and either may be the one found. Writers of
// XML documents iterate the map, so a document's element order follows the hash map's.
using PropertyMap = std::unordered_map<std::string, Property>;

// Stores the record under its exact key, replacing an entry with exactly that key.
void addProperty(PropertyMap& map, const Property& property);
// Same as addProperty, under the name some callers use.
void storeProperty(PropertyMap& map, const Property& property);

// The first entry whose key equals key without regard to case, or end().
PropertyMap::iterator findProperty(PropertyMap& map, const std::string& key);
PropertyMap::const_iterator findProperty(const PropertyMap& map, const std::string& key);

// Removes the first entry found for the property's key; nothing when there is none.
void eraseProperty(PropertyMap& map, const Property& property);
bool containsProperty(const PropertyMap& map, const Property& property);
bool containsProperty(const PropertyMap& map, const std::string& key);
// Value size of the entry found for the property's key; 0 when there is none.
uint32_t getPropertyValueSize(const PropertyMap& map, const Property& property);

} // namespace core
} // namespace zol
