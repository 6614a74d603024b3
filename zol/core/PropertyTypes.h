#pragma once

#include <string>

namespace zol {
namespace core {

// The fixed vocabulary of property type names. The type name alone decides how a
// property's value bytes are laid out and shown, and it is always compared exactly,
// case included. Each function returns a fresh text and reads no global, so the
// functions are safe to call during static initialisation.
std::string typeNameString();
std::string typeNameSint8();
std::string typeNameSint16();
std::string typeNameSint32();
std::string typeNameSint64();
std::string typeNameUint8();
std::string typeNameUint16();
std::string typeNameUint32();
std::string typeNameUint64();
std::string typeNameUint128();
std::string typeNameUlong();
std::string typeNameBoolean();
std::string typeNameBytepointer();
std::string typeNameListUint64();
std::string typeNameVectorOfStrings();
std::string typeNameHexValue();
std::string typeNameVectorOfPayloads();

} // namespace core
} // namespace zol
