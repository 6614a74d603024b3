/*
 * Stores, finds and removes entries in a hash map of properties. Storing uses the map's own
 * hashing and so the exact key, while finding, erasing, membership tests and size queries all go
 * through findProperty, a linear walk that ignores case. Storing under "Size" when "size" exists
 * therefore adds a second entry.
 */
#include "zol/core/PropertyMap.h"

#include "zol/core/Strings.h"

namespace zol {
namespace core {

void addProperty(PropertyMap& map, const Property& property)
{
    // operator[] creates a default Property when the key is new, so assign fills either that fresh
    // entry or the existing one in place.
    map[property.getKey()].assign(property);
}

void storeProperty(PropertyMap& map, const Property& property)
{
    addProperty(map, property);
}

// Look-ups walk the entries instead of hashing, since keys are compared without regard
// to case while they are stored exactly.
PropertyMap::iterator findProperty(PropertyMap& map, const std::string& key)
{
    for (PropertyMap::iterator it = map.begin(); it != map.end(); ++it) {
        if (strings::equals(it->first, key, true)) {
            return it;
        }
    }
    return map.end();
}

PropertyMap::const_iterator findProperty(const PropertyMap& map, const std::string& key)
{
    for (PropertyMap::const_iterator it = map.begin(); it != map.end(); ++it) {
        if (strings::equals(it->first, key, true)) {
            return it;
        }
    }
    return map.end();
}

void eraseProperty(PropertyMap& map, const Property& property)
{
    PropertyMap::iterator found = findProperty(map, property.getKey());
    if (found != map.end()) {
        // At most one entry goes per call, so if "Size" and "size" are both stored, one remains.
        map.erase(found);
    }
}

bool containsProperty(const PropertyMap& map, const Property& property)
{
    return findProperty(map, property.getKey()) != map.end();
}

bool containsProperty(const PropertyMap& map, const std::string& key)
{
    return findProperty(map, key) != map.end();
}

uint32_t getPropertyValueSize(const PropertyMap& map, const Property& property)
{
    PropertyMap::const_iterator found = findProperty(map, property.getKey());
    return found == map.end() ? 0 : found->second.getValueSize();
}

} // namespace core
} // namespace zol
