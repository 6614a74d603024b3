#pragma once

#include "zol/core/Property.h"

// Descriptors of a drive's NVMe feature settings and of changing its maximum address.
// Each builds a new record from literals on every call (units and value empty unless noted) and
// keeps no state, so any thread and any unit's static initialiser may call it; a forwarder returns
// the record of the descriptor it names, unchanged.

namespace zol::features {

// NVMe features (job "NVMeFeatures").
zol::core::Property aggregationThresholdProperty();
zol::core::Property aggregationTimeProperty();
zol::core::Property arbitrationBurstProperty();
zol::core::Property coalescingDisableProperty();
zol::core::Property dynamicMMIOEnabledProperty();
zol::core::Property firmwareActivationNoticesConfigurationProperty();
zol::core::Property highPriorityWeightArbitrationProperty();
zol::core::Property interruptVectorProperty();
zol::core::Property ioCompletionQueuesRequestedProperty();
zol::core::Property ioSubmissionQueuesRequestedProperty();
zol::core::Property lowPriorityWeightArbitrationProperty();
zol::core::Property mediumPriorityWeightArbitrationProperty();
zol::core::Property namespaceAttributeNoticesConfigurationProperty();
zol::core::Property nativeMaxLBAPropertyForNVMeFeatures();
zol::core::Property nvmePowerStateProperty();
zol::core::Property nrxPCIeIDSwitchOperationsRemainingProperty();
zol::core::Property nrxPCIeIDSwitchStatusProperty();
zol::core::Property rawProperty();
zol::core::Property resetCRCErrorProperty();
zol::core::Property smBusAddressProperty();
zol::core::Property smartHealthCriticalWarningsConfigurationProperty();
zol::core::Property telemetryLogNoticesConfigurationProperty();
zol::core::Property tempThresholdProperty();
zol::core::Property thermalThrottleEnabledProperty();
zol::core::Property timeLimitedErrorRecoveryProperty();
zol::core::Property volatileWriteCacheEnabledProperty();
zol::core::Property writeAtomicityDisableNormalProperty();

// Maximum address (job "MaxAddress").
zol::core::Property capacityProperty();
zol::core::Property nativeProperty();
zol::core::Property percentProperty();
zol::core::Property valueProperty();
zol::core::Property maximumLBAPropertyForMaxAddress();
zol::core::Property nativeMaxLBAPropertyForMaxAddress(); // forwards to nativeMaxLBAPropertyForNVMeFeatures

} // namespace zol::features
