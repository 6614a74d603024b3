/*
 * Converts typed values to bytes in a Payload and back to text. Setters choose the encoding from
 * the C++ argument type: little-endian numbers, text with a closing zero byte, or lists joined
 * into one text. Reading as text and parsing user text choose by the type name instead, so the two
 * agree only when the caller picks a setter that suits the descriptor. All setters but the Payload
 * one build a fresh buffer and then replace the handle, which keeps properties sharing the old
 * bytes unaffected.
 */
#include "zol/core/Property.h"

#include <exception>
#include <limits>

#include "zol/core/Memory.h"
#include "zol/core/StatusCodes.h"
#include "zol/core/Strings.h"

namespace zol {
namespace core {

namespace {

// Joins items on storing and splits them on reading, so both sides must use the same text.
const char LIST_SEPARATOR[] = "~";

// Reads up to `width` bytes little-endian; missing high bytes are 0.
uint64_t readLittleEndian(const Payload& payload, uint32_t width)
{
    uint64_t result = 0;
    const uint32_t count = payload.getSize() < width ? payload.getSize() : width;
    const uint8_t* data = payload.getData();
    for (uint32_t i = 0; i < count; ++i) {
        // The first byte is the lowest: 34 12 gives 0x1234. The cast comes before the shift
        // because an int cannot be shifted by up to 56 bits.
        result |= static_cast<uint64_t>(data[i]) << (8 * i);
    }
    return result;
}

// Unsigned reading of text that passed the decimal or hexadecimal test. Unlike the
// signed stream conversion it reaches all 64 bits, and it refuses text beyond them
// instead of clamping.
bool parseUnsigned(const std::string& text, uint64_t& result)
{
    // Decimal is tried first, so "10" is ten and "0x10" is sixteen.
    if (strings::isDecimal(text)) {
        return strings::decimalToUint64(text, result);
    }
    result = 0;
    const uint64_t max = std::numeric_limits<uint64_t>::max();
    std::string::size_type start = 0;
    if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        start = 2;
    }
    for (std::string::size_type i = start; i < text.size(); ++i) {
        const int digit = strings::hexDigitValue(text[i]);
        if (digit < 0) {
            return false;
        }
        // Tested before the shift, which would push the top four bits out: sixteen F digits pass,
        // a seventeenth is refused.
        if (result > (max >> 4)) {
            return false;
        }
        result = (result << 4) | static_cast<uint64_t>(digit);
    }
    return true;
}

bool isOneOf(const std::string& type, std::initializer_list<std::string> names)
{
    for (const std::string& name : names) {
        if (type == name) {
            return true;
        }
    }
    return false;
}

} // namespace

// With this type name, getValueAsString shows the value as hexadecimal bytes.
Property::Property() : type(typeNameBytepointer()) {}

Property::Property(std::string key, std::string displayName, std::string type)
    : key(std::move(key)), displayName(std::move(displayName)), type(std::move(type))
{
}

Property::Property(const Property& other)
{
    assign(other);
}

Property& Property::operator=(const Property& other)
{
    return assign(other);
}

// Like the typed constructors below, copies the descriptor first and stores the value second. The
// assign shares the descriptor's own bytes, so the reverse order would overwrite the new value.
Property::Property(const Property& descriptor, const uint8_t* data, uint32_t size)
{
    assign(descriptor);
    setValue(data, size);
}

Property::Property(const Property& descriptor, const std::string& value)
{
    assign(descriptor);
    setValue(value);
}

Property::Property(const Property& descriptor, const char* value)
{
    assign(descriptor);
    setValue(value);
}

Property::Property(const Property& descriptor, const std::vector<std::string>& value)
{
    assign(descriptor);
    setValue(value);
}

Property::Property(const Property& descriptor, const std::vector<uint64_t>& value)
{
    assign(descriptor);
    setValue(value);
}

Property::Property(const Property& descriptor, const std::vector<Payload>& value)
{
    assign(descriptor);
    setValue(value);
}

// Shares the given payload's bytes instead of copying them, unlike the other typed constructors.
Property::Property(const Property& descriptor, const Payload& value)
{
    assign(descriptor);
    setValue(value);
}

Property::Property(const Property& descriptor, bool value)
{
    assign(descriptor);
    setValue(value);
}

Property::Property(const Property& descriptor, int8_t value)
{
    assign(descriptor);
    setValue(value);
}

Property::Property(const Property& descriptor, uint8_t value)
{
    assign(descriptor);
    setValue(value);
}

Property::Property(const Property& descriptor, int16_t value)
{
    assign(descriptor);
    setValue(value);
}

Property::Property(const Property& descriptor, uint16_t value)
{
    assign(descriptor);
    setValue(value);
}

Property::Property(const Property& descriptor, int32_t value)
{
    assign(descriptor);
    setValue(value);
}

Property::Property(const Property& descriptor, uint32_t value)
{
    assign(descriptor);
    setValue(value);
}

Property::Property(const Property& descriptor, int64_t value)
{
    assign(descriptor);
    setValue(value);
}

Property::Property(const Property& descriptor, uint64_t value)
{
    assign(descriptor);
    setValue(value);
}

Property::Property(const Property& descriptor, UlongValue value)
{
    assign(descriptor);
    setValue(value);
}

Property::Property(const Property& descriptor, const Uint128& value)
{
    assign(descriptor);
    setValue(value);
}

std::string Property::getKey() const
{
    return key;
}

std::string Property::getDisplayName() const
{
    return displayName;
}

std::string Property::getUnits() const
{
    return units;
}

std::string Property::getType() const
{
    return type;
}

// Writing bytes through this reference reaches every property and payload that shares the buffer;
// the setters do not.
Payload& Property::getValue()
{
    return value;
}

const Payload& Property::getValue() const
{
    return value;
}

uint32_t Property::getValueSize() const
{
    return value.getSize();
}

void Property::setUnits(std::string newUnits)
{
    units = std::move(newUnits);
}

Property& Property::assign(const Property& other)
{
    if (this != &other) {
        key = other.key;
        units = other.units;
        displayName = other.displayName;
        type = other.type;
        value = other.value;
    }
    return *this;
}

void Property::setValue(const uint8_t* data, uint32_t size)
{
    value = Payload(data, size);
}

void Property::setValue(const std::string& text)
{
    const uint32_t length = static_cast<uint32_t>(text.size());
    // One byte more than the text, already zero from the allocation, serves as terminator: "ab" is
    // stored as 61 62 00, and an empty text as a single 00. The readers rely on it when they drop
    // the last byte.
    Payload stored(length + 1);
    memCopy(stored.getData(), length + 1, text.data(), length);
    value = stored;
}

void Property::setValue(const char* text)
{
    // Building a std::string from a null pointer is undefined, so null is stored as empty text.
    setValue(std::string(text == nullptr ? "" : text));
}

void Property::setValue(const std::vector<std::string>& texts)
{
    setValue(strings::join(texts, LIST_SEPARATOR));
}

// Numbers are kept as decimal text, not as binary: 1 and 20 become "1~20" with its terminator,
// bytes 31 7E 32 30 00.
void Property::setValue(const std::vector<uint64_t>& numbers)
{
    std::vector<std::string> texts;
    texts.reserve(numbers.size());
    for (uint64_t number : numbers) {
        texts.push_back(strings::uint64ToString(number));
    }
    setValue(texts);
}

void Property::setValue(const std::vector<Payload>& payloads)
{
    Payload stored;
    for (const Payload& item : payloads) {
        const uint32_t size = item.getSize();
        // Each item is preceded by its length in four bytes, lowest first, whatever the host's
        // byte order. An item AA BB CC is stored as 03 00 00 00 AA BB CC, and an empty item as
        // four zero bytes.
        const uint8_t sizeBytes[4] = {static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8),
                                      static_cast<uint8_t>(size >> 16), static_cast<uint8_t>(size >> 24)};
        stored.append(sizeBytes, 4);
        stored.appendPayload(item);
    }
    value = stored;
}

