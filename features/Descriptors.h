#pragma once

// The whole property descriptor catalogue: the device attributes and the descriptors of every
// feature group. Include a single unit's header where only its group is needed.

#include "features/DeviceAttributes.h"
#include "features/DriveSettingDescriptors.h"
#include "features/HostAndAdminDescriptors.h"
#include "features/LogAndFormatDescriptors.h"
#include "features/NVMeFeatureDescriptors.h"
#include "features/NamespaceFirmwareDescriptors.h"
#include "features/PartitionDescriptors.h"
#include "features/SecurityScanDescriptors.h"
#include "features/SmartHealthDescriptors.h"
#include "features/SmartValueDescriptors.h"
#include "features/StreamsTelemetryDescriptors.h"
