#pragma once

#include "zol/core/Property.h"

// Descriptors of the attributes that describe one partition of a device: its path or drive
// letter, which the device lookups compare, and whether it holds the operating system. Each
// builds a new record from literals on every call (units and value empty) and keeps no state,
// so any thread and any unit's static initialiser may call it.

namespace zol::features {

zol::core::Property osProperty();
zol::core::Property pathPropertyForPartition();

} // namespace zol::features
