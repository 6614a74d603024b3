/*
 * Builds the records for the activity LED, host partitions, pattern writes and the fields of an
 * NVMe admin command. Where a field is common to several features, the function returns a shared
 * record, taken from another descriptor unit or, for the path, from this one. The others are
 * constructed on the spot from key, label and type name, and one also gets units before it is
 * returned. The records describe values and hold none, so filling them in is left to the caller.
 */
#include "features/HostAndAdminDescriptors.h"

#include "features/DeviceAttributes.h"
#include "features/LogAndFormatDescriptors.h"
#include "features/NamespaceFirmwareDescriptors.h"
#include "features/SmartHealthDescriptors.h"
#include "features/SmartValueDescriptors.h"

namespace zol::features {

zol::core::Property durationBaseProperty()
{
    // A named local is needed because the constructor call here takes no units; they are added
    // with setUnits before the record is returned.
    zol::core::Property property("DurationBase", "Duration Base", zol::core::typeNameUint32());
    property.setUnits("Milliseconds");
    return property;
}

zol::core::Property formatOffMultiplierProperty()
{
    return zol::core::Property("FormatOffMultiplier", "Format Off Multiplier", zol::core::typeNameUint32());
}

zol::core::Property formatOnMultiplierProperty()
{
    return zol::core::Property("FormatOnMultiplier", "Format On Multiplier", zol::core::typeNameUint32());
}

zol::core::Property idleStateProperty()
{
    return zol::core::Property("IdleState", "Idle State", zol::core::typeNameString());
}

// The label spells "I/O" but the key uses "Io" with no slash, so a key cannot be derived by just
// stripping the spaces from the label.
zol::core::Property ioOffMultiplierProperty()
{
    return zol::core::Property("IoOffMultiplier", "I/O Off Multiplier", zol::core::typeNameUint32());
}

zol::core::Property ioOnMultiplierProperty()
{
    return zol::core::Property("IoOnMultiplier", "I/O On Multiplier", zol::core::typeNameUint32());
}

zol::core::Property colorProperty()
{
    return zol::core::Property("Color", "Color", zol::core::typeNameString());
}

zol::core::Property pathProperty()
{
    return zol::core::Property("Path", "Path", zol::core::typeNameString());
}

// uint64, while bytes per sector and sectors per cluster are uint32. For example, 512 bytes times
// 8 sectors gives 4096, but a product of two uint32 values can need up to 64 bits, so widen before
// multiplying.
zol::core::Property bytesPerClusterProperty()
{
    return zol::core::Property("BytesPerCluster", "Bytes Per Cluster", zol::core::typeNameUint64());
}

zol::core::Property bytesPerSectorProperty()
{
    return zol::core::Property("BytesPerSector", "Bytes Per Sector", zol::core::typeNameUint32());
}

zol::core::Property dynamicProperty()
{
    return zol::core::Property("Dynamic", "Dynamic", zol::core::typeNameBoolean());
}

zol::core::Property fileSystemTypeProperty()
{
    return zol::core::Property("FileSystemType", "File System Type", zol::core::typeNameString());
}

zol::core::Property freeClustersProperty()
{
    return zol::core::Property("FreeClusters", "Free Clusters", zol::core::typeNameUint32());
}

// Bytes outgrow uint32 quickly: 1048576 free clusters of 4096 bytes make 4294967296, one more than
// uint32 can hold.
zol::core::Property freeSpaceProperty()
{
    return zol::core::Property("FreeSpace", "Free Space", zol::core::typeNameUint64());
}

// sint8 spans -128 to 127, which covers 0 to 100. Round or clamp before narrowing a computed
// percentage.
zol::core::Property freeSpacePercentageProperty()
{
    return zol::core::Property("FreeSpacePercentage", "Free Space Percentage", zol::core::typeNameSint8());
}

zol::core::Property ntfsProperty()
{
    return zol::core::Property("NTFS", "NTFS", zol::core::typeNameBoolean());
}

zol::core::Property offsetProperty()
{
    return zol::core::Property("Offset", "Offset", zol::core::typeNameSint16());
}

// The key "Raw" is also used by rawProperty in NVMeFeatureDescriptors.cpp, there as uint64 and
// here as boolean. The suffix is required, since two functions in one namespace cannot share a
// name and an empty parameter list. A table keyed by "Raw" alone would mix the two up.
zol::core::Property rawPropertyForPartitionInformation()
{
    return zol::core::Property("Raw", "Raw", zol::core::typeNameBoolean());
}

zol::core::Property sectorsPerClusterProperty()
{
    return zol::core::Property("SectorsPerCluster", "Sectors Per Cluster", zol::core::typeNameUint32());
}

zol::core::Property sizePropertyForPartitionInformation()
{
    return sizeProperty();
}

zol::core::Property usedSpaceProperty()
{
    return zol::core::Property("UsedSpace", "Used Space", zol::core::typeNameUint64());
}

// Returns the boolean "Force" record that the format feature uses, so an edit to forceProperty
// reaches both.
zol::core::Property forcePropertyForWriteSame()
{
    return forceProperty();
}

// Same record as the partition path above; a label specific to pattern writes would have to be
// built here.
zol::core::Property pathPropertyForWriteSame()
{
    return pathProperty();
}

zol::core::Property countPropertyForWriteSame()
{
    return countProperty();
}

// The type is a uint32 number, so "Hex" concerns notation and the pattern is at most four bytes
// wide.
zol::core::Property hexPatternProperty()
{
    return zol::core::Property("HexPattern", "Hex Pattern", zol::core::typeNameUint32());
}

zol::core::Property lbaProperty()
{
    return zol::core::Property("LBA", "LBA", zol::core::typeNameUint64());
}

// Direction is described by two separate booleans. Nothing in the records ties DataIn to DataOut,
// so any rule about their combination belongs to the code that reads them.
zol::core::Property dataInProperty()
{
    return zol::core::Property("DataIn", "Data In", zol::core::typeNameBoolean());
}

zol::core::Property dataOutProperty()
{
    return zol::core::Property("DataOut", "Data Out", zol::core::typeNameBoolean());
}

// The record names a byte pointer type and holds no buffer; the length has to come from elsewhere,
// since a pointer type carries none.
zol::core::Property dataPayloadProperty()
{
    return zol::core::Property("DataPayload", "Data Payload", zol::core::typeNameBytepointer());
}

zol::core::Property dword10Property()
{
    return zol::core::Property("DWORD10", "DWORD10", zol::core::typeNameUint32());
}

// Dwords 11 and 12 come from shared records, whereas 10, 13, 14 and 15 are built here. A change
// meant for all six has to be made in both places.
zol::core::Property dword11PropertyForNVMeAdminCommand()
{
    return dword11Property();
}

zol::core::Property dword12PropertyForNVMeAdminCommand()
{
    return dword12Property();
}

zol::core::Property dword13Property()
{
    return zol::core::Property("DWORD13", "DWORD13", zol::core::typeNameUint32());
}

zol::core::Property dword14Property()
{
    return zol::core::Property("DWORD14", "DWORD14", zol::core::typeNameUint32());
}

zol::core::Property dword15Property()
{
    return zol::core::Property("DWORD15", "DWORD15", zol::core::typeNameUint32());
}

zol::core::Property metadataPointerProperty()
{
    return zol::core::Property("MetadataPointer", "Metadata Pointer", zol::core::typeNameUint64());
}

zol::core::Property namespaceIdPropertyForNVMeAdminCommand()
{
    return namespaceIdProperty();
}

zol::core::Property opcodeProperty()
{
    return zol::core::Property("Opcode", "Opcode", zol::core::typeNameUint8());
}

// Both PRP entries and the metadata pointer are plain uint64 numbers, not byte pointers like
// DataPayload, so they are handled as integers.
zol::core::Property prpEntry1Property()
{
    return zol::core::Property("PRPEntry1", "PRP Entry 1", zol::core::typeNameUint64());
}

zol::core::Property prpEntry2Property()
{
    return zol::core::Property("PRPEntry2", "PRP Entry 2", zol::core::typeNameUint64());
}

// No units are set, unlike DurationBase, so a display that relies on the record cannot tell what
// the number is measured in.
zol::core::Property timeoutProperty()
{
    return zol::core::Property("Timeout", "Timeout", zol::core::typeNameUint32());
}

zol::core::Property transferBytesProperty()
{
    return zol::core::Property("TransferBytes", "Transfer Bytes", zol::core::typeNameUint32());
}

zol::core::Property outputDataProperty()
{
    return zol::core::Property("OutputData", "Output Data", zol::core::typeNameBytepointer());
}

} // namespace zol::features
