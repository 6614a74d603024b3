// The property record: byte layouts per type name, the text form the tool shows and
// sends, and the parse of user text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zol/core/Property.h"
#include "zol/core/Strings.h"

using namespace zol::core;

namespace {

// Builds a value from literal bytes, in the order in which the property stores them.
Payload bytes(std::initializer_list<uint8_t> values)
{
    const std::vector<uint8_t> v(values);
    return Payload(v.data(), static_cast<uint32_t>(v.size()));
}

// Gives two upper-case digits a byte in stored order, so numbers show their lowest byte first.
std::string hex(const Payload& payload)
{
    return strings::bytesToHexString(payload.getData(), payload.getSize());
}

// Puts raw bytes under a type name without a typed setter, which allows lengths that do not fit
// the type.
Property withBytes(const std::string& type, const Payload& value)
{
    Property p("Key", "Display", type);
    p.setValue(value);
    return p;
}

} // namespace

TEST(PropertyTypes, Names)
{
    // Other code compares types by these exact strings, case included, so a changed name breaks
    // the matching of values that carry the old one.
    const std::vector<std::string> names = {
        typeNameString(),          typeNameSint8(),      typeNameSint16(),          typeNameSint32(),
        typeNameSint64(),          typeNameUint8(),      typeNameUint16(),          typeNameUint32(),
        typeNameUint64(),          typeNameUint128(),    typeNameUlong(),           typeNameBoolean(),
        typeNameBytepointer(),     typeNameListUint64(), typeNameVectorOfStrings(), typeNameHexValue(),
        typeNameVectorOfPayloads()};
    EXPECT_EQ(
        "string sint8 sint16 sint32 sint64 uint8 uint16 uint32 uint64 uint128 ulong boolean bytepointer "
        "list_uint64 vectorOfStrings hexValue vectorOfPayloads",
        strings::join(names, " "));
}

TEST(Property, ConstructionAndCopies)
{
    const Property empty;
    EXPECT_EQ("", empty.getKey());
    EXPECT_EQ("", empty.getDisplayName());
    EXPECT_EQ("", empty.getUnits());
    // A property made without arguments is not typeless.
    EXPECT_EQ("bytepointer", empty.getType());
    EXPECT_EQ(0u, empty.getValueSize());

    Property source("Temp", "Temperature", "uint16");
    EXPECT_EQ(0u, source.getValueSize());
    source.setUnits("Celsius");
    source.setValue(static_cast<uint16_t>(7));
    Property copy(source);
    EXPECT_EQ("Temperature", copy.getDisplayName());
    EXPECT_EQ("Celsius", copy.getUnits());
    // Copies share the bytes until a setter gives one of them a new buffer.
    source.getValue().at(0) = 9;
    EXPECT_EQ("9", copy.getValueAsString());
    // The setter gives copy a new buffer, so source keeps the 9.
    copy.setValue(static_cast<uint16_t>(1));
    EXPECT_EQ("9", source.getValueAsString());

    // Takes key, display name, units and type from source but gets its own bytes, so source still
    // shows 9 afterwards.
    const Property typed(source, static_cast<uint16_t>(0x1234));
    EXPECT_EQ("Temp", typed.getKey());
    EXPECT_EQ("Celsius", typed.getUnits());
    EXPECT_EQ("3412", hex(typed.getValue()));
    EXPECT_EQ("9", source.getValueAsString());
    // A string literal would also convert to bool. The expected 61 62 00, not 01, shows that the
    // text form is chosen.
    EXPECT_EQ("616200", hex(Property(source, "ab").getValue()));
    EXPECT_EQ("01", hex(Property(source, true).getValue()));
    EXPECT_EQ("78563412", hex(Property(source, UlongValue(0x12345678)).getValue()));
}

TEST(Property, EqualityAndOrder)
{
    Property a("Temperature", "A", "uint16");
    a.setValue(static_cast<uint16_t>(1));
    // Equal to a although display name and value differ: the key counts without regard to case,
    // and the type counts exactly, as the "UINT8" check below shows.
    const Property b("TEMPERATURE", "B", "uint16");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_NE(a, Property("Temperature", "A", "sint32"));
    EXPECT_NE(Property("K", "", "UINT8"), Property("K", "", "uint8"));
    EXPECT_NE(Property("K1", "", "uint8"), Property("K2", "", "uint8"));

    // Compares keys only, as type and display name are empty on both sides. Case is ignored, so
    // "abc" comes before "ABD", where plain byte order would put the capital first. "abc" and
    // "ABC" are neither less nor greater, which fits their being equal above. A shorter key comes
    // before a longer one that starts with it.
    const auto less = [](const char* x, const char* y) { return Property(x, "", "") < Property(y, "", ""); };
    EXPECT_TRUE(less("abc", "ABD"));
    EXPECT_TRUE(less("AB", "abc"));
    EXPECT_FALSE(less("abc", "ABC"));
    EXPECT_FALSE(less("ABC", "abc"));
    EXPECT_FALSE(less("b", "A"));
}

