// Feeds arbitrary user text to the property parse of every type name: the first byte picks
// the type, the rest is the text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "zol/core/Property.h"
#include "zol/core/XmlConverter.h"

namespace {

std::string typeName(uint8_t selector)
{
    using namespace zol::core;
    switch (selector % 17) {
    case 0:
        return typeNameString();
    case 1:
        return typeNameSint8();
    case 2:
        return typeNameSint16();
    case 3:
        return typeNameSint32();
    case 4:
        return typeNameSint64();
    case 5:
        return typeNameUint8();
    case 6:
        return typeNameUint16();
    case 7:
        return typeNameUint32();
    case 8:
        return typeNameUint64();
    case 9:
        return typeNameUint128();
    case 10:
        return typeNameUlong();
    case 11:
        return typeNameBoolean();
    case 12:
        return typeNameBytepointer();
    case 13:
        return typeNameListUint64();
    case 14:
        return typeNameVectorOfStrings();
    case 15:
        return typeNameHexValue();
    default:
        return typeNameVectorOfPayloads();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    zol::core::Property property("Key", "Display", typeName(data[0]));
    const zol::core::Status result = property.setValueFromString(text);
    const std::string shown = property.getValueAsString();
    if (result.getCode() == 0) {
        // A value the tool accepted reads back from its own element form.
        const auto element = zol::core::XmlConverter::propertyToXml(property);
        (void)zol::core::XmlConverter::xmlToProperty(*element);
    } else if (property.getValueSize() != 0) {
        __builtin_trap();
    }
    (void)shown;
    return 0;
}
