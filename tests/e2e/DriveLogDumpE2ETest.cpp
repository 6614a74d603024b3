// The five log dumps on the built vexra against the stand-in library, each run in a working
// folder of its own: the files that land there with their exact bytes, each drive's entry,
// the refusals made before anything is sent, and replies whose names try to leave the folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/support/DriveCase.h"
#include "tests/e2e/support/StandinRun.h"
#include "tests/support/Golden.h"
#include "tests/support/Process.h"
#include "tests/support/RequestProperties.h"
#include "tests/support/TempFolder.h"
#include "zol/core/Strings.h"

using namespace vexra::test;
namespace fs = std::filesystem;

namespace {

const std::string NVME = "ZLVM8234005K1P0DGN";
const std::string SATA = "SVRN7211004Q480BGN";
// Carries its own "Error: " because it stands inside one drive's entry, next to entries of drives
// that succeeded.
const std::string NOT_SUPPORTED = "Error: The selected drive does not support this feature.";

// The stand-in's log bytes: byte i is (seed + 31 i) mod 256.
std::string pattern(uint32_t seed, uint32_t length)
{
    // With seed 0x10 the bytes start 16, 47, 78, and byte 8 is (16 + 248) mod 256 = 8. The rows
    // give the two drives' nlogs different seeds, 0x20 and 0x28, so a file filled from the wrong
    // drive fails the comparison.
    std::string bytes;
    for (uint32_t i = 0; i < length; ++i) {
        // The mask keeps the low eight bits, which is the mod 256; the sum is unsigned, so it is
        // well defined for any length.
        bytes += static_cast<char>((seed + 31 * i) & 0xFF);
    }
    return bytes;
}

// Every entry below folder, folders with a final "/", sorted.
std::vector<std::string> entriesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Works on the text of the path alone. A version that resolves links would list a link
        // under the name of its target and hide that it lies in this folder.
        const std::string name = entry.path().lexically_relative(folder).string();
        // is_directory() follows links, so without the second test a link to a folder would be
        // listed as a real folder.
        names.push_back(entry.is_directory() && !entry.is_symlink() ? name + "/" : name);
    }
    // The iterator gives no fixed order, and callers compare the result with a sorted list.
    std::sort(names.begin(), names.end());
    return names;
}

// A file the dump must leave behind, with the seed and length that pattern() needs to rebuild its
// bytes.
struct File {
    // Relative to the working folder, with "/" between the parts.
    std::string path;
    uint32_t seed;
    uint32_t length;
};

// One dump command with its expected request, exit code, output and files.
struct Dump {
    const char* name;
    std::vector<std::string> args;
    // Name of the method object looked for in the request.
    std::string job;
    std::vector<std::string> sent; // the properties the handler put on the request
    int exitCode;                  // the code of the last drive that saved no file, 0 when none
    std::string out;
    // Must be complete: a file found in the folder but not listed here fails the test.
    std::vector<File> files;
};

class DriveLogDumpE2E : public ::testing::TestWithParam<Dump> {};

// Each row runs in a fresh folder, so the listing at the end shows exactly what this one command
// wrote.
TEST_P(DriveLogDumpE2E, WritesEachDrivesBytesAndTellsEveryOutcome)
{
    StandinRun drive;
    drive.besideExecutable();
    const TempFolder work("vexra-dumps");
    // Made beforehand so that the row with the destination logs/nlog.bin has a folder to write
    // into. It exists for all rows, which is why the expected listing starts with it.
    fs::create_directory(work.at("logs"));
    // Has to come before the run, as relative file names are resolved against the working folder.
    drive.workIn(work.path());

    const auto r = drive.run(GetParam().args);
    EXPECT_EQ(GetParam().exitCode, r.exitCode);
    EXPECT_EQ(GetParam().out, r.out);
    // Stays empty even when a drive fails, because its error is part of the output on standard
    // output.
    EXPECT_EQ("", r.err);
    const auto requests = drive.requests();
    // One request covers all selected drives. The assertion also protects the reads of element 0
    // below.
    ASSERT_EQ(1u, requests.size());
    EXPECT_NE(std::string::npos,
              requests[0].find("<Object name=\"" + GetParam().job + "\" type=\"Method\">"));
    EXPECT_EQ(GetParam().sent, handlerProperties(requests[0]));

    std::vector<std::string> expected = {"logs/"};
    for (const File& file : GetParam().files) {
        expected.push_back(file.path);
        // Compares as strings with a length, so zero bytes inside the log are compared too. The
        // path is added to the message because a row can have several files.
        EXPECT_EQ(pattern(file.seed, file.length), readFile(work.at(file.path))) << file.path;
    }
    std::sort(expected.begin(), expected.end());
    // Catches surplus files as well as missing ones, such as an empty file left for a drive that
    // had nothing to save.
    EXPECT_EQ(expected, entriesIn(work.path()));
}

