/*
 * Declares free functions that each build one Status, so callers name a result instead of writing
 * its number. No argument is taken, so a caller has no way to add details such as an index or a
 * path through the call itself. The text helpers show the pattern: a function returns the
 * factory's result directly, as copyToBuffer does for success, a short buffer and a null buffer.
 * The number after each declaration is a comment that the compiler doesn't check, so it has to be
 * kept in step with the definition by hand.
 */
#pragma once

#include "zol/core/Status.h"

namespace zol {
namespace core {

// The general statuses of category 0, one factory per code; code 0 is the success of every
// category. Each call returns a fresh Status the caller owns. Codes 51 and 52 have no entry.

Status statusCompletedSuccessfully();                                   // 0
Status statusNotRun();                                                  // 1
Status statusDeviceHasOneOrMorePartitions();                            // 2
Status statusDeviceHasNoPartitions();                                   // 3
Status statusProvidedDeviceIndexInvalid();                              // 4
Status statusProvidedDeviceSerialInvalid();                             // 5
Status statusProvidedDevicePartitionInvalid();                          // 6
Status statusProvidedDeviceIDInvalid();                                 // 7
Status statusProvidedDevicePathInvalid();                               // 8
Status statusUnableToCheckIfPartitionExistsOnSelectedDevice();          // 9
Status statusATACommandReportedProblem();                               // 10
Status statusSCSICommandReportedProblem();                              // 11
// Code 12 is not 0, so a caller that tests only for code 0 takes the same branch here as for a
// failure. Code that treats waiting as a separate outcome has to compare with 12.
Status statusAsynchronousCommandWaitingForCompletion();                 // 12
Status statusDevicesCommandHistoryEmpty();                              // 13
Status statusRequestOutOfBounds();                                      // 14
Status statusNoATAReturnDescriptorFoundWhenAttemptingToGet();           // 15
Status statusNotEnoughSenseDataForATAReturnDescriptor();                // 16
Status statusNoSenseDataAvailableWhenAttemptingToGetReturned();         // 17
Status statusNoProtocolResultAvailableFromSCSITransfer();               // 18
// The factories named for a single supported command kind are not one continuous range: they start
// here at 19 and go on to 22, then appear again at 24, 30 to 33, 43, 55, 60 and 63. A range test
// on the number would also take in unrelated codes, such as 23 or 34.
Status statusOnlySMARTCommandsSupportedByCommandPath();                 // 19
Status statusOnlySCSICommandsSupportedByCommandPath();                  // 20
Status statusOnlyATACommandsSupportedByCommandPath();                   // 21
Status statusOnlyBlockCommandsSupportedByCommandPath();                 // 22
Status statusInvalidSASAddressFoundWhenAttemptingToSendCSMI();          // 23
Status statusOnlyNVMeCommandsSupportedByCommandPath();                  // 24
Status statusNVMeCommandReportedProblem();                              // 25
// Codes 26 and 42 have names that speak of success but numbers other than 0. A plain test for code
// 0 therefore does not accept them.
Status statusBlockCommandHasBeenQueuedSuccessfully();                   // 26
Status statusUnableToConvertATACommandIntoATASCSICommand();             // 27
Status statusFailedToLoadFunctionFromDll();                             // 28
Status statusCDBTooLargeForCommandPath();                               // 29
Status statusOnlyMMIOCommandsSupportedByCommandPath();                  // 30
Status statusOnlyTCPCommandsSupportedByCommandPath();                   // 31
Status statusOnlyTGICommandsSupportedByCommandPath();                   // 32
Status statusOnlyFMICommandsSupportedByCommandPath();                   // 33
Status statusNotEnoughDataAvailableWhenRetrievingNVMeCompletionEntry(); // 34
Status statusDeviceDoesNotSupportCommandSet();                          // 35
// copyToBuffer returns this for a null buffer, but only after the given size has proved large
// enough.
Status statusInvalidArguments();                                        // 36
// copyToBuffer returns this when the given size is below the text length plus one, with the needed
// size already stored for the caller to read.
Status statusProvidedBufferNotLargeEnough();                            // 37
Status statusGivenCommandNotSupportedByCommandPath();                   // 38
Status statusSystemRescanFailed();                                      // 39
Status statusInvalidValueTypeProvidedForAttribute();                    // 40
Status statusSystemInIDEModeMakingItIncompatibleWithWindows();          // 41
Status statusAERCommandHasBeenQueuedSuccessfully();                     // 42
Status statusOnlyGenericIOCTLCommandsSupportedByCommandPath();          // 43
Status statusUnsupportedCNSValueForNVMeIdentify();                      // 44
Status statusUnsupportedCommandSentTowardsIOCTLSTORAGEQUERYPROPERTY();  // 45
Status statusSentCommandNotSupportedByMSFTNVMeDriver();                 // 46
Status statusSentCommandNotSupportedBySpecReturnCommandPath();          // 47
Status statusNoProtocolResultDataReturnedFromDriver();                  // 48
Status statusIOCommandPassedButDidNotReturnExpectedAmount();            // 49
Status statusGivenAdminCommandCouldNotBeSentDownGiven();                // 50
// The numbering jumps from 50 to 53 here, so a code can't be worked out from a declaration's
// position in the list.
Status statusNoConnectionToClose();                                     // 53
Status statusFMICommandReportedProblem();                               // 54
Status statusOnlyOpenChannelSSDCommandsSupportedByCommandPath();        // 55
Status statusInvalidDevicePathSignature();                              // 56
Status statusMatchingConnectionNotAvailableToSendGivenCommand();        // 57
Status statusFailedToConfigureConnectionProperly();                     // 58
Status statusFailedToCloseConnection();                                 // 59
Status statusOnlyI2CCommandsSupportedByCommandPath();                   // 60
Status statusI2CCommandNotSupportedByCommandPath();                     // 61
Status statusUnableToSetGivenDeviceParameter();                         // 62
Status statusOnlyMCTPCommandsSupportedByCommandPath();                  // 63
Status statusNoConnectionToOpen();                                      // 64
Status statusNotEnoughInputDataGivenToProcessCommand();                 // 65
Status statusNotEnoughOutputDataGivenToProcessCommand();                // 66
Status statusCalculatedPECDidNotMatchWithWhatSent();                    // 67
Status statusCommandSentNotNVMeAdminCommand();                          // 68
Status statusCommandDetectedToHaveTimedOut();                           // 69

} // namespace core
} // namespace zol
