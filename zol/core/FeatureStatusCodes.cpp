/*
 * Builds the fixed statuses that drive features report: each function takes nothing, keeps no
 * state and returns a new Status with its own code and an English message. The codes run from 1 to
 * 220 in the order of the functions, without gaps or repeats. Some stand for success or progress,
 * such as 211 and 155, so the category alone does not mean failure. Limits quoted in a message are
 * plain text that nothing here checks, so a change to such a limit has to be repeated in the text
 * by hand.
 */
#include "zol/core/FeatureStatusCodes.h"

#include <string>

namespace zol::core {

namespace {

// The product's own support page, named by the messages of codes 66 to 68.
const char* const supportAddress = "https://support.morva.example/ssd/contact";

// Every status below carries this category.
const int32_t CATEGORY = 10;

} // namespace

Status featureStatusDriveNotMorvaSSD()
{
    return Status(CATEGORY, 1, "Drive is not an Morva SSD.");
}

// Code 197 is the counterpart, for a feature that needs the drive to be in this state. Code 181
// reports the same state together with its cause, a critical error.
Status featureStatusSelectedDriveInDisableLogicalState()
{
    return Status(CATEGORY, 2, "Selected drive is in a disable logical state.");
}

// This one blames the drive. Code 34 says only that the feature is not supported, 107 blames the
// operating system and 165 the driver in use.
Status featureStatusSelectedDriveDoesNotSupportFeature()
{
    return Status(CATEGORY, 3, "The selected drive does not support this feature.");
}

Status featureStatusInvalidLogIDGiven()
{
    return Status(CATEGORY, 4, "Invalid log ID given.");
}

// Codes 5 and 6 split the two ways a selection can miss being exactly one device: none, or more
// than one.
Status featureStatusNoDeviceSelected()
{
    return Status(CATEGORY, 5, "No device selected.");
}

Status featureStatusMultipleDevicesSelected()
{
    return Status(CATEGORY, 6, "Multiple devices selected.");
}

// System firmware commonly sends the freeze command at start-up, so a reboot can simply freeze the
// drive again. That is why the text asks for a power cycle while the operating system is running.
Status featureStatusSelectedMorvaSSDInSecurityFrozenState()
{
    return Status(
        CATEGORY, 7,
        "The selected Morva SSD is in the Security Frozen state. Secure Erase cannot run until the "
        "Security Freeze Lock is cleared. To remove the lock, power-cycle the SSD while the operating "
        "system is running. This can be done by unplugging and plugging in the SSD.");
}

// An erase through ATA security is a fixed sequence: set a password, send the prepare command,
// then send the unit command. Codes 10, 8 and 9 name the failing step in that order.
Status featureStatusSecureErasePrepareCommandFailed()
{
    return Status(CATEGORY, 8,
                  "Secure Erase Prepare command failed. Reboot your system and try again. If "
                  "error persists, consider using a DOS-based tool for Secure Erase.");
}

// The password set earlier in the sequence outlives a failed erase: ATA security stays enabled
// until an erase succeeds or the password is disabled.
Status featureStatusSecureEraseUnitCommandFailed()
{
    return Status(CATEGORY, 9,
                  "Secure Erase Unit command failed. Reboot and try again. If error persists, "
                  "consider using a DOS-based tool for Secure Erase.");
}

Status featureStatusSecuritySetPasswordCommandFailed()
{
    return Status(CATEGORY, 10,
                  "Security Set Password command failed. Reboot your system and try again. If "
                  "error persists, consider using a DOS-based tool for Secure Erase.");
}

// Codes 11 and 12 are opposites: this one rejects the volume and asks for a member, the next
// rejects the member. Mixing them up would send the user the wrong way.
Status featureStatusFeatureCannotRunOnRAIDVolume()
{
    return Status(
        CATEGORY, 11,
        "This feature cannot run on a RAID volume. Select a specific RAID member to run this feature.");
}

Status featureStatusFeatureCannotRunOnRAIDMember()
{
    return Status(CATEGORY, 12, "This feature cannot run on a RAID member.");
}

// Storage Spaces is the disk pooling built into Windows. It is separate from a RAID volume, so it
// has a code apart from 11 and 12.
Status featureStatusSelectedMorvaSSDPartOfStorageSpace()
{
    return Status(CATEGORY, 13,
                  "The selected Morva SSD is part of a Storage Space. The SSD must be removed "
                  "from the Storage Space to use this feature.");
}

// Codes 14 and 15 come from opposite conditions: here the drive lacks ATA security, while in 15 it
// has it and it is switched on.
Status featureStatusSecureEraseCannotBeRunOnSelectedDriveBecauseATA()
{
    return Status(CATEGORY, 14,
                  "Secure Erase cannot be run on the selected drive because ATA security is not supported.");
}

Status featureStatusFirmwareCannotBeUpdatedOnSelectedDriveBecauseATA()
{
    return Status(
        CATEGORY, 15,
        "The firmware cannot be updated on the selected drive because ATA security is enabled. Consider "
        "turning off ATA security before updating the firmware with the tool.");
}

// Standby Immediate makes an ATA drive flush its write cache and enter standby. The advice is the
// same as for codes 8 and 10.
Status featureStatusStandbyImmediateCommandFailed()
{
    return Status(CATEGORY, 16,
                  "Standby Immediate command failed. Reboot your system and try again. If "
                  "error persists, consider using a DOS-based tool for Secure Erase.");
}

Status featureStatusInvalidFeatureIDGiven()
{
    return Status(CATEGORY, 17, "Invalid feature ID given.");
}

Status featureStatusInvalidPowerModeGiven()
{
    return Status(CATEGORY, 18, "Invalid power mode given. Valid modes are 0 1 and 2.");
}

Status featureStatusInvalidTemperatureThresholdGiven()
{
    return Status(CATEGORY, 19, "Invalid temperature threshold given.");
}

// Codes 20 to 22 go from general to particular: 20 is for a device without the command, 21 and 22
// for one that lacks a single sanitize method.
Status featureStatusSanitizeCommandNotSupportedOnSelectedDevice()
{
    return Status(CATEGORY, 20, "Sanitize command not supported on the selected device.");
}

// Crypto scramble works by changing the internal encryption keys, so it makes sense only on a
// drive that encrypts what it stores.
Status featureStatusSanitizeCryptoScrambleNotSupportedOnSelectedDevice()
{
    return Status(CATEGORY, 21, "Sanitize crypto scramble not supported on the selected device.");
}

// Block erase acts on the storage blocks themselves and does not rely on encryption, so a drive
// may offer it without crypto scramble.
Status featureStatusSanitizeBlockEraseNotSupportedOnSelectedDevice()
{
    return Status(CATEGORY, 22, "Sanitize block erase not supported on the selected device.");
}

// Sanitize has a freeze lock of its own, separate from the security freeze of code 7, although the
// advice for lifting it is the same.
Status featureStatusSelectedDeviceInSanitizeFrozenState()
{
    return Status(
        CATEGORY, 23,
        "The selected device is in the Sanitize Frozen state. Sanitize cannot run until the Sanitize "
        "Freeze is cleared. To remove the freeze, power-cycle the SSD while the operating system is "
        "running. This can be done by unplugging and plugging in the SSD.");
}

Status featureStatusUnsupportedValueForSanitize()
{
    return Status(CATEGORY, 24, "Unsupported value for sanitize.");
}

// A sanitize command starts an operation that then goes on in the background, so the two can fail
// separately. This code names the command, while 26 leaves the cause open.
Status featureStatusSanitizeCommandFailed()
{
    return Status(CATEGORY, 25, "Sanitize command failed.");
}

Status featureStatusSanitizeFailedForUnknownReason()
{
    return Status(CATEGORY, 26, "Sanitize failed for an unknown reason.");
}

Status featureStatusInvalidSettingForSecureErase()
{
    return Status(CATEGORY, 27, "Invalid setting for secure erase.");
}

// In NVMe, an LBA format pairs a data size with a metadata size for each block. This code calls
// the format invalid, 81 calls it not supported.
Status featureStatusInvalidLBAFormat()
{
    return Status(CATEGORY, 28, "Invalid LBA format.");
}

// Protection information is a checksum with tags kept for each logical block. This code is about
// the kind chosen, 30 about its place within the metadata.
Status featureStatusInvalidProtectionInformationValue()
{
    return Status(CATEGORY, 29, "Invalid protection information value.");
}

Status featureStatusInvalidProtectionInformationLocation()
{
    return Status(CATEGORY, 30, "Invalid protection information location.");
}

// NVMe metadata is either appended to each logical block or moved through a separate buffer.
Status featureStatusInvalidMetadataSettings()
{
    return Status(CATEGORY, 31, "Invalid metadata settings.");
}

// The list covers ATA and NVMe alike, so a type can be on it and still not fit the selected drive.
Status featureStatusInvalidFormatType()
{
    return Status(
        CATEGORY, 32,
        "Invalid format type. Supported types are ATA sanitize, ATA secure erase, delete, and NVMe format.");
}

Status featureStatusFailedToRetrieveDataFromSelectedDevice()
{
    return Status(CATEGORY, 33, "Failed to retrieve data from selected device.");
}

Status featureStatusFeatureNotSupported()
{
    return Status(CATEGORY, 34, "Feature is not supported.");
}

// SMBus is a two-wire management bus, a route to the device beside its main data interface.
Status featureStatusInvalidSMBusAddress()
{
    return Status(CATEGORY, 35, "Invalid SM Bus address.");
}

// Codes 36 to 39 cover the ways a property list can be wrong: an invalid property, too many, none,
// or one without a value.
Status featureStatusInvalidPropertySpecified()
{
    return Status(CATEGORY, 36, "Invalid property specified.");
}

Status featureStatusTooManyPropertiesSpecifiedForFeature()
{
    return Status(CATEGORY, 37, "Too many properties specified for this feature.");
}

Status featureStatusNoPropertiesSpecifiedForFeature()
{
    return Status(CATEGORY, 38, "No properties specified for this feature.");
}

Status featureStatusNoValueAssociatedWithSpecifiedProperty()
{
    return Status(CATEGORY, 39, "No value associated with specified property.");
}

// Codes 40 and 41 differ in the server release they name: 2012 R2 for Sanitize, 2012 for Secure
// Erase. The two texts are therefore not interchangeable.
Status featureStatusSanitizeCannotBeRunOnSelectedDrive()
{
    return Status(CATEGORY, 40,
                  "Sanitize cannot be run on the selected drive because it is not a supported "
                  "feature under Windows Server 2012 R2, Windows 8, or newer.");
}

Status featureStatusSecureEraseCannotBeRunOnSelectedDrive()
{
    return Status(CATEGORY, 41,
                  "Secure Erase cannot be run on the selected drive because it is not a "
                  "supported feature under Windows Server 2012, Windows 8, or newer.");
}

// The native max LBA is the last address the drive offers, and a lower max address hides the space
// above it. With a native max of 1000, the stated rule admits 1 and 1000 but not 0 or 1001.
Status featureStatusInvalidMaxAddressValue()
{
    return Status(CATEGORY, 42,
                  "Invalid max address value. Please select a positive value less than or "
                  "equal to the native max LBA.");
}

// This is about which parameter was given. Code 42 is for a bad number.
Status featureStatusInvalidParameterForMaxAddressFeature()
{
    return Status(CATEGORY, 43,
                  "Invalid parameter for max address feature. Supported parameters are "
                  "capacity, native, percent, and value.");
}

// Codes 44 to 46 separate missing support, a failed test and bad parameters. Codes 208 and 209 add
// a drive self-test that is not supported and one that is already in progress.
Status featureStatusSelectedDeviceDoesNotSupportSMARTSelfTest()
{
    return Status(CATEGORY, 44, "The selected device does not support SMART Self-Test.");
}

Status featureStatusDriveSelfTestFailed()
{
    return Status(CATEGORY, 45, "Drive self-test failed.");
}

Status featureStatusInvalidParametersForDriveSelfTestFeature()
{
    return Status(CATEGORY, 46, "Invalid parameter(s) for drive self test feature.");
}

// DIPM lets a SATA drive itself ask for the link to enter a low-power state. Here the drive lacks
// it, in code 156 the storage driver does.
Status featureStatusDriveDoesNotSupportDIPM()
{
    return Status(CATEGORY, 47, "Drive does not support DIPM.");
}

Status featureStatusDriveDoesNotSupportWriteCache()
{
    return Status(CATEGORY, 48, "Drive does not support Write Cache.");
}

// An SCT command carries an action code for the kind of command and a function code for what to do
// within it. Codes 49 and 50 report the two fields separately.
Status featureStatusNoActionCodeSpecifiedForSCTCommand()
{
    return Status(CATEGORY, 49, "No action code specified for SCT command.");
}

Status featureStatusNoFunctionCodeSpecifiedForSCTCommand()
{
    return Status(CATEGORY, 50, "No function code specified for SCT command.");
}

// The values are the SATA link rates in gigabits per second, from the first generation to the
// third.
Status featureStatusInvalidPHYSpeedGiven()
{
    return Status(CATEGORY, 51, "Invalid PHY speed given. Supported values are: 1.5 3.0 and 6.0.");
}

// Neither source of firmware is there, file or module. Code 71 speaks of the module alone.
Status featureStatusNoFirmwareFileProvidedOrModuleFound()
{
    return Status(CATEGORY, 52, "No firmware file provided or module found.");
}

Status featureStatusFirmwareUpdateFailed()
{
    return Status(CATEGORY, 53, "Firmware update failed.");
}

// Opening and reading fail separately: code 124 is for a file that could not be opened, and of the
// two only that one advises a reboot.
Status featureStatusFailedReadingFileNecessaryForFeature()
{
    return Status(CATEGORY, 54, "Failed reading a file necessary for the feature.");
}

// Codes 55 and 56 belong to two different SCT actions: one reads tables such as the temperature
// history, the other reads or sets features such as the write cache.
Status featureStatusInvalidSCTDataTableCommand()
{
    return Status(CATEGORY, 55, "Invalid SCT Data Table command.");
}

Status featureStatusInvalidSCTFeatureControlCommand()
{
    return Status(CATEGORY, 56, "Invalid SCT Feature Control command.");
}

// These options start at 1, while the power modes of code 18 start at 0, so zero is valid there
// but not here.
Status featureStatusInvalidWriteCacheStateOptionGiven()
{
    return Status(CATEGORY, 57, "Invalid write cache state option given. Valid options are: 1 2 and 3.");
}

// Both ends of the range count: 0 and 6 are valid, 7 is not.
Status featureStatusInvalidValueGivenForPLITestTimeInterval()
{
    return Status(CATEGORY, 58,
                  "Invalid value given for PLI test time interval. Valid values are: 0-6 (inclusive).");
}

Status featureStatusInvalidSectorSize()
{
    return Status(CATEGORY, 59, "Invalid sector size.");
}

// ATA allows SMART to be switched off on a drive that has it, so this is not the same as lacking
// support.
Status featureStatusSMARTNotEnabled()
{
    return Status(CATEGORY, 60, "SMART is not enabled.");
}

// Nlog trouble is spread over several codes: 61 for the data, 177 for a failed analysis, 178 for
// the end of the buffer, 179 for an invalid event and 195 for the header.
Status featureStatusInvalidNlogData()
{
    return Status(CATEGORY, 61, "Invalid Nlog data.");
}

// The error recovery timer limits how long a drive keeps retrying a failing read or write before
// it gives up and reports an error.
Status featureStatusInvalidErrorRecoveryTimerValue()
{
    return Status(CATEGORY, 62, "Invalid Error Recovery Timer value.");
}

// The text names one drive generation and its lowest firmware version, so it holds only while the
// analyzer's requirement stays at that version.
Status featureStatusFailedToStartEnduranceAnalyzer()
{
    return Status(CATEGORY, 63,
                  "Failed to start Endurance Analyzer. Invalid SSD Generation. Morva "
                  "Halvistra SSD must have firmware version 02M0 or newer.");
}

// Codes 64 and 65 are the two answers to whether the drive's firmware is current. Both are tied to
// this tool release, because newer firmware may appear after it.
Status featureStatusSelectedMorvaSSDContainsCurrentFirmwareAsOfTool()
{
    return Status(CATEGORY, 64, "The selected Morva SSD contains current firmware as of this tool release.");
}

Status featureStatusFirmwareUpdateAvailableForSelectedMorvaSSD()
{
    return Status(CATEGORY, 65,
                  "Firmware update available for the selected Morva SSD as of this tool release.");
}

// The first literal is wrapped in std::string because two character pointers cannot be added; from
// there on, + joins strings.
Status featureStatusMorvaSSDHasUnsupportedFirmware()
{
    return Status(
        CATEGORY, 66,
        std::string("Your Morva SSD has unsupported firmware. Please contact Morva Customer Support for "
                    "further assistance at the following website: ") +
            supportAddress + ".");
}

Status featureStatusMorvaSSDHasPreProductionFirmware()
{
    return Status(
        CATEGORY, 67,
        std::string("Your Morva SSD has pre-production firmware. Please contact Morva Customer Support "
                    "for further assistance at the following website: ") +
            supportAddress + ".");
}

// The plain form of 66 and 67: it gives the same contact but says nothing about what is wrong with
// the firmware.
Status featureStatusPleaseContactMorvaCustomerSupportForFurtherAssistance()
{
    return Status(
        CATEGORY, 68,
        std::string(
            "Please contact Morva Customer Support for further assistance at the following website: ") +
            supportAddress + ".");
}

// This refusal is limited to Windows and Linux. Code 158 names no operating system and sends the
// user to a different tool.
Status featureStatusFirmwareUpdateProcessCannotBeCompletedInWindows()
{
    return Status(CATEGORY, 69,
                  "The firmware update process cannot be completed in Windows or Linux for "
                  "this firmware. Please use the Morva Pelloran.");
}

Status featureStatusPleaseContactMorvaRepresentativeAboutFirmwareUpdateForDrive()
{
    return Status(CATEGORY, 70,
                  "Please contact your Morva representative about firmware update for this drive.");
}

Status featureStatusNoFirmwareModuleFound()
{
    return Status(CATEGORY, 71, "No firmware module found.");
}

Status featureStatusInvalidTargetAudience()
{
    return Status(CATEGORY, 72, "Invalid target audience.");
}

Status featureStatusInvalidFirmwareModuleType()
{
    return Status(CATEGORY, 73, "Invalid firmware module type.");
}

// With no measured wear there is no rate from which to project a lifetime, which is why the text
// calls the calculation invalid.
Status featureStatusWorkloadDidNotInduceAnyWearOnDrive()
{
    return Status(
        CATEGORY, 74,
        "Workload did not induce any wear on the drive. Expected life calculation is invalid. Ensure "
        "that workloads run for an hour or more for valid calculations.");
}

// Indicators at their reset values hold no measurement yet, so a workload has to run before the
// analyzer does. Code 95 is for a reset that fails.
Status featureStatusMediaWorkloadIndicatorsHaveResetValues()
{
    return Status(CATEGORY, 75,
                  "Media Workload Indicators have reset values. Run 60+ minute workload prior "
                  "to running the endurance analyzer.");
}

// Codes 76 to 78 are for namespace input that was not given. An ID that was given but is invalid
// has code 80.
Status featureStatusNoNamespaceIDGiven()
{
    return Status(CATEGORY, 76, "No namespace ID given.");
}

Status featureStatusNoControllerIDGiven()
{
    return Status(CATEGORY, 77, "No controller ID given.");
}

Status featureStatusNoNamespaceSizeGiven()
{
    return Status(CATEGORY, 78, "No namespace size given.");
}

// Creating and attaching are separate steps in NVMe: a new namespace cannot be used until it is
// attached to a controller. Hence attach and detach stand beside create and delete.
Status featureStatusInvalidNamespaceManagementAction()
{
    return Status(
        CATEGORY, 79,
        "Invalid namespace management action. Supported actions are create, delete, attach, and detach.");
}

Status featureStatusInvalidNamespaceIDGiven()
{
    return Status(CATEGORY, 80, "Invalid namespace ID given.");
}

Status featureStatusLBAFormatSpecifiedNotSupported()
{
    return Status(CATEGORY, 81, "The LBA Format specified is not supported.");
}

// Space and count are separate limits. A drive with plenty of free space can still have reached
// its number of namespaces, so freeing space does not cure code 83.
Status featureStatusMoreFreeSpaceIsRequiredToCreateNamespace()
{
    return Status(CATEGORY, 82, "More free space is required to create the namespace.");
}

Status featureStatusNumberOfNamespacesSupportedHasBeenExceeded()
{
    return Status(CATEGORY, 83, "The number of namespaces supported has been exceeded.");
}

// Thin provisioning lets a namespace report a size larger than the capacity set aside for it.
// Without it the two have to be equal.
Status featureStatusThinProvisioningNotSupportedByController()
{
    return Status(CATEGORY, 84, "Thin provisioning is not supported by the controller.");
}

// Codes 85 and 87 are mirror cases: the controller is already attached here and not attached
// there.
Status featureStatusSpecifiedControllerAlreadyAttachedToGivenNamespace()
{
    return Status(CATEGORY, 85, "The specified controller is already attached to the given namespace.");
}

// A private namespace can be attached to one controller at a time, so the present one has to be
// detached before another can take its place.
Status featureStatusCouldNotAttachGivenController()
{
    return Status(CATEGORY, 86,
                  "Could not attach the given controller. The specified namespace is private "
                  "and is already attached to one controller.");
}

Status featureStatusSpecifiedControllerNotAttachedToGivenNamespace()
{
    return Status(CATEGORY, 87, "The specified controller is not attached to the given namespace.");
}

Status featureStatusControllerListProvidedInvalid()
{
    return Status(CATEGORY, 88, "The controller list provided is invalid.");
}

// This code concerns a single value outside 0 to 3, while 90 speaks of the settings as a whole.
Status featureStatusInvalidPHYConfigValueGiven()
{
    return Status(CATEGORY, 89, "Invalid PHY Config value given. Supported values are: 0 1 2 and 3.");
}

Status featureStatusInvalidPHYConfigSettingsGiven()
{
    return Status(CATEGORY, 90, "Invalid PHY Config settings given.");
}

Status featureStatusEnablingEnduranceManagerNotSupported()
{
    return Status(CATEGORY, 91, "Enabling endurance manager is not supported.");
}

Status featureStatusInvalidAssertLogData()
{
    return Status(CATEGORY, 92, "Invalid assert log data.");
}

Status featureStatusInvalidEventLogData()
{
    return Status(CATEGORY, 93, "Invalid event log data.");
}

// The opposite of code 122, which is for a drive that lacks the formatted partition a feature
// needs.
Status featureStatusSelectedDriveContainsPartition()
{
    return Status(CATEGORY, 94, "Selected Drive contains a partition. Remove all partitions to proceed.");
}

Status featureStatusFailedToResetTimedWorkloadAttributes()
{
    return Status(CATEGORY, 95, "Failed to reset the timed workload attributes.");
}

// Trim tells the drive which blocks the file system no longer uses, so that it can erase them
// ahead of later writes.
Status featureStatusDriveDoesNotSupportTrim()
{
    return Status(CATEGORY, 96, "Drive does not support Trim.");
}

// Codes 97 to 101 are about the partition and not the drive: its letter, file system, kind, free
// space and offset.
Status featureStatusSelectedPartitionHasNoDriveLetter()
{
    return Status(CATEGORY, 97, "Selected Partition has no drive letter.");
}

Status featureStatusSelectedPartitionNotNTFS()
{
    return Status(CATEGORY, 98, "Selected Partition is not NTFS.");
}

// A dynamic partition is managed by Windows as part of a dynamic disk, where a volume can span
// several disks. It need not be one continuous range on this drive.
Status featureStatusSelectedPartitionDynamicPartition()
{
    return Status(CATEGORY, 99, "Selected Partition is a dynamic partition.");
}

Status featureStatusSelectedPartitionDoesNotHaveEnoughFreeSpace()
{
    return Status(CATEGORY, 100, "Selected Partition does not have enough free space for this feature.");
}

// The offset is where the partition starts on the disk. It is needed to turn a position inside the
// partition into a position on the disk.
Status featureStatusUnableToReadPartitionOffset()
{
    return Status(CATEGORY, 101, "Unable to read the partition offset.");
}

// VSS is the Windows shadow copy service. A disabled service cannot be started until its start
// type is changed. Code 114 is for a query about it that fails.
Status featureStatusVSSServiceDisabled()
{
    return Status(CATEGORY, 102, "VSS service is disabled. Unable to run this feature.");
}

Status featureStatusUnableToCreateHANDLEForPartition()
{
    return Status(CATEGORY, 103, "Unable to create HANDLE for the partition.");
}

Status featureStatusUnableToCreateFile()
{
    return Status(CATEGORY, 104, "Unable to create file.");
}

Status featureStatusFailedToChangeSizeOfFile()
{
    return Status(CATEGORY, 105, "Failed to change the size of the file.");
}

// Pinning keeps a file's clusters where they are, so that LBAs looked up for it stay true. Code
// 115 belongs to the reading of such LBAs.
Status featureStatusFailedToPinFile()
{
    return Status(CATEGORY, 106, "Failed to pin the file.");
}

Status featureStatusFeatureNotSupportedOnOperatingSystem()
{
    return Status(CATEGORY, 107, "This feature is not supported on this operating system.");
}

// Both were selected, but the partition does not lie on that device. Code 193 is for a drive
// letter that leads to no partition.
Status featureStatusSelectedPartitionNotFoundOnSelectedDevice()
{
    return Status(CATEGORY, 108, "This selected partition was not found on the selected device.");
}

Status featureStatusCanceled()
{
    return Status(CATEGORY, 109, "Canceled.");
}

// Codes 110 and 111 agree on the boundary: version 11.0 itself is accepted, since one asks for
// 11.0 or later and the other rejects what is earlier.
Status featureStatusMorvaSSDSarnovelCanOnlyRunOnRAID0Array()
{
    return Status(CATEGORY, 110,
                  "The Morva SSD Sarnovel can only run on a RAID0 array using an Morva NRX "
                  "driver version 11.0 or later.");
}

Status featureStatusMorvaSSDSarnovelCannotRunOnRAIDArrayUsingMorva()
{
    return Status(CATEGORY, 111,
                  "The Morva SSD Sarnovel cannot run on a RAID array using an Morva NRX "
                  "driver version earlier than 11.0. Consider upgrading to Morva NRX 11.0 or "
                  "newer to utilize the SSD Sarnovel with a RAID0 array.");
}

// The obstacle is the state of the array, not its type or driver. A rebuild comes to an end, so
// the same request may be possible later.
Status featureStatusMorvaSSDSarnovelCannotRunOnSelectedRAIDArray()
{
    return Status(CATEGORY, 112,
                  "The Morva SSD Sarnovel cannot run on the selected RAID array because it "
                  "is degraded, rebuilding, or in a failed state.");
}

Status featureStatusMorvaSSDSarnovelCannotRunOnRAIDArrayUnderWindows()
{
    return Status(
        CATEGORY, 113,
        "The Morva SSD Sarnovel cannot run on a RAID array under Windows Server 2012, Windows 8, or newer.");
}

Status featureStatusFailedToQueryVSSService()
{
    return Status(CATEGORY, 114, "Failed to query the VSS service.");
}

Status featureStatusFailedToReadLBAsAssociatedWithTemporaryFile()
{
    return Status(CATEGORY, 115, "Failed to read LBAs associated with the temporary file.");
}

// Codes 116 and 117 mark the two ends of a privilege change. After 117 the process may still hold
// the privileges it had gained.
Status featureStatusFailedToSetRequiredPrivileges()
{
    return Status(CATEGORY, 116, "Failed to set required privileges.");
}

Status featureStatusFailedToRestorePrivileges()
{
    return Status(CATEGORY, 117, "Failed to restore privileges.");
}

Status featureStatusFailedToConnectToService()
{
    return Status(CATEGORY, 118, "Failed to connect to the service.");
}

// This is for an address outside the range, 120 for a count that runs past its end. With LBAs 0 to
// 999, address 1000 fits this code, while address 998 with a count of 3 fits 120.
Status featureStatusGivenLBANotInUserLBARange()
{
    return Status(CATEGORY, 119, "Given LBA is not in user LBA range.");
}

Status featureStatusGivenCountWillExceedLBARange()
{
    return Status(CATEGORY, 120, "Given count will exceed LBA range.");
}

// Write Same has the drive repeat one pattern over a range of LBAs.
Status featureStatusInvalidWriteSamePatternGiven()
{
    return Status(CATEGORY, 121, "Invalid write same pattern given.");
}

Status featureStatusSelectedMorvaSSDDoesNotHaveFormattedPartition()
{
    return Status(CATEGORY, 122,
                  "The selected Morva SSD does not have a formatted partition. This feature "
                  "requires a formatted partition to run.");
}

Status featureStatusErrorDetectedReadingDataFromSelectedMorvaSSD()
{
    return Status(CATEGORY, 123, "An error was detected reading data from the selected Morva SSD.");
}

Status featureStatusFailedOpeningFileNecessaryForFeature()
{
    return Status(CATEGORY, 124, "Failed opening a file necessary for the feature. Reboot and try again.");
}

// Codes 125 and 126 are the two answers to a check. Both carry the same category, so only the code
// tells them apart.
Status featureStatusFeatureOptimized()
{
    return Status(CATEGORY, 125, "Feature is optimized.");
}

Status featureStatusFeatureNotOptimized()
{
    return Status(CATEGORY, 126, "Feature is not optimized.");
}

// Here the feature itself is missing, whatever the drive can do. Code 3 blames the drive instead.
Status featureStatusFeatureNotImplemented()
{
    return Status(CATEGORY, 127, "Feature is not implemented.");
}

// This reports an attempt that failed. Code 129 says that the tool has no means to set the defrag
// state and leaves it to the operating system.
Status featureStatusFailedToDisableDefrag()
{
    return Status(CATEGORY, 128, "Failed to disable defrag.");
}

Status featureStatusToolCannotSetStateOfDefragButOperatingSystem()
{
    return Status(CATEGORY, 129,
                  "The tool cannot set the state of defrag, but the operating system may do "
                  "so automatically for SSDs.");
}

Status featureStatusConfigDefragEncounteredError()
{
    return Status(CATEGORY, 130, "Config Defrag encountered an error. See tool log for more details.");
}

Status featureStatusConfigDefragNotFound()
{
    return Status(CATEGORY, 131, "Config Defrag not found.");
}

Status featureStatusMorvaRAIDDetected()
{
    return Status(CATEGORY, 132, "Morva RAID Detected.");
}

// Codes 133, 134, 136 and 137 answer two separate questions, whether the service is stopped and
// whether it is disabled. A stopped service can still be started, a disabled one cannot. Code 135
// is for an error with the service.
Status featureStatusWindowsServiceStopped()
{
    return Status(CATEGORY, 133, "Windows service is stopped.");
}

Status featureStatusWindowsServiceNotStopped()
{
    return Status(CATEGORY, 134, "Windows service is not stopped.");
}

Status featureStatusErrorWithWindowsService()
{
    return Status(CATEGORY, 135, "Error with Windows service.");
}

Status featureStatusWindowsServiceDisabled()
{
    return Status(CATEGORY, 136, "Windows service is disabled.");
}

Status featureStatusWindowsServiceNotDisabled()
{
    return Status(CATEGORY, 137, "Windows service is not disabled.");
}

// Codes 138 to 140 concern tuning: undoing it failed, it was not done, or it was already in place.
Status featureStatusSystemTunerRollbackFailed()
{
    return Status(CATEGORY, 138, "System tuner rollback failed.");
}

Status featureStatusSystemConfigurationNotTuned()
{
    return Status(CATEGORY, 139, "System configuration was not tuned.");
}

Status featureStatusSystemConfigurationAlreadyTuned()
{
    return Status(CATEGORY, 140, "System configuration is already tuned.");
}

// A failed read has its own code, so it is not mistaken for the disabled setting of 143. Codes 142
// and 143 give the state of the setting.
Status featureStatusErrorReadingRegistry()
{
    return Status(CATEGORY, 141, "Error reading the registry.");
}

Status featureStatusRegistrySettingEnabled()
{
    return Status(CATEGORY, 142, "Registry setting is enabled.");
}

Status featureStatusRegistrySettingDisabled()
{
    return Status(CATEGORY, 143, "Registry setting is disabled.");
}

// Superfetch is the Windows service that preloads often-used data into memory. Its registry
// setting and the service are checked separately, hence codes 144 and 145.
Status featureStatusErrorCheckingSuperfetchRegistry()
{
    return Status(CATEGORY, 144, "Error checking superfetch registry.");
}

Status featureStatusErrorCheckingSuperfetchService()
{
    return Status(CATEGORY, 145, "Error checking superfetch service.");
}

// ReadyBoost is the Windows feature that uses flash memory as an extra disk cache.
Status featureStatusErrorCheckingReadyboostService()
{
    return Status(CATEGORY, 146, "Error checking Readyboost service.");
}

// A mismatch means that data could be read but was not what was expected. Code 123 is for an error
// in the reading itself.
Status featureStatusDataMismatchDuringDataIntegrityScan()
{
    return Status(CATEGORY, 147, "Data mismatch during data inegrity scan.");
}

// Codes 148 to 150 name the failing step of one RAID check: positioning the file pointer, writing,
// or the vendor read. Code 151 is a finding, not a failure.
Status featureStatusErrorSettingFilePointerInSarnovelRAIDCheck()
{
    return Status(CATEGORY, 148, "Error setting file pointer in Sarnovel RAID check.");
}

Status featureStatusErrorWithWriteFileInSarnovelRAIDCheck()
{
    return Status(CATEGORY, 149, "Error with WriteFile in Sarnovel RAID check.");
}

Status featureStatusVendorReadErrorInSarnovelRAIDCheck()
{
    return Status(CATEGORY, 150, "Vendor Read error in Sarnovel RAID check.");
}

Status featureStatusSarnovelRAIDDetected()
{
    return Status(CATEGORY, 151, "Sarnovel RAID detected.");
}

Status featureStatusSarnovelRAIDPrompt()
{
    return Status(CATEGORY, 152, "Sarnovel RAID prompt.");
}

Status featureStatusSarnovelFailedToDecompressFiles()
{
    return Status(CATEGORY, 153, "Sarnovel failed to decompress files.");
}

Status featureStatusSarnovelFailedToCreateBuffers()
{
    return Status(CATEGORY, 154, "Sarnovel failed to create buffers.");
}

// Codes 155 and 159 describe progress, running and pending, and say nothing yet about the outcome.
Status featureStatusRunning()
{
    return Status(CATEGORY, 155, "Running");
}

Status featureStatusCurrentStorageDriverDoesNotSupportDIPMSettings()
{
    return Status(CATEGORY, 156, "Current storage driver does not support DIPM settings.");
}

Status featureStatusSystemNotLaptop()
{
    return Status(CATEGORY, 157, "System is not a laptop.");
}

Status featureStatusFirmwareUpdateProcessCannotBeCompleted()
{
    return Status(CATEGORY, 158,
                  "The firmware update process cannot be completed. Please use the Morva SSD Pallister.");
}

Status featureStatusFeaturePending()
{
    return Status(CATEGORY, 159, "The feature is pending.");
}

// Opal is the standard for self-encrypting drives. "Not activated" and "unknown" share this code,
// so it cannot tell a caller which applies. Code 166 is the reverse case, an activated device.
Status featureStatusSelectedDriveCannotRunFeature()
{
    return Status(
        CATEGORY, 160,
        "The selected drive cannot run this feature. Opal is not activated or is in an unknown state.");
}

// eDrive is the Windows scheme in which BitLocker leaves the encryption to the drive. Code 162
// means that the support is already there.
Status featureStatusEnablingEDriveWithToolNotSupportedOnSelectedMorva()
{
    return Status(CATEGORY, 161,
                  "Enabling eDrive with this tool is not supported on the selected Morva "
                  "SSD. Please ensure the tool and the drive's firmware are up to date.");
}

Status featureStatusEDriveAlreadySupported()
{
    return Status(CATEGORY, 162, "eDrive is already supported.");
}

// The counterpart of code 15 for configuration changes, though it speaks of security in general
// and not of ATA security.
Status featureStatusConfigurationCannotBeUpdatedOnSelectedDriveBecauseSecurity()
{
    return Status(CATEGORY, 163,
                  "The configuration cannot be updated on the selected drive because security is enabled. "
                  "Consider turning off security before changing the configuration with the tool.");
}

Status featureStatusConfigurationUpdateFailed()
{
    return Status(CATEGORY, 164, "Configuration update failed.");
}

Status featureStatusFeatureCannotBeRanWithCurrentDriver()
{
    return Status(CATEGORY, 165,
                  "This feature cannot be ran with the current driver. Try installing the "
                  "Morva NVMe driver and run the feature again.");
}

Status featureStatusDeviceOpalActivated()
{
    return Status(CATEGORY, 166, "Device is Opal Activated.");
}

Status featureStatusFailedToAllocateStreamResources()
{
    return Status(CATEGORY, 167, "Failed to allocate stream resources.");
}

Status featureStatusFailedToWriteToFile()
{
    return Status(CATEGORY, 168, "Failed to write to file.");
}

// The limit includes 24: that many characters fit, 25 do not. Code 170 is for a failure to set the
// value.
Status featureStatusInvalidPPID()
{
    return Status(CATEGORY, 169, "Invalid PPID. Max size is 24 characters");
}

Status featureStatusFailedToSetPPID()
{
    return Status(CATEGORY, 170, "Failed to set PPID.");
}

Status featureStatusFailedToFormatDrive()
{
    return Status(CATEGORY, 171, "Failed to format drive.");
}

Status featureStatusDriveNotAsserted()
{
    return Status(CATEGORY, 172, "Drive is not asserted.");
}

Status featureStatusFailedToFindStatus()
{
    return Status(CATEGORY, 173, "Failed to find a status.");
}

// In NVMe, the commit action says what to do with a downloaded image, such as storing or
// activating it, and the slot says where it goes. Codes 174 and 175 keep the two inputs apart.
Status featureStatusInvalidFirmwareCommitActionValue()
{
    return Status(CATEGORY, 174, "Invalid firmware commit action value.");
}

Status featureStatusInvalidFirmwareSlotValue()
{
    return Status(CATEGORY, 175, "Invalid firmware slot value.");
}

// The activation had already succeeded when the reset failed, so the update need not be repeated:
// a power cycle takes the place of the reset.
Status featureStatusResetFailedAfterSuccessfulFirmwareActivate()
{
    return Status(
        CATEGORY, 176,
        "Reset failed after successful firmware activate. Attempt a power cycle to apply firmware.");
}

Status featureStatusFailedToAnalyzeNlogs()
{
    return Status(CATEGORY, 177, "Failed to analyze nlogs.");
}

Status featureStatusReachedEndOfNLogBuffer()
{
    return Status(CATEGORY, 178, "Reached the end of the nLog buffer.");
}

Status featureStatusNotValidNLogEvent()
{
    return Status(CATEGORY, 179, "Not a valid nLog event.");
}

// Codes 180 to 187 describe the condition of the drive and not the outcome of a feature. Here data
// loss is possible, while 185 and 186 state it as a fact.
Status featureStatusDieOffline()
{
    return Status(CATEGORY, 180, "Die offline. Data loss possible.");
}

Status featureStatusCriticalErrorCaughtByDrive()
{
    return Status(CATEGORY, 181, "Critical error caught by drive. Drive is in a disable logical state.");
}

// Codes 182 to 184 split potentially critical errors by origin: hardware, NAND and firmware.
Status featureStatusPotentiallyCriticalHardwareError()
{
    return Status(CATEGORY, 182, "Potentially critical hardware error.");
}

Status featureStatusPotentiallyCriticalNANDError()
{
    return Status(CATEGORY, 183, "Potentially critical NAND error.");
}

Status featureStatusPotentiallyCriticalFirmwareError()
{
    return Status(CATEGORY, 184, "Potentially critical firmware error.");
}

Status featureStatusDataLossDueToCaughtLBAMismatch()
{
    return Status(CATEGORY, 185, "Data loss due to caught LBA mismatch.");
}

Status featureStatusDataLossDueToNANDErrors()
{
    return Status(CATEGORY, 186, "Data loss due to NAND error(s).");
}

// XOR parity lets a drive rebuild data lost to a NAND failure. Without it the next fatal event
// costs data, so this is a warning of loss to come.
Status featureStatusXORDisabling()
{
    return Status(CATEGORY, 187, "XOR disabling. Data loss will occur on the next NAND fatal event.");
}

// WMI is used in a fixed order: initialize it, send a query, then step through the returned
// objects. Codes 188 to 190 name the step that failed.
Status featureStatusFailedToInitializeWMI()
{
    return Status(CATEGORY, 188, "Failed to initialize WMI.");
}

Status featureStatusFailedToQueryDesiredWMIObject()
{
    return Status(CATEGORY, 189, "Failed to query desired WMI object.");
}

Status featureStatusFailedToRetrieveNextWMIClassObject()
{
    return Status(CATEGORY, 190, "Failed to retrieve next WMI class object.");
}

Status featureStatusFailureDetectedInLogData()
{
    return Status(CATEGORY, 191, "Failure detected in log data.");
}

// The refusal rests on the drive's role as the system drive, not on what the drive can do.
Status featureStatusRestrictedFeatureOnOSDrive()
{
    return Status(CATEGORY, 192, "Restricted feature on OS drive.");
}

Status featureStatusNoPartitionsFoundForSpecifiedDriveLetter()
{
    return Status(CATEGORY, 193, "No partitions found for specified drive letter.");
}

Status featureStatusFailedToCreateDirectory()
{
    return Status(CATEGORY, 194, "Failed to create directory.");
}

Status featureStatusInvalidNlogHeader()
{
    return Status(CATEGORY, 195, "Invalid Nlog Header.");
}

Status featureStatusDirectoryDoesNotExist()
{
    return Status(CATEGORY, 196, "Directory does not exist.");
}

Status featureStatusDriveNeedsToBeInDisableLogicalState()
{
    return Status(CATEGORY, 197, "Drive needs to be in disable logical state to run feature.");
}

// Codes 198 and 199 form a pair, so either state of the background process can be reported.
Status featureStatusBackgroundProcessRunning()
{
    return Status(CATEGORY, 198, "Background process is running.");
}

Status featureStatusBackgroundProcessNotRunning()
{
    return Status(CATEGORY, 199, "Background process is not running.");
}

Status featureStatusFailedToRetrieveTelemetryData()
{
    return Status(CATEGORY, 200, "Failed to retrieve telemetry data.");
}

Status featureStatusInvalidAggregateThresholdGiven()
{
    return Status(CATEGORY, 201, "Invalid Aggregate threshold given.");
}

Status featureStatusInvalidAggregateTimeGiven()
{
    return Status(CATEGORY, 202, "Invalid Aggregate Time given.");
}

Status featureStatusFailedToRetrieveAggregateData()
{
    return Status(CATEGORY, 203, "Failed to retrieve Aggregate Data.");
}

Status featureStatusInvalidSerDesGroupSpecified()
{
    return Status(CATEGORY, 204, "Invalid SerDes group specified.");
}

Status featureStatusInvalidSerDesLaneSpecified()
{
    return Status(CATEGORY, 205, "Invalid SerDes lane specified.");
}

Status featureStatusAlreadyLoggingToolDebugToFile()
{
    return Status(CATEGORY, 206, "Already logging tool debug to file.");
}

Status featureStatusDeviceUnhealthyBasedOnDeviceStatusCalculations()
{
    return Status(CATEGORY, 207, "Device is unhealthy based on device status calculations.");
}

Status featureStatusDriveSelfTestNotSupported()
{
    return Status(CATEGORY, 208, "Drive Self-Test Not Supported.");
}

Status featureStatusDriveSelfTestAlreadyInProgress()
{
    return Status(CATEGORY, 209, "Drive Self-Test Already In Progress.");
}

// A byte capacity becomes an address count only through the sector size: 1,024,000 bytes are 2000
// sectors of 512 bytes but 250 of 4096. Code 59 is the general form.
Status featureStatusInvalidSectorSizeForMaxAddress()
{
    return Status(CATEGORY, 210, "Invalid sector size for max address.");
}

// This is a success, but the new firmware is not yet in use: the reboot applies it.
Status featureStatusFirmwareUpdateSuccessful()
{
    return Status(CATEGORY, 211, "Firmware update successful. Please reboot to apply update.");
}

Status featureStatusPCIeLinkTestFailed()
{
    return Status(CATEGORY, 212, "PCIe link test failed.");
}

// Codes 213 and 214 are two different size faults: the whole file is too small, or an object
// inside reaches past the data. An object of 600 bytes in 512 bytes of telemetry data fits 214.
Status featureStatusTelemetryFileSizeTooSmallForValidTelemetryData()
{
    return Status(CATEGORY, 213, "Telemetry file size too small for valid telemetry data.");
}

Status featureStatusTelemetryObjectSizeOverrunsTelemetryDataSize()
{
    return Status(CATEGORY, 214, "Telemetry object size overruns telemetry data size.");
}

// Codes 215 and 216 carry the same text, so a caller has to compare the code to tell them apart.
// The number in each function's name is that code.
Status featureStatusInvalidMultiPathIoCapabilitiesInput215()
{
    return Status(CATEGORY, 215, "Invalid MultiPathIoCapabilities input.");
}

Status featureStatusInvalidMultiPathIoCapabilitiesInput216()
{
    return Status(CATEGORY, 216, "Invalid MultiPathIoCapabilities input.");
}

Status featureStatusDriveDoesNotSupportEventLogging()
{
    return Status(CATEGORY, 217, "Drive does not support Event Logging.");
}

Status featureStatusPCIeIDSwitchFeatureFailed()
{
    return Status(CATEGORY, 218, "PCIe ID Switch Feature Failed.");
}

// The limit lies in the driver, so even a valid action cannot be specified. Code 174 is for a bad
// value.
Status featureStatusCannotDirectlySpecifyCommitActionOnMSFTNVMeDriver()
{
    return Status(CATEGORY, 219, "Cannot directly specify commit action on MSFT NVMe driver.");
}

// The device does not offer the log, so trying again does not help. Code 200 is for telemetry data
// that could not be retrieved.
Status featureStatusTelemetryLogUnsupportedOnSelectedDevice()
{
    return Status(CATEGORY, 220, "Telemetry log is unsupported on selected device.");
}

} // namespace zol::core