// A failing drive does not stop the others: in the general purpose log row the first drive fails
// and the second still saves its file, and the exit code remains 3. For that log the seed is
// address + page + 8 and the length 512 per sector: 0x30 gives 0x38 and 512 bytes, while address
// 16, page 2 and two sectors give 26 and 1024 bytes. The serial number may be typed in lower case.
// A destination changes the file's name but not the entry's title, which keeps the serial number.
INSTANTIATE_TEST_SUITE_P(
    Table, DriveLogDumpE2E,
    ::testing::Values(
        Dump{
            "TelemetryOfEveryDrive",
            {"dump", "-telemetrylog"},
            "TelemetryLog",
            {},
            3,
            dumpShows({{"TelemetryLog_" + NVME, dumpWritten("TelemetryLog", "TelemetryLog_" + NVME + ".bin")},
                       {"TelemetryLog_" + SATA, NOT_SUPPORTED}}),
            {{"TelemetryLog_" + NVME + ".bin", 0x10, 512}}},
        Dump{"NlogOfEveryDrive",
             {"dump", "-nlog"},
             "Nlog",
             {},
             0,
             dumpShows({{"nlog_" + NVME, dumpWritten("nlog", "nlog_" + NVME + ".bin")},
                        {"nlog_" + SATA, dumpWritten("nlog", "nlog_" + SATA + ".bin")}}),
             {{"nlog_" + NVME + ".bin", 0x20, 256}, {"nlog_" + SATA + ".bin", 0x28, 256}}},
        Dump{"EventLogOfOneDrive",
             {"dump", "-morvassd", "1", "-eventlog"},
             "EventLog",
             {},
             0,
             dumpShows({{"eventlog_" + SATA, dumpWritten("eventlog", "eventlog_" + SATA + ".bin")}}),
             {{"eventlog_" + SATA + ".bin", 0x38, 128}}},
        Dump{"AssertLogWithoutPayloadOnTheSataDrive",
             {"dump", "-assertlog"},
             "AssertLog",
             {},
             3,
             dumpShows({{"assert_" + NVME, dumpWritten("assert", "assert_" + NVME + ".bin")},
                        {"assert_" + SATA, "Error: No Payload data found"}}),
             {{"assert_" + NVME + ".bin", 0x40, 64}}},
        Dump{"GeneralPurposeLogOfEveryDrive",
             {"dump", "-gpl", "0x30"},
             "GPL",
             {"LogAddress=0x30"},
             3,
             dumpShows({{"gpl_" + NVME, NOT_SUPPORTED},
                        {"gpl_" + SATA, dumpWritten("gpl", "gpl_" + SATA + ".bin")}}),
             {{"gpl_" + SATA + ".bin", 0x38, 512}}},
        Dump{"GeneralPurposeLogPageAndSectors",
             {"dump", "-morvassd", "1", "-gpl", "16", "PageNum=2", "SectorCount=0x2"},
             "GPL",
             {"LogAddress=16", "PageNum=2", "SectorCount=0x2"},
             0,
             dumpShows({{"gpl_" + SATA, dumpWritten("gpl", "gpl_" + SATA + ".bin")}}),
             {{"gpl_" + SATA + ".bin", 16 + 2 + 8, 1024}}},
        Dump{"GeneralPurposeLogRangeRefusedByTheDrive",
             {"dump", "-morvassd", "1", "-gpl", "1", "SectorCount=17"},
             "GPL",
             {"LogAddress=1", "SectorCount=17"},
             14,
             dumpShows({{"gpl_" + SATA, "Error: Request is out of bounds."}}),
             {}},
        Dump{"DestinationOfOneDriveBySerialNumber",
             {"dump", "-destination", "logs/nlog.bin", "-morvassd", "zlvm8234005k1p0dgn", "-nlog"},
             "Nlog",
             {},
             0,
             dumpShows({{"nlog_" + NVME, dumpWritten("nlog", "logs/nlog.bin")}}),
             {{"logs/nlog.bin", 0x20, 256}}},
        Dump{"DestinationOfADriveThatFails",
             {"dump", "-destination", "telemetry.bin", "-morvassd", "1", "-telemetrylog"},
             "TelemetryLog",
             {},
             3,
             dumpShows({{"TelemetryLog_" + SATA, NOT_SUPPORTED}}),
             {}}),
    [](const ::testing::TestParamInfo<Dump>& info) { return std::string(info.param.name); });

