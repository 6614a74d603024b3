#pragma once

#include "zol/core/Property.h"

// Descriptors of the fields of the NVMe SMART / Health Information log page and of a feature query.
// Each builds a new record from literals on every call (units and value empty unless noted) and
// keeps no state, so any thread and any unit's static initialiser may call it; a forwarder returns
// the record of the descriptor it names, unchanged.

namespace zol::features {

// NVMe SMART / Health fields.
zol::core::Property availableSpareProperty();
zol::core::Property availableSpareThresholdProperty();
zol::core::Property availableSpareWarningProperty();
zol::core::Property controllerBusyTimeProperty();
zol::core::Property criticalCompositeTemperatureTimeProperty();
zol::core::Property criticalWarningsProperty();
zol::core::Property dataUnitsReadProperty();
zol::core::Property dataUnitsWrittenProperty();
zol::core::Property hostReadCommandsProperty();
zol::core::Property hostWriteCommandsProperty();
zol::core::Property mediaErrorsProperty();
zol::core::Property numErrorInfoLogEntriesProperty();
zol::core::Property percentageUsedProperty();
zol::core::Property powerCyclesProperty();
zol::core::Property powerOnHoursProperty();
zol::core::Property readOnlyWarningProperty();
zol::core::Property reliabilityWarningProperty();
zol::core::Property temperatureProperty(); // units "Celsius"
zol::core::Property temperatureSensor1Property();
zol::core::Property temperatureSensor2Property();
zol::core::Property temperatureSensor3Property();
zol::core::Property temperatureSensor4Property();
zol::core::Property temperatureSensor5Property();
zol::core::Property temperatureSensor6Property();
zol::core::Property temperatureSensor7Property();
zol::core::Property temperatureSensor8Property();
zol::core::Property temperatureWarningProperty();
zol::core::Property unsafeShutdownsProperty();
zol::core::Property volatileMemoryWarningProperty();
zol::core::Property warningCompositeTemperatureTimeProperty();
zol::core::Property qlcAverageCyclesProperty();
zol::core::Property qlcMaxCyclesProperty();
zol::core::Property qlcMinCyclesProperty();
zol::core::Property dslcAverageCyclesProperty();
zol::core::Property dslcMaxCyclesProperty();
zol::core::Property dslcMinCyclesProperty();

// Feature query.
zol::core::Property dword11Property();
zol::core::Property dword12Property();
zol::core::Property featureIdProperty();
zol::core::Property filePropertyForGetFeature();        // forwards to fileProperty
zol::core::Property namespaceIdPropertyForGetFeature(); // forwards to namespaceIdProperty
zol::core::Property numDWORDsPropertyForGetFeature();   // forwards to numDWORDsProperty

} // namespace zol::features
