#pragma once

#include <string>

// Attribute names, category values and drive-identifier names of the toolkit's XML
// documents. Every user takes them from here rather than writing the texts out; values are
// case-sensitive and compared exactly. They are exported in the program's dynamic symbol
// table and no other unit's static initialisation reads them.

namespace zol {
namespace core {
namespace xml {

namespace tags {
extern const std::string Category;
extern const std::string Description;
extern const std::string DisplayName;
extern const std::string Identifier;
extern const std::string Key;
extern const std::string Name;
extern const std::string Size;
extern const std::string Type;
extern const std::string Value;
} // namespace tags

namespace categories {
extern const std::string Attribute;
extern const std::string AttributeList;
extern const std::string Command;
extern const std::string CommandHistory;
extern const std::string CommandPath;
extern const std::string CommandPathList;
extern const std::string CommandResult;
extern const std::string CommandResultList;
extern const std::string CommandSet;
extern const std::string CommandSetList;
extern const std::string Connection;
extern const std::string ConnectionList;
extern const std::string Device;
extern const std::string DeviceList;
// Upper case, unlike every other category; replies are searched for "output" without
// regard to case.
extern const std::string Output;
extern const std::string Partition;
extern const std::string PartitionList;
extern const std::string Payload;
extern const std::string ProtocolResult;
extern const std::string Status;
} // namespace categories

namespace identifiers {
// The value ends in "s"; the constant's name does not.
extern const std::string CSMIIdentifier;
extern const std::string Device;
extern const std::string Devices;
extern const std::string DriveId;
extern const std::string DriveLetter;
extern const std::string Index;
extern const std::string Path;
extern const std::string SerialNumber;
} // namespace identifiers

} // namespace xml
} // namespace core
} // namespace zol
