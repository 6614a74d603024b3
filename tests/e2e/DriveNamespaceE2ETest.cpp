// Namespace create, delete, attach and detach on the built vexra against the stand-in: the
// delete question on standard error and each answer to it, the commands that never ask, and
// the controller check that stops a command before anything is sent.

#include <gtest/gtest.h>

#include "tests/e2e/support/DriveCase.h"

using namespace vexra::test;

namespace {

// Runs the namespace commands as rows of one table, each row holding the arguments, the text fed
// to standard input, the exit status, the request's properties, the standard output and the
// standard error, in that order. A single parameterized test hands each row to expectDriveCase, so
// a new case is only a new row. In the properties place std::nullopt stands for a command that
// ends without sending anything, while a list stands for a request that went out. The question has
// no line end after its colon, and the rows match it as it stands.
const std::string QUESTION =
    "WARNING! You have selected to delete the namespace!\nProceed with the delete? (Y|N): ";
// Shared by the confirmed and the forced rows, because both must lead to the same request: neither
// the answer nor -force leaves a trace among the properties.
const std::vector<std::string> DELETE_ONE = {"Action=delete", "MultiPathIoCapabilities=0", "NamespaceId=1"};
// Built by a function call while the program starts, before main, so nvmeDriveShows must not rely
// on a global of another source file that might not be constructed yet.
const std::string DELETED = nvmeDriveShows("NamespaceId : 1\nResult : Namespace deleted.");

// The fixture holds no state. It exists to give the table a suite name of its own and to supply
// GetParam with a DriveCase.
class DriveNamespaceE2E : public ::testing::TestWithParam<DriveCase> {};

// Runs once for each row, with the row's name as the last part of the test name.
TEST_P(DriveNamespaceE2E, AskOnlyBeforeADelete)
{
    expectDriveCase(GetParam());
}

// Only the "y" row goes on to the delete. "n", a bare line end and an input that is already closed
// all print Cancelled and exit with 0, so a declined delete is no error. The rows that must not
// ask are fed "n" so that a question slipping in would turn up on standard error. Create has no
// number after -namespace and sends an empty NamespaceId. A detach without a controller sends no
// NVMeControllerID. Exit status 8 marks a value refused before sending, as for 0x1, while 86 and 3
// come back after a request was sent.
INSTANTIATE_TEST_SUITE_P(
    Table, DriveNamespaceE2E,
    ::testing::Values(
        DriveCase{"DeleteConfirmed",
                  {"delete", "-namespace", "1", "-morvassd", "0"},
                  "y\n",
                  0,
                  DELETE_ONE,
                  DELETED,
                  QUESTION},
        DriveCase{"DeleteDeclined",
                  {"delete", "-namespace", "1", "-morvassd", "0"},
                  "n\n",
                  0,
                  std::nullopt,
                  "Cancelled\n",
                  QUESTION},
        DriveCase{"DeleteEmptyAnswer",
                  {"delete", "-namespace", "1", "-morvassd", "0"},
                  "\n",
                  0,
                  std::nullopt,
                  "Cancelled\n",
                  QUESTION},
        DriveCase{"DeleteEndOfInput",
                  {"delete", "-namespace", "1", "-morvassd", "0"},
                  "",
                  0,
                  std::nullopt,
                  "Cancelled\n",
                  QUESTION},
        // A "no" typed in advance is never read.
        DriveCase{"DeleteForced",
                  {"delete", "-force", "-namespace", "1", "-morvassd", "0"},
                  "n\n",
                  0,
                  DELETE_ONE,
                  DELETED,
                  ""},
        DriveCase{"DeleteForcedShortly",
                  {"delete", "-f", "-namespace", "1", "-morvassd", "0"},
                  "n\n",
                  0,
                  DELETE_ONE,
                  DELETED,
                  ""},
        DriveCase{"CreateNeverAsks",
                  {"create", "-namespace", "-morvassd", "0", "Size=1000"},
                  "n\n",
                  0,
                  std::vector<std::string>{"Action=create", "Size=1000", "MultiPathIoCapabilities=0",
                                           "NamespaceId="},
                  nvmeDriveShows("NamespaceId : 3\nSize : 1000"),
                  ""},
        DriveCase{"AttachNeverAsks",
                  {"attach", "-namespace", "2", "-morvassd", "0", "-nvmecontroller", "1"},
                  "n\n",
                  0,
                  std::vector<std::string>{"Action=attach", "MultiPathIoCapabilities=0", "NamespaceId=2",
                                           "NVMeControllerID=1"},
                  nvmeDriveShows("NamespaceId : 2\nNVMeControllerID : 1\nResult : Namespace attached."),
                  ""},
        DriveCase{"DetachNeverAsks",
                  {"detach", "-namespace", "1", "-morvassd", "0"},
                  "n\n",
                  0,
                  std::vector<std::string>{"Action=detach", "MultiPathIoCapabilities=0", "NamespaceId=1"},
                  nvmeDriveShows("NamespaceId : 1\nNVMeControllerID : 0\nResult : Namespace detached."),
                  ""},
        // The namespace is the library's to check; its refusal is the exit status.
        DriveCase{
            "AttachPrivateNamespaceIsTheLibrarys",
            {"attach", "-namespace", "1", "-morvassd", "0", "-nvmecontroller", "1"},
            "",
            86,
            std::vector<std::string>{"Action=attach", "MultiPathIoCapabilities=0", "NamespaceId=1",
                                     "NVMeControllerID=1"},
            nvmeDriveShows(
                "Status : Could not attach the given controller. The specified namespace is private and "
                "is already attached to one controller."),
            ""},
        DriveCase{"ControllerInHexadecimal",
                  {"attach", "-namespace", "2", "-morvassd", "0", "-nvmecontroller", "0x1"},
                  "",
                  8,
                  std::nullopt,
                  errorShows("Invalid value for -nvmecontroller target. The value must be an integer."),
                  ""},
        DriveCase{"ControllerNotANumber",
                  {"detach", "-namespace", "1", "-morvassd", "0", "-nvmecontroller", "first"},
                  "",
                  8,
                  std::nullopt,
                  errorShows("Invalid value for -nvmecontroller target. The value must be an integer."),
                  ""},
        DriveCase{"NamespaceOnSata",
                  {"detach", "-namespace", "1", "-morvassd", "1"},
                  "",
                  3,
                  std::vector<std::string>{"Action=detach", "MultiPathIoCapabilities=0", "NamespaceId=1"},
                  sataDriveShows("Status : The selected drive does not support this feature."),
                  ""}),
    [](const ::testing::TestParamInfo<DriveCase>& info) { return std::string(info.param.name); });

} // namespace
