#pragma once

#include "zol/core/Property.h"

// Descriptors of reading a SATA general purpose log, of formatting or erasing a drive and of
// reading an NVMe log page.
// Each builds a new record from literals on every call (units and value empty unless noted) and
// keeps no state, so any thread and any unit's static initialiser may call it; a forwarder returns
// the record of the descriptor it names, unchanged.

namespace zol::features {

// SATA general purpose log (job "GPL").
zol::core::Property logAddressProperty();
zol::core::Property pageNumProperty();
zol::core::Property sectorCountProperty();
zol::core::Property sectorsPerTransferProperty();
zol::core::Property bytesProperty();
zol::core::Property dwordOffsetProperty();
zol::core::Property logPageProperty();

// Format (job "Format").
zol::core::Property forceProperty();
zol::core::Property typeProperty();
zol::core::Property enhancedEraseProperty();
zol::core::Property cryptoEraseProperty();
zol::core::Property returnImmediatelyProperty();
zol::core::Property lbaFormatPropertyForFormat();
zol::core::Property metadataSettingsProperty();
zol::core::Property namespaceIdPropertyForFormat(); // forwards to namespaceIdProperty
zol::core::Property protectionInformationPropertyForFormat();
zol::core::Property protectionInformationLocationPropertyForFormat();
zol::core::Property secureEraseSettingProperty();

// NVMe log page (job "NVMeLog").
zol::core::Property fileProperty();
zol::core::Property logIdProperty();
zol::core::Property logSpecificFieldProperty();
zol::core::Property namespaceIdPropertyForNVMeGetLog(); // forwards to namespaceIdProperty
zol::core::Property numDWORDsProperty();
zol::core::Property logPageOffsetProperty();

} // namespace zol::features
