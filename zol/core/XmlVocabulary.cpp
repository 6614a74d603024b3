/*
 * Defines the shared texts used as attribute names, category values and identifier names. The
 * header must stay included: its extern declarations give these constants external linkage, which
 * a const at namespace scope otherwise lacks. The strings are built during static initialisation,
 * whose order between units is not fixed, so they are for use once the program is running.
 */
#include "zol/core/XmlVocabulary.h"

namespace zol {
namespace core {
namespace xml {

namespace tags {
const std::string Category = "category";
const std::string Description = "description";
const std::string DisplayName = "displayName";
const std::string Identifier = "identifier";
const std::string Key = "key";
const std::string Name = "name";
const std::string Size = "size";
// An attribute name, separate from the element's tag that getType() returns.
const std::string Type = "type";
const std::string Value = "value";
} // namespace tags

namespace categories {
const std::string Attribute = "attribute";
const std::string AttributeList = "attributeList";
const std::string Command = "command";
const std::string CommandHistory = "commandHistory";
const std::string CommandPath = "commandPath";
const std::string CommandPathList = "commandPathList";
const std::string CommandResult = "commandResult";
const std::string CommandResultList = "commandResultList";
const std::string CommandSet = "commandSet";
const std::string CommandSetList = "commandSetList";
const std::string Connection = "connection";
const std::string ConnectionList = "connectionList";
// Differs from identifiers::Device only in the case of the first letter, so under an exact
// comparison one cannot stand in for the other.
const std::string Device = "device";
const std::string DeviceList = "deviceList";
const std::string Output = "Output";
const std::string Partition = "partition";
const std::string PartitionList = "partitionList";
const std::string Payload = "payload";
const std::string ProtocolResult = "protocolResult";
const std::string Status = "status";
} // namespace categories

namespace identifiers {
const std::string CSMIIdentifier = "CSMIIdentifiers";
const std::string Device = "Device";
const std::string Devices = "Devices";
const std::string DriveId = "DriveId";
const std::string DriveLetter = "DriveLetter";
const std::string Index = "Index";
const std::string Path = "Path";
const std::string SerialNumber = "SerialNumber";
} // namespace identifiers

} // namespace xml
} // namespace core
} // namespace zol