// A complete line with its own prefix and line break, so the rows use it without errorShows.
const std::string DESTINATION_NEEDS_ONE_DRIVE =
    "Error: -destination can only be used when one -morvassd is selected.\n";

// Uses DriveCase instead of Dump, since there are no files to describe.
class DriveLogDumpE2ERefusals : public ::testing::TestWithParam<DriveCase> {};

// A refusal sends nothing, so nothing can be written; the unknown drive's job fails as a whole.
TEST_P(DriveLogDumpE2ERefusals, WriteNothing)
{
    expectDriveCase(GetParam());
}

// A -morvassd without a value counts as every drive, so -destination is refused there too. The
// numbers lie outside their fields: 0x100 is 256, one more than a byte holds, and 70000 exceeds
// 65535. The last row differs from the others: its request is sent, and the exit code 3 comes from
// the reply.
INSTANTIATE_TEST_SUITE_P(
    Table, DriveLogDumpE2ERefusals,
    ::testing::Values(DriveCase{"DestinationForEveryDrive",
                                {"dump", "-destination", "x.bin", "-nlog"},
                                "",
                                8,
                                std::nullopt,
                                DESTINATION_NEEDS_ONE_DRIVE,
                                ""},
                      DriveCase{"DestinationWithADriveTargetWithoutValue",
                                {"dump", "-destination", "x.bin", "-morvassd", "-assertlog"},
                                "",
                                8,
                                std::nullopt,
                                DESTINATION_NEEDS_ONE_DRIVE,
                                ""},
                      DriveCase{"LogAddressAboveAByte",
                                {"dump", "-gpl", "0x100"},
                                "",
                                8,
                                std::nullopt,
                                errorShows("Invalid log address given 0x100"),
                                ""},
                      DriveCase{"PageNumAboveSixteenBits",
                                {"dump", "-morvassd", "1", "-gpl", "1", "PageNum=70000"},
                                "",
                                8,
                                std::nullopt,
                                errorShows("Invalid PageNum given 70000"),
                                ""},
                      DriveCase{"SectorCountNotANumber",
                                {"dump", "-morvassd", "1", "-gpl", "1", "SectorCount=many"},
                                "",
                                8,
                                std::nullopt,
                                errorShows("Invalid SectorCount given many"),
                                ""},
                      DriveCase{"DriveTheLibraryDoesNotKnow",
                                {"dump", "-morvassd", "7", "-eventlog"},
                                "",
                                3,
                                std::vector<std::string>{},
                                errorShows("Provided device index is invalid. Device could not be found."),
                                ""}),
    [](const ::testing::TestParamInfo<DriveCase>& info) { return std::string(info.param.name); });

