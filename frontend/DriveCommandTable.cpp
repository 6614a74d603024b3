/*
 * Holds the catalogue of drive commands as data and turns its rows into specifications for the
 * command-line framework. A row ties an id, verb, name, options, targets and properties to a
 * handler, and the handler passes the parsed command to one MorvaSSDFeature method. The rows are
 * built once, on first use, and are then shared read-only by listing and lookup.
 * DriveCommand::buildSpec describes the accepted syntax, while the handler in the same row does
 * the work once a command has been parsed, so the two must be changed together.
 */
#include "frontend/DriveCommandTable.h"

#include "features/Descriptors.h"
#include "features/FeatureConstants.h"
#include "frontend/MorvaSSDFeature.h"
#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/zoli/interface/JobConstants.h"

namespace pal {
namespace morvassd {

namespace {

using cli::framework::ParsedCommand;
using cli::framework::ResultBase;
using zol::core::Property;

// One handler per kind of command; the job, descriptor, type or action that tells the commands
// of a kind apart is a template argument, so every row names its handler in a few words.
template <const std::string& Job> ResultBase* show(MorvaSSDFeature& feature, const ParsedCommand& parsed)
{
    // Job is bound when the template is instantiated, but the string is read only when the command
    // runs. It has to be a named constant, since a literal or a temporary cannot be a reference
    // template argument. Command and job names need not match: the Sensors row uses the
    // HealthMetrics job.
    return feature.showProperties(Job, parsed);
}

// Both arguments are needed because a job alone does not identify a setting. PhysicalSectorSize,
// PLITestTimeInterval and TemperatureLoggingInterval all run the SCTFeatureControl job and differ
// only in their descriptor. ResetCRC uses this handler too, although its verb is reset, because it
// also works by setting a property.
template <Property (*Descriptor)(), const std::string& Job>
ResultBase* set(MorvaSSDFeature& feature, const ParsedCommand& parsed)
{
    // The descriptor function is called afresh for each command. Its result is a temporary that is
    // gone once this statement ends, so the returned result must not refer to it.
    return feature.setProperty(Descriptor(), Job, parsed);
}

// Takes no template argument because a single row, FirmwareUpdate, uses it. The parameters and
// return type must still match the other handlers, since they all sit in the same column of the
// table.
ResultBase* updateFirmware(MorvaSSDFeature& feature, const ParsedCommand& parsed)
{
    // The result pointer goes back untouched, null or not; like the other handlers, this one
    // neither checks nor frees it.
    return feature.updateFirmware(parsed);
}

// One flag serves two rows: IdentifyDevice uses false and NVMeControllerList uses true. Both end
// in showIdentify, so a change to that method affects both commands.
template <bool ControllerList> ResultBase* identify(MorvaSSDFeature& feature, const ParsedCommand& parsed)
{
    return feature.showIdentify(ControllerList, parsed);
}

// Serves rows that show data as well as rows that act on the drive: PhyCounters parses a log page,
// while Standby issues a command. A job is not tied to one handler either. LatencyTracking runs
// through here for LatencyStatistics and through set for LatencyTrackingEnabled.
template <const std::string& Job> ResultBase* targetJob(MorvaSSDFeature& feature, const ParsedCommand& parsed)
{
    return feature.runTargetJob(Job, parsed);
}

// Used by the Scan row alone, with the HealthScan job. That row has one optional property, and its
// help text gives the fast scan as the default.
template <const std::string& Job> ResultBase* readScan(MorvaSSDFeature& feature, const ParsedCommand& parsed)
{
    return feature.startReadScan(Job, parsed);
}

// Covers two commands that can destroy data, Delete and NVMeFormat, told apart by Type alone. Both
// rows offer the force option, described to the user as skipping the prompt, so a new row for this
// handler should offer it as well.
template <const std::string& Type> ResultBase* format(MorvaSSDFeature& feature, const ParsedCommand& parsed)
{
    return feature.formatDrive(Type, parsed);
}

// Create, delete, attach and detach share this handler. Only the create row declares properties, a
// required size and three optional ones; the other rows take the namespace ID as a required target
// instead.
template <const std::string& Action>
ResultBase* manageNamespace(MorvaSSDFeature& feature, const ParsedCommand& parsed)
{
    // The call goes through the feature object, so it reaches the member function of the same name
    // and does not recurse into this template.
    return feature.manageNamespace(Action, parsed);
}

// The five rows that use it all offer the destination option, and their help text names a default
// file built from the serial number. SATAGeneralPurposeLog alone adds properties, a start page and
// a sector count, both optional.
template <const std::string& Job> ResultBase* dump(MorvaSSDFeature& feature, const ParsedCommand& parsed)
{
    return feature.dumpBinaryLog(Job, parsed);
}

// Values are matched to fields by position, so a new field must be placed in the same spot in
// every row. Ids are keys and not positions: id 2 sits at index 16, and 21 is unused. Give a new
// row an id that no other row has. Scan is the only row with published set to false; nothing in
// this file filters on that flag, so code that lists commands must test it. Long descriptions are
// adjacent literals joined with nothing between them, so each fragment needs its own trailing
// space.
std::vector<DriveCommand> buildTable()
{
    using namespace cli::framework;
    using namespace zol::features;
    namespace jobs = zol::interfaces::zoli::jobs;
    namespace format_types = zol::features::format::types;
    namespace actions = zol::features::namespace_management::actions;

    // One row per command: id, published, verb, name, options after "-help", targets, handler,
    // property parts, description.
    // clang-format off
    return {
    {0, true, &VERB_SHOW, "MorvaSSD", {&OPTION_DISPLAY, &OPTION_ALL},
     {&TARGET_MORVASSD_REQUIRED}, show<jobs::MorvaSSD>,
     {},
     "Get a list of Morva SSDs attached to a system. The default behavior is to list a few key properties "
     "for each device; the options can be used to expand/restrict the output. If more than one device is "
     "installed output can be restricted to a single device by supplying its index."},
    {1, true, &VERB_SET, "EnduranceAnalyzer", {},
     {&TARGET_MORVASSD_ID_REQUIRED},
     set<enduranceAnalyzerPropertyForEnduranceAnalyzer, jobs::EnduranceAnalyzer>,
     {{enduranceAnalyzerPropertyForEnduranceAnalyzer, true, "'reset'", true, ""}},
     "Reset the device's timed workload indicators used to calculate the EnduranceAnalyzer property. "
     "Supports SATA and NVMe devices."},
    {3, true, &VERB_SET, "PhyConfig", {},
     {&TARGET_MORVASSD_ID_REQUIRED}, set<phyConfigPropertyForPhyConfig, jobs::PhyConfig>,
     {{phyConfigPropertyForPhyConfig, true, "0|1|2|3", true,
       "0 = Default enterprise settings. 1 = Client settings. 2 = Alternate enterprise settings. 3 = Server "
       "settings."}},
     "Set the SATA device's PHY configuration. The device must be power cycled after changing the "
     "configuration."},
    {4, true, &VERB_SET, "PhysicalSectorSize", {},
     {&TARGET_MORVASSD_ID_REQUIRED}, set<physicalSectorSizeProperty, jobs::SCTFeatureControl>,
     {{physicalSectorSizeProperty, true, "512|4096", true, "Values are in byte units."}},
     "Set the SATA device's physical sector size."},
    {5, true, &VERB_SET, "PLITestTimeInterval", {},
     {&TARGET_MORVASSD_ID_REQUIRED}, set<pliTestTimeIntervalProperty, jobs::SCTFeatureControl>,
     {{pliTestTimeIntervalProperty, true, "0-6", true,
       "0 = stop, no immediate test. 1 = stop. 2 = 60 min. 3 = 1440 min. 4 = 4320 min. 5 = 10080 min. 6 = "
       "20160 min."}},
     "Set the SATA device's PLI test time interval. All values except 0 will do an immediate test when "
     "set."},
    {6, true, &VERB_SET, "PowerGovernorMode", {},
     {&TARGET_MORVASSD_ID_REQUIRED}, set<powerGovernorModeProperty, jobs::PowerGovernor>,
     {{powerGovernorModeProperty, true, "0|1|2", true,
       "0 = SATA: Unconstrained, NVMe: High. 1 = SATA: Typical(7W), NVMe: Medium. 2 = SATA: Low(5W), NVMe: "
       "Low."}},
     "Set the device's Power Governor Mode. Supports SATA and NVMe devices."},
    {7, true, &VERB_SET, "ReadErrorRecoveryTime", {},
     {&TARGET_MORVASSD_ID_REQUIRED},
     set<readErrorRecoveryTimerPropertyForErrorRecoveryControl, jobs::ErrorRecoveryControl>,
     {{readErrorRecoveryTimerPropertyForErrorRecoveryControl, true, "value", true,
       "value must be a decimal integer literal. Supported values are 0-65535. Value is in 100ms units "
       "(e.g., a value of 1 = 100 ms, 2 = 200 ms)."}},
     "Set the SATA device's read error recovery control timer value."},
    {43, true, &VERB_RESET, "ResetCRC", {},
     {&TARGET_MORVASSD_ID_REQUIRED}, set<resetCRCErrorProperty, jobs::NVMeFeatures>,
     {{resetCRCErrorProperty, true, "true", true, "Must specify 'true' to reset the CRC error count."}},
     "Reset the NVMe device's CRC error count."},
    {44, true, &VERB_SET, "AggregationThreshold", {},
     {&TARGET_MORVASSD_ID_REQUIRED}, set<aggregationThresholdProperty, jobs::NVMeFeatures>,
     {{aggregationThresholdProperty, true, "value", true, "Max value = 255."}},
     "Set the Aggregation Threshold."},
    {45, true, &VERB_SET, "AggregationTime", {},
     {&TARGET_MORVASSD_ID_REQUIRED}, set<aggregationTimeProperty, jobs::NVMeFeatures>,
     {{aggregationTimeProperty, true, "value", true,
       "value is specified in 100 microseconds increments. Max value = 255."}},
     "Set the Aggregation Time."},
    {8, true, &VERB_SET, "PhySpeed", {},
     {&TARGET_MORVASSD_ID_REQUIRED}, set<phySpeedProperty, jobs::PhySpeed>,
     {{phySpeedProperty, true, "1.5|3|6", true, "Valid gigabits-per-second are: 1.5, 3, or 6"}},
     "Set the SATA device's PHY Speed. The actual operating speed is still negoatiated between the device "
     "and the controller hardware it is attached to. The device must be power cycled after changing the "
     "configuration."},
    {9, true, &VERB_SET, "SSCEnabled", {},
     {&TARGET_MORVASSD_ID_REQUIRED},
     set<sscEnabledPropertyForSpreadSpectrumClocking, jobs::SpreadSpectrumClocking>,
     {{sscEnabledPropertyForSpreadSpectrumClocking, true, "'true'|'false'", true,
       "true = enable SSC. false = disable SSC."}},
     "Enable or disable the device's spread spectrum clocking (SSC) feature."},
    {10, true, &VERB_SET, "TemperatureLoggingInterval", {},
     {&TARGET_MORVASSD_ID_REQUIRED}, set<temperatureLoggingIntervalProperty, jobs::SCTFeatureControl>,
     {{temperatureLoggingIntervalProperty, true, "time", true,
       "time is specified in minutes. Max time = 65535."}},
     "Set the SATA device's temperature logging interval time."},
    {11, true, &VERB_SET, "TempThreshold", {},
     {&TARGET_MORVASSD_ID_REQUIRED}, set<tempThresholdProperty, jobs::NVMeFeatures>,
     {{tempThresholdProperty, true, "value", true, "value is specified in Celsius. Max value = 80."}},
     "Set the NVMe device's temperature threshold."},
    {15, true, &VERB_SET, "WriteErrorRecoveryTime", {},
     {&TARGET_MORVASSD_ID_REQUIRED},
     set<writeErrorRecoveryTimerPropertyForErrorRecoveryControl, jobs::ErrorRecoveryControl>,
     {{writeErrorRecoveryTimerPropertyForErrorRecoveryControl, true, "value", true,
       "value must be a decimal integer literal. Supported values are 0-65535. Value is in 100ms units "
       "(e.g., a value of 1 = 100 ms, 2 = 200 ms)."}},
     "Set the SATA device's write error recovery control timer value."},
    {12, true, &VERB_SET, "WriteCacheState", {},
     {&TARGET_MORVASSD_ID_REQUIRED}, set<writeCacheStateProperty, jobs::WriteCache>,
     {{writeCacheStateProperty, true, "1|2|3", true,
       "1 = write cache state is determined by Set Features. 2 = write cache is enabled. 3 = write cache is "
       "disabled."}},
     "Set the SATA device's write cache state."},
    {2, true, &VERB_SET, "MaximumLBA", {},
     {&TARGET_MORVASSD_ID_REQUIRED}, set<maximumLBAPropertyForMaxAddress, jobs::MaxAddress>,
     {{maximumLBAProperty, true, "numGB|1-100%|LBA|'native'", true,
       "The maximum LBA value can be set based on: number of gigabytes, percentage of capacity, and decimal "
       "LBA value. You can also set it back to the device's native max value."}},
     "Set the device's maximum logical block address (LBA). Set this property if you wish to over "
     "provision your device. Value cannot exceed the device's native maximum LBA. Supports SATA and NVMe "
     "devices."},
    {17, true, &VERB_LOAD, "FirmwareUpdate", {&OPTION_FORCE}, {&TARGET_MORVASSD_ID_REQUIRED}, updateFirmware,
     {},
     "Update the device's firmware. See the device's FirmwareUpdateAvailable property for any eligible "
     "updates. To by-pass the prompt specify the -force option."},
    {18, true, &VERB_SHOW, "SMART", {&OPTION_DISPLAY, &OPTION_ALL},
     {&TARGET_SMART, &TARGET_MORVASSD}, show<jobs::SMART>,
     {},
     "Show device's SMART attributes. Each attribute could have the following properties: ID, Description, "
     "Normalized, Threshold, Worst, Status, and Action. Specific properties can be selected using the "
     "-display option and providing a comma-separated list of Properties. Results can be filtered by "
     "specifying an ID."},
    {19, true, &VERB_SHOW, "Sensors", {&OPTION_DISPLAY, &OPTION_ALL},
     {&TARGET_SENSOR, &TARGET_MORVASSD}, show<jobs::HealthMetrics>,
     {},
     "Show properties related to device health sensors."},
    {20, true, &VERB_SHOW, "Performance", {&OPTION_DISPLAY, &OPTION_ALL},
     {&TARGET_PERFORMANCE, &TARGET_MORVASSD}, show<jobs::Performance>,
     {},
     "Show properties related to device performance metrics."},
    {41, true, &VERB_SHOW, "NVMeLog", {}, {&TARGET_MORVASSD, &TARGET_NVMELOG}, targetJob<jobs::NVMeGetLog>,
     {},
     "Show the NVMe log page. If a log is not specified all logs are parsed."},
    {24, true, &VERB_DELETE, "Delete", {&OPTION_FORCE},
     {&TARGET_MORVASSD_ID_REQUIRED}, format<format_types::DELETE_TYPE>,
     {},
     "Delete all the data on the selected device. To by-pass the prompt, specify the -force option."},
    {25, true, &VERB_SET, "SMBusAddress", {},
     {&TARGET_MORVASSD_ID_REQUIRED}, set<smBusAddressProperty, jobs::NVMeFeatures>,
     {{smBusAddressProperty, true, "address", true,
       "The address value can be between 1 and 255. A value of 255 disables the SM Bus ASIC access."}},
     "Set the NVMe device's SM Bus Address."},
    {26, true, &VERB_SET, "LatencyTrackingEnabled", {},
     {&TARGET_MORVASSD_ID_REQUIRED}, set<latencyTrackingEnabledProperty, jobs::LatencyTracking>,
     {{latencyTrackingEnabledProperty, true, "true|false", true,
       "Set to true to enable latency tracking log. Otherwise, set to false."}},
     "Enable or disable the device's Latency Tracking feature."},
    {14, true, &VERB_SET, "DIPM", {},
     {&TARGET_MORVASSD_ID_REQUIRED}, set<dipmEnabledPropertyForDIPM, jobs::DIPM>,
     {{dipmEnabledPropertyForDIPM, true, "'true' | 'false'", true,
       "true = enable DIPM. false = disable DIPM."}},
     "Enable or disable the SATA device's DIPM."},
    {16, true, &VERB_SET, "WriteCache", {},
     {&TARGET_MORVASSD_ID_REQUIRED}, set<writeCacheEnabledPropertyForWriteCache, jobs::WriteCache>,
     {{writeCacheEnabledPropertyForWriteCache, true, "'true' | 'false'", true,
       "true = enable Write Cache. false = disable Write Cache."}},
     "Enable or disable the SATA device's Write Cache via set features."},
    {13, true, &VERB_SET, "WriteCacheReorderingState", {},
     {&TARGET_MORVASSD_ID_REQUIRED}, set<writeCacheReorderingStateEnabledProperty, jobs::WriteCache>,
     {{writeCacheReorderingStateEnabledProperty, true, "'true'|'false'", true,
       "true = enable write cache reordering state. false = disable write cache reordering state."}},
     "Enable or disable the SATA device's write cache reordering state."},
    {27, true, &VERB_CREATE, "CreateNamespace", {},
     {&TARGET_NAMESPACE_REQUIRED, &TARGET_MORVASSD_ID_REQUIRED}, manageNamespace<actions::CREATE>,
     {{sizeProperty, true, "blocks", true, "The size in blocks of the new Namespace."},
      {lbaFormatPropertyForNamespaceManagement, false, "0-NumLBAFormats", true,
       "Supported LBA formats are definied in Namespace Identify. See NumLBAFormats property."},
      {protectionInformationPropertyForNamespaceManagement, false, "0|1", true,
       "0 = Protection Information not enabled. 1 = Type 1 enabled."},
      {multiPathIoCapabilitiesProperty, false, "0|1", true,
       "0 = Private namespace. 1 = Shared namespace {Default}."}},
     "Create a namespace. Supported on NVMe 1.2+ devices."},
    {28, true, &VERB_DELETE, "DeleteNamespace", {&OPTION_FORCE},
     {&TARGET_NAMESPACE_ID_REQUIRED, &TARGET_MORVASSD_ID_REQUIRED}, manageNamespace<actions::DELETE_ACTION>,
     {},
     "Delete a namespace. Supported on NVMe 1.2+ devices."},
    {29, true, &VERB_ATTACH, "AttachNamespace", {},
     {&TARGET_NAMESPACE_ID_REQUIRED, &TARGET_MORVASSD_ID_REQUIRED, &TARGET_NVMECONTROLLER_ID},
     manageNamespace<actions::ATTACH>,
     {},
     "Attach a namespace. May specify an NVMe controller ID using the -nvmecontrollerid target. Supported "
     "on NVMe 1.2+ devices."},
    {30, true, &VERB_DETACH, "DetachNamespace", {},
     {&TARGET_NAMESPACE_ID_REQUIRED, &TARGET_MORVASSD_ID_REQUIRED, &TARGET_NVMECONTROLLER_ID},
     manageNamespace<actions::DETACH>,
     {},
     "Detach a namespace. Supported on NVMe 1.2+ devices."},
    {31, true, &VERB_SHOW, "IdentifyDevice", {},
     {&TARGET_IDENTIFY, &TARGET_NAMESPACE_SELECTION, &TARGET_NVMECONTROLLER, &TARGET_MORVASSD},
     identify<false>,
     {},
     "Show the device identify structures. Use the -nvmecontroller and -namespace targets to select "
     "specific identify strutures for NVMe devices."},
    {32, true, &VERB_START, "NVMeFormat", {&OPTION_FORCE},
     {&TARGET_MORVASSD_ID_REQUIRED, &TARGET_NVMEFORMAT, &TARGET_NAMESPACE_ID},
     format<format_types::NVME_FORMAT>,
     {{lbaFormatPropertyForFormat, false, "0-NumLBAFormats", true,
       "Value corresponds to one of the supported LBA Formats described in Identify Namespace."},
      {secureEraseSettingProperty, false, "0|1|2", true,
       "0 = No Secure erase. 1 = User data erase. 2 = Crypto Erase"},
      {protectionInformationPropertyForFormat, false, "0|1", true,
       "0 = Protection Information not enabled. 1 = Type 1 enabled."},
      {metadataSettingsProperty, false, "0|1", true,
       "0 = Metadata is transferred as part of a separate contiguous buffer. 1 = Metadata is transferred as "
       "part of an extended data LBA."}},
     "Issue an NVMe format to the selected drive. To by-pass the prompt, specify the -force option."},
    {35, true, &VERB_SHOW, "LatencyStatistics", {},
     {&TARGET_LATENCYSTATISTICS, &TARGET_MORVASSD}, targetJob<jobs::LatencyTracking>,
     {},
     "Parse the latency statistics log for read or write commands. LatencyTrackingEnabled must be True for "
     "this command to work."},
    {33, true, &VERB_SHOW, "HDATemperature", {},
     {&TARGET_HDATEMPERATURE, &TARGET_MORVASSD}, targetJob<jobs::HDATemperature>,
     {},
     "Parse the SATA HDA Temperature data. Includes temperature history data."},
    {37, true, &VERB_DUMP, "Nlog", {&OPTION_DESTINATION}, {&TARGET_MORVASSD, &TARGET_NLOG}, dump<jobs::Nlog>,
     {},
     "Read the nlog binary data from the device and save it to binary file. Use -destination to specify a "
     "filename. Othersize 'nlog_SERIALNUMBER.bin' will used."},
    {39, true, &VERB_DUMP, "AssertLog", {&OPTION_DESTINATION},
     {&TARGET_MORVASSD, &TARGET_ASSERTLOG}, dump<jobs::AssertLog>,
     {},
     "Read the Assert log binary data from the device and save it to binary file. Use -destination to "
     "specify a filename. Othersize 'assert_SERIALNUMBER.bin' will used."},
    {38, true, &VERB_DUMP, "EventLog", {&OPTION_DESTINATION},
     {&TARGET_MORVASSD, &TARGET_EVENTLOG}, dump<jobs::EventLog>,
     {},
     "Read the event log binary data from the device and save it to binary file. Use -destination to "
     "specify a filename. Othersize 'eventlog_SERIALNUMBER.bin' will used."},
    {40, true, &VERB_DUMP, "SATAGeneralPurposeLog", {&OPTION_DESTINATION},
     {&TARGET_MORVASSD, &TARGET_GPL}, dump<jobs::GPL>,
     {{pageNumProperty, false, "page #", false,
       "Default = 0. Page number to start reading at from the given LogAddress. Value can be decimal "
       "literal or hex string."},
      {sectorCountProperty, false, "sectors", false,
       "Default = 1. Number of sectors to read from the specified GPL. Value can be decimal literal or hex "
       "string."}},
     "Read the general purpose log from the device and save it to binary file. Only supported on SATA "
     "devices. Use -destination to specify a filename. Othersize 'gpl_SERIALNUMBER.bin' will used."},
    {34, true, &VERB_SHOW, "PhyCounters", {},
     {&TARGET_PHYCOUNTERS, &TARGET_MORVASSD}, targetJob<jobs::PhyCounters>,
     {},
     "Parse the SATA PHY Counters log page."},
    {22, true, &VERB_START, "DriveSelfTest", {},
     {&TARGET_MORVASSD_ID_REQUIRED, &TARGET_SELFTEST}, targetJob<jobs::DriveSelfTest>,
     {},
     "Run a device self-test on the selected ATA device. If no test is specified a short test is executed."},
    {23, true, &VERB_START, "Standby", {},
     {&TARGET_MORVASSD_ID_REQUIRED, &TARGET_STANDBY}, targetJob<jobs::StandbyImmediate>,
     {},
     "Issue an ATA Standby Immediate command to the selected device."},
    {42, true, &VERB_SHOW, "NVMeControllerList", {},
     {&TARGET_NAMESPACE_ID, &TARGET_NVMECONTROLLER_REQUIRED, &TARGET_MORVASSD}, identify<true>,
     {},
     "Show the devices list of controllers. Use the -namespace target to list controllers attached to that "
     "given namespace ID."},
    {46, true, &VERB_SHOW, "EyeDiagram", {},
     {&TARGET_EYE_DIAGRAM, &TARGET_MORVASSD_ID_REQUIRED}, show<jobs::EyeDiagram>,
     {{laneProperty, false, "[0-1]", true,
       "The bitmap of lanes for which the eye diagram is requested. Default is Lane 0."},
      {groupProperty, false, "[A-B]", true,
       "The SerDes group for which an eye diagram is requested. Default is Group A."}},
     "Show the eye diagram for the given PCIe Lane and Group. Default is Lane 0, Group A."},
    {36, true, &VERB_DUMP, "TelemetryLog", {&OPTION_DESTINATION},
     {&TARGET_MORVASSD, &TARGET_TELEMETRYLOG}, dump<jobs::TelemetryLog>,
     {},
     "Read the telemetry binary data from the device and save it to binary file. Use -destination to "
     "specify a filename. Otherwise 'TelemetryLog_SERIALNUMBER.bin' will be used."},
    {47, false, &VERB_START, "Scan", {},
     {&TARGET_SCAN, &TARGET_MORVASSD_ID_REQUIRED}, readScan<jobs::HealthScan>,
     {{fullScanProperty, false, "true|false", true,
       "Determines whether full scan or fast scan. Default is fast scan (false)."}},
     "Perform a read scan."},
    };
    // clang-format on
}

} // namespace

// Translates one row into a framework specification, built anew on each call and leaving the row
// unchanged. CreateNamespace, for example, yields the help option, two targets and four
// properties, of which only the size is required. The published flag and the handler are not
// passed on, so a caller that needs them must keep hold of the row.
cli::framework::CommandSpec DriveCommand::buildSpec() const
{
    // The verb is held as a pointer and dereferenced without a check, so a row must never leave it
    // null. Rows point at the framework's shared verb constants, which have to outlive the table.
    cli::framework::CommandSpec spec(id, name, *verb, description);
    // Added here so that every command accepts help without its row saying so. A row that listed
    // OPTION_HELP itself would add it a second time.
    spec.addOption(cli::framework::OPTION_HELP);
    // An empty list is normal: PhyConfig names no options, so the loop does nothing and the
    // command ends up with help alone.
    for (const cli::framework::CommandSpecPart* option : options) {
        spec.addOption(*option);
    }
    // Targets are added in row order, which differs between commands: SMART puts its own target
    // before the drive, while DriveSelfTest puts the drive first. Keep the order of existing rows
    // when editing them.
    for (const cli::framework::CommandSpecPart* target : targets) {
        spec.addTarget(*target);
    }
    // A property part stores a descriptor function and not a key, so the key is fetched by calling
    // it. In the ReadErrorRecoveryTime row the same function is also the set handler's argument,
    // so the key offered to the user is the one handed to setProperty. Keep the two in step when
    // adding a row.
    for (const DrivePropertyPart& property : properties) {
        // The two flags are independent. The LBA format of CreateNamespace has false and true: it
        // may be left out, but needs a value when given. The page number of SATAGeneralPurposeLog
        // has false for both. The value syntax, such as "0|1|2|3", is passed on as text, and
        // nothing in this function enforces a range.
        spec.addProperty(property.descriptor().getKey(), property.required, property.valueSyntax,
                         property.valueRequired, property.description);
    }
    return spec;
}

// Gives access to all rows, unpublished ones included. Callers share one constant vector that is
// never resized, so references and pointers to its rows stay valid until static objects are
// destroyed at exit.
const std::vector<DriveCommand>& driveCommands()
{
    // A local static is initialised on the first call, and the language makes concurrent first
    // callers wait until it is ready. If building throws, for instance when memory runs out, the
    // next call tries again.
    static const std::vector<DriveCommand> table = buildTable();
    // Returned by reference on purpose: findDriveCommand hands out pointers to rows, and these
    // would dangle if each call produced its own copy of the vector.
    return table;
}

// Looks a command up by scanning the rows, because an id cannot serve as an index. The published
// flag is not consulted, so id 47 finds the Scan row even though it is unpublished.
const DriveCommand* findDriveCommand(int32_t id)
{
    // The loop variable has to be a reference. With a copy, the address returned below would
    // belong to a local object that no longer exists after the return.
    for (const DriveCommand& command : driveCommands()) {
        // The first match wins. Ids are unique in the present table; a duplicate would leave the
        // later row unreachable through this function.
        if (command.id == id) {
            // The row still belongs to the table, so the caller may keep the pointer but must not
            // delete it.
            return &command;
        }
    }
    // Reached when no row has the id, for example 21 or -1, and only after the whole table has
    // been scanned. Callers must test for null before using the result.
    return nullptr;
}

} // namespace morvassd
} // namespace pal
