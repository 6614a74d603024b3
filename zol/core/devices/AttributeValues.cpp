/*
 * Turns the raw bytes stored in a property map into text, numbers and booleans. Each attribute
 * reader goes through storedValue, which treats a missing and an empty attribute alike, and then
 * decodes the bytes without consulting the type name.
 */
#include "zol/core/devices/AttributeValues.h"

#include "zol/core/ByteOrder.h"
#include "zol/core/Memory.h"

namespace zol {
namespace core {

namespace {

// The stored value of the attribute, or null when it is absent or empty.
const Payload* storedValue(const PropertyMap& attributes, const std::string& key)
{
    const auto entry = findProperty(attributes, key);
    if (entry == attributes.end() || entry->second.getValueSize() == 0) {
        return nullptr;
    }
    // Points into the map's own entry, so it must be used before the map changes.
    return &entry->second.getValue();
}

// The first min(size, width) bytes of the value, the rest of the width zero.
void readPadded(const Payload& value, uint8_t* bytes, uint32_t width)
{
    const uint32_t size = value.getSize();
    // The caller must have zeroed the bytes, as only the copied part is set here. For a width of
    // 4, the value 34 12 reads as 0x1234, while a 10-byte value loses its last 6 bytes.
    memCopy(bytes, width, value.getData(), size < width ? size : width);
}

} // namespace

std::string valueText(const Payload& value)
{
    if (value.getSize() == 0 || value.getData() == nullptr) {
        return std::string();
    }
    // The last byte is dropped unseen, so a one-byte value gives the empty text. The check above
    // keeps size - 1 from wrapping.
    return std::string(reinterpret_cast<const char*>(value.getData()), value.getSize() - 1);
}

std::string attributeText(const PropertyMap& attributes, const std::string& key)
{
    const Payload* value = storedValue(attributes, key);
    return value == nullptr ? std::string() : valueText(*value);
}

uint32_t attributeUint32(const PropertyMap& attributes, const std::string& key, uint32_t whenAbsent)
{
    const Payload* value = storedValue(attributes, key);
    if (value == nullptr) {
        // A stored zero is not absent: it comes back as 0, not as the fallback.
        return whenAbsent;
    }
    uint8_t bytes[4] = {0, 0, 0, 0};
    readPadded(*value, bytes, sizeof bytes);
    return readLittleEndian32(bytes, 0);
}

uint64_t attributeUint64(const PropertyMap& attributes, const std::string& key, uint64_t whenAbsent)
{
    const Payload* value = storedValue(attributes, key);
    if (value == nullptr) {
        return whenAbsent;
    }
    uint8_t bytes[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    readPadded(*value, bytes, sizeof bytes);
    return readLittleEndian64(bytes, 0);
}

bool attributeBoolean(const PropertyMap& attributes, const std::string& key)
{
    const Payload* value = storedValue(attributes, key);
    return value != nullptr && value->getData() != nullptr && value->getData()[0] == 1;
}

} // namespace core
} // namespace zol
