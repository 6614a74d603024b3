/*
 * Offers one function for each device-wide attribute, under headings that give the type name its
 * record carries. Every function returns the same C++ type, so the compiler cannot notice a
 * declaration under the wrong heading; if a definition changes its type name, move its declaration
 * as well. A caller asks for a record, fills in the value in the form the type name promises and
 * passes it on. The declarations follow the same order as the definitions, which makes the two
 * easy to compare when one is added.
 */
#pragma once

#include "zol/core/Property.h"

// Descriptors of the attributes that describe a drive as a whole (identity, attachment, controller
// and driver, geometry, NVMe version, capabilities, RAID membership, state), plus the request's
// "Scan" switch. Every descriptor builds a new record from literals on each call: key, display
// name and type name set, units and value empty. They keep no state and read no global, so other
// units may call them from their static initialisers; several feature-group descriptors forward here.

namespace zol::features {

// "string" attributes.
zol::core::Property adminPathProperty();
zol::core::Property bootloaderProperty();
zol::core::Property configIDProperty();
zol::core::Property controllerCompatibleIDsProperty();
zol::core::Property controllerDescriptionProperty();
zol::core::Property controllerIDProperty();
zol::core::Property controllerManufacturerProperty();
zol::core::Property controllerServiceProperty();
zol::core::Property devicePathProperty();
zol::core::Property deviceStatusProperty();
zol::core::Property driverDescriptionProperty();
zol::core::Property driverManufacturerProperty();
// For ordering versions use the numeric major and minor descriptors under "sint32". Text compares
// character by character, so "10" sorts before "9".
zol::core::Property driverVersionProperty();
zol::core::Property enduranceAnalyzerProperty();
zol::core::Property errorStringProperty();
zol::core::Property firmwareProperty();
zol::core::Property formFactorProperty();
zol::core::Property lsiOSDiskNameProperty();
zol::core::Property modelNumberProperty();
zol::core::Property oemProperty();
zol::core::Property opalStateProperty();
zol::core::Property pnpStringProperty();
zol::core::Property productProperty();
zol::core::Property productFamilyProperty();
zol::core::Property productProtocolProperty();
zol::core::Property raidVolumeNameProperty();
zol::core::Property sataNegotiatedSpeedProperty();
zol::core::Property serialNumberProperty();
zol::core::Property vendorProperty();
zol::core::Property yarlowenRevisionProperty();

// "boolean" attributes.
zol::core::Property accessibleMaxAddressSupportedProperty();
// Like the other flags in this group, this gives a descriptor and not the answer. Calling it in a
// condition does not test the setting; the value has to be read from a filled record.
zol::core::Property commandResultQuietXmlProperty();
zol::core::Property controllerIDEModeProperty();
zol::core::Property csmiProperty();
zol::core::Property digitalFenceSupportedProperty();
zol::core::Property dipmEnabledProperty();
zol::core::Property dipmSupportedProperty();
zol::core::Property directivesSupportedProperty();
zol::core::Property downloadMicrocodePossibleProperty();
zol::core::Property eDriveSupportedProperty();
zol::core::Property formatNVMCryptoEraseSupportedProperty();
zol::core::Property formatNVMSupportedProperty();
zol::core::Property hddProperty();
zol::core::Property isCommandPathNVMeMSFTProperty();
zol::core::Property isCommandPathNVMeNRXProperty();
zol::core::Property isCommandPathNVMeNRXeProperty();
zol::core::Property isDualPortProperty();
zol::core::Property lsiProperty();
zol::core::Property morvaProperty();
zol::core::Property morvaGen3SATAProperty();
zol::core::Property morvaNVMeProperty();
zol::core::Property morvaRAIDProperty();
zol::core::Property multiComponentDeviceProperty();
zol::core::Property namespaceManagementSupportedProperty();
zol::core::Property ncqProperty();
zol::core::Property nrxeNVMeRAIDProperty();
zol::core::Property nrxPCIeIdSwitchSupportProperty();
zol::core::Property nvme1Point2OrGreaterProperty();
zol::core::Property nvme1Point3OrGreaterProperty();
zol::core::Property raidProperty();
zol::core::Property raidMemberProperty();
zol::core::Property remoteSecureEraseSupportedProperty();
zol::core::Property rpmbSupportedProperty();
zol::core::Property sanitizeBlockEraseSupportedProperty();
zol::core::Property sanitizeCryptoScrambleSupportedProperty();
zol::core::Property sanitizeSupportedProperty();
zol::core::Property sataGen1Property();
zol::core::Property sataGen2Property();
zol::core::Property sataGen3Property();
zol::core::Property securityEnabledProperty();
zol::core::Property securityFrozenProperty();
zol::core::Property securityLockedProperty();
zol::core::Property securitySupportedProperty();
zol::core::Property selfTestSupportedProperty();
zol::core::Property skipMCTPReadsProperty();
zol::core::Property smartEnabledProperty();
zol::core::Property smartSelfTestSupportedProperty();
zol::core::Property smiProperty();
zol::core::Property sscEnabledProperty();
zol::core::Property storageSpaceMemberProperty();
zol::core::Property systemTrimEnabledProperty();
zol::core::Property tcgSupportedProperty();
zol::core::Property telemetryLogSupportedProperty();
zol::core::Property trimSupportedProperty();
zol::core::Property writeCacheEnabledProperty();
zol::core::Property writeCacheSupportedProperty();

// "uint8" attributes.
zol::core::Property commandSlotIdentifierProperty();
zol::core::Property i2cAddressProperty();
zol::core::Property mctpMessageTagProperty();
zol::core::Property pciBusProperty();
// Bus, device and function identify a PCI function only together with pciDomainProperty, which
// sits under "uint16". The address 0000:03:00.1 is domain 0, bus 3, device 0, function 1, and so
// takes four records.
zol::core::Property pciDeviceProperty();
zol::core::Property pciFunctionProperty();
zol::core::Property rpmbAccessSizeProperty();

// "uint16" attributes.
zol::core::Property endToEndDataProtCapabilitiesProperty();
zol::core::Property lbaFormatProperty();
zol::core::Property lsiDeviceIdProperty();
zol::core::Property metadataSettingProperty();
zol::core::Property metadataSizeProperty();
zol::core::Property numErrorLogPageEntriesProperty();
zol::core::Property numLBAFormatsProperty();
zol::core::Property nvmeControllerIDProperty();
zol::core::Property nvmeMajorVersionProperty();
// Compare versions part by part, major first, then minor, then tertiary. Comparing minor numbers
// alone would rank 1.4 above 2.0.
zol::core::Property nvmeMinorVersionProperty();
zol::core::Property nvmeTertiaryVersionProperty();
zol::core::Property pciDomainProperty();
zol::core::Property pciLinkGenSpeedProperty();
zol::core::Property pciLinkWidthProperty();
zol::core::Property phyConfigProperty();
// One of three port attributes, beside portNumberProperty and scsiPortNumberProperty under
// "sint32". They have different keys, and this one also has a different type, so they are not
// interchangeable.
zol::core::Property portIdentifierProperty();
zol::core::Property protectionInformationProperty();
zol::core::Property protectionInformationLocationProperty();
zol::core::Property raidDriveCountProperty();
zol::core::Property raidStatusProperty();
zol::core::Property raidTypeProperty();
zol::core::Property readErrorRecoveryTimerProperty();
zol::core::Property tempLoggingIntervalProperty();
zol::core::Property trimSizeProperty();
zol::core::Property writeErrorRecoveryTimerProperty();

// "uint32" attributes.
zol::core::Property driverCommunicationErrorProperty();
zol::core::Property functionIdProperty();
zol::core::Property lsiControllerIdProperty();
zol::core::Property maximumMCTPTransmissionUnitProperty();
zol::core::Property namespaceIdProperty();
zol::core::Property nrxeDiskIdProperty();
zol::core::Property numberOfNamespacesSupportedProperty();
zol::core::Property raidCapacityProperty();
zol::core::Property raidSetIndexProperty();
zol::core::Property raidStripeSizeProperty();
// For the amount of user data, multiply the sector count by this size: 1,000 sectors of 4,096
// bytes hold 4,096,000 bytes. Do the sum in 64 bits, since both operands may be 32-bit values
// whose product is not.
zol::core::Property sectorDataSizeProperty();
zol::core::Property sectorSizeProperty();

// "uint64" attributes.
zol::core::Property eui64Property();
// Addresses start at 0, so the number of sectors is this value plus one: a maximum of 999 means
// 1,000 sectors. Leaving out the one loses the last sector.
zol::core::Property maximumLBAProperty();
zol::core::Property nativeMaxLBAProperty();
zol::core::Property wwidProperty();

// "uint128" attributes.
zol::core::Property nguidProperty();

// "sint32" attributes.
zol::core::Property busTypeProperty();
// Signed here, whereas the NVMe version parts are "uint16"; shared version code has to accept both
// type names.
zol::core::Property driverMajorVersionProperty();
zol::core::Property driverMinorVersionProperty();
zol::core::Property indexProperty();
zol::core::Property lsiLogicalNumberProperty();
zol::core::Property lunProperty();
zol::core::Property pathIDProperty();
zol::core::Property portNumberProperty();
zol::core::Property scsiPortNumberProperty();
zol::core::Property targetIDProperty();

// "sint64" attributes.
zol::core::Property physicalSizeProperty();

// "bytepointer" attributes.
zol::core::Property commandMetadataProperty();
zol::core::Property rpmbLastPacketHeaderProperty();
// A SAS address is 8 bytes long, the size of a uint64, yet it is declared as bytes and not as a
// number like wwidProperty. Comparing the two means converting first, with the byte order taken
// into account.
zol::core::Property sasAddressProperty();
zol::core::Property scatterGatherListProperty();
zol::core::Property vendorUniqueIdentifyPayloadProperty();

// The request's "Scan" switch: key "Scan", type "boolean"; the request builder sets it to "true".
zol::core::Property scanProperty();

} // namespace zol::features