// The reply names the files, so none of its names may lead out of the working folder, hide a
// file, cut a name short, carry a control character or go through a link planted there; an object without a
// name or key writes "_.bin"; and a payload without bytes leaves the earlier dump of its name as it was. One
// name is absolute, into the test's folder.
TEST(DriveLogDumpE2E, NamesFromTheReplyCannotLeaveTheWorkingFolder)
{
    StandinRun drive;
    drive.besideExecutable();
    // The working folder will be one level below this one, so a file written beside it shows up in
    // the final listing.
    const TempFolder base("vexra-dumps");
    std::string reply = goldenText("replies/dump_hostile_names.xml");
    // The absolute name in the reply must point into this test's folder, whose path is known only
    // at run time.
    zol::core::strings::replaceAll(reply, "@BASE@", base.path());
    ASSERT_TRUE(writeFile(base.at("reply.xml"), reply));
    drive.knob("REPLY", base.at("reply.xml"));
    const std::string work = base.at("work");
    fs::create_directory(work);
    ASSERT_TRUE(writeFile(base.at("outside.txt"), "outside"));
    // Lies where the reply's object without payload would be saved, so its old content shows
    // whether the file was touched.
    ASSERT_TRUE(writeFile(work + "/nlog_KEEP.bin", "earlier dump"));
    // Planted under the file name another object of the reply leads to; a write that followed it
    // would change outside.txt.
    fs::create_symlink(base.at("outside.txt"), work + "/nlog_LINK.bin");
    drive.workIn(work);

    const auto r = drive.run({"dump", "-nlog"});
    EXPECT_EQ(3, r.exitCode) << "two drives saved no file";
    // The expected title is the whole absolute path with each slash turned into an underscore, so
    // "/tmp/x/absolute_K" would become "_tmp_x_absolute_K" and stay a plain name in the working
    // folder.
    std::string absolute = base.path() + "/absolute_K";
    std::replace(absolute.begin(), absolute.end(), '/', '_');
    // Names are joined with the key first and cleaned afterwards: "../../escaped" with K has its
    // slashes replaced, giving ".._.._escaped_K", and then its leading dot, giving
    // "_._.._escaped_K". The line break, the escape character and the tab each become an
    // underscore too. The explicit length 9 is needed because a plain literal would end at the
    // zero byte after "cut".
    EXPECT_EQ(dumpShows({{"_._.._escaped_K", dumpWritten("../../escaped", "_._.._escaped_K.bin")},
                         {absolute, dumpWritten(base.path() + "/absolute", absolute + ".bin")},
                         {"_hidden_K", dumpWritten(".hidden", "_hidden_K.bin")},
                         {"cut_short_K", dumpWritten(std::string("cut\0short", 9), "cut_short_K.bin")},
                         {"_", dumpWritten("", "_.bin")},
                         {"new_line_[31m__K_", dumpWritten("new\nline\x1b[31m\t", "new_line_[31m__K_.bin")},
                         {"nlog_KEEP", "Error: Failed to write nlog data to nlog_KEEP.bin"},
                         {"nlog_LINK", "Error: Failed to write nlog data to nlog_LINK.bin"}}),
              r.out);

    // Lists the base folder and not just the working folder, so the absolute name would be noticed
    // if it were used as given: it would add a file next to outside.txt.
    std::vector<std::string> expected = {"outside.txt",
                                         "reply.xml",
                                         "work/",
                                         "work/_.bin",
                                         "work/new_line_[31m__K_.bin",
                                         "work/_._.._escaped_K.bin",
                                         "work/_hidden_K.bin",
                                         "work/" + absolute + ".bin",
                                         "work/cut_short_K.bin",
                                         "work/nlog_KEEP.bin",
                                         "work/nlog_LINK.bin"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, entriesIn(base.path()));
    // The payloads checked here are single bytes that differ from each other, so a file saved
    // under another object's name would be found out.
    EXPECT_EQ("\x01", readFile(work + "/_._.._escaped_K.bin"));
    EXPECT_EQ("\x02", readFile(work + "/" + absolute + ".bin"));
    EXPECT_EQ("\x04", readFile(work + "/cut_short_K.bin"));
    EXPECT_EQ("\x05", readFile(work + "/_.bin"));
    EXPECT_EQ("\x06", readFile(work + "/new_line_[31m__K_.bin"));
    // Opening the file for writing before looking at the payload would already have emptied it.
    EXPECT_EQ("earlier dump", readFile(work + "/nlog_KEEP.bin"));
    // The link must neither be replaced by a regular file nor, as the next check shows, be written
    // through.
    EXPECT_TRUE(fs::is_symlink(work + "/nlog_LINK.bin"));
    EXPECT_EQ("outside", readFile(base.at("outside.txt")));
}

} // namespace
