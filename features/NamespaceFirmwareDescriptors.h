#pragma once

#include "zol/core/Property.h"

// Descriptors of namespace management, the endurance manager, firmware update and the endurance analyzer.
// Each builds a new record from literals on every call (units and value empty unless noted) and
// keeps no state, so any thread and any unit's static initialiser may call it; a forwarder returns
// the record of the descriptor it names, unchanged.

namespace zol::features {

// Namespace management (job "NamespaceManagement").
zol::core::Property actionProperty();
zol::core::Property lbaFormatPropertyForNamespaceManagement(); // forwards to lbaFormatPropertyForFormat
zol::core::Property multiPathIoCapabilitiesProperty();
zol::core::Property namespaceIdPropertyForNamespaceManagement();      // forwards to namespaceIdProperty
zol::core::Property nvmeControllerIDPropertyForNamespaceManagement(); // forwards to nvmeControllerIDProperty
// forwards to protectionInformationPropertyForFormat
zol::core::Property protectionInformationPropertyForNamespaceManagement();
zol::core::Property sizeProperty();

// Endurance manager.
zol::core::Property enduranceManagerEnabledProperty();

// Firmware update (job "FirmwareUpdate").
zol::core::Property additionalModuleDirsProperty();
zol::core::Property commitActionProperty();
zol::core::Property firmwareBinaryPayloadsProperty();
zol::core::Property firmwareFileProperty();
zol::core::Property firmwareSlotProperty();
zol::core::Property targetModuleAudienceProperty();
zol::core::Property customFlowProperty();
zol::core::Property destinationProperty();
zol::core::Property firmwareUpdateAvailableProperty();
zol::core::Property packageProperty();
zol::core::Property sourceProperty();
zol::core::Property statusProperty();
zol::core::Property ppidProperty();
zol::core::Property customMessageProperty();

// Endurance analyzer (job "EnduranceAnalyzer").
zol::core::Property enduranceAnalyzerPropertyForEnduranceAnalyzer();

} // namespace zol::features
