/*
 * Builds the records for reading a SATA general purpose log, formatting or erasing a drive and
 * reading an NVMe log page. Two functions fetch the shared namespace record and the rest construct
 * their own from key, label and type name. The log readers use separate keys for similar ideas,
 * such as LogPage and LogId, so their parameters are not interchangeable. Other units build on
 * this one: forceProperty is also returned for pattern writes.
 */
#include "features/LogAndFormatDescriptors.h"

#include "features/DeviceAttributes.h"

namespace zol::features {

zol::core::Property logAddressProperty()
{
    return zol::core::Property("LogAddress", "Log Address", zol::core::typeNameUint8());
}

zol::core::Property pageNumProperty()
{
    return zol::core::Property("PageNum", "Page Num", zol::core::typeNameUint16());
}

zol::core::Property sectorCountProperty()
{
    return zol::core::Property("SectorCount", "Sector Count", zol::core::typeNameUint32());
}

// uint8 limits one transfer to 255 sectors, while SectorCount is uint32, so a count such as 600
// cannot be copied into this value.
zol::core::Property sectorsPerTransferProperty()
{
    return zol::core::Property("SectorsPerTransfer", "Sectors Per Transfer", zol::core::typeNameUint8());
}

zol::core::Property bytesProperty()
{
    return zol::core::Property("Bytes", "Bytes", zol::core::typeNameUint32());
}

// The offset is named in DWORDs, each four bytes, so an offset of 3 corresponds to byte 12. Do not
// mix it with the Bytes value above without converting.
zol::core::Property dwordOffsetProperty()
{
    return zol::core::Property("DWORDOffset", "DWORD Offset", zol::core::typeNameUint32());
}

zol::core::Property logPageProperty()
{
    return zol::core::Property("LogPage", "Log Page", zol::core::typeNameUint32());
}

zol::core::Property forceProperty()
{
    return zol::core::Property("Force", "Force", zol::core::typeNameBoolean());
}

// A string, as are the format types in FeatureConstants.cpp, for example "NVMeFormat".
zol::core::Property typeProperty()
{
    return zol::core::Property("Type", "Type", zol::core::typeNameString());
}

zol::core::Property enhancedEraseProperty()
{
    return zol::core::Property("EnhancedErase", "Enhanced Erase", zol::core::typeNameBoolean());
}

zol::core::Property cryptoEraseProperty()
{
    return zol::core::Property("CryptoErase", "Crypto Erase", zol::core::typeNameBoolean());
}

zol::core::Property returnImmediatelyProperty()
{
    return zol::core::Property("ReturnImmediately", "Return Immediately", zol::core::typeNameBoolean());
}

// Carries a "For" suffix yet builds its own record, as do the two protection information functions
// below; of the functions with that suffix here, the two for the namespace forward.
zol::core::Property lbaFormatPropertyForFormat()
{
    return zol::core::Property("LBAFormat", "LBA Format", zol::core::typeNameUint8());
}

zol::core::Property metadataSettingsProperty()
{
    return zol::core::Property("MetadataSettings", "Metadata Settings", zol::core::typeNameUint8());
}

zol::core::Property namespaceIdPropertyForFormat()
{
    return namespaceIdProperty();
}

zol::core::Property protectionInformationPropertyForFormat()
{
    return zol::core::Property("ProtectionInformation", "Protection Information", zol::core::typeNameUint8());
}

zol::core::Property protectionInformationLocationPropertyForFormat()
{
    return zol::core::Property("ProtectionInformationLocation", "Protection Information Location",
                               zol::core::typeNameUint8());
}

zol::core::Property secureEraseSettingProperty()
{
    return zol::core::Property("SecureEraseSetting", "Secure Erase Setting", zol::core::typeNameUint8());
}

// Key and label are both lower case, unlike the other records here, so a case-sensitive lookup for
// "File" finds nothing.
zol::core::Property fileProperty()
{
    return zol::core::Property("file", "file", zol::core::typeNameString());
}

// uint32, whereas the log_ids constants are int32_t. Their values, 1 to 203, fit both types, but
// comparing the two directly mixes signed and unsigned.
zol::core::Property logIdProperty()
{
    return zol::core::Property("LogId", "Log Id", zol::core::typeNameUint32());
}

zol::core::Property logSpecificFieldProperty()
{
    return zol::core::Property("LogSpecificField", "Log Specific Field", zol::core::typeNameUint8());
}

zol::core::Property namespaceIdPropertyForNVMeGetLog()
{
    return namespaceIdProperty();
}

// uint16 ends at 65535, and that many DWORDs are 262140 bytes. The label repeats the key unspaced.
zol::core::Property numDWORDsProperty()
{
    return zol::core::Property("NumDWORDs", "NumDWORDs", zol::core::typeNameUint16());
}

// uint64, so it reaches further than the uint32 DWORDOffset of the SATA log.
zol::core::Property logPageOffsetProperty()
{
    return zol::core::Property("LogPageOffset", "Log Page Offset", zol::core::typeNameUint64());
}

} // namespace zol::features