void Property::setValue(const Payload& payload)
{
    value = payload;
}

void Property::setValue(bool flag)
{
    setUnsigned(flag ? 1 : 0, 1);
}

void Property::setValue(int8_t number)
{
    // Going through the unsigned type of the same width keeps the bit pattern, so -1 is stored as
    // FF.
    setUnsigned(static_cast<uint8_t>(number), 1);
}

void Property::setValue(uint8_t number)
{
    setUnsigned(number, 1);
}

void Property::setValue(int16_t number)
{
    setUnsigned(static_cast<uint16_t>(number), 2);
}

void Property::setValue(uint16_t number)
{
    setUnsigned(number, 2);
}

void Property::setValue(int32_t number)
{
    setUnsigned(static_cast<uint32_t>(number), 4);
}

void Property::setValue(uint32_t number)
{
    setUnsigned(number, 4);
}

void Property::setValue(int64_t number)
{
    setUnsigned(static_cast<uint64_t>(number), 8);
}

void Property::setValue(uint64_t number)
{
    setUnsigned(number, 8);
}

void Property::setValue(UlongValue number)
{
    setUnsigned(number.value, 4);
}

void Property::setValue(const Uint128& number)
{
    Payload stored(16);
    uint8_t* data = stored.getData();
    // Lowest byte first: 300 is stored as 2C 01 and fourteen zero bytes. The null test skips the
    // loop when the allocation failed, which leaves the value empty.
    for (uint32_t i = 0; i < 16 && data != nullptr; ++i) {
        data[i] = static_cast<uint8_t>(static_cast<unsigned>((number >> (8 * i)) & 0xFF));
    }
    value = stored;
}

