#pragma once

#include "zol/core/Property.h"

// Descriptors of the streams directive, the host system, background processing, telemetry, a forced
// flush and the eye diagram.
// Each builds a new record from literals on every call (units and value empty unless noted) and
// keeps no state, so any thread and any unit's static initialiser may call it; a forwarder returns
// the record of the descriptor it names, unchanged.

namespace zol::features {

// Streams directive.
zol::core::Property enableStreamsProperty();
zol::core::Property getStatusProperty();
zol::core::Property identifyReturnParametersProperty();
zol::core::Property namespaceStreamsRequestedProperty();
zol::core::Property releaseStreamsProperty();
zol::core::Property releaseResourcesProperty();
zol::core::Property streamIdentifierProperty();
zol::core::Property streamsReturnParametersProperty();
zol::core::Property streamsDirectiveSupportedProperty();
zol::core::Property streamsDirectiveEnabledProperty();
zol::core::Property maxStreamsLimitProperty();
zol::core::Property namespaceStreamsAllocatedProperty();
zol::core::Property namespaceStreamsOpenProperty();
zol::core::Property streamSizeProperty();
zol::core::Property streamGranularitySizeProperty();
zol::core::Property subsystemStreamsAvailableProperty();
zol::core::Property subsystemStreamsOpenProperty();
zol::core::Property openStreamCountProperty();
zol::core::Property streamIdentifierPropertyForDirectives();
zol::core::Property namespaceStreamsAllocatedPropertyForDirectives();
zol::core::Property word47Property();

// Host system.
zol::core::Property pathPropertyForSystemParser(); // forwards to pathProperty
zol::core::Property computerCPUProperty();
zol::core::Property computerManufacturerProperty();
zol::core::Property computerModelProperty();
zol::core::Property ideControllerProperty();
zol::core::Property operatingSystemProperty();
zol::core::Property operatingSystemVersionProperty();
zol::core::Property scsiControllerProperty();
zol::core::Property windowsServicePackProperty();

// Background processing.
zol::core::Property backgroundProcessingProperty();

// Telemetry.
zol::core::Property hostInitatedProperty();
zol::core::Property telemetryBinaryFilePathProperty();

// Forced flush.
zol::core::Property startForceFlushProperty();

// Eye diagram.
zol::core::Property laneProperty();
zol::core::Property groupProperty();
zol::core::Property inputConfigurationProperty();

} // namespace zol::features
