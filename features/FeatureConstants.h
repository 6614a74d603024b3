#pragma once

#include <cstdint>
#include <string>

// Named values of the drive features: format types, NVMe log names and page identifiers,
// self-test modes and test types, namespace actions and NVMe Identify selectors. Each is
// one exported definition in FeatureConstants.cpp, so it stands in the dynamic symbol table;
// the texts are built during static initialisation, so read them only once main has started.

namespace zol::features {
extern const std::string PROPERTY_NOT_FOUND;
} // namespace zol::features

namespace zol::features::format::types {
extern const std::string ATA_SANITIZE;
extern const std::string ATA_SECURE_ERASE;
extern const std::string DELETE_TYPE;
extern const std::string NVME_FORMAT;
} // namespace zol::features::format::types

namespace zol::features::nvme_get_log::log_names {
extern const std::string ChangedNamespaceList;
extern const std::string CommandEffectsLog;
extern const std::string ErrorInfo;
extern const std::string FirmwareSlotInfo;
extern const std::string QueueMetrics;
extern const std::string SmartHealthInfo;
extern const std::string TemperatureStatistics;
extern const std::string PerformanceBooster;
} // namespace zol::features::nvme_get_log::log_names

namespace zol::features::drive_self_test::constants {
extern const std::string OFFLINE_MODE;
extern const std::string CAPTIVE_MODE;
extern const std::string TEST_TYPE_SHORT;
extern const std::string TEST_TYPE_EXTENDED;
extern const std::string TEST_TYPE_CONVEYANCE;
extern const std::string TEST_TYPE_VENDOR;
extern const std::string TEST_TYPE_STATUS;
extern const std::string TEST_TYPE_ABORT;
} // namespace zol::features::drive_self_test::constants

namespace zol::features::namespace_management::actions {
extern const std::string CREATE;
extern const std::string DELETE_ACTION;
extern const std::string ATTACH;
extern const std::string DETACH;
} // namespace zol::features::namespace_management::actions

namespace zol::features::health_scan {
extern const std::string HEALTH_SCAN_STATUS_CODE_NAME;
} // namespace zol::features::health_scan

// Log page identifiers, each paired with the log name of the same meaning
// (1-3 are NVMe standard pages, 197 and 203 vendor-specific).
namespace zol::features::nvme_get_log::log_ids {
extern const int32_t ERROR_INFO;
extern const int32_t SMART_HEALTH;
extern const int32_t FIRMWARE_SLOT_INFO;
extern const int32_t TEMP_STATISTICS;
extern const int32_t QUEUE_METRICS;
} // namespace zol::features::nvme_get_log::log_ids

// Values of the CNS field of the NVMe Identify command.
namespace zol::features::identify::nvme::structures {
extern const uint8_t CONTROLLER_DATA;
extern const uint8_t ATTACHED_NAMESPACE_LIST;
extern const uint8_t ALLOCATED_NAMESPACE_LIST;
extern const uint8_t NAMESPACE_DATA_WITH_NSID;
extern const uint8_t CONTROLLERS_ATTACHED_TO_NSID;
extern const uint8_t ALL_CONTROLLERS;
} // namespace zol::features::identify::nvme::structures
