#pragma once

#include "zol/core/Property.h"

// Descriptors of an enable switch, the security state, the health scan, time to ready, the PSID and eDrive.
// Each builds a new record from literals on every call (units and value empty unless noted) and
// keeps no state, so any thread and any unit's static initialiser may call it; a forwarder returns
// the record of the descriptor it names, unchanged.

namespace zol::features {

// Enable switch.
zol::core::Property isEnableProperty();

// Security state.
zol::core::Property eDriveSupportedPropertyForSecurityInformation(); // forwards to eDriveSupportedProperty
zol::core::Property opalStatePropertyForSecurityInformation();       // forwards to opalStateProperty
zol::core::Property securityEnabledPropertyForSecurityInformation(); // forwards to securityEnabledProperty
zol::core::Property securityFrozenPropertyForSecurityInformation();  // forwards to securityFrozenProperty
zol::core::Property securityLockedPropertyForSecurityInformation();  // forwards to securityLockedProperty
// forwards to securitySupportedProperty
zol::core::Property securitySupportedPropertyForSecurityInformation();

// Health scan.
zol::core::Property storeLogsProperty();
zol::core::Property dataIntegrityScanProperty();
zol::core::Property healthScanProperty();
zol::core::Property fullScanProperty();
zol::core::Property includeOSProperty();
zol::core::Property includeSystemInfoProperty();
zol::core::Property readScanProperty();
zol::core::Property directoryPathProperty();
zol::core::Property pathPropertyForHealthScan(); // forwards to pathProperty
zol::core::Property specificScanProperty();
zol::core::Property lbaPropertyForHealthScan();

// Time to ready.
zol::core::Property timeToReadyProperty();

// PSID.
zol::core::Property psidProperty();

// eDrive.
zol::core::Property eDriveSupportedPropertyForEDrive();

} // namespace zol::features