// Stores the low width bytes, lowest first: 0x1234 with width 2 becomes 34 12. Higher bits are
// dropped without notice, so a caller that must refuse large numbers has to check the range
// beforehand.
void Property::setUnsigned(uint64_t number, uint32_t width)
{
    Payload stored(width);
    uint8_t* data = stored.getData();
    for (uint32_t i = 0; i < width && data != nullptr; ++i) {
        data[i] = static_cast<uint8_t>(number >> (8 * i));
    }
    value = stored;
}

// Ignores the type name and reads at most the first eight bytes. There is no sign extension: an
// int16_t of -1, stored as FF FF, reads as 65535. An empty value reads as 0.
uint64_t Property::getValueAsUint64() const
{
    return readLittleEndian(value, 8);
}

std::vector<std::string> Property::getValueAsStringVector() const
{
    const uint32_t size = value.getSize();
    if (size == 0 || value.getData() == nullptr) {
        return {};
    }
    // Leaves out the terminator that the text setter added; size is at least 1 here, so the
    // subtraction cannot wrap.
    const std::string text(reinterpret_cast<const char*>(value.getData()), size - 1);
    // A lone terminator means an empty list, not a list with one empty item.
    if (text.empty()) {
        return {};
    }
    return strings::split(text, LIST_SEPARATOR);
}

std::string Property::getValueAsString() const
{
    // Null data counts as size 0, so the branches below need to test only the size before touching
    // data.
    const uint32_t size = value.getData() == nullptr ? 0 : value.getSize();
    const uint8_t* data = value.getData();
    if (type == typeNameBoolean()) {
        // Only a first byte of exactly 1 is true; an empty value or any other byte gives "False".
        return (size >= 1 && data[0] == 1) ? "True" : "False";
    }
    // Shows the stored bytes themselves; for a number list these are the characters of its joined
    // text.
    if (type == typeNameBytepointer() || type == typeNameListUint64()) {
        return strings::bytesToHexString(data, size);
    }
    if (type == typeNameSint8()) {
        // An empty value shows as "-1" for the signed types and as "0" for the unsigned ones.
        return size == 0 ? "-1" : strings::int8ToString(static_cast<int8_t>(data[0]));
    }
    if (type == typeNameSint16()) {
        // Narrowing to the signed type brings the sign back: FE FF is read as 0xFFFE and becomes
        // -2.
        return size == 0 ? "-1" : strings::int16ToString(static_cast<int16_t>(readLittleEndian(value, 2)));
    }
    if (type == typeNameSint32()) {
        return size == 0 ? "-1" : strings::int32ToString(static_cast<int32_t>(readLittleEndian(value, 4)));
    }
    if (type == typeNameSint64()) {
        return size == 0 ? "-1" : strings::int64ToString(static_cast<int64_t>(readLittleEndian(value, 8)));
    }
    if (isOneOf(type, {typeNameUint8(), typeNameUint16(), typeNameUint32(), typeNameUint64()})) {
        return size == 0 ? "0" : strings::uint64ToString(getValueAsUint64());
    }
    if (type == typeNameUint128()) {
        // Shorter values read as a little-endian number with missing high bytes 0, like
        // the other unsigned types; longer ones show their first 16 bytes.
        Uint128 number = 0;
        const uint32_t count = size < 16 ? size : 16;
        for (uint32_t i = 0; i < count; ++i) {
            number |= Uint128(data[i]) << (8 * i);
        }
        return number.str();
    }
    if (type == typeNameUlong()) {
        return size == 0 ? "0" : strings::uint64ToString(getValueAsUint64());
    }
    if (type == typeNameString()) {
        return size == 0 ? std::string() : std::string(reinterpret_cast<const char*>(data), size - 1);
    }
    if (type == typeNameVectorOfStrings()) {
        return strings::join(getValueAsStringVector(), LIST_SEPARATOR);
    }
    if (type == typeNameHexValue()) {
        if (size == 0) {
            return std::string();
        }
        uint32_t first = 0;
        // Skips leading zero bytes in stored order, without the little-endian reading used for
        // numbers: 00 00 12 34 shows only 12 34 after the prefix. Bytes that are all zero show as
        // "0x0", while an empty value shows as empty text.
        while (first < size && data[first] == 0) {
            ++first;
        }
        if (first == size) {
            return "0x0";
        }
        return "0x" + strings::bytesToHexString(data + first, size - first);
    }
    // Type names without a branch above, such as the one for payload lists, show as empty text.
    return std::string();
}

