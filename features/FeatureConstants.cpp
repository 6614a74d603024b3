/*
 * Gives storage to the texts and numbers that the drive features share by name. Including the
 * header first is what makes them visible to other units: a const at namespace scope has internal
 * linkage unless an extern declaration precedes it, and without that the users would fail to link.
 * The strings are constructed at run time, while the integers have literal initialisers and hold
 * their values before any dynamic initialisation runs.
 */
#include "features/FeatureConstants.h"

// Definition order is construction order; nothing here reads another unit.

namespace zol::features {
const std::string PROPERTY_NOT_FOUND = "Property not found";
} // namespace zol::features

namespace zol::features::format::types {
const std::string ATA_SANITIZE = "ATASanitize";
const std::string ATA_SECURE_ERASE = "ATASecureErase";
// Capitalised, unlike the namespace action "delete" further down. std::string compares
// case-sensitively, so the two constants are not interchangeable.
const std::string DELETE_TYPE = "Delete";
const std::string NVME_FORMAT = "NVMeFormat";
} // namespace zol::features::format::types

namespace zol::features::nvme_get_log::log_names {
// Three of these names, ChangedNamespaceList, CommandEffectsLog and PerformanceBooster, have no
// counterpart among the numeric identifiers in log_ids below.
const std::string ChangedNamespaceList = "ChangedNamespaceList";
const std::string CommandEffectsLog = "CommandEffectsLog";
const std::string ErrorInfo = "ErrorInfo";
const std::string FirmwareSlotInfo = "FirmwareSlotInfo";
const std::string QueueMetrics = "QueueMetrics";
const std::string SmartHealthInfo = "SmartHealthInfo";
const std::string TemperatureStatistics = "TemperatureStatistics";
const std::string PerformanceBooster = "PerformanceBooster";
} // namespace zol::features::nvme_get_log::log_names

namespace zol::features::drive_self_test::constants {
const std::string OFFLINE_MODE = "offline";
const std::string CAPTIVE_MODE = "captive";
const std::string TEST_TYPE_SHORT = "short";
const std::string TEST_TYPE_EXTENDED = "extended";
const std::string TEST_TYPE_CONVEYANCE = "conveyance";
const std::string TEST_TYPE_VENDOR = "vendor";
// "status" and "abort" share the set with the real tests, so a branch on the test type has to tell
// them from a test to start.
const std::string TEST_TYPE_STATUS = "status";
const std::string TEST_TYPE_ABORT = "abort";
} // namespace zol::features::drive_self_test::constants

namespace zol::features::namespace_management::actions {
const std::string CREATE = "create";
const std::string DELETE_ACTION = "delete";
const std::string ATTACH = "attach";
const std::string DETACH = "detach";
} // namespace zol::features::namespace_management::actions

namespace zol::features::health_scan {
const std::string HEALTH_SCAN_STATUS_CODE_NAME = "HealthScanStatusCode";
} // namespace zol::features::health_scan

namespace zol::features::nvme_get_log::log_ids {
// The values are not visible in the header, so other units cannot use them as case labels or array
// bounds.
const int32_t ERROR_INFO = 1;
const int32_t SMART_HEALTH = 2;
const int32_t FIRMWARE_SLOT_INFO = 3;
const int32_t TEMP_STATISTICS = 197;
const int32_t QUEUE_METRICS = 203;
} // namespace zol::features::nvme_get_log::log_ids

namespace zol::features::identify::nvme::structures {
// In hexadecimal, as CNS values are usually written, these are 01h, 02h and 10h to 13h. Streaming
// a uint8_t prints a character, so widen it to int before logging.
const uint8_t CONTROLLER_DATA = 1;
const uint8_t ATTACHED_NAMESPACE_LIST = 2;
const uint8_t ALLOCATED_NAMESPACE_LIST = 16;
const uint8_t NAMESPACE_DATA_WITH_NSID = 17;
const uint8_t CONTROLLERS_ATTACHED_TO_NSID = 18;
const uint8_t ALL_CONTROLLERS = 19;
} // namespace zol::features::identify::nvme::structures
