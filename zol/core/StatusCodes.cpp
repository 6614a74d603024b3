/*
 * Builds the toolkit's predefined outcomes, each function returning a new Status by value with a
 * fixed code and message under one shared category. Because Status equality looks at category and
 * code only, a caller can compare a result with a fresh call of the matching function, whatever
 * message the result carries. Code 0 means success, and the rest compare unequal to it, even those
 * that report a queued or waiting command. The codes rise in file order from 0 to 69, with 51 and
 * 52 not used here, and no two functions share one.
 */
#include "zol/core/StatusCodes.h"

namespace zol {
namespace core {

namespace {

// Every status below carries this category.
const int32_t CATEGORY = 0;

} // namespace

Status statusCompletedSuccessfully()
{
    // Has the same category and code as a default-constructed Status, so the two compare equal and
    // either one serves as the test for success.
    return Status(CATEGORY, 0, "Completed successfully.");
}

Status statusNotRun()
{
    // Not zero, so a status set to this before the work starts cannot be mistaken for success if
    // nothing overwrites it.
    return Status(CATEGORY, 1, "Not run.");
}

Status statusDeviceHasOneOrMorePartitions()
{
    return Status(CATEGORY, 2, "Device has one or more partitions.");
}

Status statusDeviceHasNoPartitions()
{
    return Status(CATEGORY, 3, "Device has no partitions.");
}

Status statusProvidedDeviceIndexInvalid()
{
    // Codes 4 to 8 end in the same sentence and differ in the identifier that was rejected: index,
    // serial, partition, ID or path. The code tells them apart without reading the text.
    return Status(CATEGORY, 4, "Provided device index is invalid. Device could not be found.");
}

Status statusProvidedDeviceSerialInvalid()
{
    return Status(CATEGORY, 5, "Provided device serial is invalid. Device could not be found.");
}

Status statusProvidedDevicePartitionInvalid()
{
    return Status(CATEGORY, 6, "Provided device partition is invalid. Device could not be found.");
}

Status statusProvidedDeviceIDInvalid()
{
    return Status(CATEGORY, 7, "Provided device ID is invalid. Device could not be found.");
}

Status statusProvidedDevicePathInvalid()
{
    return Status(CATEGORY, 8, "Provided device path is invalid. Device could not be found.");
}

Status statusUnableToCheckIfPartitionExistsOnSelectedDevice()
{
    // Separate from codes 2 and 3, because here the check itself failed and it stays unknown
    // whether there are partitions.
    return Status(CATEGORY, 9, "Unable to check if partition exists on the selected device.");
}

Status statusATACommandReportedProblem()
{
    // Codes 10, 11, 25 and 54 make the same report for ATA, SCSI, NVMe and FMI. The message is
    // fixed text, so it carries no error details from the device.
    return Status(CATEGORY, 10, "ATA command reported a problem.");
}

Status statusSCSICommandReportedProblem()
{
    return Status(CATEGORY, 11, "SCSI command reported a problem.");
}

Status statusAsynchronousCommandWaitingForCompletion()
{
    // Non-zero although nothing has failed: a caller that sends asynchronous commands must test
    // for this code before it treats an unequal-to-success result as an error.
    return Status(CATEGORY, 12, "The asynchronous command is waiting for completion.");
}

Status statusDevicesCommandHistoryEmpty()
{
    return Status(CATEGORY, 13, "Device's command history is empty.");
}

Status statusRequestOutOfBounds()
{
    return Status(CATEGORY, 14, "Request is out of bounds.");
}

Status statusNoATAReturnDescriptorFoundWhenAttemptingToGet()
{
    // Codes 15 to 17 split one operation, getting the returned task file, by cause: no descriptor,
    // too little sense data, or none at all.
    return Status(CATEGORY, 15, "No ATA return descriptor found when attempting to get returned task file.");
}

Status statusNotEnoughSenseDataForATAReturnDescriptor()
{
    // Adjacent literals are joined with nothing between them, so the space before the closing
    // quote is part of the message; without it "when" and "attempting" would run together.
    return Status(CATEGORY, 16,
                  "Not enough sense data for ATA return descriptor when "
                  "attempting to get returned task file.");
}

Status statusNoSenseDataAvailableWhenAttemptingToGetReturned()
{
    return Status(CATEGORY, 17, "No sense data available when attempting to get returned task file.");
}

Status statusNoProtocolResultAvailableFromSCSITransfer()
{
    return Status(CATEGORY, 18, "No protocol result available from the SCSI transfer.");
}

Status statusOnlySMARTCommandsSupportedByCommandPath()
{
    // Codes 19 to 22, 24, 30 to 33, 43, 55, 60 and 63 form one family: each names the only kind of
    // command that the path accepts. A caller that wants to recognise any such refusal has to test
    // all of them, as the codes are not contiguous.
    return Status(CATEGORY, 19,
                  "Unsupported command. Only SMART commands are supported by this CommandPath.");
}

Status statusOnlySCSICommandsSupportedByCommandPath()
{
    return Status(CATEGORY, 20, "Unsupported command. Only SCSI commands are supported by this CommandPath.");
}

Status statusOnlyATACommandsSupportedByCommandPath()
{
    return Status(CATEGORY, 21, "Unsupported command. Only ATA commands are supported by this CommandPath.");
}

Status statusOnlyBlockCommandsSupportedByCommandPath()
{
    return Status(CATEGORY, 22,
                  "Unsupported command. Only Block commands are supported by this CommandPath.");
}

Status statusInvalidSASAddressFoundWhenAttemptingToSendCSMI()
{
    return Status(CATEGORY, 23, "Invalid SAS address found when attempting to send CSMI command.");
}

Status statusOnlyNVMeCommandsSupportedByCommandPath()
{
    return Status(CATEGORY, 24, "Unsupported command. Only NVMe commands are supported by this CommandPath.");
}

Status statusNVMeCommandReportedProblem()
{
    return Status(CATEGORY, 25, "NVMe command reported a problem.");
}

Status statusBlockCommandHasBeenQueuedSuccessfully()
{
    // Reports queuing, not completion, so despite the word "successfully" a comparison with
    // statusCompletedSuccessfully() is false.
    return Status(CATEGORY, 26, "Block command has been queued successfully.");
}

Status statusUnableToConvertATACommandIntoATASCSICommand()
{
    return Status(CATEGORY, 27, "Unable to convert ATA command into an ATA-SCSI command.");
}

Status statusFailedToLoadFunctionFromDll()
{
    return Status(CATEGORY, 28, "Failed to load function from the dll.");
}

Status statusCDBTooLargeForCommandPath()
{
    return Status(CATEGORY, 29, "The CDB is too large for this CommandPath.");
}

Status statusOnlyMMIOCommandsSupportedByCommandPath()
{
    return Status(CATEGORY, 30, "Unsupported command. Only MMIO commands are supported by this CommandPath.");
}

Status statusOnlyTCPCommandsSupportedByCommandPath()
{
    return Status(CATEGORY, 31, "Unsupported command. Only TCP commands are supported by this CommandPath.");
}

Status statusOnlyTGICommandsSupportedByCommandPath()
{
    return Status(CATEGORY, 32, "Unsupported command. Only TGI commands are supported by this CommandPath.");
}

Status statusOnlyFMICommandsSupportedByCommandPath()
{
    return Status(CATEGORY, 33, "Unsupported command. Only FMI commands are supported by this CommandPath.");
}

Status statusNotEnoughDataAvailableWhenRetrievingNVMeCompletionEntry()
{
    // The NVMe counterpart of code 16: data came back, but too little to hold the structure that
    // was wanted.
    return Status(CATEGORY, 34, "Not enough data available when retrieving the NVMe completion entry.");
}

Status statusDeviceDoesNotSupportCommandSet()
{
    return Status(CATEGORY, 35, "Device does not support this command set.");
}

Status statusInvalidArguments()
{
    // Does not say which argument was wrong; codes 14, 37, 65 and 66 are more precise where they
    // fit.
    return Status(CATEGORY, 36, "Invalid arguments.");
}

Status statusProvidedBufferNotLargeEnough()
{
    return Status(CATEGORY, 37, "Provided buffer is not large enough.");
}

Status statusGivenCommandNotSupportedByCommandPath()
{
    // Here the path cannot take the command, whereas code 35 says that the device lacks the
    // command set.
    return Status(CATEGORY, 38, "The given command is not supported by this CommandPath.");
}

Status statusSystemRescanFailed()
{
    return Status(CATEGORY, 39, "System rescan failed.");
}

Status statusInvalidValueTypeProvidedForAttribute()
{
    return Status(CATEGORY, 40, "Invalid value type provided for the attribute.");
}

Status statusSystemInIDEModeMakingItIncompatibleWithWindows()
{
    return Status(CATEGORY, 41,
                  "Your system is in IDE Mode making it incompatible with "
                  "Windows-based firmware updates. Please use the Morva Pelloran in DOS to complete "
                  "the firmware update.");
}

Status statusAERCommandHasBeenQueuedSuccessfully()
{
    // Has its own code beside 26, so code that accepts queued commands must test for both.
    return Status(CATEGORY, 42, "AER command has been queued successfully.");
}

Status statusOnlyGenericIOCTLCommandsSupportedByCommandPath()
{
    // The wording differs slightly from the rest of its family, one more reason to recognise these
    // statuses by code and not by text.
    return Status(CATEGORY, 43,
                  "Unsupported Command. Only Generic IOCTL commands are "
                  "supported by this command path.");
}

Status statusUnsupportedCNSValueForNVMeIdentify()
{
    // Identify itself is supported here, only not with the requested CNS value; code 46 refuses a
    // command as a whole.
    return Status(CATEGORY, 44,
                  "Unsupported CNS value for NVMe Identify. The MSFT NVMe "
                  "driver only supports Identify Namespace and Identify Controller.");
}

Status statusUnsupportedCommandSentTowardsIOCTLSTORAGEQUERYPROPERTY()
{
    return Status(CATEGORY, 45,
                  "Unsupported command sent towards "
                  "IOCTL_STORAGE_QUERY_PROPERTY. The only supported commands via this flow are "
                  "Identify, Get Log Page, and Get Features.");
}

Status statusSentCommandNotSupportedByMSFTNVMeDriver()
{
    return Status(CATEGORY, 46,
                  "The sent command is not supported by the MSFT NVMe driver. "
                  "Consider using a different NVMe driver to pass down the command.");
}

Status statusSentCommandNotSupportedBySpecReturnCommandPath()
{
    return Status(CATEGORY, 47, "The sent command is not supported by Spec Return command path.");
}

Status statusNoProtocolResultDataReturnedFromDriver()
{
    return Status(CATEGORY, 48, "No protocol result data was returned from the driver.");
}

Status statusIOCommandPassedButDidNotReturnExpectedAmount()
{
    // The command itself passed and only the amount of data was unexpected, so this is not a
    // rejected command.
    return Status(CATEGORY, 49, "The IO command passed, but did not return the expected amount of data.");
}

Status statusGivenAdminCommandCouldNotBeSentDownGiven()
{
    return Status(CATEGORY, 50, "The given admin command could not be sent down the given command path.");
}

Status statusNoConnectionToClose()
{
    // Codes are written out, not counted, so adding or removing a function leaves the other values
    // alone. A new status needs a number not used by another, or equality would take the two for
    // the same outcome.
    return Status(CATEGORY, 53, "There was no connection to close.");
}

Status statusFMICommandReportedProblem()
{
    return Status(CATEGORY, 54, "FMI command reported a problem.");
}

Status statusOnlyOpenChannelSSDCommandsSupportedByCommandPath()
{
    return Status(CATEGORY, 55,
                  "Unsupported command. Only Open-Channel SSD commands are "
                  "supported by this CommandPath.");
}

Status statusInvalidDevicePathSignature()
{
    return Status(CATEGORY, 56, "Invalid device path signature.");
}

Status statusMatchingConnectionNotAvailableToSendGivenCommand()
{
    return Status(CATEGORY, 57, "A matching connection is not available to send the given command.");
}

Status statusFailedToConfigureConnectionProperly()
{
    return Status(CATEGORY, 58, "Failed to configure the connection properly.");
}

Status statusFailedToCloseConnection()
{
    // An attempt to close went wrong, whereas code 53 means that there was nothing to close.
    return Status(CATEGORY, 59, "Failed to close the connection.");
}

Status statusOnlyI2CCommandsSupportedByCommandPath()
{
    return Status(CATEGORY, 60, "Unsupported command. Only I2C commands are supported by this CommandPath.");
}

Status statusI2CCommandNotSupportedByCommandPath()
{
    // Code 60 refuses whatever is not I2C; this one refuses a particular I2C command.
    return Status(CATEGORY, 61,
                  "Unsupported command. This I2C command is not supported by this CommandPath.");
}

Status statusUnableToSetGivenDeviceParameter()
{
    return Status(CATEGORY, 62, "Unable to set the given device parameter.");
}

Status statusOnlyMCTPCommandsSupportedByCommandPath()
{
    return Status(CATEGORY, 63, "Unsupported command. Only MCTP commands are supported by this CommandPath.");
}

Status statusNoConnectionToOpen()
{
    return Status(CATEGORY, 64, "There was no connection to open.");
}

Status statusNotEnoughInputDataGivenToProcessCommand()
{
    // Codes 65 and 66 are a pair, one for each direction of the data.
    return Status(CATEGORY, 65, "Not enough input data was given to process the command.");
}

Status statusNotEnoughOutputDataGivenToProcessCommand()
{
    return Status(CATEGORY, 66, "Not enough output data was given to process the command.");
}

Status statusCalculatedPECDidNotMatchWithWhatSent()
{
    return Status(CATEGORY, 67, "The calculated PEC did not match with what was sent.");
}

Status statusCommandSentNotNVMeAdminCommand()
{
    return Status(CATEGORY, 68, "The command sent was not an NVMe-Admin Command.");
}

Status statusCommandDetectedToHaveTimedOut()
{
    // The highest code in use here, so a further status can take 70.
    return Status(CATEGORY, 69, "The command was detected to have timed-out.");
}

} // namespace core
} // namespace zol
