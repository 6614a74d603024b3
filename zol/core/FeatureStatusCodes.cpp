#include "zol/core/FeatureStatusCodes.h"

#include <string>

namespace zol::core {

namespace {

// The product's own support page, named by the messages of codes 66 to 68.
const char* const supportAddress = "https://support.morva.example/ssd/contact";

Status makeFeatureStatus(int32_t code, const std::string& message)
{
    Status status;
    status.setCategory(10);
    status.setCode(code);
    status.setMessage(message);
    return status;
}

} // namespace

Status featureStatusDriveNotMorvaSSD()
{
    return makeFeatureStatus(1, "Drive is not an Morva SSD.");
}

Status featureStatusSelectedDriveInDisableLogicalState()
{
    return makeFeatureStatus(2, "Selected drive is in a disable logical state.");
}

Status featureStatusSelectedDriveDoesNotSupportFeature()
{
    return makeFeatureStatus(3, "The selected drive does not support this feature.");
}

Status featureStatusInvalidLogIDGiven()
{
    return makeFeatureStatus(4, "Invalid log ID given.");
}

Status featureStatusNoDeviceSelected()
{
    return makeFeatureStatus(5, "No device selected.");
}

Status featureStatusMultipleDevicesSelected()
{
    return makeFeatureStatus(6, "Multiple devices selected.");
}

Status featureStatusSelectedMorvaSSDInSecurityFrozenState()
{
    return makeFeatureStatus(
        7, "The selected Morva SSD is in the Security Frozen state. Secure Erase cannot run until the "
           "Security Freeze Lock is cleared. To remove the lock, power-cycle the SSD while the operating "
           "system is running. This can be done by unplugging and plugging in the SSD.");
}

Status featureStatusSecureErasePrepareCommandFailed()
{
    return makeFeatureStatus(8, "Secure Erase Prepare command failed. Reboot your system and try again. If "
                                "error persists, consider using a DOS-based tool for Secure Erase.");
}

Status featureStatusSecureEraseUnitCommandFailed()
{
    return makeFeatureStatus(9, "Secure Erase Unit command failed. Reboot and try again. If error persists, "
                                "consider using a DOS-based tool for Secure Erase.");
}

Status featureStatusSecuritySetPasswordCommandFailed()
{
    return makeFeatureStatus(10, "Security Set Password command failed. Reboot your system and try again. If "
                                 "error persists, consider using a DOS-based tool for Secure Erase.");
}

Status featureStatusFeatureCannotRunOnRAIDVolume()
{
    return makeFeatureStatus(
        11, "This feature cannot run on a RAID volume. Select a specific RAID member to run this feature.");
}

Status featureStatusFeatureCannotRunOnRAIDMember()
{
    return makeFeatureStatus(12, "This feature cannot run on a RAID member.");
}

Status featureStatusSelectedMorvaSSDPartOfStorageSpace()
{
    return makeFeatureStatus(13, "The selected Morva SSD is part of a Storage Space. The SSD must be removed "
                                 "from the Storage Space to use this feature.");
}

Status featureStatusSecureEraseCannotBeRunOnSelectedDriveBecauseATA()
{
    return makeFeatureStatus(
        14, "Secure Erase cannot be run on the selected drive because ATA security is not supported.");
}

Status featureStatusFirmwareCannotBeUpdatedOnSelectedDriveBecauseATA()
{
    return makeFeatureStatus(
        15, "The firmware cannot be updated on the selected drive because ATA security is enabled. Consider "
            "turning off ATA security before updating the firmware with the tool.");
}

Status featureStatusStandbyImmediateCommandFailed()
{
    return makeFeatureStatus(16, "Standby Immediate command failed. Reboot your system and try again. If "
                                 "error persists, consider using a DOS-based tool for Secure Erase.");
}

Status featureStatusInvalidFeatureIDGiven()
{
    return makeFeatureStatus(17, "Invalid feature ID given.");
}

Status featureStatusInvalidPowerModeGiven()
{
    return makeFeatureStatus(18, "Invalid power mode given. Valid modes are 0 1 and 2.");
}

Status featureStatusInvalidTemperatureThresholdGiven()
{
    return makeFeatureStatus(19, "Invalid temperature threshold given.");
}

Status featureStatusSanitizeCommandNotSupportedOnSelectedDevice()
{
    return makeFeatureStatus(20, "Sanitize command not supported on the selected device.");
}

Status featureStatusSanitizeCryptoScrambleNotSupportedOnSelectedDevice()
{
    return makeFeatureStatus(21, "Sanitize crypto scramble not supported on the selected device.");
}

Status featureStatusSanitizeBlockEraseNotSupportedOnSelectedDevice()
{
    return makeFeatureStatus(22, "Sanitize block erase not supported on the selected device.");
}

Status featureStatusSelectedDeviceInSanitizeFrozenState()
{
    return makeFeatureStatus(
        23, "The selected device is in the Sanitize Frozen state. Sanitize cannot run until the Sanitize "
            "Freeze is cleared. To remove the freeze, power-cycle the SSD while the operating system is "
            "running. This can be done by unplugging and plugging in the SSD.");
}

Status featureStatusUnsupportedValueForSanitize()
{
    return makeFeatureStatus(24, "Unsupported value for sanitize.");
}

Status featureStatusSanitizeCommandFailed()
{
    return makeFeatureStatus(25, "Sanitize command failed.");
}

Status featureStatusSanitizeFailedForUnknownReason()
{
    return makeFeatureStatus(26, "Sanitize failed for an unknown reason.");
}

Status featureStatusInvalidSettingForSecureErase()
{
    return makeFeatureStatus(27, "Invalid setting for secure erase.");
}

Status featureStatusInvalidLBAFormat()
{
    return makeFeatureStatus(28, "Invalid LBA format.");
}

Status featureStatusInvalidProtectionInformationValue()
{
    return makeFeatureStatus(29, "Invalid protection information value.");
}

Status featureStatusInvalidProtectionInformationLocation()
{
    return makeFeatureStatus(30, "Invalid protection information location.");
}

Status featureStatusInvalidMetadataSettings()
{
    return makeFeatureStatus(31, "Invalid metadata settings.");
}

Status featureStatusInvalidFormatType()
{
    return makeFeatureStatus(
        32,
        "Invalid format type. Supported types are ATA sanitize, ATA secure erase, delete, and NVMe format.");
}

Status featureStatusFailedToRetrieveDataFromSelectedDevice()
{
    return makeFeatureStatus(33, "Failed to retrieve data from selected device.");
}

Status featureStatusFeatureNotSupported()
{
    return makeFeatureStatus(34, "Feature is not supported.");
}

Status featureStatusInvalidSMBusAddress()
{
    return makeFeatureStatus(35, "Invalid SM Bus address.");
}

Status featureStatusInvalidPropertySpecified()
{
    return makeFeatureStatus(36, "Invalid property specified.");
}

Status featureStatusTooManyPropertiesSpecifiedForFeature()
{
    return makeFeatureStatus(37, "Too many properties specified for this feature.");
}

Status featureStatusNoPropertiesSpecifiedForFeature()
{
    return makeFeatureStatus(38, "No properties specified for this feature.");
}

Status featureStatusNoValueAssociatedWithSpecifiedProperty()
{
    return makeFeatureStatus(39, "No value associated with specified property.");
}

Status featureStatusSanitizeCannotBeRunOnSelectedDrive()
{
    return makeFeatureStatus(40, "Sanitize cannot be run on the selected drive because it is not a supported "
                                 "feature under Windows Server 2012 R2, Windows 8, or newer.");
}

Status featureStatusSecureEraseCannotBeRunOnSelectedDrive()
{
    return makeFeatureStatus(41, "Secure Erase cannot be run on the selected drive because it is not a "
                                 "supported feature under Windows Server 2012, Windows 8, or newer.");
}

Status featureStatusInvalidMaxAddressValue()
{
    return makeFeatureStatus(42, "Invalid max address value. Please select a positive value less than or "
                                 "equal to the native max LBA.");
}

Status featureStatusInvalidParameterForMaxAddressFeature()
{
    return makeFeatureStatus(43, "Invalid parameter for max address feature. Supported parameters are "
                                 "capacity, native, percent, and value.");
}

Status featureStatusSelectedDeviceDoesNotSupportSMARTSelfTest()
{
    return makeFeatureStatus(44, "The selected device does not support SMART Self-Test.");
}

Status featureStatusDriveSelfTestFailed()
{
    return makeFeatureStatus(45, "Drive self-test failed.");
}

Status featureStatusInvalidParametersForDriveSelfTestFeature()
{
    return makeFeatureStatus(46, "Invalid parameter(s) for drive self test feature.");
}

Status featureStatusDriveDoesNotSupportDIPM()
{
    return makeFeatureStatus(47, "Drive does not support DIPM.");
}

Status featureStatusDriveDoesNotSupportWriteCache()
{
    return makeFeatureStatus(48, "Drive does not support Write Cache.");
}

Status featureStatusNoActionCodeSpecifiedForSCTCommand()
{
    return makeFeatureStatus(49, "No action code specified for SCT command.");
}

Status featureStatusNoFunctionCodeSpecifiedForSCTCommand()
{
    return makeFeatureStatus(50, "No function code specified for SCT command.");
}

Status featureStatusInvalidPHYSpeedGiven()
{
    return makeFeatureStatus(51, "Invalid PHY speed given. Supported values are: 1.5 3.0 and 6.0.");
}

Status featureStatusNoFirmwareFileProvidedOrModuleFound()
{
    return makeFeatureStatus(52, "No firmware file provided or module found.");
}

Status featureStatusFirmwareUpdateFailed()
{
    return makeFeatureStatus(53, "Firmware update failed.");
}

Status featureStatusFailedReadingFileNecessaryForFeature()
{
    return makeFeatureStatus(54, "Failed reading a file necessary for the feature.");
}

Status featureStatusInvalidSCTDataTableCommand()
{
    return makeFeatureStatus(55, "Invalid SCT Data Table command.");
}

Status featureStatusInvalidSCTFeatureControlCommand()
{
    return makeFeatureStatus(56, "Invalid SCT Feature Control command.");
}

Status featureStatusInvalidWriteCacheStateOptionGiven()
{
    return makeFeatureStatus(57, "Invalid write cache state option given. Valid options are: 1 2 and 3.");
}

Status featureStatusInvalidValueGivenForPLITestTimeInterval()
{
    return makeFeatureStatus(
        58, "Invalid value given for PLI test time interval. Valid values are: 0-6 (inclusive).");
}

Status featureStatusInvalidSectorSize()
{
    return makeFeatureStatus(59, "Invalid sector size.");
}

Status featureStatusSMARTNotEnabled()
{
    return makeFeatureStatus(60, "SMART is not enabled.");
}

Status featureStatusInvalidNlogData()
{
    return makeFeatureStatus(61, "Invalid Nlog data.");
}

Status featureStatusInvalidErrorRecoveryTimerValue()
{
    return makeFeatureStatus(62, "Invalid Error Recovery Timer value.");
}

Status featureStatusFailedToStartEnduranceAnalyzer()
{
    return makeFeatureStatus(63, "Failed to start Endurance Analyzer. Invalid SSD Generation. Morva "
                                 "Halvistra SSD must have firmware version 02M0 or newer.");
}

Status featureStatusSelectedMorvaSSDContainsCurrentFirmwareAsOfTool()
{
    return makeFeatureStatus(64, "The selected Morva SSD contains current firmware as of this tool release.");
}

Status featureStatusFirmwareUpdateAvailableForSelectedMorvaSSD()
{
    return makeFeatureStatus(65,
                             "Firmware update available for the selected Morva SSD as of this tool release.");
}

Status featureStatusMorvaSSDHasUnsupportedFirmware()
{
    return makeFeatureStatus(
        66, std::string("Your Morva SSD has unsupported firmware. Please contact Morva Customer Support for "
                        "further assistance at the following website: ") +
                supportAddress + ".");
}

Status featureStatusMorvaSSDHasPreProductionFirmware()
{
    return makeFeatureStatus(
        67, std::string("Your Morva SSD has pre-production firmware. Please contact Morva Customer Support "
                        "for further assistance at the following website: ") +
                supportAddress + ".");
}

Status featureStatusPleaseContactMorvaCustomerSupportForFurtherAssistance()
{
    return makeFeatureStatus(
        68, std::string(
                "Please contact Morva Customer Support for further assistance at the following website: ") +
                supportAddress + ".");
}

Status featureStatusFirmwareUpdateProcessCannotBeCompletedInWindows()
{
    return makeFeatureStatus(69, "The firmware update process cannot be completed in Windows or Linux for "
                                 "this firmware. Please use the Morva Pelloran.");
}

Status featureStatusPleaseContactMorvaRepresentativeAboutFirmwareUpdateForDrive()
{
    return makeFeatureStatus(
        70, "Please contact your Morva representative about firmware update for this drive.");
}

Status featureStatusNoFirmwareModuleFound()
{
    return makeFeatureStatus(71, "No firmware module found.");
}

Status featureStatusInvalidTargetAudience()
{
    return makeFeatureStatus(72, "Invalid target audience.");
}

Status featureStatusInvalidFirmwareModuleType()
{
    return makeFeatureStatus(73, "Invalid firmware module type.");
}

Status featureStatusWorkloadDidNotInduceAnyWearOnDrive()
{
    return makeFeatureStatus(
        74, "Workload did not induce any wear on the drive. Expected life calculation is invalid. Ensure "
            "that workloads run for an hour or more for valid calculations.");
}

Status featureStatusMediaWorkloadIndicatorsHaveResetValues()
{
    return makeFeatureStatus(75, "Media Workload Indicators have reset values. Run 60+ minute workload prior "
                                 "to running the endurance analyzer.");
}

Status featureStatusNoNamespaceIDGiven()
{
    return makeFeatureStatus(76, "No namespace ID given.");
}

Status featureStatusNoControllerIDGiven()
{
    return makeFeatureStatus(77, "No controller ID given.");
}

Status featureStatusNoNamespaceSizeGiven()
{
    return makeFeatureStatus(78, "No namespace size given.");
}

Status featureStatusInvalidNamespaceManagementAction()
{
    return makeFeatureStatus(
        79, "Invalid namespace management action. Supported actions are create, delete, attach, and detach.");
}

Status featureStatusInvalidNamespaceIDGiven()
{
    return makeFeatureStatus(80, "Invalid namespace ID given.");
}

Status featureStatusLBAFormatSpecifiedNotSupported()
{
    return makeFeatureStatus(81, "The LBA Format specified is not supported.");
}

Status featureStatusMoreFreeSpaceIsRequiredToCreateNamespace()
{
    return makeFeatureStatus(82, "More free space is required to create the namespace.");
}

Status featureStatusNumberOfNamespacesSupportedHasBeenExceeded()
{
    return makeFeatureStatus(83, "The number of namespaces supported has been exceeded.");
}

Status featureStatusThinProvisioningNotSupportedByController()
{
    return makeFeatureStatus(84, "Thin provisioning is not supported by the controller.");
}

Status featureStatusSpecifiedControllerAlreadyAttachedToGivenNamespace()
{
    return makeFeatureStatus(85, "The specified controller is already attached to the given namespace.");
}

Status featureStatusCouldNotAttachGivenController()
{
    return makeFeatureStatus(86, "Could not attach the given controller. The specified namespace is private "
                                 "and is already attached to one controller.");
}

Status featureStatusSpecifiedControllerNotAttachedToGivenNamespace()
{
    return makeFeatureStatus(87, "The specified controller is not attached to the given namespace.");
}

Status featureStatusControllerListProvidedInvalid()
{
    return makeFeatureStatus(88, "The controller list provided is invalid.");
}

Status featureStatusInvalidPHYConfigValueGiven()
{
    return makeFeatureStatus(89, "Invalid PHY Config value given. Supported values are: 0 1 2 and 3.");
}

Status featureStatusInvalidPHYConfigSettingsGiven()
{
    return makeFeatureStatus(90, "Invalid PHY Config settings given.");
}

Status featureStatusEnablingEnduranceManagerNotSupported()
{
    return makeFeatureStatus(91, "Enabling endurance manager is not supported.");
}

Status featureStatusInvalidAssertLogData()
{
    return makeFeatureStatus(92, "Invalid assert log data.");
}

Status featureStatusInvalidEventLogData()
{
    return makeFeatureStatus(93, "Invalid event log data.");
}

Status featureStatusSelectedDriveContainsPartition()
{
    return makeFeatureStatus(94, "Selected Drive contains a partition. Remove all partitions to proceed.");
}

Status featureStatusFailedToResetTimedWorkloadAttributes()
{
    return makeFeatureStatus(95, "Failed to reset the timed workload attributes.");
}

Status featureStatusDriveDoesNotSupportTrim()
{
    return makeFeatureStatus(96, "Drive does not support Trim.");
}

Status featureStatusSelectedPartitionHasNoDriveLetter()
{
    return makeFeatureStatus(97, "Selected Partition has no drive letter.");
}

Status featureStatusSelectedPartitionNotNTFS()
{
    return makeFeatureStatus(98, "Selected Partition is not NTFS.");
}

Status featureStatusSelectedPartitionDynamicPartition()
{
    return makeFeatureStatus(99, "Selected Partition is a dynamic partition.");
}

Status featureStatusSelectedPartitionDoesNotHaveEnoughFreeSpace()
{
    return makeFeatureStatus(100, "Selected Partition does not have enough free space for this feature.");
}

Status featureStatusUnableToReadPartitionOffset()
{
    return makeFeatureStatus(101, "Unable to read the partition offset.");
}

Status featureStatusVSSServiceDisabled()
{
    return makeFeatureStatus(102, "VSS service is disabled. Unable to run this feature.");
}

Status featureStatusUnableToCreateHANDLEForPartition()
{
    return makeFeatureStatus(103, "Unable to create HANDLE for the partition.");
}

Status featureStatusUnableToCreateFile()
{
    return makeFeatureStatus(104, "Unable to create file.");
}

Status featureStatusFailedToChangeSizeOfFile()
{
    return makeFeatureStatus(105, "Failed to change the size of the file.");
}

Status featureStatusFailedToPinFile()
{
    return makeFeatureStatus(106, "Failed to pin the file.");
}

Status featureStatusFeatureNotSupportedOnOperatingSystem()
{
    return makeFeatureStatus(107, "This feature is not supported on this operating system.");
}

Status featureStatusSelectedPartitionNotFoundOnSelectedDevice()
{
    return makeFeatureStatus(108, "This selected partition was not found on the selected device.");
}

Status featureStatusCanceled()
{
    return makeFeatureStatus(109, "Canceled.");
}

Status featureStatusMorvaSSDSarnovelCanOnlyRunOnRAID0Array()
{
    return makeFeatureStatus(110, "The Morva SSD Sarnovel can only run on a RAID0 array using an Morva NRX "
                                  "driver version 11.0 or later.");
}

Status featureStatusMorvaSSDSarnovelCannotRunOnRAIDArrayUsingMorva()
{
    return makeFeatureStatus(111, "The Morva SSD Sarnovel cannot run on a RAID array using an Morva NRX "
                                  "driver version earlier than 11.0. Consider upgrading to Morva NRX 11.0 or "
                                  "newer to utilize the SSD Sarnovel with a RAID0 array.");
}

Status featureStatusMorvaSSDSarnovelCannotRunOnSelectedRAIDArray()
{
    return makeFeatureStatus(112, "The Morva SSD Sarnovel cannot run on the selected RAID array because it "
                                  "is degraded, rebuilding, or in a failed state.");
}

Status featureStatusMorvaSSDSarnovelCannotRunOnRAIDArrayUnderWindows()
{
    return makeFeatureStatus(
        113,
        "The Morva SSD Sarnovel cannot run on a RAID array under Windows Server 2012, Windows 8, or newer.");
}

Status featureStatusFailedToQueryVSSService()
{
    return makeFeatureStatus(114, "Failed to query the VSS service.");
}

Status featureStatusFailedToReadLBAsAssociatedWithTemporaryFile()
{
    return makeFeatureStatus(115, "Failed to read LBAs associated with the temporary file.");
}

Status featureStatusFailedToSetRequiredPrivileges()
{
    return makeFeatureStatus(116, "Failed to set required privileges.");
}

Status featureStatusFailedToRestorePrivileges()
{
    return makeFeatureStatus(117, "Failed to restore privileges.");
}

Status featureStatusFailedToConnectToService()
{
    return makeFeatureStatus(118, "Failed to connect to the service.");
}

Status featureStatusGivenLBANotInUserLBARange()
{
    return makeFeatureStatus(119, "Given LBA is not in user LBA range.");
}

Status featureStatusGivenCountWillExceedLBARange()
{
    return makeFeatureStatus(120, "Given count will exceed LBA range.");
}

Status featureStatusInvalidWriteSamePatternGiven()
{
    return makeFeatureStatus(121, "Invalid write same pattern given.");
}

Status featureStatusSelectedMorvaSSDDoesNotHaveFormattedPartition()
{
    return makeFeatureStatus(122, "The selected Morva SSD does not have a formatted partition. This feature "
                                  "requires a formatted partition to run.");
}

Status featureStatusErrorDetectedReadingDataFromSelectedMorvaSSD()
{
    return makeFeatureStatus(123, "An error was detected reading data from the selected Morva SSD.");
}

Status featureStatusFailedOpeningFileNecessaryForFeature()
{
    return makeFeatureStatus(124, "Failed opening a file necessary for the feature. Reboot and try again.");
}

Status featureStatusFeatureOptimized()
{
    return makeFeatureStatus(125, "Feature is optimized.");
}

Status featureStatusFeatureNotOptimized()
{
    return makeFeatureStatus(126, "Feature is not optimized.");
}

Status featureStatusFeatureNotImplemented()
{
    return makeFeatureStatus(127, "Feature is not implemented.");
}

Status featureStatusFailedToDisableDefrag()
{
    return makeFeatureStatus(128, "Failed to disable defrag.");
}

Status featureStatusToolCannotSetStateOfDefragButOperatingSystem()
{
    return makeFeatureStatus(129, "The tool cannot set the state of defrag, but the operating system may do "
                                  "so automatically for SSDs.");
}

Status featureStatusConfigDefragEncounteredError()
{
    return makeFeatureStatus(130, "Config Defrag encountered an error. See tool log for more details.");
}

Status featureStatusConfigDefragNotFound()
{
    return makeFeatureStatus(131, "Config Defrag not found.");
}

Status featureStatusMorvaRAIDDetected()
{
    return makeFeatureStatus(132, "Morva RAID Detected.");
}

Status featureStatusWindowsServiceStopped()
{
    return makeFeatureStatus(133, "Windows service is stopped.");
}

Status featureStatusWindowsServiceNotStopped()
{
    return makeFeatureStatus(134, "Windows service is not stopped.");
}

Status featureStatusErrorWithWindowsService()
{
    return makeFeatureStatus(135, "Error with Windows service.");
}

Status featureStatusWindowsServiceDisabled()
{
    return makeFeatureStatus(136, "Windows service is disabled.");
}

Status featureStatusWindowsServiceNotDisabled()
{
    return makeFeatureStatus(137, "Windows service is not disabled.");
}

Status featureStatusSystemTunerRollbackFailed()
{
    return makeFeatureStatus(138, "System tuner rollback failed.");
}

Status featureStatusSystemConfigurationNotTuned()
{
    return makeFeatureStatus(139, "System configuration was not tuned.");
}

Status featureStatusSystemConfigurationAlreadyTuned()
{
    return makeFeatureStatus(140, "System configuration is already tuned.");
}

Status featureStatusErrorReadingRegistry()
{
    return makeFeatureStatus(141, "Error reading the registry.");
}

Status featureStatusRegistrySettingEnabled()
{
    return makeFeatureStatus(142, "Registry setting is enabled.");
}

Status featureStatusRegistrySettingDisabled()
{
    return makeFeatureStatus(143, "Registry setting is disabled.");
}

Status featureStatusErrorCheckingSuperfetchRegistry()
{
    return makeFeatureStatus(144, "Error checking superfetch registry.");
}

Status featureStatusErrorCheckingSuperfetchService()
{
    return makeFeatureStatus(145, "Error checking superfetch service.");
}

Status featureStatusErrorCheckingReadyboostService()
{
    return makeFeatureStatus(146, "Error checking Readyboost service.");
}

Status featureStatusDataMismatchDuringDataIntegrityScan()
{
    return makeFeatureStatus(147, "Data mismatch during data inegrity scan.");
}

Status featureStatusErrorSettingFilePointerInSarnovelRAIDCheck()
{
    return makeFeatureStatus(148, "Error setting file pointer in Sarnovel RAID check.");
}

Status featureStatusErrorWithWriteFileInSarnovelRAIDCheck()
{
    return makeFeatureStatus(149, "Error with WriteFile in Sarnovel RAID check.");
}

Status featureStatusVendorReadErrorInSarnovelRAIDCheck()
{
    return makeFeatureStatus(150, "Vendor Read error in Sarnovel RAID check.");
}

Status featureStatusSarnovelRAIDDetected()
{
    return makeFeatureStatus(151, "Sarnovel RAID detected.");
}

Status featureStatusSarnovelRAIDPrompt()
{
    return makeFeatureStatus(152, "Sarnovel RAID prompt.");
}

Status featureStatusSarnovelFailedToDecompressFiles()
{
    return makeFeatureStatus(153, "Sarnovel failed to decompress files.");
}

Status featureStatusSarnovelFailedToCreateBuffers()
{
    return makeFeatureStatus(154, "Sarnovel failed to create buffers.");
}

Status featureStatusRunning()
{
    return makeFeatureStatus(155, "Running");
}

Status featureStatusCurrentStorageDriverDoesNotSupportDIPMSettings()
{
    return makeFeatureStatus(156, "Current storage driver does not support DIPM settings.");
}

Status featureStatusSystemNotLaptop()
{
    return makeFeatureStatus(157, "System is not a laptop.");
}

Status featureStatusFirmwareUpdateProcessCannotBeCompleted()
{
    return makeFeatureStatus(
        158, "The firmware update process cannot be completed. Please use the Morva SSD Pallister.");
}

Status featureStatusFeaturePending()
{
    return makeFeatureStatus(159, "The feature is pending.");
}

Status featureStatusSelectedDriveCannotRunFeature()
{
    return makeFeatureStatus(
        160, "The selected drive cannot run this feature. Opal is not activated or is in an unknown state.");
}

Status featureStatusEnablingEDriveWithToolNotSupportedOnSelectedMorva()
{
    return makeFeatureStatus(161, "Enabling eDrive with this tool is not supported on the selected Morva "
                                  "SSD. Please ensure the tool and the drive's firmware are up to date.");
}

Status featureStatusEDriveAlreadySupported()
{
    return makeFeatureStatus(162, "eDrive is already supported.");
}

Status featureStatusConfigurationCannotBeUpdatedOnSelectedDriveBecauseSecurity()
{
    return makeFeatureStatus(
        163, "The configuration cannot be updated on the selected drive because security is enabled. "
             "Consider turning off security before changing the configuration with the tool.");
}

Status featureStatusConfigurationUpdateFailed()
{
    return makeFeatureStatus(164, "Configuration update failed.");
}

Status featureStatusFeatureCannotBeRanWithCurrentDriver()
{
    return makeFeatureStatus(165, "This feature cannot be ran with the current driver. Try installing the "
                                  "Morva NVMe driver and run the feature again.");
}

Status featureStatusDeviceOpalActivated()
{
    return makeFeatureStatus(166, "Device is Opal Activated.");
}

Status featureStatusFailedToAllocateStreamResources()
{
    return makeFeatureStatus(167, "Failed to allocate stream resources.");
}

Status featureStatusFailedToWriteToFile()
{
    return makeFeatureStatus(168, "Failed to write to file.");
}

Status featureStatusInvalidPPID()
{
    return makeFeatureStatus(169, "Invalid PPID. Max size is 24 characters");
}

Status featureStatusFailedToSetPPID()
{
    return makeFeatureStatus(170, "Failed to set PPID.");
}

Status featureStatusFailedToFormatDrive()
{
    return makeFeatureStatus(171, "Failed to format drive.");
}

Status featureStatusDriveNotAsserted()
{
    return makeFeatureStatus(172, "Drive is not asserted.");
}

Status featureStatusFailedToFindStatus()
{
    return makeFeatureStatus(173, "Failed to find a status.");
}

Status featureStatusInvalidFirmwareCommitActionValue()
{
    return makeFeatureStatus(174, "Invalid firmware commit action value.");
}

Status featureStatusInvalidFirmwareSlotValue()
{
    return makeFeatureStatus(175, "Invalid firmware slot value.");
}

Status featureStatusResetFailedAfterSuccessfulFirmwareActivate()
{
    return makeFeatureStatus(
        176, "Reset failed after successful firmware activate. Attempt a power cycle to apply firmware.");
}

Status featureStatusFailedToAnalyzeNlogs()
{
    return makeFeatureStatus(177, "Failed to analyze nlogs.");
}

Status featureStatusReachedEndOfNLogBuffer()
{
    return makeFeatureStatus(178, "Reached the end of the nLog buffer.");
}

Status featureStatusNotValidNLogEvent()
{
    return makeFeatureStatus(179, "Not a valid nLog event.");
}

Status featureStatusDieOffline()
{
    return makeFeatureStatus(180, "Die offline. Data loss possible.");
}

Status featureStatusCriticalErrorCaughtByDrive()
{
    return makeFeatureStatus(181, "Critical error caught by drive. Drive is in a disable logical state.");
}

Status featureStatusPotentiallyCriticalHardwareError()
{
    return makeFeatureStatus(182, "Potentially critical hardware error.");
}

Status featureStatusPotentiallyCriticalNANDError()
{
    return makeFeatureStatus(183, "Potentially critical NAND error.");
}

Status featureStatusPotentiallyCriticalFirmwareError()
{
    return makeFeatureStatus(184, "Potentially critical firmware error.");
}

Status featureStatusDataLossDueToCaughtLBAMismatch()
{
    return makeFeatureStatus(185, "Data loss due to caught LBA mismatch.");
}

Status featureStatusDataLossDueToNANDErrors()
{
    return makeFeatureStatus(186, "Data loss due to NAND error(s).");
}

Status featureStatusXORDisabling()
{
    return makeFeatureStatus(187, "XOR disabling. Data loss will occur on the next NAND fatal event.");
}

Status featureStatusFailedToInitializeWMI()
{
    return makeFeatureStatus(188, "Failed to initialize WMI.");
}

Status featureStatusFailedToQueryDesiredWMIObject()
{
    return makeFeatureStatus(189, "Failed to query desired WMI object.");
}

Status featureStatusFailedToRetrieveNextWMIClassObject()
{
    return makeFeatureStatus(190, "Failed to retrieve next WMI class object.");
}

Status featureStatusFailureDetectedInLogData()
{
    return makeFeatureStatus(191, "Failure detected in log data.");
}

Status featureStatusRestrictedFeatureOnOSDrive()
{
    return makeFeatureStatus(192, "Restricted feature on OS drive.");
}

Status featureStatusNoPartitionsFoundForSpecifiedDriveLetter()
{
    return makeFeatureStatus(193, "No partitions found for specified drive letter.");
}

Status featureStatusFailedToCreateDirectory()
{
    return makeFeatureStatus(194, "Failed to create directory.");
}

Status featureStatusInvalidNlogHeader()
{
    return makeFeatureStatus(195, "Invalid Nlog Header.");
}

Status featureStatusDirectoryDoesNotExist()
{
    return makeFeatureStatus(196, "Directory does not exist.");
}

Status featureStatusDriveNeedsToBeInDisableLogicalState()
{
    return makeFeatureStatus(197, "Drive needs to be in disable logical state to run feature.");
}

Status featureStatusBackgroundProcessRunning()
{
    return makeFeatureStatus(198, "Background process is running.");
}

Status featureStatusBackgroundProcessNotRunning()
{
    return makeFeatureStatus(199, "Background process is not running.");
}

Status featureStatusFailedToRetrieveTelemetryData()
{
    return makeFeatureStatus(200, "Failed to retrieve telemetry data.");
}

Status featureStatusInvalidAggregateThresholdGiven()
{
    return makeFeatureStatus(201, "Invalid Aggregate threshold given.");
}

Status featureStatusInvalidAggregateTimeGiven()
{
    return makeFeatureStatus(202, "Invalid Aggregate Time given.");
}

Status featureStatusFailedToRetrieveAggregateData()
{
    return makeFeatureStatus(203, "Failed to retrieve Aggregate Data.");
}

Status featureStatusInvalidSerDesGroupSpecified()
{
    return makeFeatureStatus(204, "Invalid SerDes group specified.");
}

Status featureStatusInvalidSerDesLaneSpecified()
{
    return makeFeatureStatus(205, "Invalid SerDes lane specified.");
}

Status featureStatusAlreadyLoggingToolDebugToFile()
{
    return makeFeatureStatus(206, "Already logging tool debug to file.");
}

Status featureStatusDeviceUnhealthyBasedOnDeviceStatusCalculations()
{
    return makeFeatureStatus(207, "Device is unhealthy based on device status calculations.");
}

Status featureStatusDriveSelfTestNotSupported()
{
    return makeFeatureStatus(208, "Drive Self-Test Not Supported.");
}

Status featureStatusDriveSelfTestAlreadyInProgress()
{
    return makeFeatureStatus(209, "Drive Self-Test Already In Progress.");
}

Status featureStatusInvalidSectorSizeForMaxAddress()
{
    return makeFeatureStatus(210, "Invalid sector size for max address.");
}

Status featureStatusFirmwareUpdateSuccessful()
{
    return makeFeatureStatus(211, "Firmware update successful. Please reboot to apply update.");
}

Status featureStatusPCIeLinkTestFailed()
{
    return makeFeatureStatus(212, "PCIe link test failed.");
}

Status featureStatusTelemetryFileSizeTooSmallForValidTelemetryData()
{
    return makeFeatureStatus(213, "Telemetry file size too small for valid telemetry data.");
}

Status featureStatusTelemetryObjectSizeOverrunsTelemetryDataSize()
{
    return makeFeatureStatus(214, "Telemetry object size overruns telemetry data size.");
}

Status featureStatusInvalidMultiPathIoCapabilitiesInput215()
{
    return makeFeatureStatus(215, "Invalid MultiPathIoCapabilities input.");
}

Status featureStatusInvalidMultiPathIoCapabilitiesInput216()
{
    return makeFeatureStatus(216, "Invalid MultiPathIoCapabilities input.");
}

Status featureStatusDriveDoesNotSupportEventLogging()
{
    return makeFeatureStatus(217, "Drive does not support Event Logging.");
}

Status featureStatusPCIeIDSwitchFeatureFailed()
{
    return makeFeatureStatus(218, "PCIe ID Switch Feature Failed.");
}

Status featureStatusCannotDirectlySpecifyCommitActionOnMSFTNVMeDriver()
{
    return makeFeatureStatus(219, "Cannot directly specify commit action on MSFT NVMe driver.");
}

Status featureStatusTelemetryLogUnsupportedOnSelectedDevice()
{
    return makeFeatureStatus(220, "Telemetry log is unsupported on selected device.");
}

} // namespace zol::core
