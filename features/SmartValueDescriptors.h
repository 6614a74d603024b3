#pragma once

#include "zol/core/Property.h"

// Descriptors of the drive's SMART and health values, of a block range and of the SMART filter.
// Each builds a new record from literals on every call (units and value empty unless noted) and
// keeps no state, so any thread and any unit's static initialiser may call it; a forwarder returns
// the record of the descriptor it names, unchanged.

namespace zol::features {

// SMART and health values.
zol::core::Property controllerBusyTimePropertyForSMART(); // forwards to controllerBusyTimeProperty
zol::core::Property dataUnitsReadPropertyForSMART();      // forwards to dataUnitsReadProperty
zol::core::Property dataUnitsWrittenPropertyForSMART();   // forwards to dataUnitsWrittenProperty
zol::core::Property hostReadCommandsPropertyForSMART();   // forwards to hostReadCommandsProperty
zol::core::Property hostWriteCommandsPropertyForSMART();  // forwards to hostWriteCommandsProperty
zol::core::Property totalLBAsReadProperty();
zol::core::Property totalLBAsWrittenProperty();
zol::core::Property availableSparePropertyForSMART();
zol::core::Property availableSpareBelowThresholdProperty();
zol::core::Property averageNandEraseCyclesProperty();
zol::core::Property crcErrorCountProperty();
zol::core::Property deviceStatusPropertyForSMART(); // forwards to deviceStatusProperty
zol::core::Property endToEndErrorDetectionCountProperty();
// forwards to enduranceAnalyzerPropertyForEnduranceAnalyzer
zol::core::Property enduranceAnalyzerPropertyForSMART();
zol::core::Property eraseFailCountProperty();
zol::core::Property errorInfoLogEntriesProperty();
zol::core::Property failureLogProperty();
zol::core::Property highestLifetimeTemperatureProperty();
zol::core::Property lowestLifetimeTemperatureProperty();
zol::core::Property mediaErrorsPropertyForSMART();
zol::core::Property maxNandEraseCyclesProperty();
zol::core::Property memoryBackupDeviceFailedProperty();
zol::core::Property minNandEraseCyclesProperty();
zol::core::Property percentageUsedPropertyForSMART(); // forwards to percentageUsedProperty
zol::core::Property powerCyclesPropertyForSMART();
zol::core::Property powerOnHoursPropertyForSMART();
zol::core::Property programFailCountProperty();
zol::core::Property readOnlyModeProperty();
zol::core::Property reliabilityDegradedProperty();
zol::core::Property smartPrefailProperty();
zol::core::Property specifiedPCBMaxOperatingTempProperty();
zol::core::Property specifiedPCBMinOperatingTempProperty();
zol::core::Property temperaturePropertyForSMART(); // units "Celsius"
zol::core::Property temperatureThresholdExceededProperty();
zol::core::Property thermalThrottleCountProperty();
zol::core::Property thermalThrottleStatusProperty();
zol::core::Property unsafeShutdownsPropertyForSMART();

// Block range.
zol::core::Property countProperty();
zol::core::Property startLBAProperty();

// SMART filter.
zol::core::Property idProperty();
zol::core::Property includeNVMeSmartHealthLogProperty();

} // namespace zol::features