TEST(PropertyValue, SetterLayouts)
{
    // The type name matches none of the known ones: the setters lay bytes out by the C++ type of
    // the argument, not by the property's type.
    Property p("K", "D", "any");
    const auto stored = [&p]() { return hex(p.getValue()); };
    p.setValue(static_cast<uint8_t>(0xAB));
    EXPECT_EQ("AB", stored());
    p.setValue(static_cast<int8_t>(-2));
    EXPECT_EQ("FE", stored());
    // -2 is 0xFFFE in 16 bits, stored with the low byte first as FE FF.
    p.setValue(static_cast<int16_t>(-2));
    EXPECT_EQ("FEFF", stored());
    p.setValue(static_cast<uint32_t>(0x01020304));
    EXPECT_EQ("04030201", stored());
    p.setValue(static_cast<int32_t>(-1));
    EXPECT_EQ("FFFFFFFF", stored());
    p.setValue(static_cast<uint64_t>(0x0102030405060708ull));
    EXPECT_EQ("0807060504030201", stored());
    p.setValue(static_cast<int64_t>(-1));
    EXPECT_EQ("FFFFFFFFFFFFFFFF", stored());
    // UlongValue takes four bytes, whatever the width of long on the platform.
    p.setValue(UlongValue(1));
    EXPECT_EQ("01000000", stored());
    // The low half goes first: 2 fills bytes 0 to 7, and the 1 shifted by 64 bits starts at byte
    // 8.
    p.setValue(Uint128(1) << 64 | Uint128(2));
    EXPECT_EQ("02000000000000000100000000000000", stored());
    p.setValue(false);
    EXPECT_EQ("00", stored());
    p.setValue(std::string("abc"));
    EXPECT_EQ("61626300", stored());
    p.setValue("");
    EXPECT_EQ("00", stored());
    // The strings are joined with "~" (7E) and closed by a zero byte. The empty middle entry
    // survives as two separators in a row.
    p.setValue(std::vector<std::string>{"a", "", "b"});
    EXPECT_EQ("617E7E6200", stored());
    // An empty list still stores the closing zero, unlike the empty payload list further down.
    p.setValue(std::vector<std::string>{});
    EXPECT_EQ("00", stored());
    // Numbers in a list are stored as decimal text, "1~2" and a zero byte, not as 8-byte values.
    p.setValue(std::vector<uint64_t>{1, 2});
    EXPECT_EQ("317E3200", stored());
    // Each payload follows its length in four bytes, low byte first: 1 then AA, 2 then BB CC.
    // There is no closing byte, so an empty list has size 0.
    p.setValue(std::vector<Payload>{bytes({0xAA}), bytes({0xBB, 0xCC})});
    EXPECT_EQ("01000000AA02000000BBCC", stored());
    p.setValue(std::vector<Payload>{});
    EXPECT_EQ(0u, p.getValueSize());
    const uint8_t raw[3] = {1, 2, 3};
    p.setValue(raw, 3);
    EXPECT_EQ("010203", stored());

    // The Payload setter shares; every other setter copies.
    Payload shared = bytes({5});
    p.setValue(shared);
    shared.at(0) = 6;
    EXPECT_EQ("06", stored());
}

// One stored value and the text it must show. The bytes may be missing, too short or too long for
// the type.
struct TextCase {
    const char* type;
    Payload value;
    const char* text;
};