Status Property::setValueFromString(const std::string& text)
{
    Status result;
    const Status invalid = statusInvalidValueTypeProvidedForAttribute();
    const bool isNumber = strings::isDecimal(text) || strings::isHex(text);
    const bool isBoolean = strings::isBoolean(text);

    const bool numeric = isOneOf(type, {typeNameSint16(), typeNameSint32(), typeNameSint64(),
                                        typeNameUint16(), typeNameUint32(), typeNameUint64(),
                                        typeNameUint128(), typeNameUint8(), typeNameUlong()});
    uint64_t number = 0;
    // The refusals come first, so the storing branches further down can take the form of the text
    // as checked. The order of this chain therefore matters.
    if (numeric && !isNumber) {
        result = invalid;
    } else if (type == typeNameBoolean() && !isBoolean) {
        result = invalid;
    } else if (isOneOf(type, {typeNameListUint64(), typeNameVectorOfStrings(), typeNameBytepointer(),
                              typeNameVectorOfPayloads()})) {
        result = invalid;
    } else if (type == typeNameString()) {
        setValue(text);
    } else if (type == typeNameBoolean()) {
        // The text has already passed the boolean test, so whatever is neither "0" nor "false" in
        // any case counts as true.
        setValue(!(text == "0" || strings::equals(text, "false", true)));
    } else if (type == typeNameSint16()) {
        setUnsigned(static_cast<uint64_t>(strings::toInt64(text)), 2);
    } else if (type == typeNameSint32()) {
        setUnsigned(static_cast<uint64_t>(strings::toInt64(text)), 4);
    } else if (type == typeNameSint64()) {
        setUnsigned(static_cast<uint64_t>(strings::toInt64(text)), 8);
    } else if (type == typeNameUint16()) {
        // The number is compared only after a successful parse. 65535 is accepted and 65536
        // refused, since setUnsigned would otherwise cut it to 0.
        if (parseUnsigned(text, number) && number <= 0xFFFFu) {
            setUnsigned(number, 2);
        } else {
            result = invalid;
        }
    } else if (type == typeNameUint32() || type == typeNameUlong()) {
        // Both types take four bytes, so they share the limit of 4294967295.
        if (parseUnsigned(text, number) && number <= 0xFFFFFFFFu) {
            setUnsigned(number, 4);
        } else {
            result = invalid;
        }
    } else if (type == typeNameUint64()) {
        if (parseUnsigned(text, number)) {
            setUnsigned(number, 8);
        } else {
            result = invalid;
        }
    } else if (type == typeNameUint128()) {
        // The checked type refuses text beyond 128 bits instead of wrapping; malformed
        // text ("FF" without its prefix, "09") raises an error that becomes a refusal.
        try {
            const boost::multiprecision::checked_uint128_t parsed(text);
            setValue(Uint128(parsed));
        } catch (const std::exception&) {
            result = invalid;
        }
    } else if (type == typeNameUint8()) {
        if (parseUnsigned(text, number) && number <= 0xFFu) {
            setUnsigned(number, 1);
        } else {
            result = invalid;
        }
    } else {
        result = invalid;
    }

    // A refused text does not keep the earlier value. Taking a new empty payload, rather than
    // zeroing the bytes, leaves properties that share the old buffer intact.
    if (result == invalid) {
        value = Payload();
    }
    return result;
}

// Values, units and display names play no part, so two properties with different values can be
// equal.
bool Property::operator==(const Property& other) const
{
    return strings::equals(key, other.key, true) && type == other.type;
}

bool Property::operator!=(const Property& other) const
{
    return !(*this == other);
}

bool Property::operator<(const Property& other) const
{
    // Both keys are folded to one case, so "Speed" and "SPEED" rank as equivalent. The type name
    // is not looked at: an ordered container treats properties with the same key as one entry even
    // when operator== tells them apart.
    const std::string left = strings::toUpper(key);
    const std::string right = strings::toUpper(other.key);
    // std::string compares bytes as unsigned and puts a prefix first.
    return left.compare(right) < 0;
}

} // namespace core
} // namespace zol
