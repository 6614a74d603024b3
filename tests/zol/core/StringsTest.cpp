/*
 * Pins the exact results of the string helpers: comparison, classification, number formatting and
 * parsing, hex conversion, buffer copying, splitting, editing, XML output and regular expressions.
 * Most tests run a table of inputs and expected results through one loop, with a name or the input
 * printed on failure. Many rows record behaviour at the edges, such as empty text, null pointers,
 * partly valid numbers and values out of range, where callers may depend on the precise answer.
 * The helpers keep no state between the calls shown, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <boost/property_tree/ptree.hpp>

#include "zol/core/Strings.h"

using namespace zol::core::strings;

namespace {

// The call under test is made while the table is being built, so the loop only compares two
// finished texts.
struct TextCase {
    std::string actual;
    std::string expected;
};

// Keeps the full length of the text, so dump cases with zero bytes reach the payload version
// unshortened.
zol::core::Payload bytesOf(const std::string& text)
{
    return zol::core::Payload(reinterpret_cast<const uint8_t*>(text.data()),
                              static_cast<uint32_t>(text.size()));
}

} // namespace

TEST(Strings, Comparisons)
{
    // The results are plain booleans, so the name is the only hint at which call failed.
    struct Case {
        const char* name;
        bool actual;
        bool expected;
    };
    // The last argument of each call turns case folding on. An empty part, prefix or suffix is
    // found in any of the texts tried, even an empty one, while a prefix or suffix longer than the
    // text gives false instead of reading past its end.
    const Case cases[] = {
        {"equals ABC abc ignoring case", equals("ABC", "abc", true), true},
        {"equals ABC abc exactly", equals("ABC", "abc", false), false},
        {"equals different lengths", equals("abc", "abcd", true), false},
        {"equals two empty", equals("", "", false), true},
        {"equalsWide ignoring case", equalsWide(L"Drive", L"dRIVE", true), true},
        {"equalsWide exactly", equalsWide(L"Drive", L"dRIVE", false), false},
        {"contains ignoring case", contains("PHYSICALDRIVE3", "physicaldrive", true), true},
        {"contains exactly", contains("PHYSICALDRIVE3", "physicaldrive", false), false},
        {"contains empty part", contains("anything", "", false), true},
        {"contains in empty", contains("", "", true), true},
        {"containsWide ignoring case", containsWide(L"PHYSICALDRIVE3", L"Drive3", true), true},
        {"startsWith ignoring case", startsWith("SerialNumber", "serial", true), true},
        {"startsWith exactly", startsWith("SerialNumber", "serial", false), false},
        {"startsWith empty prefix", startsWith("x", "", false), true},
        {"startsWith shorter text", startsWith("ab", "abc", true), false},
        {"endsWith ignoring case", endsWith("log.BIN", ".bin", true), true},
        {"endsWith exactly", endsWith("log.BIN", ".bin", false), false},
        {"endsWith empty suffix", endsWith("", "", false), true},
        {"endsWith longer suffix", endsWith("n", "bin", true), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, c.actual) << c.name;
    }
    // Only A to Z fold; bytes of 128 and above stay, whatever they spell in UTF-8.
    EXPECT_EQ("show-all \xc3\x84x\x80", toLower("Show-ALL \xc3\x84X\x80"));
    // The two bytes C3 A4 pass through unchanged while the x after them becomes X. That letter
    // also ends the hex escape before it, as x is not a hex digit; a letter such as b would be
    // read as part of the escape.
    EXPECT_EQ("SHOW-ALL \xc3\xa4X\x80", toUpper("Show-all \xc3\xa4x\x80"));
}

TEST(Strings, TextTests)
{
    // The functions share one pointer type, which fixes their signature: each takes its text by
    // value. Changing one to a const reference would stop this table from compiling.
    struct Case {
        bool (*test)(std::string);
        const char* name;
        std::string text;
        bool expected;
    };
    // The tests differ on incomplete input. isHex accepts an optional 0x with no digits after it
    // and even an empty text, and isNumber accepts a lone sign or point, but isDecimal needs at
    // least one digit. A yes from isHex or isNumber therefore does not promise a value. isBoolean
    // accepts "1", yet toBool is true only for the word "true" in any case, so toBool("1") is
    // false.
    const Case cases[] = {
        {isHex, "isHex", "0x1F", true},
        {isHex, "isHex", "1f", true},
        {isHex, "isHex", "0", true},
        {isHex, "isHex", "0x", true},
        {isHex, "isHex", "0X", true},
        {isHex, "isHex", "", true},
        {isHex, "isHex", "0xG1", false},
        {isHex, "isHex", "0x1G", false},
        {isHex, "isHex", "x1", false},
        {isHex, "isHex", "-1", false},
        {isDecimal, "isDecimal", "", false},
        {isDecimal, "isDecimal", "007", true},
        {isDecimal, "isDecimal", "1a", false},
        {isDecimal, "isDecimal", "-1", false},
        {isNumber, "isNumber", "", true},
        {isNumber, "isNumber", "-", true},
        {isNumber, "isNumber", ".", true},
        {isNumber, "isNumber", "-.", true},
        {isNumber, "isNumber", "5.", true},
        {isNumber, "isNumber", ".5", true},
        {isNumber, "isNumber", "-12.5", true},
        {isNumber, "isNumber", "1.2.3", false},
        {isNumber, "isNumber", "1-2", false},
        {isNumber, "isNumber", "1 2", false},
        {isNumber, "isNumber", "--1", false},
        {isBoolean, "isBoolean", "TrUe", true},
        {isBoolean, "isBoolean", "FALSE", true},
        {isBoolean, "isBoolean", "0", true},
        {isBoolean, "isBoolean", "1", true},
        {isBoolean, "isBoolean", "yes", false},
        {isBoolean, "isBoolean", "", false},
        {isBoolean, "isBoolean", "01", false},
        {toBool, "toBool", "tRUE", true},
        {toBool, "toBool", "1", false},
        {toBool, "toBool", "false", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, c.test(c.text)) << c.name << "(\"" << c.text << "\")";
    }

    // Despite being an ASCII character, the tab counts as not ASCII here. What passes is the
    // printable range from the blank (0x20) to the tilde (0x7E).
    EXPECT_TRUE(isNotAscii('\t'));
    EXPECT_TRUE(isNotAscii('\x7F'));
    EXPECT_TRUE(isNotAscii('\x80'));
    EXPECT_TRUE(isNotAscii('\xFF'));
    EXPECT_FALSE(isNotAscii(' '));
    EXPECT_FALSE(isNotAscii('~'));
    EXPECT_EQ("True", boolToString(true));
    EXPECT_EQ("False", boolToString(false));
}

// Width is a minimum: 12345 padded to 2 stays whole. Zeros go in front of the sign, so -1 at width
// 4 becomes "00-1". Negative numbers in hex are widened to 64 bits first, so an int8 of -1 gives
// sixteen F digits whatever width was asked for. Eight-bit values print as numbers, not
// characters: 65 gives "65" and not "A".
TEST(Strings, NumberTexts)
{
    // For sizes, the first flag selects steps of 1000 instead of 1024: 1500000000 bytes are 1.50
    // GB or, divided by 1073741824, 1.40 GB, with the same unit name. The second flag drops the
    // fraction without rounding, so 1.999 GB becomes "1 GB". Even 500 bytes are given in MB, and
    // 2000 PB does not move on to a larger unit.
    const TextCase cases[] = {
        {uint8ToString(65), "65"},
        {uint8ToPaddedString(5, 3), "005"},
        {uint16ToString(65535), "65535"},
        {uint16ToPaddedString(12, 1), "12"},
        {uint32ToPaddedString(7, 3), "007"},
        {uint32ToPaddedString(12345, 2), "12345"},
        {uint32ToString(4294967295u), "4294967295"},
        {uint64ToString(18446744073709551615ull), "18446744073709551615"},
        {uint64ToPaddedString(42, 6), "000042"},
        {ulongToString(99ul), "99"},
        {int8ToString(-128), "-128"},
        {int8ToPaddedString(-1, 4), "00-1"},
        {int16ToString(-32768), "-32768"},
        {int16ToPaddedString(3, 2), "03"},
        {int32ToPaddedString(-12, 5), "00-12"},
        {int32ToString(-2147483647 - 1), "-2147483648"},
        {int64ToString(INT64_MIN), "-9223372036854775808"},
        {int64ToPaddedString(77, 4), "0077"},
        {uint8ToHexString(10, 2), "0A"},
        {uint8ToHexString(255, 0), "FF"},
        {uint16ToHexString(0xBEEF, 8), "0000BEEF"},
        {uint32ToHexString(255, 0), "FF"},
        {uint32ToHexString(0x10, 4), "0010"},
        {uint64ToHexString(0xFEDCBA9876543210ull, 0), "FEDCBA9876543210"},
        {int8ToHexString(-1, 2), "FFFFFFFFFFFFFFFF"},
        {int16ToHexString(-2, 0), "FFFFFFFFFFFFFFFE"},
        {int32ToHexString(-16, 4), "FFFFFFFFFFFFFFF0"},
        {int32ToHexString(26, 4), "001A"},
        {int64ToHexString(-1, 0), "FFFFFFFFFFFFFFFF"},
        {doubleToFixedString(3.14159, 0, 2), "3.14"},
        {doubleToFixedString(2.5, 6, 1), "0002.5"},
        {doubleToFixedString(-1.5, 6, 1), "00-1.5"},
        {doubleToFixedStringWithFill(2.5, 6, 1, ' '), "   2.5"},
        {doubleToFixedString(7, 0, 0), "7"},
        {bytesToSizeString(1500000000ull, true, false), "1.50 GB"},
        {bytesToSizeString(1500000000ull, false, false), "1.40 GB"},
        {bytesToSizeString(500, true, false), "0.00 MB"},
        {bytesToSizeString(1999000000ull, true, true), "1 GB"},
        {bytesToSizeString(999000000ull, true, true), "999 MB"},
        {bytesToSizeString(1000000000000ull, true, false), "1.00 TB"},
        {bytesToSizeString(2000000000000000000ull, true, false), "2000.00 PB"},
        {bytesToSizeString(1024ull * 1024 * 1024 * 1024 * 1024, false, true), "1 PB"},
    };
    // The smallest int32 is written as -2147483647 - 1 in the table because 2147483648 does not
    // fit an int before the minus is applied.
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.expected, c.actual);
    }
}

// Text made of decimal digits is read as decimal, and other text made of hex digits as hex. So
// "10" is 10 but "FF" is 255, and "12abc" is the single hex number 0x12ABC, not 12 followed by
// rubbish. Text without a usable number gives 0, which callers cannot tell from a real zero.
TEST(Strings, TextToNumbers)
{
    struct Case {
        std::string text;
        int64_t int64Value;
        uint64_t uint64Value;
    };
    // Decimal text beyond the range stops at the type's maximum. Sixteen F digits instead keep
    // their 64 bits, which read as -1 when signed. In the other direction, "-5" as unsigned wraps
    // round to 2^64 - 5, and "1.5" ends at the point and gives 1.
    const Case cases[] = {
        {"10", 10, 10},
        {"007", 7, 7},
        {"FF", 255, 255},
        {"0x10", 16, 16},
        {"12abc", 0x12ABC, 0x12ABC},
        {"abc", 2748, 2748},
        {"xyz", 0, 0},
        {"", 0, 0},
        {"-5", -5, 18446744073709551611ull},
        {" 7", 7, 7},
        {"1.5", 1, 1},
        {"99999999999999999999", INT64_MAX, UINT64_MAX},
        {"FFFFFFFFFFFFFFFF", -1, UINT64_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.int64Value, toInt64(c.text)) << "toInt64(\"" << c.text << "\")";
        EXPECT_EQ(c.uint64Value, toUint64(c.text)) << "toUint64(\"" << c.text << "\")";
    }
    EXPECT_EQ(0x1Fu, hexToUint64("0x1f"));
    // Reading stops at the first character that is not a hex digit, so "aZ" gives 0xA and "zz"
    // gives 0.
    EXPECT_EQ(0xAu, hexToUint64("aZ"));
    EXPECT_EQ(0u, hexToUint64("zz"));
    // The leading blank is skipped, "2.5e0" is read as 2.5 times 1, and the x ends the number.
    EXPECT_DOUBLE_EQ(2.5, toDouble(" 2.5e0x"));
    EXPECT_DOUBLE_EQ(0.0, toDouble("abc"));
}

TEST(Strings, BytesAsHexAndText)
{
    const uint8_t bytes[] = {0x00, 0xAB, 0x10};
    EXPECT_EQ("00AB10", bytesToHexString(bytes, 3));
    EXPECT_EQ("00AB10", bufferToHexString(bytes, 3));
    EXPECT_EQ("", bytesToHexString(bytes, 0));
    // A null pointer gives an empty text even when the size says there are three bytes.
    EXPECT_EQ("", bytesToHexString(nullptr, 3));
    const zol::core::Payload payload(bytes, 3);
    EXPECT_EQ("00AB10", payloadToHexString(payload));
    // payloadToString produces hex digits, not the bytes as characters. Use bytesToText for
    // readable text.
    EXPECT_EQ("00AB10", payloadToString(payload));
    EXPECT_EQ("", payloadToString(zol::core::Payload()));

    // bytesToText ends at the first zero byte or at the given length, whichever comes first. Four
    // bytes give "ab" here, and the c behind the zero is lost.
    const uint8_t text[] = {'a', 'b', 0, 'c'};
    EXPECT_EQ("ab", bytesToText(text, 4));
    EXPECT_EQ("a", bytesToText(text, 1));
    EXPECT_EQ("", bytesToText(nullptr, 4));
}

// An empty payload can mean either empty input or a digit count that is odd, so the size alone
// does not tell the caller which it was.
TEST(Strings, HexTextToPayload)
{
    struct Case {
        std::string text;
        std::string separator;
        std::string expectedHex;
        uint32_t expectedSize;
    };
    // The separators are taken out first and the rest is read in pairs. "A:B" therefore becomes
    // the one byte AB, and "A:BC" leaves three digits and yields nothing. A bad digit does not
    // reject the text: a pair is read up to the first character that does not fit, so "1G" is 01
    // and "G1" is 00.
    const Case cases[] = {
        {"0A:0B:FF", ":", "0A0BFF", 3},
        {"0a0bff", "", "0A0BFF", 3},
        {"ABC", "", "", 0},
        {"0G", "", "00", 1},
        {"G1", "", "00", 1},
        {"1G", "", "01", 1},
        {" 5", "", "05", 1},
        {"", "", "", 0},
        {"AA--BB", "--", "AABB", 2},
        {"A:B", ":", "AB", 1},
        {"A:BC", ":", "", 0},
    };
    for (const Case& c : cases) {
        const zol::core::Payload payload = hexStringToPayload(c.text, c.separator);
        EXPECT_EQ(c.expectedSize, payload.getSize()) << c.text;
        // Comparing through payloadToHexString shows every byte in the failure message.
        EXPECT_EQ(c.expectedHex, payloadToHexString(payload)) << c.text;
    }
}

// A line is the offset in hex, the bytes and then their characters. Lines are separated by a line
// break, with none after the last, and no bytes or a line length of zero give an empty text.
TEST(Strings, HexDump)
{
    struct Case {
        const char* name;
        std::string bytes;
        uint32_t perLine;
        std::string expected;
    };
    // After eight bytes a second blank separates the groups, but only if more bytes follow on that
    // line. A short last line is not padded, so its text column moves left: in the first case QRST
    // starts right after four bytes. Blanks appear as dots in the text column, like unprintable
    // bytes, so "ab c" ends in "ab.c".
    const Case cases[] = {
        {"twenty letters, 16 a line", "ABCDEFGHIJKLMNOPQRST", 16,
         "0000: 41 42 43 44 45 46 47 48  49 4A 4B 4C 4D 4E 4F 50  ABCDEFGHIJKLMNOP\n"
         "0010: 51 52 53 54  QRST"},
        {"sixteen bytes, 8 a line", "ABCDEFGHIJKLMNOP", 8,
         "0000: 41 42 43 44 45 46 47 48  ABCDEFGH\n"
         "0008: 49 4A 4B 4C 4D 4E 4F 50  IJKLMNOP"},
        {"four bytes", "ab c", 16, "0000: 61 62 20 63  ab.c"},
        {"unprintable bytes", std::string("\x00\x7F\x80~!", 5), 16, "0000: 00 7F 80 7E 21  ...~!"},
        {"exactly eight", "12345678", 16, "0000: 31 32 33 34 35 36 37 38  12345678"},
        {"nine bytes", "123456789", 16, "0000: 31 32 33 34 35 36 37 38  39  123456789"},
        {"no bytes", "", 16, ""},
        {"zero bytes per line", "ABC", 0, ""},
        {"one a line", "AB", 1, "0000: 41  A\n0001: 42  B"},
    };
    for (const Case& c : cases) {
        const uint8_t* data = reinterpret_cast<const uint8_t*>(c.bytes.data());
        EXPECT_EQ(c.expected, bytesToHexDump(data, static_cast<uint32_t>(c.bytes.size()), c.perLine))
            << c.name;
        // The payload version must give the same text as the pointer version for each case,
        // including the empty payload.
        EXPECT_EQ(c.expected, payloadToHexDump(bytesOf(c.bytes), c.perLine)) << c.name;
    }
    EXPECT_EQ("", bytesToHexDump(nullptr, 4, 16));

    // 0x10010 bytes at 16 a line put the last line at offset 0x10000, which needs five digits. The
    // offset field has to grow there instead of being cut to four.
    const std::string big(0x10010, 'x');
    const std::string dump = bytesToHexDump(reinterpret_cast<const uint8_t*>(big.data()), 0x10010, 16);
    EXPECT_NE(std::string::npos, dump.find("\n10000: 78 78"));
}

// The size argument works in both directions: it passes in the capacity of the buffer and comes
// back as the bytes needed, including the closing zero. A caller can ask with size 0, allocate
// what is reported and call again.
TEST(Strings, CopyToBufferNegotiatesTheSize)
{
    char buffer[8];
    // Filling the buffer with a marker makes it visible which bytes a call has written.
    std::memset(buffer, '#', sizeof buffer);

    // Five bytes would hold the letters of "hello" but not the closing zero. The call reports 6
    // and writes nothing, not even a shortened text.
    uint32_t size = 5;
    zol::core::Status status = copyToBuffer("hello", buffer, size);
    EXPECT_EQ(37, status.getCode());
    EXPECT_EQ("Provided buffer is not large enough.", status.getMessage());
    EXPECT_EQ(6u, size);
    EXPECT_EQ('#', buffer[0]);

    // With size 0 a null buffer is the normal way to ask for the size, so the answer is "not large
    // enough" and not "invalid arguments".
    size = 0;
    status = copyToBuffer("hello", nullptr, size);
    EXPECT_EQ(37, status.getCode());
    EXPECT_EQ(6u, size);

    // Only when the stated size would be enough does a null buffer count as an invalid argument.
    // The size check has to come before the null check for both answers to hold.
    size = 6;
    status = copyToBuffer("hello", nullptr, size);
    EXPECT_EQ(36, status.getCode());
    EXPECT_EQ("Invalid arguments.", status.getMessage());

    size = 6;
    status = copyToBuffer("hello", buffer, size);
    EXPECT_EQ(zol::core::Status(), status);
    EXPECT_EQ(6u, size);
    // Compares seven bytes: the text, its closing zero and the marker after it, which proves that
    // nothing was written beyond the six bytes reported.
    EXPECT_EQ(0, std::memcmp("hello\0#", buffer, 7));

    // On success the size is lowered from the capacity of 8 to the bytes used, which is 1 for an
    // empty text with its closing zero.
    size = sizeof buffer;
    EXPECT_EQ(zol::core::Status(), copyToBuffer("", buffer, size));
    EXPECT_EQ(1u, size);
    EXPECT_EQ('\0', buffer[0]);
}

TEST(Strings, WideAndNarrow)
{
    const std::string bytes("A\x80\xFFz", 4);
    const std::wstring wide = toWideString(bytes);
    ASSERT_EQ(4u, wide.size());
    EXPECT_EQ(L'A', wide[0]);
    // Bytes of 128 and above widen with their sign, so 0x80 turns negative and 0xFF becomes -1.
    // They are not decoded as UTF-8 or any other encoding.
    EXPECT_GT(0, static_cast<int32_t>(wide[1]));
    EXPECT_EQ(-1, static_cast<int32_t>(wide[2]));
    EXPECT_EQ(wide, widenString(bytes));
    // Narrowing keeps the low byte of each character, which undoes the sign extension and returns
    // the original bytes.
    EXPECT_EQ(bytes, toNarrowString(wide));
    // A character that does not fit a byte is cut without an error: 0x1234 becomes 0x34, so
    // narrowing loses data for real wide text.
    EXPECT_EQ(std::string("\x34", 1), toNarrowString(std::wstring(1, static_cast<wchar_t>(0x1234))));
}

TEST(Strings, SplitAndJoin)
{
    struct Case {
        std::string text;
        std::string delimiters;
        std::vector<std::string> pieces;
    };
    // Each character of the second text is a delimiter by itself, so ";," cuts at either one.
    // Empty pieces are kept, which means that n delimiters give n + 1 pieces and an empty text
    // gives one empty piece. Without delimiters the text stays whole.
    const Case cases[] = {
        {"a,,b", ",", {"a", "", "b"}},    {"", ",", {""}},
        {"a;b,c", ";,", {"a", "b", "c"}}, {"a,b", "", {"a,b"}},
        {",a,", ",", {"", "a", ""}},      {"abc", ",", {"abc"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.pieces, split(c.text, c.delimiters)) << c.text;
        // join inserts the whole separator between pieces, so it can restore the text only when
        // splitting used a single character. For "a;b,c" the pieces no longer tell which delimiter
        // stood where.
        if (c.delimiters.size() == 1) {
            EXPECT_EQ(c.text, join(split(c.text, c.delimiters), c.delimiters)) << c.text;
        }
    }
    // The semicolon and the blank each cut once, which leaves an empty piece between x and y.
    EXPECT_EQ((std::vector<std::wstring>{L"x", L"", L"y"}), splitWide(L"x; y", L"; "));
    EXPECT_EQ("", join({}, ", "));
    EXPECT_EQ("one", join({"one"}, ", "));
    EXPECT_EQ("a, b, c", join({"a", "b", "c"}, ", "));
}

TEST(Strings, Editing)
{
    struct ReplaceCase {
        std::string text;
        std::string from;
        std::string to;
        std::string expected;
    };
    // Text that was just inserted is not searched again. Otherwise replacing "a" by "aa" would
    // never end; here three letters become six. An empty search text changes nothing.
    const ReplaceCase replaces[] = {
        {"a&b&&c", "&", "&amp;", "a&amp;b&amp;&amp;c"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"abab", "ab", "", ""},
        {"text", "", "x", "text"},
        {"", "a", "b", ""},
    };
    for (const ReplaceCase& c : replaces) {
        // replaceAll edits its argument in place, and the table is const, so each case works on a
        // copy.
        std::string text = c.text;
        replaceAll(text, c.from, c.to);
        EXPECT_EQ(c.expected, text) << c.text << " " << c.from << " -> " << c.to;
    }

    // substringBetween gives an empty text if a mark is missing, if the end mark comes before the
    // start mark as in "]x[y]", and if both marks are the same as in "--a--". removeNonAscii drops
    // the unprintable characters first and trims the outer blanks afterwards. In the other order,
    // blanks next to a dropped control character would remain. Blanks inside the text stay, as in
    // "a b".
    const TextCase cases[] = {
        {substringBetween("key=<value>;", "<", ">"), "value"},
        {substringBetween("no start", "<", ">"), ""},
        {substringBetween("<no end", "<", ">"), ""},
        {substringBetween("]x[y]", "[", "]"), ""},
        {substringBetween("[]", "[", "]"), ""},
        {substringBetween("--a--", "--", "--"), ""},
        {removeDigits("ab1c23d"), "abcd"},
        {removeDigits("123"), ""},
        {removeNonAscii(" \tab "), "ab"},
        {removeNonAscii("   "), ""},
        {removeNonAscii("\x01 x\x80y \x7F"), "xy"},
        {removeNonAscii(" a b "), "a b"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.expected, c.actual);
    }
}

TEST(Strings, PropertyTreeAsXml)
{
    boost::property_tree::ptree tree;
    tree.put("root.item", "1&2");
    // Boost's XML writer treats children of the special key <xmlattr> as attributes of the parent
    // element, so name appears in the root tag and not as an element.
    tree.put("root.<xmlattr>.name", "a");
    // The ampersand is escaped, and the elements follow each other without indentation. The only
    // line break is the one after the declaration.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root name=\"a\"><item>1&amp;2</item></root>",
              ptreeToXmlString(tree));
}

TEST(Strings, Patterns)
{
    // regexMatch must cover the whole text and returns it, or an empty text if it does not match.
    // regexSearch accepts a match anywhere, so "b" is found in "abc" by the search alone.
    EXPECT_EQ("", regexMatch("abc", "b"));
    EXPECT_TRUE(regexSearch("abc", "b"));
    EXPECT_EQ("abc", regexMatch("abc", "a.c"));
    // An unclosed group is not a valid pattern. Both functions answer as if nothing matched and
    // let no exception out, so a mistyped pattern looks like a missing match.
    EXPECT_EQ("", regexMatch("abc", "("));
    EXPECT_FALSE(regexSearch("abc", "("));
    EXPECT_FALSE(regexSearch("abc", "d"));
    EXPECT_EQ("PHYSICALDRIVE12", regexMatch("PHYSICALDRIVE12", "PHYSICALDRIVE\\d+"));
}