TEST(PropertyValue, TextFormForEveryType)
{
    // No bytes at all read as -1 for signed types and 0 for unsigned ones. Short values are filled
    // up with zeros, not with the sign, so sint16 FF is 255. Extra bytes are not treated alike:
    // sint8 7F 01 gives 127, but uint8 01 01 gives 257, since it reads past its own width. uint64
    // drops a ninth byte and uint128 a seventeenth. hexValue is the exception in byte order: it
    // reads the high byte first and skips leading zeros, so 00 00 1A 2B shows 0x1A2B.
    const std::vector<TextCase> cases = {
        {"boolean", bytes({1}), "True"},
        {"boolean", bytes({2}), "False"},
        {"boolean", bytes({0}), "False"},
        {"boolean", Payload(), "False"},
        {"bytepointer", bytes({0x00, 0xAB, 0x10}), "00AB10"},
        {"bytepointer", Payload(), ""},
        {"list_uint64", bytes({0x31, 0x7E, 0x32, 0x00}), "317E3200"},
        {"list_uint64", Payload(), ""},
        {"sint8", bytes({0xFF}), "-1"},
        {"sint8", bytes({0x7F, 0x01}), "127"},
        {"sint8", Payload(), "-1"},
        {"sint16", bytes({0xFF}), "255"},
        {"sint16", bytes({0xFF, 0xFF}), "-1"},
        {"sint16", Payload(), "-1"},
        {"sint32", bytes({0xFE, 0xFF, 0xFF, 0xFF}), "-2"},
        {"sint32", Payload(), "-1"},
        {"sint64", bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80}), "-9151314442816847873"},
        {"sint64", Payload(), "-1"},
        {"uint8", bytes({0x01, 0x01}), "257"},
        {"uint8", Payload(), "0"},
        {"uint16", bytes({0x34, 0x12}), "4660"},
        {"uint16", Payload(), "0"},
        {"uint32", bytes({0xFF, 0xFF, 0xFF, 0xFF}), "4294967295"},
        {"uint32", Payload(), "0"},
        {"uint64", bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}), "18446744073709551615"},
        {"uint64", Payload(), "0"},
        {"ulong", bytes({0x01, 0x00, 0x00, 0x00}), "1"},
        {"ulong", Payload(), "0"},
        {"uint128",
         bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                0xFF}),
         "340282366920938463463374607431768211455"},
        {"uint128",
         bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                0x00, 0x07}),
         "18446744073709551616"},
        {"uint128", bytes({0x02, 0x01}), "258"},
        {"uint128", Payload(), "0"},
        {"string", bytes({0x61, 0x62, 0x63, 0x00}), "abc"},
        {"string", bytes({0x00}), ""},
        {"string", Payload(), ""},
        {"vectorOfStrings", bytes({0x61, 0x7E, 0x7E, 0x62, 0x00}), "a~~b"},
        {"vectorOfStrings", Payload(), ""},
        {"hexValue", bytes({0x00, 0x00, 0x1A, 0x2B}), "0x1A2B"},
        {"hexValue", bytes({0x00, 0x00}), "0x0"},
        {"hexValue", Payload(), ""},
        {"vectorOfPayloads", bytes({0x01, 0x00, 0x00, 0x00, 0xAA}), ""},
        {"UINT8", bytes({0x01}), ""},
    };
    // A string loses its last byte whatever that byte is: in the check after the loop, 61 00 62 58
    // shows three characters and the 58 is gone. Type names are matched with case, so "UINT8"
    // shows nothing.
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.text, withBytes(c.type, c.value).getValueAsString()) << c.type << " " << hex(c.value);
    }
    // A zero byte inside a string value stays in the text.
    EXPECT_EQ(std::string("a\0b", 3),
              withBytes("string", bytes({0x61, 0x00, 0x62, 0x58})).getValueAsString());
}

TEST(PropertyValue, ReadersOfListsAndNumbers)
{
    EXPECT_EQ(0u, withBytes("uint64", Payload()).getValueAsUint64());
    // Two bytes are enough for the 64-bit reader: 01 02 gives 0x0201, the missing high bytes
    // counting as zero.
    EXPECT_EQ(0x0201u, withBytes("uint64", bytes({1, 2})).getValueAsUint64());
    EXPECT_TRUE(withBytes("vectorOfStrings", Payload()).getValueAsStringVector().empty());
    // A lone closing zero reads back as no strings, not as one empty string, which matches how the
    // setter stores an empty list.
    EXPECT_TRUE(withBytes("vectorOfStrings", bytes({0})).getValueAsStringVector().empty());
    EXPECT_EQ((std::vector<std::string>{"a", "", "b"}),
              withBytes("vectorOfStrings", bytes({0x61, 0x7E, 0x7E, 0x62, 0x00})).getValueAsStringVector());
}

// User text for a type, and the bytes it must leave behind.
struct ParseCase {
    const char* type;
    const char* text;
    const char* stored; // hexadecimal bytes; nullptr for a refusal
};

