#include "tests/e2e/support/DriveCase.h"

#include <gtest/gtest.h>

#include "tests/e2e/support/StandinRun.h"
#include "tests/support/Process.h"
#include "tests/support/RequestProperties.h"

namespace vexra::test {

namespace {
std::string driveShows(const std::string& serialNumber, const std::string& body)
{
    return "\n- Morva SSD " + serialNumber + " -\n\n" + body + "\n\n";
}
} // namespace

void expectDriveCase(const DriveCase& drive)
{
    StandinRun standin;
    standin.besideExecutable();
    // The run has to come after the library is in place and before the requests are read, as those
    // come from the log the run leaves behind.
    const ProcessResult r = standin.run(drive.words, drive.input);
    EXPECT_EQ(drive.exitCode, r.exitCode);
    EXPECT_EQ(drive.out, r.out);
    EXPECT_EQ(drive.err, r.err);
    const std::vector<std::string> requests = standin.requests();
    // An absent value and an empty list differ: without a value no request may be sent, while an
    // empty list still demands one request, with no properties in it.
    if (!drive.sent) {
        EXPECT_TRUE(requests.empty()) << "nothing is sent";
        return;
    }
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(*drive.sent, handlerProperties(requests[0]));
}

std::string nvmeDriveShows(const std::string& body)
{
    return driveShows("ZLVM8234005K1P0DGN", body);
}

std::string sataDriveShows(const std::string& body)
{
    return driveShows("SVRN7211004Q480BGN", body);
}

std::string errorShows(const std::string& message)
{
    return "Error: " + message + "\n";
}

// One entry {"a", "b"} gives "\na : b\n\n"; no entries give just the two line feeds.
std::string dumpShows(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string text = "\n";
    for (const auto& entry : entries) {
        text += entry.first + " : " + entry.second + "\n";
    }
    return text + "\n";
}

// Has no line feed at its end, because dumpShows adds one when this text is used as an entry.
std::string dumpWritten(const std::string& log, const std::string& path)
{
    return "Successfully written " + log + " data to " + path;
}

std::string replyFixture(const std::string& name)
{
    return readFile(std::string(VEXRA_SOURCE_DIR) + "/tests/e2e/fixtures/replies/" + name);
}

} // namespace vexra::test
