#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vexra::test {

// One command line run on the built vexra against the stand-in, and all it must give: the exit
// status, standard output and standard error whole, and the properties its handler put on the
// one request sent (see handlerProperties), or no request at all.
struct DriveCase {
    const char* name;
    std::vector<std::string> words;
    std::string input;
    int exitCode;
    std::optional<std::vector<std::string>> sent;
    std::string out;
    std::string err;
};

// Runs the case with the stand-in beside a fresh copy of vexra and checks every part of it.
void expectDriveCase(const DriveCase& drive);

// The text output of a reply for drive 0 or drive 1 whose drive object holds body.
std::string nvmeDriveShows(const std::string& body);
std::string sataDriveShows(const std::string& body);

// The output of a refusal made before anything is sent.
std::string errorShows(const std::string& message);

// The output of a dump with these entries (key, text), and the text of an entry whose file
// was written.
std::string dumpShows(const std::vector<std::pair<std::string, std::string>>& entries);
std::string dumpWritten(const std::string& log, const std::string& path);

// The text of a crafted reply of tests/e2e/fixtures/replies; empty when there is none.
std::string replyFixture(const std::string& name);

} // namespace vexra::test
