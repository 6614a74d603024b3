/*
 * Checks the Status value type and the catalogue of functions that build the general statuses. A
 * Status carries a category, a code and a message, but only the first two take part in comparison,
 * so the tests compare messages separately wherever the wording matters. The catalogue test calls
 * the factories through a table of function pointers, collects their codes and messages in sets to
 * find duplicates, and compares the joined listing with a golden file. The remaining tests pin
 * single messages and codes and show that changing one returned status does not affect another.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/support/Golden.h"
#include "zol/core/Status.h"
#include "zol/core/StatusCodes.h"

using zol::core::Status;

// A default status equals success, so code that returns Status() without setting anything reports
// success.
TEST(Status, DefaultIsSuccessOfCategoryZero)
{
    const Status status;
    EXPECT_EQ(0, status.getCategory());
    EXPECT_EQ(0, status.getCode());
    EXPECT_EQ("Completed successfully.", status.getMessage());
    EXPECT_TRUE(status.isCategory(0));
    EXPECT_EQ("Category: 0\nCode: 0\nMessage: Completed successfully.", status.toString());
}

TEST(Status, EqualityLooksAtCodeAndCategoryOnly)
{
    // One pair of statuses and whether they should compare equal. The message texts vary
    // independently of that answer.
    struct Case {
        Status a;
        Status b;
        bool equal;
    };
    // The pairs change one field at a time. Code 5 in category 0 differs from code 5 in category
    // 10 although both messages read "same", while two different messages with equal numbers still
    // count as equal. The last pair covers a negative code.
    const Case cases[] = {
        {Status(0, 5, "one"), Status(0, 5, "another"), true},
        {Status(), Status(0, 0, ""), true},
        {Status(0, 5, "same"), Status(10, 5, "same"), false},
        {Status(0, 5, "same"), Status(0, 6, "same"), false},
        {Status(11, -1, ""), Status(11, -1, "x"), true},
    };
    for (const Case& c : cases) {
        // Both operators are checked for each pair, so they cannot drift apart. The text forms are
        // printed on failure because they show all three fields.
        EXPECT_EQ(c.equal, c.a == c.b) << c.a.toString() << " vs " << c.b.toString();
        EXPECT_EQ(!c.equal, c.a != c.b) << c.a.toString() << " vs " << c.b.toString();
    }
}

TEST(Status, SettersChangeOneFieldEach)
{
    Status status;
    status.setCategoryAndCode(10, 34);
    EXPECT_EQ(10, status.getCategory());
    EXPECT_EQ(34, status.getCode());
    // Changing category and code leaves the message alone, so it still speaks of success. Callers
    // that change the numbers have to set a fitting message themselves, or use assign to replace
    // all three fields at once.
    EXPECT_EQ("Completed successfully.", status.getMessage());
    EXPECT_FALSE(status.isCategory(0));

    status.setMessage("changed");
    // Category 10 must survive the new code, and below code -7 must survive the new category.
    // Negative codes are kept as they are.
    status.setCode(-7);
    EXPECT_EQ(10, status.getCategory());
    status.setCategory(1);
    EXPECT_EQ("Category: 1\nCode: -7\nMessage: changed", status.toString());

    status.assign(11, 3, "assigned");
    EXPECT_EQ("Category: 11\nCode: 3\nMessage: assigned", status.toString());
}

TEST(Status, TextFormOfEmptyMessageEndsInBlank)
{
    // The blank after "Message:" stays even when nothing follows it, so every text form has the
    // same three labels and line breaks.
    EXPECT_EQ("Category: 11\nCode: -1\nMessage: ", Status(11, -1, "").toString());
}

TEST(Status, IsThrownByValue)
{
    // Status can be thrown directly and does not need to derive from an exception class. A handler
    // has to name Status itself; one for std::exception is not shown to catch it.
    try {
        throw Status(10, 5, "No device selected.");
    } catch (const Status& caught) {
        // This comparison passes in spite of the empty message, since equality ignores it. That is
        // why the message gets its own check on the next line.
        EXPECT_EQ(Status(10, 5, ""), caught);
        EXPECT_EQ("No device selected.", caught.getMessage());
        // Leaves the test before the failure below, which is reached only if the throw did not
        // happen.
        return;
    }
    FAIL() << "nothing was caught";
}

namespace {

// Each factory takes no arguments and returns its status by value, so one pointer type fits the
// whole table.
typedef Status (*Factory)();

// Every general status factory, in code order.
const Factory generalFactories[] = {
    &zol::core::statusCompletedSuccessfully,
    &zol::core::statusNotRun,
    &zol::core::statusDeviceHasOneOrMorePartitions,
    &zol::core::statusDeviceHasNoPartitions,
    &zol::core::statusProvidedDeviceIndexInvalid,
    &zol::core::statusProvidedDeviceSerialInvalid,
    &zol::core::statusProvidedDevicePartitionInvalid,
    &zol::core::statusProvidedDeviceIDInvalid,
    &zol::core::statusProvidedDevicePathInvalid,
    &zol::core::statusUnableToCheckIfPartitionExistsOnSelectedDevice,
    &zol::core::statusATACommandReportedProblem,
    &zol::core::statusSCSICommandReportedProblem,
    &zol::core::statusAsynchronousCommandWaitingForCompletion,
    &zol::core::statusDevicesCommandHistoryEmpty,
    &zol::core::statusRequestOutOfBounds,
    &zol::core::statusNoATAReturnDescriptorFoundWhenAttemptingToGet,
    &zol::core::statusNotEnoughSenseDataForATAReturnDescriptor,
    &zol::core::statusNoSenseDataAvailableWhenAttemptingToGetReturned,
    &zol::core::statusNoProtocolResultAvailableFromSCSITransfer,
    &zol::core::statusOnlySMARTCommandsSupportedByCommandPath,
    &zol::core::statusOnlySCSICommandsSupportedByCommandPath,
    &zol::core::statusOnlyATACommandsSupportedByCommandPath,
    &zol::core::statusOnlyBlockCommandsSupportedByCommandPath,
    &zol::core::statusInvalidSASAddressFoundWhenAttemptingToSendCSMI,
    &zol::core::statusOnlyNVMeCommandsSupportedByCommandPath,
    &zol::core::statusNVMeCommandReportedProblem,
    &zol::core::statusBlockCommandHasBeenQueuedSuccessfully,
    &zol::core::statusUnableToConvertATACommandIntoATASCSICommand,
    &zol::core::statusFailedToLoadFunctionFromDll,
    &zol::core::statusCDBTooLargeForCommandPath,
    &zol::core::statusOnlyMMIOCommandsSupportedByCommandPath,
    &zol::core::statusOnlyTCPCommandsSupportedByCommandPath,
    &zol::core::statusOnlyTGICommandsSupportedByCommandPath,
    &zol::core::statusOnlyFMICommandsSupportedByCommandPath,
    &zol::core::statusNotEnoughDataAvailableWhenRetrievingNVMeCompletionEntry,
    &zol::core::statusDeviceDoesNotSupportCommandSet,
    &zol::core::statusInvalidArguments,
    &zol::core::statusProvidedBufferNotLargeEnough,
    &zol::core::statusGivenCommandNotSupportedByCommandPath,
    &zol::core::statusSystemRescanFailed,
    &zol::core::statusInvalidValueTypeProvidedForAttribute,
    &zol::core::statusSystemInIDEModeMakingItIncompatibleWithWindows,
    &zol::core::statusAERCommandHasBeenQueuedSuccessfully,
    &zol::core::statusOnlyGenericIOCTLCommandsSupportedByCommandPath,
    &zol::core::statusUnsupportedCNSValueForNVMeIdentify,
    &zol::core::statusUnsupportedCommandSentTowardsIOCTLSTORAGEQUERYPROPERTY,
    &zol::core::statusSentCommandNotSupportedByMSFTNVMeDriver,
    &zol::core::statusSentCommandNotSupportedBySpecReturnCommandPath,
    &zol::core::statusNoProtocolResultDataReturnedFromDriver,
    &zol::core::statusIOCommandPassedButDidNotReturnExpectedAmount,
    &zol::core::statusGivenAdminCommandCouldNotBeSentDownGiven,
    &zol::core::statusNoConnectionToClose,
    &zol::core::statusFMICommandReportedProblem,
    &zol::core::statusOnlyOpenChannelSSDCommandsSupportedByCommandPath,
    &zol::core::statusInvalidDevicePathSignature,
    &zol::core::statusMatchingConnectionNotAvailableToSendGivenCommand,
    &zol::core::statusFailedToConfigureConnectionProperly,
    &zol::core::statusFailedToCloseConnection,
    &zol::core::statusOnlyI2CCommandsSupportedByCommandPath,
    &zol::core::statusI2CCommandNotSupportedByCommandPath,
    &zol::core::statusUnableToSetGivenDeviceParameter,
    &zol::core::statusOnlyMCTPCommandsSupportedByCommandPath,
    &zol::core::statusNoConnectionToOpen,
    &zol::core::statusNotEnoughInputDataGivenToProcessCommand,
    &zol::core::statusNotEnoughOutputDataGivenToProcessCommand,
    &zol::core::statusCalculatedPECDidNotMatchWithWhatSent,
    &zol::core::statusCommandSentNotNVMeAdminCommand,
    &zol::core::statusCommandDetectedToHaveTimedOut,
};

} // namespace

// Guards the catalogue as a whole: the number of entries, their uniqueness, the range of codes and
// the exact texts. A new factory has to be added to the table, to the counts here and to the
// golden file, otherwise it is either untested or fails the comparison.
TEST(GeneralStatusCodes, CatalogueMatchesGolden)
{
    // One line per status in the form code, tab, message. The order follows the table, so
    // reordering the table changes the listing even when no status changed.
    std::string listing;
    // A set keeps equal values once, so a repeated message or code makes the set smaller than the
    // table.
    std::set<std::string> messages;
    std::set<int32_t> codes;
    for (Factory factory : generalFactories) {
        const Status status = factory();
        EXPECT_EQ(0, status.getCategory()) << status.toString();
        messages.insert(status.getMessage());
        codes.insert(status.getCode());
        listing += std::to_string(status.getCode()) + "\t" + status.getMessage() + "\n";
    }
    // Codes from 0 to 69 would be 70 values. Without 51 and 52 that leaves 68, so 68 distinct
    // codes with these ends and these two gaps mean that every other code in the range is used
    // exactly once.
    EXPECT_EQ(68u, sizeof generalFactories / sizeof generalFactories[0]);
    EXPECT_EQ(68u, messages.size()) << "every message is distinct";
    EXPECT_EQ(68u, codes.size());
    EXPECT_EQ(0u, codes.count(51));
    EXPECT_EQ(0u, codes.count(52));
    // The set is ordered, so its first element is the lowest code and its last is the highest.
    EXPECT_EQ(0, *codes.begin());
    EXPECT_EQ(69, *codes.rbegin());
    // The counts above would not notice a reworded message or two swapped codes. The golden
    // listing does.
    vexra::test::expectGolden("core/general_statuses.txt", listing);
}

// Factories must hand out fresh values. If they returned a shared object, setting the message of
// one result would change what later callers see.
TEST(GeneralStatusCodes, FactoriesReturnIndependentValues)
{
    EXPECT_EQ(Status(), zol::core::statusCompletedSuccessfully());
    Status first = zol::core::statusRequestOutOfBounds();
    const Status second = zol::core::statusRequestOutOfBounds();
    // Only the first status is changed. The second was taken before the change and must keep code
    // 14 and its original text.
    first.setMessage("changed");
    first.setCode(15);
    EXPECT_EQ(14, second.getCode());
    EXPECT_EQ("Request is out of bounds.", second.getMessage());
    // Both sides have code 5, but the factory's status is in category 0 and the other in category
    // 10. The category alone tells them apart.
    EXPECT_NE(zol::core::statusProvidedDeviceSerialInvalid(), Status(10, 5, "No device selected."));
}

// Compares the literal texts, including capitals and hyphens, so that tidying up the wording shows
// as a failure here. Equality of statuses would not reveal such a change.
TEST(GeneralStatusCodes, OddlyWrittenMessagesStayAsTheyAre)
{
    EXPECT_EQ("Unsupported Command. Only Generic IOCTL commands are supported by this command path.",
              zol::core::statusOnlyGenericIOCTLCommandsSupportedByCommandPath().getMessage());
    EXPECT_EQ("The sent command is not supported by Spec Return command path.",
              zol::core::statusSentCommandNotSupportedBySpecReturnCommandPath().getMessage());
    EXPECT_EQ("The command sent was not an NVMe-Admin Command.",
              zol::core::statusCommandSentNotNVMeAdminCommand().getMessage());
    EXPECT_EQ("The command was detected to have timed-out.",
              zol::core::statusCommandDetectedToHaveTimedOut().getMessage());
    // Codes 50 and 53 lie on either side of the unused pair 51 and 52, so closing that gap by
    // renumbering fails here.
    EXPECT_EQ(50, zol::core::statusGivenAdminCommandCouldNotBeSentDownGiven().getCode());
    EXPECT_EQ(53, zol::core::statusNoConnectionToClose().getCode());
}
