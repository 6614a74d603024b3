#pragma once

#include "zol/core/Property.h"

// Descriptors of the drive self-test, NVMe Identify and the drive settings (power management, write
// cache, error recovery, PHY, spread spectrum clocking, SCT, power governor, latency tracking).
// Each builds a new record from literals on every call (units and value empty unless noted) and
// keeps no state, so any thread and any unit's static initialiser may call it; a forwarder returns
// the record of the descriptor it names, unchanged.

namespace zol::features {

// Drive self-test (job "DriveSelfTest").
zol::core::Property testTypeProperty();
zol::core::Property modeProperty();
zol::core::Property selfTestStatusProperty();
zol::core::Property selfTestStatusCodeProperty();
zol::core::Property selfTestProgressProperty();
zol::core::Property shortSelfTestEstimatedTimeProperty();
zol::core::Property conveyanceSelfTestEstimatedTimeProperty();
zol::core::Property extendedSelfTestEstimatedTimeProperty();

// Identify (job "Identify").
zol::core::Property controllerNamespaceStructureProperty();
zol::core::Property namespaceIdPropertyForIdentify(); // forwards to namespaceIdProperty

// DIPM (job "DIPM").
zol::core::Property dipmEnabledPropertyForDIPM(); // forwards to dipmEnabledProperty

// Write cache (job "WriteCache").
zol::core::Property writeCacheEnabledPropertyForWriteCache(); // forwards to writeCacheEnabledProperty
zol::core::Property writeCacheReorderingStateEnabledProperty();
zol::core::Property writeCacheStateProperty();

// Error recovery control (job "ErrorRecoveryControl").
zol::core::Property readErrorRecoveryTimerPropertyForErrorRecoveryControl();
zol::core::Property writeErrorRecoveryTimerPropertyForErrorRecoveryControl();

// PHY configuration (job "PhyConfig").
zol::core::Property amplitudePreEmphasisD1Property();
zol::core::Property slewRateD1Property();
zol::core::Property amplitudePreEmphasisD2Property();
zol::core::Property slewRateD2Property();
zol::core::Property amplitudePreEmphasisD4Property();
zol::core::Property slewRateD4Property();
zol::core::Property phyConfigPropertyForPhyConfig(); // forwards to phyConfigProperty

// PHY speed (job "PhySpeed").
zol::core::Property phySpeedProperty();

// Spread spectrum clocking (job "SpreadSpectrumClocking").
zol::core::Property sscEnabledPropertyForSpreadSpectrumClocking(); // forwards to sscEnabledProperty

// SCT feature control (job "SCTFeatureControl").
zol::core::Property temperatureLoggingIntervalProperty();
zol::core::Property pliTestTimeIntervalProperty();
zol::core::Property physicalSectorSizeProperty();
zol::core::Property tableIdProperty();
zol::core::Property featureCodeProperty();
zol::core::Property volatileFlagProperty();
zol::core::Property optionFlagsProperty();

// Power governor (job "PowerGovernor").
zol::core::Property powerGovernorAveragePowerProperty();
zol::core::Property powerGovernorBurstPowerProperty();
zol::core::Property powerGovernorModeProperty();

// Latency tracking (job "LatencyTracking").
zol::core::Property latencyStatisticsForReadCommandsProperty();
zol::core::Property latencyTrackingEnabledProperty();

} // namespace zol::features
