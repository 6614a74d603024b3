/*
 * Builds the records for the enable switch, security state, health scan, time to ready, PSID and
 * eDrive. The security-state functions and the health scan's path forward to general descriptors,
 * so those attributes look the same wherever they are reported. The others build their records
 * here, and the scan choices among them are separate Booleans: nothing in this code links or
 * excludes them.
 */
#include "features/SecurityScanDescriptors.h"

#include "features/DeviceAttributes.h"
#include "features/HostAndAdminDescriptors.h"

namespace zol::features {

zol::core::Property isEnableProperty()
{
    return zol::core::Property("IsEnable", "Is Enable", zol::core::typeNameBoolean());
}

// Follows eDriveSupportedProperty, whereas eDriveSupportedPropertyForEDrive below builds its own
// record. A change of key or text in one does not reach the other.
zol::core::Property eDriveSupportedPropertyForSecurityInformation()
{
    return eDriveSupportedProperty();
}

zol::core::Property opalStatePropertyForSecurityInformation()
{
    return opalStateProperty();
}

zol::core::Property securityEnabledPropertyForSecurityInformation()
{
    return securityEnabledProperty();
}

zol::core::Property securityFrozenPropertyForSecurityInformation()
{
    return securityFrozenProperty();
}

zol::core::Property securityLockedPropertyForSecurityInformation()
{
    return securityLockedProperty();
}

zol::core::Property securitySupportedPropertyForSecurityInformation()
{
    return securitySupportedProperty();
}

zol::core::Property storeLogsProperty()
{
    return zol::core::Property("StoreLogs", "Store Logs", zol::core::typeNameBoolean());
}

zol::core::Property dataIntegrityScanProperty()
{
    return zol::core::Property("DataIntegrityScan", "Data Integrity Scan", zol::core::typeNameBoolean());
}

zol::core::Property healthScanProperty()
{
    return zol::core::Property("HealthScan", "Health Scan", zol::core::typeNameBoolean());
}

zol::core::Property fullScanProperty()
{
    return zol::core::Property("FullScan", "Full Scan", zol::core::typeNameBoolean());
}

zol::core::Property includeOSProperty()
{
    return zol::core::Property("IncludeOS", "Include OS", zol::core::typeNameBoolean());
}

zol::core::Property includeSystemInfoProperty()
{
    return zol::core::Property("IncludeSystemInfo", "Include System Info", zol::core::typeNameBoolean());
}

zol::core::Property readScanProperty()
{
    return zol::core::Property("ReadScan", "Read Scan", zol::core::typeNameBoolean());
}

zol::core::Property directoryPathProperty()
{
    return zol::core::Property("DirectoryPath", "DirectoryPath", zol::core::typeNameString());
}

zol::core::Property pathPropertyForHealthScan()
{
    return pathProperty();
}

zol::core::Property specificScanProperty()
{
    return zol::core::Property("SpecificScan", "Specific Scan", zol::core::typeNameBoolean());
}

// A list type, so one scan can carry several addresses; the 64-bit elements match the width of an
// NVMe starting LBA.
zol::core::Property lbaPropertyForHealthScan()
{
    return zol::core::Property("LBA", "LBA", zol::core::typeNameListUint64());
}

// The unsigned 16-bit type limits the value to 0 through 65535, and the record names no unit.
zol::core::Property timeToReadyProperty()
{
    return zol::core::Property("TimeToReady", "Time to Ready", zol::core::typeNameUint16());
}

// Kept as text, so letters and leading zeros survive, which a numeric type would lose.
zol::core::Property psidProperty()
{
    return zol::core::Property("PSID", "PSID", zol::core::typeNameString());
}

zol::core::Property eDriveSupportedPropertyForEDrive()
{
    return zol::core::Property("EDriveSupported", "EDrive Supported", zol::core::typeNameBoolean());
}

} // namespace zol::features