// Unsigned types read the full 64 bits and refuse text beyond their width instead of
// clamping; uint128 refuses what the multiprecision parse rejects.
TEST(PropertyValue, ParseForEveryType)
{
    // The narrower integers and uint64 take plain digits as decimal, so "10" becomes 0A, but
    // sint16 also accepts "FFFF" without a prefix. An empty text or a bare "0x" is 0 for uint32,
    // while boolean refuses an empty text. uint128 follows other rules: a leading 0 means octal,
    // so "010" is 8 and "09" is refused, and hexadecimal needs its 0x. Strings keep their blanks.
    // Several types that have a text form, such as sint8 and hexValue, cannot be set from text.
    const std::vector<ParseCase> cases = {
        {"string", "abc", "61626300"},
        {"string", "", "00"},
        {"string", " -1.5 ", "202D312E352000"},
        {"boolean", "TRUE", "01"},
        {"boolean", "1", "01"},
        {"boolean", "0", "00"},
        {"boolean", "False", "00"},
        {"boolean", "yes", nullptr},
        {"boolean", "", nullptr},
        {"sint16", "FFFF", "FFFF"},
        {"sint16", "10", "0A00"},
        {"sint16", "-5", nullptr},
        {"sint32", "0x7FFFFFFF", "FFFFFF7F"},
        {"sint32", "1.5", nullptr},
        {"sint64", "9223372036854775807", "FFFFFFFFFFFFFF7F"},
        {"sint64", "x", nullptr},
        {"uint8", "255", "FF"},
        {"uint8", "0xFF", "FF"},
        {"uint8", "256", nullptr},
        {"uint8", "-5", nullptr},
        {"uint16", "0xFFFF", "FFFF"},
        {"uint16", "65536", nullptr},
        {"uint16", "1.5", nullptr},
        {"uint32", "4294967295", "FFFFFFFF"},
        {"uint32", "4294967296", nullptr},
        {"uint32", "", "00000000"},
        {"uint32", "0x", "00000000"},
        {"uint32", " 7", nullptr},
        {"ulong", "4294967295", "FFFFFFFF"},
        {"ulong", "0x100000000", nullptr},
        {"uint64", "18446744073709551615", "FFFFFFFFFFFFFFFF"},
        {"uint64", "9223372036854775808", "0000000000000080"},
        {"uint64", "18446744073709551616", nullptr},
        {"uint64", "0xFFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF"},
        {"uint64", "0x10000000000000000", nullptr},
        {"uint64", "007", "0700000000000000"},
        {"uint128", "340282366920938463463374607431768211455", "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
        {"uint128", "340282366920938463463374607431768211456", nullptr},
        {"uint128", "0x1F", "1F000000000000000000000000000000"},
        {"uint128", "010", "08000000000000000000000000000000"},
        {"uint128", "FF", nullptr},
        {"uint128", "09", nullptr},
        {"uint128", "-1", nullptr},
        {"sint8", "1", nullptr},
        {"hexValue", "0x1A", nullptr},
        {"bytepointer", "00", nullptr},
        {"list_uint64", "1", nullptr},
        {"vectorOfStrings", "a~b", nullptr},
        {"vectorOfPayloads", "", nullptr},
        {"UINT8", "1", nullptr},
    };
    for (const ParseCase& c : cases) {
        Property p("Key", "Display", c.type);
        p.setUnits("u");
        // An old value is put in first, so that a refusal has something to lose.
        p.setValue(static_cast<uint8_t>(0x55));
        const Status result = p.setValueFromString(c.text);
        const std::string label = std::string(c.type) + " \"" + c.text + "\"";
        if (c.stored == nullptr) {
            EXPECT_EQ(0, result.getCategory()) << label;
            EXPECT_EQ(40, result.getCode()) << label;
            EXPECT_EQ("Invalid value type provided for the attribute.", result.getMessage()) << label;
            // A refused text empties the value; a caller that wants to keep the old one has to
            // save it before the call.
            EXPECT_EQ(0u, p.getValueSize()) << label;
        } else {
            EXPECT_EQ(0, result.getCode()) << label;
            EXPECT_EQ("Completed successfully.", result.getMessage()) << label;
            EXPECT_EQ(c.stored, hex(p.getValue())) << label;
        }
        // Key, display name, units and type stay the same whether the text was taken or refused.
        EXPECT_EQ("Key", p.getKey());
        EXPECT_EQ("Display", p.getDisplayName());
        EXPECT_EQ("u", p.getUnits());
        EXPECT_EQ(c.type, p.getType());
    }
}

// What the user typed is what the tool shows back.
TEST(PropertyValue, ParsedTextShowsBack)
{
    // The numbers are the largest their types hold, where a signed or narrower step on the way in
    // or out would change the digits.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"uint64", "18446744073709551615"},
        {"uint128", "340282366920938463463374607431768211455"},
        {"uint32", "4294967295"},
        {"string", "a b"},
    };
    for (const auto& c : cases) {
        Property p("K", "D", c.first);
        // Stops here on a refusal, since the value would then be empty and the comparison below
        // would say nothing about the text form.
        ASSERT_EQ(0, p.setValueFromString(c.second).getCode()) << c.first;
        EXPECT_EQ(c.second, p.getValueAsString()) << c.first;
    }
}
