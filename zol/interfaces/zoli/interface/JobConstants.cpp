/*
 * Defines the texts and status factories shared by the code that writes requests and the code that
 * runs them. Job::run compares a request's type with the strings here and refuses a mismatch with
 * the statuses here, while addRequestedProperty and Job::getRequestedProperties meet on the name
 * of the object that carries properties. The header's extern declarations are needed: without them
 * these const strings would be local to this file. Static initialisers in other files must not
 * rely on the strings, because construction order across files is not fixed.
 */
#include "zol/interfaces/zoli/interface/JobConstants.h"

namespace zol {
namespace interfaces {
namespace zoli {

namespace jobs {
// Job::run compares names with ==, so case counts: a job constructed with "Trim" refuses a request
// for "trim" with code 3.
const std::string BackgroundProcessing = "BackgroundProcessing";
const std::string BridgeNlog = "BridgeNlog";
const std::string AssertLog = "AssertLog";
const std::string DIPM = "DIPM";
const std::string Directives = "Directives";
const std::string DriveSelfTest = "DriveSelfTest";
const std::string EnduranceAnalyzer = "EnduranceAnalyzer";
const std::string EnduranceManager = "EnduranceManager";
const std::string EraseAssert = "EraseAssert";
const std::string ErrorRecoveryControl = "ErrorRecoveryControl";
const std::string EventLog = "EventLog";
const std::string EyeDiagram = "EyeDiagram";
const std::string FirmwareActivate = "FirmwareActivate";
const std::string FirmwareUpdate = "FirmwareUpdate";
const std::string ForceFlush = "ForceFlush";
const std::string Format = "Format";
const std::string GetFeature = "GetFeature";
const std::string GPL = "GPL";
const std::string HDATemperature = "HDATemperature";
const std::string HealthMetrics = "HealthMetrics";
const std::string HealthScan = "HealthScan";
const std::string Identify = "Identify";
// A request has to carry this text; one naming "IEEE1667" would not match a job constructed from
// this constant.
const std::string IEEE1667 = "EnableEdrive";
const std::string MorvaSSD = "MorvaSSD";
const std::string LatencyTracking = "LatencyTracking";
const std::string LedActivity = "LedActivity";
const std::string LowLevelFormat = "LowLevelFormat";
const std::string MaxAddress = "MaxAddress";
const std::string NamespaceManagement = "NamespaceManagement";
const std::string NCQSupport = "NCQSupport";
const std::string Nlog = "Nlog";
const std::string NVMeAdminCommand = "NVMeAdminCommand";
const std::string NVMeFeatures = "NVMeFeatures";
const std::string NVMeGetLog = "NVMeLog";
const std::string Sarnovel = "Sarnovel";
const std::string PartitionInformation = "PartitionInformation";
const std::string Performance = "Performance";
const std::string PhyConfig = "PhyConfig";
const std::string PhyCounters = "PhyCounters";
const std::string PhySpeed = "PhySpeed";
const std::string PowerGovernor = "PowerGovernor";
const std::string PSIDRevert = "PSIDRevert";
const std::string SCTFeatureControl = "SCTFeatureControl";
const std::string SecurityInformation = "SecurityInformation";
const std::string SMART = "SMART";
const std::string SpreadSpectrumClocking = "SpreadSpectrumClocking";
const std::string StandbyImmediate = "StandbyImmediate";
const std::string SystemParser = "SystemParser";
const std::string TelemetryLog = "TelemetryLog";
const std::string TelemetryLogParse = "TelemetryLogParse";
const std::string ThermalThrottle = "ThermalThrottle";
const std::string TimeToReady = "TimeToReady";
const std::string Trim = "Trim";
const std::string WriteCache = "WriteCache";
const std::string WriteSame = "WriteSame";
} // namespace jobs

namespace xml {
namespace tags {
namespace types {
const std::string Method = "Method";
// Job::run has no branch for this type, so a request whose name matches ends with
// invalidMethodType, code 5.
const std::string Parser = "Parser";
const std::string GetProperties = "GetProperties";
const std::string SetProperty = "SetProperty";
} // namespace types

namespace names {
// Changing this text moves builder and reader together, but a request document written with the
// old name would then give an empty property map.
const std::string Properties = "Properties";
} // namespace names
} // namespace tags
} // namespace xml

namespace errors {

// The codes here run from 1 to 10 without repeats, so category and code together tell these
// statuses apart; a new one needs an unused number.
zol::core::Status invalidJobIdentifier()
{
    return zol::core::Status(JOB_INTERFACE_CATEGORY, 1, "Invalid job identifier");
}

zol::core::Status noInputXml()
{
    // Job::run starts from this status, so it is the answer when the job has no input.
    return zol::core::Status(JOB_INTERFACE_CATEGORY, 2, "No input XML");
}

zol::core::Status invalidJobName()
{
    return zol::core::Status(JOB_INTERFACE_CATEGORY, 3, "Invalid job name");
}

zol::core::Status jobNotFound()
{
    return zol::core::Status(JOB_INTERFACE_CATEGORY, 4, "Job not found");
}

zol::core::Status invalidMethodType()
{
    // Job::run gives this only after the name has matched, so from there code 5 also means that
    // the name was right.
    return zol::core::Status(JOB_INTERFACE_CATEGORY, 5, "Invalid method type");
}

zol::core::Status invalidInput()
{
    return zol::core::Status(JOB_INTERFACE_CATEGORY, 6, "Invalid input");
}

zol::core::Status notInitialized()
{
    return zol::core::Status(JOB_INTERFACE_CATEGORY, 7, "Not initialized");
}

zol::core::Status invalidBufferSize()
{
    return zol::core::Status(JOB_INTERFACE_CATEGORY, 8, "Invalid buffer size");
}

zol::core::Status blockedByRunningJob()
{
    return zol::core::Status(JOB_INTERFACE_CATEGORY, 9, "Blocked by running job");
}

zol::core::Status invalidDriveIdentifier()
{
    return zol::core::Status(JOB_INTERFACE_CATEGORY, 10, "Invalid drive identifier");
}

} // namespace errors

} // namespace zoli
} // namespace interfaces
} // namespace zol
