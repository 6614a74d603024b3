#pragma once

#include <optional>
#include <string>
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

} // namespace vexra::test
