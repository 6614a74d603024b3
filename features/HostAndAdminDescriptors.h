#pragma once

#include "zol/core/Property.h"

// Descriptors of the activity LED, host partitions, a pattern over a block range and the fields of
// an NVMe admin command.
// Each builds a new record from literals on every call (units and value empty unless noted) and
// keeps no state, so any thread and any unit's static initialiser may call it; a forwarder returns
// the record of the descriptor it names, unchanged.

namespace zol::features {

// Activity LED.
zol::core::Property durationBaseProperty(); // units "Milliseconds"
zol::core::Property formatOffMultiplierProperty();
zol::core::Property formatOnMultiplierProperty();
zol::core::Property idleStateProperty();
zol::core::Property ioOffMultiplierProperty();
zol::core::Property ioOnMultiplierProperty();
zol::core::Property colorProperty();

// Partition information.
zol::core::Property pathProperty();
zol::core::Property bytesPerClusterProperty();
zol::core::Property bytesPerSectorProperty();
zol::core::Property dynamicProperty();
zol::core::Property fileSystemTypeProperty();
zol::core::Property freeClustersProperty();
zol::core::Property freeSpaceProperty();
zol::core::Property freeSpacePercentageProperty();
zol::core::Property ntfsProperty();
zol::core::Property offsetProperty();
zol::core::Property rawPropertyForPartitionInformation();
zol::core::Property sectorsPerClusterProperty();
zol::core::Property sizePropertyForPartitionInformation(); // forwards to sizeProperty
zol::core::Property usedSpaceProperty();

// Pattern over a block range.
zol::core::Property forcePropertyForWriteSame(); // forwards to forceProperty
zol::core::Property pathPropertyForWriteSame();  // forwards to pathProperty
zol::core::Property countPropertyForWriteSame(); // forwards to countProperty
zol::core::Property hexPatternProperty();
zol::core::Property lbaProperty();

// NVMe admin command.
zol::core::Property dataInProperty();
zol::core::Property dataOutProperty();
zol::core::Property dataPayloadProperty();
zol::core::Property dword10Property();
zol::core::Property dword11PropertyForNVMeAdminCommand(); // forwards to dword11Property
zol::core::Property dword12PropertyForNVMeAdminCommand(); // forwards to dword12Property
zol::core::Property dword13Property();
zol::core::Property dword14Property();
zol::core::Property dword15Property();
zol::core::Property metadataPointerProperty();
zol::core::Property namespaceIdPropertyForNVMeAdminCommand(); // forwards to namespaceIdProperty
zol::core::Property opcodeProperty();
zol::core::Property prpEntry1Property();
zol::core::Property prpEntry2Property();
zol::core::Property timeoutProperty();
zol::core::Property transferBytesProperty();
zol::core::Property outputDataProperty();

} // namespace zol::features
