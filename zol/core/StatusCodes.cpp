#include "zol/core/StatusCodes.h"

namespace zol {
namespace core {

namespace {

Status makeStatus(int32_t code, const std::string& message)
{
    return Status(0, code, message);
}

} // namespace

Status statusCompletedSuccessfully()
{
    return makeStatus(0, "Completed successfully.");
}

Status statusNotRun()
{
    return makeStatus(1, "Not run.");
}

Status statusDeviceHasOneOrMorePartitions()
{
    return makeStatus(2, "Device has one or more partitions.");
}

Status statusDeviceHasNoPartitions()
{
    return makeStatus(3, "Device has no partitions.");
}

Status statusProvidedDeviceIndexInvalid()
{
    return makeStatus(4, "Provided device index is invalid. Device could not be found.");
}

Status statusProvidedDeviceSerialInvalid()
{
    return makeStatus(5, "Provided device serial is invalid. Device could not be found.");
}

Status statusProvidedDevicePartitionInvalid()
{
    return makeStatus(6, "Provided device partition is invalid. Device could not be found.");
}

Status statusProvidedDeviceIDInvalid()
{
    return makeStatus(7, "Provided device ID is invalid. Device could not be found.");
}

Status statusProvidedDevicePathInvalid()
{
    return makeStatus(8, "Provided device path is invalid. Device could not be found.");
}

Status statusUnableToCheckIfPartitionExistsOnSelectedDevice()
{
    return makeStatus(9, "Unable to check if partition exists on the selected device.");
}

Status statusATACommandReportedProblem()
{
    return makeStatus(10, "ATA command reported a problem.");
}

Status statusSCSICommandReportedProblem()
{
    return makeStatus(11, "SCSI command reported a problem.");
}

Status statusAsynchronousCommandWaitingForCompletion()
{
    return makeStatus(12, "The asynchronous command is waiting for completion.");
}

Status statusDevicesCommandHistoryEmpty()
{
    return makeStatus(13, "Device's command history is empty.");
}

Status statusRequestOutOfBounds()
{
    return makeStatus(14, "Request is out of bounds.");
}

Status statusNoATAReturnDescriptorFoundWhenAttemptingToGet()
{
    return makeStatus(15, "No ATA return descriptor found when attempting to get returned task file.");
}

Status statusNotEnoughSenseDataForATAReturnDescriptor()
{
    return makeStatus(16, "Not enough sense data for ATA return descriptor when "
                          "attempting to get returned task file.");
}

Status statusNoSenseDataAvailableWhenAttemptingToGetReturned()
{
    return makeStatus(17, "No sense data available when attempting to get returned task file.");
}

Status statusNoProtocolResultAvailableFromSCSITransfer()
{
    return makeStatus(18, "No protocol result available from the SCSI transfer.");
}

Status statusOnlySMARTCommandsSupportedByCommandPath()
{
    return makeStatus(19, "Unsupported command. Only SMART commands are supported by this CommandPath.");
}

Status statusOnlySCSICommandsSupportedByCommandPath()
{
    return makeStatus(20, "Unsupported command. Only SCSI commands are supported by this CommandPath.");
}

Status statusOnlyATACommandsSupportedByCommandPath()
{
    return makeStatus(21, "Unsupported command. Only ATA commands are supported by this CommandPath.");
}

Status statusOnlyBlockCommandsSupportedByCommandPath()
{
    return makeStatus(22, "Unsupported command. Only Block commands are supported by this CommandPath.");
}

Status statusInvalidSASAddressFoundWhenAttemptingToSendCSMI()
{
    return makeStatus(23, "Invalid SAS address found when attempting to send CSMI command.");
}

Status statusOnlyNVMeCommandsSupportedByCommandPath()
{
    return makeStatus(24, "Unsupported command. Only NVMe commands are supported by this CommandPath.");
}

Status statusNVMeCommandReportedProblem()
{
    return makeStatus(25, "NVMe command reported a problem.");
}

Status statusBlockCommandHasBeenQueuedSuccessfully()
{
    return makeStatus(26, "Block command has been queued successfully.");
}

Status statusUnableToConvertATACommandIntoATASCSICommand()
{
    return makeStatus(27, "Unable to convert ATA command into an ATA-SCSI command.");
}

Status statusFailedToLoadFunctionFromDll()
{
    return makeStatus(28, "Failed to load function from the dll.");
}

Status statusCDBTooLargeForCommandPath()
{
    return makeStatus(29, "The CDB is too large for this CommandPath.");
}

Status statusOnlyMMIOCommandsSupportedByCommandPath()
{
    return makeStatus(30, "Unsupported command. Only MMIO commands are supported by this CommandPath.");
}

Status statusOnlyTCPCommandsSupportedByCommandPath()
{
    return makeStatus(31, "Unsupported command. Only TCP commands are supported by this CommandPath.");
}

Status statusOnlyTGICommandsSupportedByCommandPath()
{
    return makeStatus(32, "Unsupported command. Only TGI commands are supported by this CommandPath.");
}

Status statusOnlyFMICommandsSupportedByCommandPath()
{
    return makeStatus(33, "Unsupported command. Only FMI commands are supported by this CommandPath.");
}

Status statusNotEnoughDataAvailableWhenRetrievingNVMeCompletionEntry()
{
    return makeStatus(34, "Not enough data available when retrieving the NVMe completion entry.");
}

Status statusDeviceDoesNotSupportCommandSet()
{
    return makeStatus(35, "Device does not support this command set.");
}

Status statusInvalidArguments()
{
    return makeStatus(36, "Invalid arguments.");
}

Status statusProvidedBufferNotLargeEnough()
{
    return makeStatus(37, "Provided buffer is not large enough.");
}

Status statusGivenCommandNotSupportedByCommandPath()
{
    return makeStatus(38, "The given command is not supported by this CommandPath.");
}

Status statusSystemRescanFailed()
{
    return makeStatus(39, "System rescan failed.");
}

Status statusInvalidValueTypeProvidedForAttribute()
{
    return makeStatus(40, "Invalid value type provided for the attribute.");
}

Status statusSystemInIDEModeMakingItIncompatibleWithWindows()
{
    return makeStatus(41, "Your system is in IDE Mode making it incompatible with "
                          "Windows-based firmware updates. Please use the Morva Pelloran in DOS to complete "
                          "the firmware update.");
}

Status statusAERCommandHasBeenQueuedSuccessfully()
{
    return makeStatus(42, "AER command has been queued successfully.");
}

Status statusOnlyGenericIOCTLCommandsSupportedByCommandPath()
{
    return makeStatus(43, "Unsupported Command. Only Generic IOCTL commands are "
                          "supported by this command path.");
}

Status statusUnsupportedCNSValueForNVMeIdentify()
{
    return makeStatus(44, "Unsupported CNS value for NVMe Identify. The MSFT NVMe "
                          "driver only supports Identify Namespace and Identify Controller.");
}

Status statusUnsupportedCommandSentTowardsIOCTLSTORAGEQUERYPROPERTY()
{
    return makeStatus(45, "Unsupported command sent towards "
                          "IOCTL_STORAGE_QUERY_PROPERTY. The only supported commands via this flow are "
                          "Identify, Get Log Page, and Get Features.");
}

Status statusSentCommandNotSupportedByMSFTNVMeDriver()
{
    return makeStatus(46, "The sent command is not supported by the MSFT NVMe driver. "
                          "Consider using a different NVMe driver to pass down the command.");
}

Status statusSentCommandNotSupportedBySpecReturnCommandPath()
{
    return makeStatus(47, "The sent command is not supported by Spec Return command path.");
}

Status statusNoProtocolResultDataReturnedFromDriver()
{
    return makeStatus(48, "No protocol result data was returned from the driver.");
}

Status statusIOCommandPassedButDidNotReturnExpectedAmount()
{
    return makeStatus(49, "The IO command passed, but did not return the expected amount of data.");
}

Status statusGivenAdminCommandCouldNotBeSentDownGiven()
{
    return makeStatus(50, "The given admin command could not be sent down the given command path.");
}

Status statusNoConnectionToClose()
{
    return makeStatus(53, "There was no connection to close.");
}

Status statusFMICommandReportedProblem()
{
    return makeStatus(54, "FMI command reported a problem.");
}

Status statusOnlyOpenChannelSSDCommandsSupportedByCommandPath()
{
    return makeStatus(55, "Unsupported command. Only Open-Channel SSD commands are "
                          "supported by this CommandPath.");
}

Status statusInvalidDevicePathSignature()
{
    return makeStatus(56, "Invalid device path signature.");
}

Status statusMatchingConnectionNotAvailableToSendGivenCommand()
{
    return makeStatus(57, "A matching connection is not available to send the given command.");
}

Status statusFailedToConfigureConnectionProperly()
{
    return makeStatus(58, "Failed to configure the connection properly.");
}

Status statusFailedToCloseConnection()
{
    return makeStatus(59, "Failed to close the connection.");
}

Status statusOnlyI2CCommandsSupportedByCommandPath()
{
    return makeStatus(60, "Unsupported command. Only I2C commands are supported by this CommandPath.");
}

Status statusI2CCommandNotSupportedByCommandPath()
{
    return makeStatus(61, "Unsupported command. This I2C command is not supported by this CommandPath.");
}

Status statusUnableToSetGivenDeviceParameter()
{
    return makeStatus(62, "Unable to set the given device parameter.");
}

Status statusOnlyMCTPCommandsSupportedByCommandPath()
{
    return makeStatus(63, "Unsupported command. Only MCTP commands are supported by this CommandPath.");
}

Status statusNoConnectionToOpen()
{
    return makeStatus(64, "There was no connection to open.");
}

Status statusNotEnoughInputDataGivenToProcessCommand()
{
    return makeStatus(65, "Not enough input data was given to process the command.");
}

Status statusNotEnoughOutputDataGivenToProcessCommand()
{
    return makeStatus(66, "Not enough output data was given to process the command.");
}

Status statusCalculatedPECDidNotMatchWithWhatSent()
{
    return makeStatus(67, "The calculated PEC did not match with what was sent.");
}

Status statusCommandSentNotNVMeAdminCommand()
{
    return makeStatus(68, "The command sent was not an NVMe-Admin Command.");
}

Status statusCommandDetectedToHaveTimedOut()
{
    return makeStatus(69, "The command was detected to have timed-out.");
}

} // namespace core
} // namespace zol
