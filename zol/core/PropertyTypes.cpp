/*
 * Gives each property type name a single spelling, so code that tags a property and code that
 * tests the tag agree by calling the same function. The styles differ, as in "list_uint64" and
 * "vectorOfStrings", and changing one letter here makes a different type.
 */
#include "zol/core/PropertyTypes.h"

namespace zol {
namespace core {

std::string typeNameString()
{
    return "string";
}

std::string typeNameSint8()
{
    return "sint8";
}

std::string typeNameSint16()
{
    return "sint16";
}

std::string typeNameSint32()
{
    return "sint32";
}

std::string typeNameSint64()
{
    return "sint64";
}

std::string typeNameUint8()
{
    return "uint8";
}

std::string typeNameUint16()
{
    return "uint16";
}

std::string typeNameUint32()
{
    return "uint32";
}

std::string typeNameUint64()
{
    return "uint64";
}

std::string typeNameUint128()
{
    return "uint128";
}

std::string typeNameUlong()
{
    // Distinct from "uint64", so an exact comparison never takes one for the other.
    return "ulong";
}

std::string typeNameBoolean()
{
    return "boolean";
}

std::string typeNameBytepointer()
{
    return "bytepointer";
}

std::string typeNameListUint64()
{
    return "list_uint64";
}

std::string typeNameVectorOfStrings()
{
    return "vectorOfStrings";
}

std::string typeNameHexValue()
{
    return "hexValue";
}

std::string typeNameVectorOfPayloads()
{
    return "vectorOfPayloads";
}

} // namespace core
} // namespace zol
