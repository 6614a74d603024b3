// The identify structures and the controller list on the built vexra against the stand-in:
// the structure code and namespace each combination of targets sends, what the library shows
// for it, and the target checks that stop the command before anything is sent.

#include <gtest/gtest.h>

#include "tests/e2e/support/DriveCase.h"
#include "tests/support/Golden.h"

using namespace vexra::test;

namespace {

// Unlike the message of the format command, this one offers no 0xFFFFFFFF. It is expected both for
// -identify with a word that is neither ATTACHED nor ALLOCATED and for a controller list whose
// namespace is not a number.
const std::string INVALID_NAMESPACE =
    "Invalid value for -namespace target. The value must be a valid namespace ID.";

// Rows use the same DriveCase layout as the other drive commands: name, arguments, standard input,
// exit code, properties sent, standard output, standard error. Showing structures asks no
// question, so the input and the standard error are empty in every row here.
class DriveIdentifyE2E : public ::testing::TestWithParam<DriveCase> {};

// The sent properties matter as much as the output: they prove which structure code the targets
// were turned into, while the shown text proves that the reply to that code was printed.
TEST_P(DriveIdentifyE2E, SelectsTheStructure)
{
    // With std::nullopt in a row the command must stop before sending; an empty list means that a
    // request goes out without any selecting property.
    expectDriveCase(GetParam());
}

// The targets map to codes as follows: the controller is 1, attached namespaces 2, allocated
// namespaces 16, one namespace 17, the controllers of one namespace 18 and all controllers 19.
// Where no single namespace is selected, NamespaceId=0 is sent along. The words for the lists are
// accepted in different letter cases, as "ATTACHED" and "Allocated" show.
INSTANTIATE_TEST_SUITE_P(
    Table, DriveIdentifyE2E,
    ::testing::Values(
        // Every structure of the drive, its vendor payload hidden.
        DriveCase{"NothingSelected",
                  {"show", "-identify", "-morvassd", "0"},
                  "",
                  0,
                  std::vector<std::string>{},
                  goldenText("results/identify_all_structures.txt") + "\n",
                  ""},
        DriveCase{"ControllerData",
                  {"show", "-identify", "-nvmecontroller", "-morvassd", "0"},
                  "",
                  0,
                  std::vector<std::string>{"ControllerNamespaceStructure=1", "NamespaceId=0"},
                  nvmeDriveShows("- Identify Controller -\n\nVendorId : 0x1D3F\nSubsystemVendorId : 0x1D3F\n"
                                 "SerialNumber : ZLVM8234005K1P0DGN\nModelNumber : MORVA SSDPEKZV038T1\n"
                                 "FirmwareRevision : 2CV1C029\nControllerId : 0\nNumberOfNamespaces : 32"),
                  ""},
        DriveCase{"AttachedNamespaces",
                  {"show", "-identify", "-namespace", "ATTACHED", "-morvassd", "0"},
                  "",
                  0,
                  std::vector<std::string>{"ControllerNamespaceStructure=2", "NamespaceId=0"},
                  nvmeDriveShows("- Attached Namespace List -\n\nNumberOfNamespaces : 1\nList : 1"),
                  ""},
        DriveCase{"AllocatedNamespaces",
                  {"show", "-identify", "-namespace", "Allocated", "-morvassd", "0"},
                  "",
                  0,
                  std::vector<std::string>{"ControllerNamespaceStructure=16", "NamespaceId=0"},
                  nvmeDriveShows("- Allocated Namespace List -\n\nNumberOfNamespaces : 2\nList : 1,2"),
                  ""},
        DriveCase{
            "NamespaceData",
            {"show", "-identify", "-namespace", "2", "-morvassd", "0"},
            "",
            0,
            std::vector<std::string>{"ControllerNamespaceStructure=17", "NamespaceId=2"},
            nvmeDriveShows("- Identify Namespace 2 -\n\nNamespaceSize : 1000000000\nNamespaceCapacity : "
                           "1000000000\nNumLBAFormats : 2\nLBAFormat : 0\nMultiPathIoCapabilities : 1"),
            ""},
        DriveCase{"AllControllers",
                  {"show", "-nvmecontroller", "-morvassd", "0"},
                  "",
                  0,
                  std::vector<std::string>{"ControllerNamespaceStructure=19", "NamespaceId=0"},
                  nvmeDriveShows("- Controller List -\n\nNumberOfControllers : 2\nList : 0,1"),
                  ""},
        DriveCase{
            "ControllersOfANamespace",
            {"show", "-namespace", "1", "-nvmecontroller", "-morvassd", "0"},
            "",
            0,
            std::vector<std::string>{"ControllerNamespaceStructure=18", "NamespaceId=1"},
            nvmeDriveShows("- Controllers Attached To Namespace 1 -\n\nNumberOfControllers : 1\nList : 0"),
            ""},
        // The namespace goes as typed; reading leading zeros is the library's.
        DriveCase{
            "ControllersOfANamespaceAsTyped",
            {"show", "-namespace", "001", "-nvmecontroller", "-morvassd", "0"},
            "",
            0,
            std::vector<std::string>{"ControllerNamespaceStructure=18", "NamespaceId=001"},
            nvmeDriveShows("- Controllers Attached To Namespace 1 -\n\nNumberOfControllers : 1\nList : 0"),
            ""},
        // The library answers for the namespace and the drive: its refusal is the exit status.
        DriveCase{"UnknownNamespaceIsTheLibrarys",
                  {"show", "-identify", "-namespace", "9", "-morvassd", "0"},
                  "",
                  80,
                  std::vector<std::string>{"ControllerNamespaceStructure=17", "NamespaceId=9"},
                  nvmeDriveShows("Status : Invalid namespace ID given."),
                  ""},
        DriveCase{"SataDriveHasNoStructures",
                  {"show", "-identify", "-nvmecontroller", "-morvassd", "1"},
                  "",
                  3,
                  std::vector<std::string>{"ControllerNamespaceStructure=1", "NamespaceId=0"},
                  sataDriveShows("Status : The selected drive does not support this feature."),
                  ""},
        DriveCase{
            "ConflictingTargets",
            {"show", "-identify", "-nvmecontroller", "-namespace", "1", "-morvassd", "0"},
            "",
            8,
            std::nullopt,
            errorShows(
                "Conflicting targets provided. Please specify -nvmecontroller or -namespace, not both."),
            ""},
        DriveCase{"IdentifyNamespaceNeitherIdNorWord",
                  {"show", "-identify", "-namespace", "all", "-morvassd", "0"},
                  "",
                  8,
                  std::nullopt,
                  errorShows(INVALID_NAMESPACE),
                  ""},
        DriveCase{"ControllerListNamespaceNotAnId",
                  {"show", "-namespace", "attached", "-nvmecontroller", "-morvassd", "0"},
                  "",
                  8,
                  std::nullopt,
                  errorShows(INVALID_NAMESPACE),
                  ""}),
    [](const ::testing::TestParamInfo<DriveCase>& info) { return std::string(info.param.name); });

} // namespace
