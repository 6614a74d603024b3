/*
 * Builds the records for the device-wide attributes, one function to an attribute. Each function
 * hands the Property constructor a key, a display name and a type name taken from a zol::core
 * helper, then returns the record by value for the caller to fill. No function here calls another
 * or queries a device, so they can be called in any order. For the same reason related attributes,
 * such as a "supported" flag and its "enabled" partner, are not kept in step here; that falls to
 * the code that supplies the values. Functions are grouped by type name, with the scan switch
 * last.
 */
#include "features/DeviceAttributes.h"

namespace zol::features {

// Starts the string group, which runs to yarlowenRevisionProperty. The key is the function name
// without its Property suffix and with the first word recased, a pattern the whole file follows.
// The recasing varies ("OEM", "Lun", "SataGen1"), so copy the literal instead of working it out.
zol::core::Property adminPathProperty()
{
    return zol::core::Property("AdminPath", "Admin Path", zol::core::typeNameString());
}

zol::core::Property bootloaderProperty()
{
    return zol::core::Property("Bootloader", "Bootloader", zol::core::typeNameString());
}

zol::core::Property configIDProperty()
{
    return zol::core::Property("ConfigID", "Config ID", zol::core::typeNameString());
}

zol::core::Property controllerCompatibleIDsProperty()
{
    return zol::core::Property("ControllerCompatibleIDs", "Controller Compatible IDs",
                               zol::core::typeNameString());
}

zol::core::Property controllerDescriptionProperty()
{
    return zol::core::Property("ControllerDescription", "Controller Description",
                               zol::core::typeNameString());
}

// A text attribute, separate from the uint16 nvmeControllerIDProperty. The keys "ControllerID" and
// "NVMeControllerID" are distinct, so filling one record leaves the other without a value.
zol::core::Property controllerIDProperty()
{
    return zol::core::Property("ControllerID", "Controller ID", zol::core::typeNameString());
}

zol::core::Property controllerManufacturerProperty()
{
    return zol::core::Property("ControllerManufacturer", "Controller Manufacturer",
                               zol::core::typeNameString());
}

zol::core::Property controllerServiceProperty()
{
    return zol::core::Property("ControllerService", "Controller Service", zol::core::typeNameString());
}

zol::core::Property devicePathProperty()
{
    return zol::core::Property("DevicePath", "Device Path", zol::core::typeNameString());
}

zol::core::Property deviceStatusProperty()
{
    return zol::core::Property("DeviceStatus", "Device Status", zol::core::typeNameString());
}

zol::core::Property driverDescriptionProperty()
{
    return zol::core::Property("DriverDescription", "Driver Description", zol::core::typeNameString());
}

zol::core::Property driverManufacturerProperty()
{
    return zol::core::Property("DriverManufacturer", "Driver Manufacturer", zol::core::typeNameString());
}

// Holds the whole version as text. The sint32 driver major and minor version records are built
// separately and nothing here splits this text, so for a version such as 10.3 the numbers 10 and 3
// have to be supplied on their own.
zol::core::Property driverVersionProperty()
{
    return zol::core::Property("DriverVersion", "Driver Version", zol::core::typeNameString());
}

zol::core::Property enduranceAnalyzerProperty()
{
    return zol::core::Property("EnduranceAnalyzer", "Endurance Analyzer", zol::core::typeNameString());
}

// Carries text, while driverCommunicationErrorProperty carries a uint32. Neither record is derived
// from the other, so a number set there does not produce a message here.
zol::core::Property errorStringProperty()
{
    return zol::core::Property("ErrorString", "Error String", zol::core::typeNameString());
}

zol::core::Property firmwareProperty()
{
    return zol::core::Property("Firmware", "Firmware", zol::core::typeNameString());
}

zol::core::Property formFactorProperty()
{
    return zol::core::Property("FormFactor", "Form Factor", zol::core::typeNameString());
}

zol::core::Property lsiOSDiskNameProperty()
{
    return zol::core::Property("LSIOSDiskName", "LSI OS Disk Name", zol::core::typeNameString());
}

zol::core::Property modelNumberProperty()
{
    return zol::core::Property("ModelNumber", "Model Number", zol::core::typeNameString());
}

zol::core::Property oemProperty()
{
    return zol::core::Property("OEM", "OEM", zol::core::typeNameString());
}

zol::core::Property opalStateProperty()
{
    return zol::core::Property("OpalState", "Opal State", zol::core::typeNameString());
}

zol::core::Property pnpStringProperty()
{
    return zol::core::Property("PNPString", "PNP String", zol::core::typeNameString());
}

zol::core::Property productProperty()
{
    return zol::core::Property("Product", "Product", zol::core::typeNameString());
}

// The display name differs from the key altogether: output labelled "Marketing String" comes from
// the key "ProductFamily". Search for the key, not the label, when tracing where the value is
// used.
zol::core::Property productFamilyProperty()
{
    return zol::core::Property("ProductFamily", "Marketing String", zol::core::typeNameString());
}

zol::core::Property productProtocolProperty()
{
    return zol::core::Property("ProductProtocol", "Product Protocol", zol::core::typeNameString());
}

zol::core::Property raidVolumeNameProperty()
{
    return zol::core::Property("RAIDVolumeName", "RAID Volume Name", zol::core::typeNameString());
}

// Typed as text, unlike the numeric PCI link speed, so the value can hold a unit beside the
// figure. A reader that wants to compare speeds has to parse it first.
zol::core::Property sataNegotiatedSpeedProperty()
{
    return zol::core::Property("SataNegotiatedSpeed", "Sata Negotiated Speed", zol::core::typeNameString());
}

zol::core::Property serialNumberProperty()
{
    return zol::core::Property("SerialNumber", "Serial Number", zol::core::typeNameString());
}

zol::core::Property vendorProperty()
{
    return zol::core::Property("Vendor", "Vendor", zol::core::typeNameString());
}

zol::core::Property yarlowenRevisionProperty()
{
    return zol::core::Property("YarlowenRevision", "Yarlowen Revision", zol::core::typeNameString());
}

// Starts the boolean group, which runs to writeCacheSupportedProperty. The type is only a name
// stored in the record, not a C++ bool. As the value starts empty, a fresh record says neither
// true nor false, and a reader that takes empty for false loses the difference between "no" and
// "not filled in".
zol::core::Property accessibleMaxAddressSupportedProperty()
{
    return zol::core::Property("AccessibleMaxAddressSupported", "Accessible Max Address Supported",
                               zol::core::typeNameBoolean());
}

zol::core::Property commandResultQuietXmlProperty()
{
    return zol::core::Property("CommandResultQuietXml", "Command Result Quiet Xml",
                               zol::core::typeNameBoolean());
}

zol::core::Property controllerIDEModeProperty()
{
    return zol::core::Property("ControllerIDEMode", "Controller IDE Mode", zol::core::typeNameBoolean());
}

zol::core::Property csmiProperty()
{
    return zol::core::Property("CSMI", "CSMI", zol::core::typeNameBoolean());
}

zol::core::Property digitalFenceSupportedProperty()
{
    return zol::core::Property("DigitalFenceSupported", "Digital Fence Supported",
                               zol::core::typeNameBoolean());
}

// Enabled and supported are two records with separate keys, as they also are for the write cache.
// Nothing here stops a caller from filling enabled with true and supported with false, so the code
// that sets them must keep the pair consistent.
zol::core::Property dipmEnabledProperty()
{
    return zol::core::Property("DIPMEnabled", "DIPM Enabled", zol::core::typeNameBoolean());
}

zol::core::Property dipmSupportedProperty()
{
    return zol::core::Property("DIPMSupported", "DIPM Supported", zol::core::typeNameBoolean());
}

zol::core::Property directivesSupportedProperty()
{
    return zol::core::Property("DirectivesSupported", "Directives Supported", zol::core::typeNameBoolean());
}

zol::core::Property downloadMicrocodePossibleProperty()
{
    return zol::core::Property("DownloadMicrocodePossible", "Download Microcode Possible",
                               zol::core::typeNameBoolean());
}

zol::core::Property eDriveSupportedProperty()
{
    return zol::core::Property("EDriveSupported", "eDrive Supported", zol::core::typeNameBoolean());
}

// Crypto erase is one of the erase settings of the NVMe Format NVM command, so a true value here
// makes sense only when formatNVMSupportedProperty is true as well. The reverse does not hold: a
// drive can support the command without this setting.
zol::core::Property formatNVMCryptoEraseSupportedProperty()
{
    return zol::core::Property("FormatNVMCryptoEraseSupported", "Format NVM Crypto Erase Supported",
                               zol::core::typeNameBoolean());
}

zol::core::Property formatNVMSupportedProperty()
{
    return zol::core::Property("FormatNVMSupported", "Format NVM Supported", zol::core::typeNameBoolean());
}

zol::core::Property hddProperty()
{
    return zol::core::Property("HDD", "HDD", zol::core::typeNameBoolean());
}

// The command path is described by three separate flags, not by one enumerated value. Nothing here
// makes them exclude one another, so a caller that expects exactly one to be true must ensure that
// when filling them.
zol::core::Property isCommandPathNVMeMSFTProperty()
{
    return zol::core::Property("IsCommandPathNVMeMSFT", "Is Command Path NVMe MSFT",
                               zol::core::typeNameBoolean());
}

zol::core::Property isCommandPathNVMeNRXProperty()
{
    return zol::core::Property("IsCommandPathNVMeNRX", "Is Command Path NVMe NRX",
                               zol::core::typeNameBoolean());
}

// This key is "IsCommandPathNVMeNRX" with an "e" added. Lookups must compare the whole key,
// because a prefix match for the shorter one would also find this record.
zol::core::Property isCommandPathNVMeNRXeProperty()
{
    return zol::core::Property("IsCommandPathNVMeNRXe", "Is Command Path NVMe NRXe",
                               zol::core::typeNameBoolean());
}

zol::core::Property isDualPortProperty()
{
    return zol::core::Property("IsDualPort", "Is Dual Port", zol::core::typeNameBoolean());
}

zol::core::Property lsiProperty()
{
    return zol::core::Property("LSI", "LSI", zol::core::typeNameBoolean());
}

// "Morva" is also the start of "MorvaGen3SATA", "MorvaNVMe" and "MorvaRAID". The four are
// independent flags, so match the full key; setting this one does not set the others.
zol::core::Property morvaProperty()
{
    return zol::core::Property("Morva", "Morva", zol::core::typeNameBoolean());
}

zol::core::Property morvaGen3SATAProperty()
{
    return zol::core::Property("MorvaGen3SATA", "MorvaGen3SATA", zol::core::typeNameBoolean());
}

zol::core::Property morvaNVMeProperty()
{
    return zol::core::Property("MorvaNVMe", "MorvaNVMe", zol::core::typeNameBoolean());
}

zol::core::Property morvaRAIDProperty()
{
    return zol::core::Property("MorvaRAID", "Morva RAID", zol::core::typeNameBoolean());
}

zol::core::Property multiComponentDeviceProperty()
{
    return zol::core::Property("MultiComponentDevice", "Multi Component Device",
                               zol::core::typeNameBoolean());
}

zol::core::Property namespaceManagementSupportedProperty()
{
    return zol::core::Property("NamespaceManagementSupported", "Namespace Management Supported",
                               zol::core::typeNameBoolean());
}

zol::core::Property ncqProperty()
{
    return zol::core::Property("NCQ", "NCQ", zol::core::typeNameBoolean());
}

zol::core::Property nrxeNVMeRAIDProperty()
{
    return zol::core::Property("NRXeNVMeRAID", "NRXe NVMe RAID", zol::core::typeNameBoolean());
}

zol::core::Property nrxPCIeIdSwitchSupportProperty()
{
    return zol::core::Property("NRXPCIeIdSwitchSupport", "NRX PCIe Id Switch Support.",
                               zol::core::typeNameBoolean());
}

// The two "or greater" flags are thresholds, not alternatives. By their labels, version 1.1 meets
// neither, 1.2 meets only this one and 1.3 meets both. The comparison is made where the value is
// filled and must look at the major number first: 2.0 meets both although its minor number 0 is
// below 2.
zol::core::Property nvme1Point2OrGreaterProperty()
{
    return zol::core::Property("NVMe1Point2OrGreater", "NVMe 1.2 or greater", zol::core::typeNameBoolean());
}

zol::core::Property nvme1Point3OrGreaterProperty()
{
    return zol::core::Property("NVMe1Point3OrGreater", "NVMe 1.3 or greater", zol::core::typeNameBoolean());
}

zol::core::Property raidProperty()
{
    return zol::core::Property("RAID", "RAID", zol::core::typeNameBoolean());
}

// Separate from raidProperty, whose key "RAID" is a prefix of this one and of the other RAID keys.
// Filling either flag leaves the other untouched.
zol::core::Property raidMemberProperty()
{
    return zol::core::Property("RAIDMember", "RAID Member", zol::core::typeNameBoolean());
}

zol::core::Property remoteSecureEraseSupportedProperty()
{
    return zol::core::Property("RemoteSecureEraseSupported", "Remote Secure Erase Supported",
                               zol::core::typeNameBoolean());
}

// The label spells out the abbreviation that the key keeps. The other two RPMB descriptors, for
// the access size and the last packet header, follow the same pattern, so a search for "RPMB"
// finds the keys but not the displayed text.
zol::core::Property rpmbSupportedProperty()
{
    return zol::core::Property("RPMBSupported", "Replay Protected Memory Block Supported",
                               zol::core::typeNameBoolean());
}

zol::core::Property sanitizeBlockEraseSupportedProperty()
{
    return zol::core::Property("SanitizeBlockEraseSupported", "Sanitize Block Erase Supported",
                               zol::core::typeNameBoolean());
}

zol::core::Property sanitizeCryptoScrambleSupportedProperty()
{
    return zol::core::Property("SanitizeCryptoScrambleSupported", "Sanitize Crypto Scramble Supported",
                               zol::core::typeNameBoolean());
}

// The general flag beside the two for single sanitize methods. It cannot be worked out as "either
// of those is true": the ATA and NVMe standards also define an overwrite method, which has no flag
// in this group, so a drive offering only that would have this true and the other two false.
zol::core::Property sanitizeSupportedProperty()
{
    return zol::core::Property("SanitizeSupported", "Sanitize Supported", zol::core::typeNameBoolean());
}

// Each SATA generation has its own flag, so a drive can report several at once. A drive that runs
// at 6 Gb/s and falls back to 3 and 1.5 Gb/s would have all three set, which a single number could
// not show directly.
zol::core::Property sataGen1Property()
{
    return zol::core::Property("SataGen1", "Sata Gen 1 Support", zol::core::typeNameBoolean());
}

zol::core::Property sataGen2Property()
{
    return zol::core::Property("SataGen2", "Sata Gen 2 Support", zol::core::typeNameBoolean());
}

zol::core::Property sataGen3Property()
{
    return zol::core::Property("SataGen3", "Sata Gen 3 Support", zol::core::typeNameBoolean());
}

// Security state is spread over four flags because the states combine. In ATA security a drive can
// be enabled but not locked once the password has been accepted, and it can be frozen whether or
// not security is enabled. Do not fold them into one value.
zol::core::Property securityEnabledProperty()
{
    return zol::core::Property("SecurityEnabled", "Security Enabled", zol::core::typeNameBoolean());
}

zol::core::Property securityFrozenProperty()
{
    return zol::core::Property("SecurityFrozen", "Security Frozen", zol::core::typeNameBoolean());
}

zol::core::Property securityLockedProperty()
{
    return zol::core::Property("SecurityLocked", "Security Locked", zol::core::typeNameBoolean());
}

zol::core::Property securitySupportedProperty()
{
    return zol::core::Property("SecuritySupported", "Security Supported", zol::core::typeNameBoolean());
}

// Not the same attribute as smartSelfTestSupportedProperty, whose key adds the prefix "SMART". The
// two keys are filled independently, so check which self-test a caller means before using either.
zol::core::Property selfTestSupportedProperty()
{
    return zol::core::Property("SelfTestSupported", "Self Test Supported", zol::core::typeNameBoolean());
}

zol::core::Property skipMCTPReadsProperty()
{
    return zol::core::Property("SkipMCTPReads", "Skip MCTP Reads", zol::core::typeNameBoolean());
}

zol::core::Property smartEnabledProperty()
{
    return zol::core::Property("SMARTEnabled", "SMART Enabled", zol::core::typeNameBoolean());
}

zol::core::Property smartSelfTestSupportedProperty()
{
    return zol::core::Property("SMARTSelfTestSupported", "SMART Self-Test Supported",
                               zol::core::typeNameBoolean());
}

zol::core::Property smiProperty()
{
    return zol::core::Property("SMI", "SMI", zol::core::typeNameBoolean());
}

zol::core::Property sscEnabledProperty()
{
    return zol::core::Property("SSCEnabled", "SSC Enabled", zol::core::typeNameBoolean());
}

zol::core::Property storageSpaceMemberProperty()
{
    return zol::core::Property("StorageSpaceMember", "Storage Space Member", zol::core::typeNameBoolean());
}

zol::core::Property systemTrimEnabledProperty()
{
    return zol::core::Property("SystemTrimEnabled", "System Trim Enabled", zol::core::typeNameBoolean());
}

zol::core::Property tcgSupportedProperty()
{
    return zol::core::Property("TCGSupported", "TCG Supported", zol::core::typeNameBoolean());
}

zol::core::Property telemetryLogSupportedProperty()
{
    return zol::core::Property("TelemetryLogSupported", "Telemetry Log Supported",
                               zol::core::typeNameBoolean());
}

// Support, the system-wide setting and the size are three records: this flag,
// systemTrimEnabledProperty and the uint16 trimSizeProperty. None implies the others here, so a
// true value does not mean that trim is switched on.
zol::core::Property trimSupportedProperty()
{
    return zol::core::Property("TrimSupported", "Trim Supported", zol::core::typeNameBoolean());
}

zol::core::Property writeCacheEnabledProperty()
{
    return zol::core::Property("WriteCacheEnabled", "Write Cache Enabled", zol::core::typeNameBoolean());
}

zol::core::Property writeCacheSupportedProperty()
{
    return zol::core::Property("WriteCacheSupported", "Write Cache Supported", zol::core::typeNameBoolean());
}

// Starts the uint8 group, which runs to rpmbAccessSizeProperty. The type name promises a value
// from 0 to 255, but building the record checks nothing, so the code that fills it has to keep 256
// and above out.
zol::core::Property commandSlotIdentifierProperty()
{
    return zol::core::Property("CommandSlotIdentifier", "Command Slot Identifier",
                               zol::core::typeNameUint8());
}

// A 7-bit I2C address fits, and so does the 8-bit form that is shifted left to make room for the
// read/write bit. For example 0x1D becomes 0x3A. The type cannot tell them apart, so the writer
// and the reader must agree on one form.
zol::core::Property i2cAddressProperty()
{
    return zol::core::Property("I2CAddress", "I2C Address", zol::core::typeNameUint8());
}

// An MCTP message tag is a 3-bit field, so real values run from 0 to 7, well inside the uint8
// range. A larger number would pass the type but not fit the packet header.
zol::core::Property mctpMessageTagProperty()
{
    return zol::core::Property("MCTPMessageTag", "MCTP Message Tag", zol::core::typeNameUint8());
}

// A PCI bus number uses the full 8 bits, 0 to 255. The device and function numbers that follow are
// narrower, 5 bits (0 to 31) and 3 bits (0 to 7), yet share the uint8 type, so the type alone does
// not catch a device number of 40.
zol::core::Property pciBusProperty()
{
    return zol::core::Property("PCIBus", "PCI Bus", zol::core::typeNameUint8());
}

zol::core::Property pciDeviceProperty()
{
    return zol::core::Property("PCIDevice", "PCI Device", zol::core::typeNameUint8());
}

zol::core::Property pciFunctionProperty()
{
    return zol::core::Property("PCIFunction", "PCI Function", zol::core::typeNameUint8());
}

zol::core::Property rpmbAccessSizeProperty()
{
    return zol::core::Property("RPMBAccessSize", "Replay Protected Memory Block Access Size",
                               zol::core::typeNameUint8());
}

// Starts the uint16 group, which runs to writeErrorRecoveryTimerProperty. Values may go up to
// 65,535; as in the other groups, the limit is only named here and not enforced.
zol::core::Property endToEndDataProtCapabilitiesProperty()
{
    return zol::core::Property("EndToEndDataProtCapabilities", "End To End Data Protection Capabilities",
                               zol::core::typeNameUint16());
}

zol::core::Property lbaFormatProperty()
{
    return zol::core::Property("LBAFormat", "LBA Format", zol::core::typeNameUint16());
}

zol::core::Property lsiDeviceIdProperty()
{
    return zol::core::Property("LSIDeviceId", "LSI Device Id", zol::core::typeNameUint16());
}

zol::core::Property metadataSettingProperty()
{
    return zol::core::Property("MetadataSetting", "Metadata Setting", zol::core::typeNameUint16());
}

zol::core::Property metadataSizeProperty()
{
    return zol::core::Property("MetadataSize", "Metadata Size", zol::core::typeNameUint16());
}

zol::core::Property numErrorLogPageEntriesProperty()
{
    return zol::core::Property("NumErrorLogPageEntries", "Number Error Log Page Entries",
                               zol::core::typeNameUint16());
}

// Goes with lbaFormatProperty, the format in use. NVMe numbers its formats from 0, so with 4
// formats the valid indexes are 0 to 3, and an index equal to the count is already out of range.
zol::core::Property numLBAFormatsProperty()
{
    return zol::core::Property("NumLBAFormats", "Number LBA Formats", zol::core::typeNameUint16());
}

zol::core::Property nvmeControllerIDProperty()
{
    return zol::core::Property("NVMeControllerID", "NVMe Controller ID", zol::core::typeNameUint16());
}

// The NVMe version is split over three uint16 records: 1.3.0 becomes 1, 3 and 0. Note the contrast
// with the driver version parts, which are sint32, so code handling both cannot assume one type
// name.
zol::core::Property nvmeMajorVersionProperty()
{
    return zol::core::Property("NVMeMajorVersion", "NVMe Major Version", zol::core::typeNameUint16());
}

zol::core::Property nvmeMinorVersionProperty()
{
    return zol::core::Property("NVMeMinorVersion", "NVMe Minor Version", zol::core::typeNameUint16());
}

zol::core::Property nvmeTertiaryVersionProperty()
{
    return zol::core::Property("NVMeTertiaryVersion", "NVMe Tertiary Version", zol::core::typeNameUint16());
}

zol::core::Property pciDomainProperty()
{
    return zol::core::Property("PCIDomain", "PCI Domain", zol::core::typeNameUint16());
}

zol::core::Property pciLinkGenSpeedProperty()
{
    return zol::core::Property("PCILinkGenSpeed", "PCI Link Gen Speed", zol::core::typeNameUint16());
}

zol::core::Property pciLinkWidthProperty()
{
    return zol::core::Property("PCILinkWidth", "PCI Link Width", zol::core::typeNameUint16());
}

zol::core::Property phyConfigProperty()
{
    return zol::core::Property("PhyConfig", "Phy Config", zol::core::typeNameUint16());
}

zol::core::Property portIdentifierProperty()
{
    return zol::core::Property("PortIdentifier", "Port Identifier", zol::core::typeNameUint16());
}

zol::core::Property protectionInformationProperty()
{
    return zol::core::Property("ProtectionInformation", "Protection Information",
                               zol::core::typeNameUint16());
}

// Useful only beside protectionInformationProperty: a location says nothing while no protection
// information is in use. Both are uint16 codes, so the record itself gives no readable meaning for
// the number.
zol::core::Property protectionInformationLocationProperty()
{
    return zol::core::Property("ProtectionInformationLocation", "Protection Information Location",
                               zol::core::typeNameUint16());
}

zol::core::Property raidDriveCountProperty()
{
    return zol::core::Property("RAIDDriveCount", "RAID Drive Count", zol::core::typeNameUint16());
}

// A numeric code, while deviceStatusProperty is text. The RAID attributes are spread over the type
// groups (name as string, count, status and type as uint16, capacity, set index and stripe size as
// uint32), so a change to RAID reporting touches several places in this file.
zol::core::Property raidStatusProperty()
{
    return zol::core::Property("RAIDStatus", "RAID Status", zol::core::typeNameUint16());
}

zol::core::Property raidTypeProperty()
{
    return zol::core::Property("RAIDType", "RAID Type", zol::core::typeNameUint16());
}

// A timer value with no unit: neither the label nor the record states one, because the units field
// is left empty. The code that fills the value and the code that shows it must share the same
// unit, here and for the write timer.
zol::core::Property readErrorRecoveryTimerProperty()
{
    return zol::core::Property("ReadErrorRecoveryTimer", "Read Error Recovery Timer",
                               zol::core::typeNameUint16());
}

zol::core::Property tempLoggingIntervalProperty()
{
    return zol::core::Property("TempLoggingInterval", "Temperature Logging Interval",
                               zol::core::typeNameUint16());
}

zol::core::Property trimSizeProperty()
{
    return zol::core::Property("TrimSize", "Trim Size", zol::core::typeNameUint16());
}

zol::core::Property writeErrorRecoveryTimerProperty()
{
    return zol::core::Property("WriteErrorRecoveryTimer", "Write Error Recovery Timer",
                               zol::core::typeNameUint16());
}

// Starts the uint32 group, which runs to sectorSizeProperty. Values can reach 4,294,967,295, so
// reading one into a signed 32-bit variable fails above 2,147,483,647.
zol::core::Property driverCommunicationErrorProperty()
{
    return zol::core::Property("DriverCommunicationError", "Driver Communication Error",
                               zol::core::typeNameUint32());
}

zol::core::Property functionIdProperty()
{
    return zol::core::Property("FunctionId", "Function Id", zol::core::typeNameUint32());
}

zol::core::Property lsiControllerIdProperty()
{
    return zol::core::Property("LSIControllerId", "LSI Controller Id", zol::core::typeNameUint32());
}

zol::core::Property maximumMCTPTransmissionUnitProperty()
{
    return zol::core::Property("MaximumMCTPTransmissionUnit", "Maximum MCTP Transmission Unit",
                               zol::core::typeNameUint32());
}

// NVMe namespace identifiers are 32 bits wide and unsigned. The width matters because the standard
// uses 0xFFFFFFFF to address all namespaces, a value that sint32 cannot hold as a positive number.
zol::core::Property namespaceIdProperty()
{
    return zol::core::Property("NamespaceId", "NamespaceId", zol::core::typeNameUint32());
}

zol::core::Property nrxeDiskIdProperty()
{
    return zol::core::Property("NRXeDiskId", "NRXe Disk Id", zol::core::typeNameUint32());
}

zol::core::Property numberOfNamespacesSupportedProperty()
{
    return zol::core::Property("NumberOfNamespacesSupported", "Number Of Namespaces Supported",
                               zol::core::typeNameUint32());
}

zol::core::Property raidCapacityProperty()
{
    return zol::core::Property("RAIDCapacity", "RAID Capacity", zol::core::typeNameUint32());
}

zol::core::Property raidSetIndexProperty()
{
    return zol::core::Property("RAIDSetIndex", "RAID Set Index", zol::core::typeNameUint32());
}

zol::core::Property raidStripeSizeProperty()
{
    return zol::core::Property("RAIDStripeSize", "RAID Stripe Size", zol::core::typeNameUint32());
}

// Counts the data bytes alone, as its label says. With 4,096 data bytes and 8 metadata bytes per
// sector this is 4,096, while a sector with its metadata takes 4,104. Buffer sizes for transfers
// that include metadata therefore must not be based on this record alone.
zol::core::Property sectorDataSizeProperty()
{
    return zol::core::Property("SectorDataSize", "Sector Size Of Just Data (no Metadata)",
                               zol::core::typeNameUint32());
}

zol::core::Property sectorSizeProperty()
{
    return zol::core::Property("SectorSize", "Sector Size", zol::core::typeNameUint32());
}

zol::core::Property eui64Property()
{
    return zol::core::Property("EUI64", "IEEE Extended Unique Identifier", zol::core::typeNameUint64());
}

// Needs 64 bits: with 512-byte sectors a 32-bit address ends at 2 TiB, which larger drives exceed.
// The native maximum that follows is a separate record, since in ATA the accessible maximum can be
// set below the native one.
zol::core::Property maximumLBAProperty()
{
    return zol::core::Property("MaximumLBA", "Maximum LBA", zol::core::typeNameUint64());
}

zol::core::Property nativeMaxLBAProperty()
{
    return zol::core::Property("NativeMaxLBA", "Native Maximum LBA", zol::core::typeNameUint64());
}

zol::core::Property wwidProperty()
{
    return zol::core::Property("WWID", "WWID", zol::core::typeNameUint64());
}

// The one uint128 attribute in this file, twice the width of the EUI64 record. Standard C++ has no
// integer type of this size, so a reader cannot parse the value into a built-in integer without
// losing the upper half.
zol::core::Property nguidProperty()
{
    return zol::core::Property("NGUID", "Namespace Globally Unique Identifier", zol::core::typeNameUint128());
}

// Starts the sint32 group, which runs to targetIDProperty. Being signed, these can carry a
// negative number such as -1, but nothing here gives one a meaning; readers should not assume a
// marker for "unknown".
zol::core::Property busTypeProperty()
{
    return zol::core::Property("BusType", "Bus Type", zol::core::typeNameSint32());
}

zol::core::Property driverMajorVersionProperty()
{
    return zol::core::Property("DriverMajorVersion", "Driver Major Version", zol::core::typeNameSint32());
}

zol::core::Property driverMinorVersionProperty()
{
    return zol::core::Property("DriverMinorVersion", "Driver Minor Version", zol::core::typeNameSint32());
}

zol::core::Property indexProperty()
{
    return zol::core::Property("Index", "Index", zol::core::typeNameSint32());
}

zol::core::Property lsiLogicalNumberProperty()
{
    return zol::core::Property("LSILogicalNumber", "LSI Logical Number", zol::core::typeNameSint32());
}

zol::core::Property lunProperty()
{
    return zol::core::Property("Lun", "Logical Unit Number", zol::core::typeNameSint32());
}

zol::core::Property pathIDProperty()
{
    return zol::core::Property("PathID", "Path ID", zol::core::typeNameSint32());
}

zol::core::Property portNumberProperty()
{
    return zol::core::Property("PortNumber", "Port Number", zol::core::typeNameSint32());
}

zol::core::Property scsiPortNumberProperty()
{
    return zol::core::Property("SCSIPortNumber", "SCSI Port Number", zol::core::typeNameSint32());
}

// Port, path, target and logical unit together form a Windows SCSI address, for example port 2,
// path 0, target 1, unit 0. Each part is its own record, so one missing value leaves the address
// incomplete.
zol::core::Property targetIDProperty()
{
    return zol::core::Property("TargetID", "Target ID", zol::core::typeNameSint32());
}

// The 64-bit type leaves room for byte counts: a 4 TB drive has 4,000,000,000,000 bytes, far above
// the sint32 limit of 2,147,483,647. The units field stays empty, so the record does not say which
// unit is used.
zol::core::Property physicalSizeProperty()
{
    return zol::core::Property("PhysicalSize", "Physical Size", zol::core::typeNameSint64());
}

// Starts the bytepointer group, which runs to vendorUniqueIdentifyPayloadProperty. The descriptor
// states no length and allocates no buffer, so the size and lifetime of the bytes have to be
// settled by the code that supplies them.
zol::core::Property commandMetadataProperty()
{
    return zol::core::Property("CommandMetadata", "Command Metadata", zol::core::typeNameBytepointer());
}

zol::core::Property rpmbLastPacketHeaderProperty()
{
    return zol::core::Property("RPMBLastPacketHeader", "Replay Protected Memory Block Last Packet Header",
                               zol::core::typeNameBytepointer());
}

zol::core::Property sasAddressProperty()
{
    return zol::core::Property("SASAddress", "SAS Address", zol::core::typeNameBytepointer());
}

zol::core::Property scatterGatherListProperty()
{
    return zol::core::Property("ScatterGatherList", "Scatter Gather List Data",
                               zol::core::typeNameBytepointer());
}

zol::core::Property vendorUniqueIdentifyPayloadProperty()
{
    return zol::core::Property("VendorUniqueIdentifyPayload", "Vendor Unique Identify Payload",
                               zol::core::typeNameBytepointer());
}

// Placed after the typed groups although it is boolean, because it steers a request and does not
// describe a drive. A listing of drive attributes built from the boolean group should leave it
// out.
zol::core::Property scanProperty()
{
    return zol::core::Property("Scan", "Scan", zol::core::typeNameBoolean());
}

} // namespace zol::features
