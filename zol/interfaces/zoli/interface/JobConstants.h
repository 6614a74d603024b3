#pragma once

#include <cstdint>
#include <string>

#include "zol/core/Status.h"

// The job interface's fixed vocabulary: the names of the feature library's jobs, the request
// types, the name of the object that carries a request's properties, and the statuses of
// category 11. The texts are exported in the program's dynamic symbol table; a library job
// runs a request only when its "name" equals the job's own name exactly.

namespace zol {
namespace interfaces {
namespace zoli {

namespace jobs {
extern const std::string BackgroundProcessing;
extern const std::string BridgeNlog;
extern const std::string AssertLog;
extern const std::string DIPM;
extern const std::string Directives;
extern const std::string DriveSelfTest;
extern const std::string EnduranceAnalyzer;
extern const std::string EnduranceManager;
extern const std::string EraseAssert;
extern const std::string ErrorRecoveryControl;
extern const std::string EventLog;
extern const std::string EyeDiagram;
extern const std::string FirmwareActivate;
extern const std::string FirmwareUpdate;
extern const std::string ForceFlush;
extern const std::string Format;
extern const std::string GetFeature;
extern const std::string GPL;
extern const std::string HDATemperature;
extern const std::string HealthMetrics;
extern const std::string HealthScan;
extern const std::string Identify;
// Holds "EnableEdrive"; NVMeGetLog likewise holds "NVMeLog".
extern const std::string IEEE1667;
extern const std::string MorvaSSD;
extern const std::string LatencyTracking;
extern const std::string LedActivity;
extern const std::string LowLevelFormat;
extern const std::string MaxAddress;
extern const std::string NamespaceManagement;
extern const std::string NCQSupport;
extern const std::string Nlog;
extern const std::string NVMeAdminCommand;
extern const std::string NVMeFeatures;
extern const std::string NVMeGetLog;
extern const std::string Sarnovel;
extern const std::string PartitionInformation;
extern const std::string Performance;
extern const std::string PhyConfig;
extern const std::string PhyCounters;
extern const std::string PhySpeed;
extern const std::string PowerGovernor;
extern const std::string PSIDRevert;
extern const std::string SCTFeatureControl;
extern const std::string SecurityInformation;
extern const std::string SMART;
extern const std::string SpreadSpectrumClocking;
extern const std::string StandbyImmediate;
extern const std::string SystemParser;
extern const std::string TelemetryLog;
extern const std::string TelemetryLogParse;
extern const std::string ThermalThrottle;
extern const std::string TimeToReady;
extern const std::string Trim;
extern const std::string WriteCache;
extern const std::string WriteSame;
} // namespace jobs

namespace xml {
namespace tags {
namespace types {
extern const std::string Method;
// Defined with the others; no builder handles it and jobs refuse it.
extern const std::string Parser;
extern const std::string GetProperties;
extern const std::string SetProperty;
} // namespace types

namespace names {
// The "name" of the child object that carries a request's properties.
extern const std::string Properties;
} // namespace names
} // namespace tags
} // namespace xml

// Statuses of category 11. Each call returns a new status; the messages have no final
// full stop.
namespace errors {

constexpr int32_t JOB_INTERFACE_CATEGORY = 11;

zol::core::Status invalidJobIdentifier();
zol::core::Status noInputXml();
zol::core::Status invalidJobName();
zol::core::Status jobNotFound();
zol::core::Status invalidMethodType();
zol::core::Status invalidInput();
zol::core::Status notInitialized();
zol::core::Status invalidBufferSize();
zol::core::Status blockedByRunningJob();
zol::core::Status invalidDriveIdentifier();

} // namespace errors

} // namespace zoli
} // namespace interfaces
} // namespace zol
