/*
 * Converts between byte buffers and integers, and tidies ATA strings in place. The little-endian
 * readers and writers share two shift loops, which give the same result on any host; readUint16()
 * and readUint128() take the host's order instead. Except for the 128-bit read, the readers and
 * writers check neither pointer nor length, so the caller must guarantee offset plus width bytes.
 */
#include "zol/core/ByteOrder.h"

#include <cstring>

#include "zol/core/Memory.h"

namespace zol {
namespace core {

namespace {

// Keeps 0x21 to 0x7A and turns the rest into a space: 0x41 stays, 0x00 and 0x7B become 0x20.
uint8_t cleanAtaByte(uint8_t byte)
{
    return (byte < 0x21 || byte > 0x7A) ? 0x20 : byte;
}

// Goes from the highest address down, so the last byte read ends up lowest: 34 12 gives 0x12, then
// 0x1234. The width may be at most 8.
uint64_t readLittleEndian(const uint8_t* bytes, uint32_t offset, unsigned width)
{
    uint64_t value = 0;
    for (unsigned k = width; k > 0; --k) {
        value = (value << 8) | bytes[offset + k - 1];
    }
    return value;
}

void writeLittleEndian(uint64_t value, uint8_t* bytes, uint32_t offset, unsigned width)
{
    for (unsigned k = 0; k < width; ++k) {
        bytes[offset + k] = static_cast<uint8_t>(value >> (8 * k));
    }
}

} // namespace

// Swaps the two characters of each pair, so "BADC" becomes "ABCD". An odd last byte has no partner
// and is only cleaned: "BAC" becomes "ABC".
void swapAtaString(uint8_t* bytes, uint32_t size)
{
    if (bytes == nullptr || size == 0) {
        return;
    }
    uint32_t i = 0;
    for (; i + 1 < size; i += 2) {
        const uint8_t first = cleanAtaByte(bytes[i]);
        const uint8_t second = cleanAtaByte(bytes[i + 1]);
        bytes[i] = second;
        bytes[i + 1] = first;
    }
    if (i < size) {
        bytes[i] = cleanAtaByte(bytes[i]);
    }
}

void reverseBytes(uint8_t* bytes, uint64_t count)
{
    if (bytes == nullptr || count < 2) {
        return;
    }
    // With an odd count the middle byte stays where it is.
    for (uint64_t k = 0; k < count / 2; ++k) {
        const uint8_t kept = bytes[k];
        bytes[k] = bytes[count - 1 - k];
        bytes[count - 1 - k] = kept;
    }
}

// Swaps on every host: 0x11223344 becomes 0x44332211.
uint32_t swapBytes32(uint32_t value)
{
    uint8_t bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    reverseBytes(bytes, sizeof bytes);
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

uint64_t swapBytes64(uint64_t value)
{
    uint8_t bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    reverseBytes(bytes, sizeof bytes);
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

uint16_t readLittleEndian16(const uint8_t* bytes, uint32_t offset)
{
    return static_cast<uint16_t>(readLittleEndian(bytes, offset, 2));
}

uint16_t readUint16(const uint8_t* bytes, uint32_t offset)
{
    uint16_t value = 0;
    // Copying avoids an unaligned read when the offset is odd.
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

uint32_t readLittleEndian32(const uint8_t* bytes, uint32_t offset)
{
    return static_cast<uint32_t>(readLittleEndian(bytes, offset, 4));
}

int32_t readLittleEndianInt32(const uint8_t* bytes, uint32_t offset)
{
    const uint32_t bits = readLittleEndian32(bytes, offset);
    int32_t value = 0;
    // Keeps the bit pattern, so FF FF FF FF reads as -1.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

uint64_t readLittleEndian64(const uint8_t* bytes, uint32_t offset)
{
    return readLittleEndian(bytes, offset, 8);
}

void writeLittleEndian16(uint16_t value, uint8_t* bytes, uint32_t offset)
{
    writeLittleEndian(value, bytes, offset, 2);
}

void writeLittleEndian32(uint32_t value, uint8_t* bytes, uint32_t offset)
{
    writeLittleEndian(value, bytes, offset, 4);
}

void writeLittleEndian64(uint64_t value, uint8_t* bytes, uint32_t offset)
{
    writeLittleEndian(value, bytes, offset, 8);
}

boost::multiprecision::uint128_t readUint128(const uint8_t* bytes, int32_t size)
{
    // All ones is the answer for a size below 16, negative ones included, and for a failed copy; a
    // buffer of sixteen FF bytes gives the same value.
    boost::multiprecision::uint128_t value = ~boost::multiprecision::uint128_t(0);
    if (size > 15) {
        // Host order: the low word comes first on the little-endian platforms we build for.
        uint64_t words[2] = {0, 0};
        if (memCopy(words, sizeof words, bytes, 16) == 0) {
            value = (boost::multiprecision::uint128_t(words[1]) << 64) | words[0];
        }
    }
    return value;
}

} // namespace core
} // namespace zol
