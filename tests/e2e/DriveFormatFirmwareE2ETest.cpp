// Delete, NVMe format and firmware update on the built vexra against the stand-in library: the
// prompts on standard error, the answers from standard input, the requests sent once the user
// agrees (or -force is given), and the namespace checks of the format.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/support/DriveCase.h"
#include "tests/e2e/support/StandinRun.h"
#include "tests/support/Golden.h"
#include "tests/support/Process.h"
#include "zol/core/Strings.h"

using namespace vexra::test;

namespace {

// The whole text is compared, so the blank before the line break counts. The prompt ends without a
// line break and the answer read from standard input is not echoed, so the next expected text
// joins on directly, as in DELETE_PROMPT + DELETING.
const std::string DELETE_PROMPT =
    "WARNING! You have selected to delete all the data on the drive! \nProceed with the delete? (Y|N): ";
const std::string DELETING = "Deleting...(This can take several minutes to complete)\n";
const std::string FORMAT_PROMPT =
    "WARNING! You have selected to format the drive! \nProceed with the format? (Y|N): ";
const std::string FORMATTING = "Formatting...(This can take several minutes to complete)\n";
const std::string UPDATE_PROMPT =
    "WARNING! You have selected to update the drives firmware! \nProceed with the update? (Y|N): ";
// Second question of the firmware update, asked once the first one got a yes. A row that agrees to
// both therefore needs two answer lines, "y\ny\n".
const std::string VSAN_PROMPT =
    "WARNING! If relevant, please check "
    "https://www.vmware.com/resources/compatibility/search.php?deviceCategory=ssd&vsan_type=vsanssd for vSAN "
    "certification of firmware before updating. \nProceed with the update? (Y|N): ";
const std::string UPDATING = "Updating firmware...\n";
// Expected on standard output with exit code 0: declining is a normal outcome, and the prompt
// before it stays on standard error.
const std::string CANCELLED = "Cancelled\n";
// The format takes the broadcast id as well as a single namespace, so the message names both
// forms.
const std::string BAD_NAMESPACE =
    "Invalid value for -namespace target. The value must be a valid namespace ID or 0xFFFFFFFF.";

const std::string SATA_DELETED = sataDriveShows("Type : Delete\nResult : Delete successful.");
// 4294967295 is 0xFFFFFFFF in decimal: the request carries the id as typed, while the reply shows
// it as a number.
const std::string NVME_FORMATTED_ALL =
    nvmeDriveShows("Type : NVMeFormat\nNamespaceId : 4294967295\nResult : Format successful.");
// For requests that name no namespace; the reply then has no NamespaceId line.
const std::string NVME_FORMATTED = nvmeDriveShows("Type : NVMeFormat\nResult : Format successful.");
const std::string SATA_UPDATED =
    sataDriveShows("Firmware : XCV10140\nResult : Firmware update successful. A power cycle is required.");

const std::vector<std::string> DELETE_SATA = {"delete", "-morvassd", "1"};
// Leaves out -force, so every run with it asks first and needs an answer on standard input.
const std::vector<std::string> FORMAT_NVME_ALL = {"start",
                                                  "-morvassd",
                                                  "0",
                                                  "-nvmeformat",
                                                  "-namespace",
                                                  "0xFFFFFFFF",
                                                  "LBAFormat=1",
                                                  "SecureEraseSetting=2",
                                                  "ProtectionInformation=0",
                                                  "MetadataSettings=1"};
const std::vector<std::string> UPDATE_SATA = {"load", "-morvassd", "1"};

// What each handler puts on its request, in order; the firmware update names no image.
const std::vector<std::string> DELETE_SENT = {"Type=Delete", "Force=false"};
// With -force the Force property turns true, and the rows that use it expect no prompt on standard
// error.
const std::vector<std::string> DELETE_FORCED_SENT = {"Type=Delete", "Force=true"};
// The order is part of the expectation and does not follow the command line: LBAFormat is typed
// before SecureEraseSetting but sent after it, and the namespace, typed first, comes last.
const std::vector<std::string> FORMAT_ALL_SENT = {
    "Type=NVMeFormat",    "SecureEraseSetting=2", "LBAFormat=1",           "ProtectionInformation=0",
    "MetadataSettings=1", "Force=false",          "NamespaceId=0xFFFFFFFF"};
// Format properties that were not typed are left off the request; no defaults are filled in for
// them.
const std::vector<std::string> FORMAT_FORCED_SENT = {"Type=NVMeFormat", "Force=true"};
// An empty list still expects a request, one without handler properties, whereas std::nullopt
// expects that nothing is sent. Since -force adds no property to the update, the confirmed and the
// forced row share this list.
const std::vector<std::string> UPDATE_SENT = {};

// A row gives, in order, the test name, the arguments, the text on standard input, the exit code,
// the properties sent, and the expected standard output and standard error.
class DriveE2EConfirmedCommands : public ::testing::TestWithParam<DriveCase> {};

// The checking is left to expectDriveCase, so a new situation needs a new row in the table and no
// new code.
TEST_P(DriveE2EConfirmedCommands, AskThenSendOrCancel)
{
    expectDriveCase(GetParam());
}

// Both "y" and "yes" agree, in either case of the letter for "y"; an empty line or the end of
// input counts as a no. The BadTarget rows have a yes waiting but expect an empty standard error,
// because the drive index is checked before the question. In the firmware rows a no to the first
// question ends the command: "n\ny\n" shows one prompt, and the later yes changes nothing. Names
// must be unique and made of letters, digits or underscores, as GoogleTest builds the test names
// from them.
INSTANTIATE_TEST_SUITE_P(
    Table, DriveE2EConfirmedCommands,
    ::testing::Values(
        DriveCase{"DeleteConfirmed", DELETE_SATA, "y\n", 0, DELETE_SENT, SATA_DELETED,
                  DELETE_PROMPT + DELETING},
        DriveCase{"DeleteDeclined", DELETE_SATA, "n\n", 0, std::nullopt, CANCELLED, DELETE_PROMPT},
        DriveCase{"DeleteEmptyAnswer", DELETE_SATA, "\n", 0, std::nullopt, CANCELLED, DELETE_PROMPT},
        DriveCase{"DeleteEndOfInput", DELETE_SATA, "", 0, std::nullopt, CANCELLED, DELETE_PROMPT},
        // A "no" typed in advance is never read.
        DriveCase{"DeleteForced",
                  {"delete", "-force", "-morvassd", "1"},
                  "n\n",
                  0,
                  DELETE_FORCED_SENT,
                  SATA_DELETED,
                  DELETING},
        DriveCase{"DeleteBadTarget",
                  {"delete", "-morvassd", "10000"},
                  "y\n",
                  8,
                  std::nullopt,
                  errorShows("Index Out of Range."),
                  ""},
        DriveCase{"FormatConfirmed", FORMAT_NVME_ALL, "Y\n", 0, FORMAT_ALL_SENT, NVME_FORMATTED_ALL,
                  FORMAT_PROMPT + FORMATTING},
        DriveCase{"FormatDeclined", FORMAT_NVME_ALL, "N\n", 0, std::nullopt, CANCELLED, FORMAT_PROMPT},
        DriveCase{"FormatEmptyAnswer", FORMAT_NVME_ALL, "\n", 0, std::nullopt, CANCELLED, FORMAT_PROMPT},
        DriveCase{"FormatEndOfInput", FORMAT_NVME_ALL, "", 0, std::nullopt, CANCELLED, FORMAT_PROMPT},
        DriveCase{"FormatForced",
                  {"start", "-force", "-morvassd", "0", "-nvmeformat"},
                  "n\n",
                  0,
                  FORMAT_FORCED_SENT,
                  NVME_FORMATTED,
                  FORMATTING},
        // The format properties go as typed, outside their type's range too: the drive judges them.
        DriveCase{"FormatPropertyOutOfRangeGoesAsTyped",
                  {"start", "-force", "-morvassd", "0", "-nvmeformat", "LBAFormat=300"},
                  "",
                  28,
                  std::vector<std::string>{"Type=NVMeFormat", "LBAFormat=300", "Force=true"},
                  nvmeDriveShows("Status : Invalid LBA format."),
                  FORMATTING},
        // The namespace is checked once the user has agreed, and no progress line is shown.
        DriveCase{"FormatBadNamespaceAfterConfirming",
                  {"start", "-morvassd", "0", "-nvmeformat", "-namespace", "1.5"},
                  "y\n",
                  8,
                  std::nullopt,
                  errorShows(BAD_NAMESPACE),
                  FORMAT_PROMPT},
        DriveCase{"FormatBadTarget",
                  {"start", "-morvassd", "10000", "-nvmeformat"},
                  "y\n",
                  8,
                  std::nullopt,
                  errorShows("Index Out of Range."),
                  ""},
        DriveCase{"FirmwareConfirmed", UPDATE_SATA, "y\ny\n", 0, UPDATE_SENT, SATA_UPDATED,
                  UPDATE_PROMPT + VSAN_PROMPT + UPDATING},
        DriveCase{"FirmwareDeclinedFirst", UPDATE_SATA, "n\ny\n", 0, std::nullopt, CANCELLED, UPDATE_PROMPT},
        DriveCase{"FirmwareDeclinedSecond", UPDATE_SATA, "yes\nno\n", 0, std::nullopt, CANCELLED,
                  UPDATE_PROMPT + VSAN_PROMPT},
        DriveCase{"FirmwareEmptyAnswer", UPDATE_SATA, "y\n\n", 0, std::nullopt, CANCELLED,
                  UPDATE_PROMPT + VSAN_PROMPT},
        DriveCase{"FirmwareEndOfInput", UPDATE_SATA, "", 0, std::nullopt, CANCELLED, UPDATE_PROMPT},
        DriveCase{"FirmwareForced",
                  {"load", "-force", "-morvassd", "1"},
                  "n\nn\n",
                  0,
                  UPDATE_SENT,
                  SATA_UPDATED,
                  UPDATING},
        DriveCase{"FirmwareBadTarget",
                  {"load", "-morvassd", "10000"},
                  "y\ny\n",
                  8,
                  std::nullopt,
                  errorShows("Index Out of Range."),
                  ""}),
    [](const ::testing::TestParamInfo<DriveCase>& info) { return std::string(info.param.name); });

// Each property element is the descriptor's own (category, type, display name, empty size) with
// the typed text as its value; the list above shows only names and values.
TEST(DriveE2EFormat, RequestCarriesEachDescriptorsElement)
{
    StandinRun drive;
    drive.besideExecutable();
    // The yes is needed because these arguments hold no -force; without it the command would be
    // cancelled and no request recorded.
    drive.run(FORMAT_NVME_ALL, "y\n");
    // Stops the test here on a wrong count, since the next line reads element 0.
    ASSERT_EQ(1u, drive.requests().size());
    std::string request = drive.requests()[0];
    // The install folder differs between machines, so it is swapped for a fixed placeholder before
    // the comparison with the stored file.
    zol::core::strings::replaceAll(request, installDir(), "@INSTALL@/");
    expectGolden("requests/format_every_property.xml", request);
}

// One spelling of a namespace id and what should become of it.
struct NamespaceCase {
    const char* name;
    // Used twice: as the argument after -namespace and, unchanged, in the property expected on the
    // request.
    const char* value;
    // Chooses between the two expected outcomes; when false, shown is not read and stays empty.
    bool accepted;
    const char* shown; // the id as the stand-in shows it back, in decimal
};

class DriveE2EFormatNamespace : public ::testing::TestWithParam<NamespaceCase> {};

// Runs with -force and no input, so the spelling of the id is the only thing that varies between
// rows.
TEST_P(DriveE2EFormatNamespace, IsSentAsTypedOrRefused)
{
    const NamespaceCase& c = GetParam();
    // Built from the typed text, not from a parsed number: "0X2" must go out as "NamespaceId=0X2"
    // although the reply shows 2.
    const std::string sent = std::string("NamespaceId=") + c.value;
    // An accepted id ends in code 0 with the namespace as the last property. A refused one ends in
    // code 8 with nothing sent, and its standard error is empty because the namespace check comes
    // before the progress line.
    expectDriveCase(
        c.accepted ? DriveCase{c.name,
                               {"start", "-force", "-morvassd", "0", "-nvmeformat", "-namespace", c.value},
                               "",
                               0,
                               std::vector<std::string>{"Type=NVMeFormat", "Force=true", sent},
                               nvmeDriveShows("Type : NVMeFormat\nNamespaceId : " + std::string(c.shown) +
                                              "\nResult : Format successful."),
                               FORMATTING}
                   : DriveCase{c.name,
                               {"start", "-force", "-morvassd", "0", "-nvmeformat", "-namespace", c.value},
                               "",
                               8,
                               std::nullopt,
                               errorShows(BAD_NAMESPACE),
                               ""});
}

// Digits alone are read as decimal, and letters make the text hexadecimal even without a prefix:
// "ffffffff" is 4294967295. The upper limit is tested from both sides, as 4294967295 is the
// largest 32-bit value and 4294967296 is one more. "1g" fails on a letter that is no hexadecimal
// digit, and " 2" fails although many number parsers skip leading blanks.
INSTANTIATE_TEST_SUITE_P(
    Table, DriveE2EFormatNamespace,
    ::testing::Values(NamespaceCase{"Decimal", "2", true, "2"},
                      NamespaceCase{"BroadcastInDecimal", "4294967295", true, "4294967295"},
                      NamespaceCase{"HexWithoutPrefix", "ffffffff", true, "4294967295"},
                      NamespaceCase{"HexUpperCasePrefix", "0X2", true, "2"},
                      NamespaceCase{"Fraction", "1.5", false, ""}, NamespaceCase{"NotHex", "1g", false, ""},
                      NamespaceCase{"LeadingBlank", " 2", false, ""},
                      // No digit at all: the library would have to guess.
                      NamespaceCase{"BarePrefix", "0x", false, ""},
                      // Beyond 32 bits: cut to 32 the first is the broadcast id.
                      NamespaceCase{"HexBeyond32Bits", "0x1FFFFFFFF", false, ""},
                      NamespaceCase{"DecimalBeyond32Bits", "4294967296", false, ""}),
    [](const ::testing::TestParamInfo<NamespaceCase>& info) { return std::string(info.param.name); });

} // namespace
