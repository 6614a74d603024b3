#pragma once

#include <cstdint>

#include <boost/multiprecision/cpp_int.hpp>

namespace zol {
namespace core {

// Byte-order helpers: fixed little-endian reads and writes at bytes + offset, byte reversal,
// the clean-up of ATA identification strings (16-bit words with swapped bytes) and a 128-bit
// read. They keep no state and report nothing; callers pass areas large enough to read.

// Swaps the two bytes of every word and turns each byte outside '!'..'z' into a blank. An
// odd last byte has no partner: it is cleaned but stays where it is.
void swapAtaString(uint8_t* bytes, uint32_t size);
// Reverses the first count bytes in place.
void reverseBytes(uint8_t* bytes, uint64_t count);
uint32_t swapBytes32(uint32_t value);
uint64_t swapBytes64(uint64_t value);

uint16_t readLittleEndian16(const uint8_t* bytes, uint32_t offset);
// The host's byte order, which is little-endian on every platform the tool is built for.
uint16_t readUint16(const uint8_t* bytes, uint32_t offset);
uint32_t readLittleEndian32(const uint8_t* bytes, uint32_t offset);
int32_t readLittleEndianInt32(const uint8_t* bytes, uint32_t offset);
uint64_t readLittleEndian64(const uint8_t* bytes, uint32_t offset);
void writeLittleEndian16(uint16_t value, uint8_t* bytes, uint32_t offset);
void writeLittleEndian32(uint32_t value, uint8_t* bytes, uint32_t offset);
void writeLittleEndian64(uint64_t value, uint8_t* bytes, uint32_t offset);

// The first 16 bytes as a little-endian number; fewer than 16 bytes give all 128 bits set.
boost::multiprecision::uint128_t readUint128(const uint8_t* bytes, int32_t size);

} // namespace core
} // namespace zol
