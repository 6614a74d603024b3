/*
 * Checks the byte order helpers on small byte arrays whose results can be worked out by hand:
 * swapping and cleaning ATA strings, reversing bytes, and reading and writing little-endian
 * integers at an offset. Round trips show that each write matches its read, and fixed byte layouts
 * pin the order itself, which a round trip alone would not. Edge cases cover null pointers, zero
 * and odd sizes, and sizes too small for a 128-bit value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "zol/core/ByteOrder.h"

using namespace zol::core;

TEST(ByteOrder, SwapAtaStringSwapsWordsAndCleansBytes)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::vector<uint8_t> expected;
    };
    const Case cases[] = {
        {"letters", {'a', 'B', 'c', 'D'}, {'B', 'a', 'D', 'c'}},
        {"control and brace", {0x00, 0x7B}, {' ', ' '}},
        {"edges of the kept range", {0x21, 0x7A, 0x20, 0x80}, {0x7A, 0x21, ' ', ' '}},
        {"braces, bar and tilde", {'{', '|', '}', '~'}, {' ', ' ', ' ', ' '}},
        // The guard byte after the area must stay; the unpaired byte is cleaned in place.
        {"odd size", {'b', 'a', 0x01, 0xEE}, {'a', 'b', ' ', 0xEE}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = c.bytes;
        // A last byte of 0xEE marks a guard outside the area. The odd case passes size 3 for four
        // bytes: 'b' and 'a' swap, 0x01 has no partner and becomes a space, and 0xEE must survive.
        const uint32_t size = c.bytes.back() == 0xEE ? static_cast<uint32_t>(bytes.size() - 1)
                                                     : static_cast<uint32_t>(bytes.size());
        swapAtaString(bytes.data(), size);
        EXPECT_EQ(c.expected, bytes) << c.name;
    }
    // A null pointer or a size of zero does nothing. Were the byte below processed, 0x01 would
    // turn into a space.
    swapAtaString(nullptr, 4);
    uint8_t untouched = 0x01;
    swapAtaString(&untouched, 0);
    EXPECT_EQ(0x01, untouched);
}

TEST(ByteOrder, Reversal)
{
    uint8_t five[] = {1, 2, 3, 4, 5};
    reverseBytes(five, 5);
    EXPECT_EQ((std::vector<uint8_t>{5, 4, 3, 2, 1}), std::vector<uint8_t>(five, five + 5));
    reverseBytes(five, 1);
    reverseBytes(five, 0);
    EXPECT_EQ(5, five[0]);
    // Only the first two bytes, 5 and 4, change places; the rest lies beyond the given length.
    reverseBytes(five, 2);
    EXPECT_EQ((std::vector<uint8_t>{4, 5, 3, 2, 1}), std::vector<uint8_t>(five, five + 5));

    EXPECT_EQ(0x44332211u, swapBytes32(0x11223344u));
    EXPECT_EQ(0x8877665544332211ull, swapBytes64(0x1122334455667788ull));
}

TEST(ByteOrder, LittleEndianReadsAndWrites)
{
    // Only bit 31 is set. A read that went through a signed 32-bit value would extend the sign and
    // fill the upper half with ones.
    const uint8_t bit31[] = {0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(2147483648ull, readLittleEndian64(bit31, 0));
    const uint8_t ones[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x34, 0x12};
    EXPECT_EQ(-1, readLittleEndianInt32(ones, 0));
    EXPECT_EQ(4294967295u, readLittleEndian32(ones, 0));
    EXPECT_EQ(0x1234, readLittleEndian16(ones, 4));
    EXPECT_EQ(0x1234, readUint16(ones, 4));
    EXPECT_EQ(0x34FF, readLittleEndian16(ones, 3));

    const uint64_t values[] = {0, 1, 0x8000000000000000ull, 0x0123456789ABCDEFull, UINT64_MAX};
    for (uint64_t value : values) {
        // Eleven bytes are just enough for eight at offset 3, and the byte before the offset must
        // stay zero.
        uint8_t area[11] = {};
        writeLittleEndian64(value, area, 3);
        EXPECT_EQ(value, readLittleEndian64(area, 3));
        EXPECT_EQ(0, area[2]);
        writeLittleEndian32(static_cast<uint32_t>(value), area, 1);
        EXPECT_EQ(static_cast<uint32_t>(value), readLittleEndian32(area, 1));
        writeLittleEndian16(static_cast<uint16_t>(value), area, 0);
        EXPECT_EQ(static_cast<uint16_t>(value), readLittleEndian16(area, 0));
    }
    uint8_t layout[4] = {};
    writeLittleEndian32(0x11223344u, layout, 0);
    EXPECT_EQ((std::vector<uint8_t>{0x44, 0x33, 0x22, 0x11}), std::vector<uint8_t>(layout, layout + 4));
}

TEST(ByteOrder, ReadUint128)
{
    uint8_t bytes[16];
    for (int i = 0; i < 16; ++i) {
        bytes[i] = static_cast<uint8_t>(i + 1);
    }
    const boost::multiprecision::uint128_t allOnes = ~boost::multiprecision::uint128_t(0);
    EXPECT_EQ(allOnes, readUint128(bytes, 15));
    EXPECT_EQ(allOnes, readUint128(bytes, -1));
    EXPECT_EQ(allOnes, readUint128(nullptr, 16));
    // The first byte is the least significant one, so 1 to 16 read back from right to left. A size
    // of 40 gives the same value, because only sixteen bytes count.
    boost::multiprecision::uint128_t expected("0x100F0E0D0C0B0A090807060504030201");
    EXPECT_EQ(expected, readUint128(bytes, 16));
    EXPECT_EQ(expected, readUint128(bytes, 40));
}
