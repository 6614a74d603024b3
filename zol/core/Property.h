#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>

#include "zol/core/Payload.h"
#include "zol/core/PropertyTypes.h"
#include "zol/core/Status.h"

namespace zol {
namespace core {

// 128-bit unsigned value of a "uint128" property.
using Uint128 = boost::multiprecision::uint128_t;

// A value of the 4-byte "ulong" type. On x86-64 `unsigned long` is the same type as
// `uint64_t`, so the "ulong" setter and constructor take this wrapper instead; it always
// stores exactly 4 bytes, on every platform.
struct UlongValue {
    explicit UlongValue(uint32_t v = 0) : value(v) {}
    uint32_t value;
};

// A named, typed value exchanged with the feature library: key, display name, units, a
// type name and the value as bytes in a Payload. Records are plain values; a copy shares
// the value bytes with its source until a setter gives one of them a new buffer (every
// setter but the Payload one does). Key, display name and type name change only through
// assign(); nothing checks that the value bytes fit the type name.
class Property {
public:
    Property();
    Property(std::string key, std::string displayName, std::string type);
    Property(const Property& other);
    Property& operator=(const Property& other);

    // Typed constructors: a copy of the descriptor with the given value stored.
    Property(const Property& descriptor, const uint8_t* data, uint32_t size);
    Property(const Property& descriptor, const std::string& value);
    Property(const Property& descriptor, const char* value);
    Property(const Property& descriptor, const std::vector<std::string>& value);
    Property(const Property& descriptor, const std::vector<uint64_t>& value);
    Property(const Property& descriptor, const std::vector<Payload>& value);
    Property(const Property& descriptor, const Payload& value);
    Property(const Property& descriptor, bool value);
    Property(const Property& descriptor, int8_t value);
    Property(const Property& descriptor, uint8_t value);
    Property(const Property& descriptor, int16_t value);
    Property(const Property& descriptor, uint16_t value);
    Property(const Property& descriptor, int32_t value);
    Property(const Property& descriptor, uint32_t value);
    Property(const Property& descriptor, int64_t value);
    Property(const Property& descriptor, uint64_t value);
    Property(const Property& descriptor, UlongValue value);
    Property(const Property& descriptor, const Uint128& value);

    std::string getKey() const;
    std::string getDisplayName() const;
    std::string getUnits() const;
    std::string getType() const;
    Payload& getValue();
    const Payload& getValue() const;
    uint32_t getValueSize() const;
    void setUnits(std::string units);

    // Copies key, units, display name and type name, then shares other's value bytes.
    Property& assign(const Property& other);

    // Setters store the encoding of their argument whatever the type name says.
    void setValue(const uint8_t* data, uint32_t size);
    void setValue(const std::string& value);
    void setValue(const char* value);
    void setValue(const std::vector<std::string>& value);
    void setValue(const std::vector<uint64_t>& value);
    void setValue(const std::vector<Payload>& value);
    void setValue(const Payload& value);
    void setValue(bool value);
    void setValue(int8_t value);
    void setValue(uint8_t value);
    void setValue(int16_t value);
    void setValue(uint16_t value);
    void setValue(int32_t value);
    void setValue(uint32_t value);
    void setValue(int64_t value);
    void setValue(uint64_t value);
    void setValue(UlongValue value);
    void setValue(const Uint128& value);

    // The value as text, read according to the type name; never fails.
    std::string getValueAsString() const;
    uint64_t getValueAsUint64() const;
    std::vector<std::string> getValueAsStringVector() const;

    // Parses user text into the value according to the type name. On a refusal the
    // answer is the invalid-value status and the value is left empty.
    Status setValueFromString(const std::string& text);

    // Equal when the keys match without regard to case and the type names exactly.
    bool operator==(const Property& other) const;
    bool operator!=(const Property& other) const;
    // Orders by key without regard to case.
    bool operator<(const Property& other) const;

private:
    void setUnsigned(uint64_t value, uint32_t width);

    std::string key;
    std::string displayName;
    std::string units;
    Payload value;
    std::string type;
};

} // namespace core
} // namespace zol
