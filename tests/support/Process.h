#pragma once

#include <string>
#include <vector>

namespace vexra::test {

// What one run of a child process left behind.
struct ProcessResult {
    std::string out;
    std::string err;
    int exitCode = -1; // exit status, or 128 + signal number when killed by a signal
    int signal = 0;    // the signal that ended the process, 0 when it exited
};

// Runs `program` with `args` (argv[0] is `program` unless `argv0` is given), feeding
// `input` on standard input; standard input is a pipe, never a terminal. A non-empty
// `workingDirectory` is where the child runs (a relative program path is then taken from
// there); one it cannot enter ends the child with 127.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input = "", const std::string* argv0 = nullptr,
                         const std::string& workingDirectory = "");

// Runs `program` with exactly the argument vector `argv`, argv[0] included; an empty
// vector starts it with no words at all (argc 0).
ProcessResult runProcessWithArgv(const std::string& program, const std::vector<std::string>& argv,
                                 const std::string& input = "", const std::string& workingDirectory = "");

// Runs the built vexra binary with the given words.
ProcessResult runVexra(const std::vector<std::string>& args, const std::string& input = "");

// The install folder the test build was configured with, with a final '/'.
std::string installDir();
// The configuration file the built binary reads and writes, in that folder.
std::string configFilePath();

// Reads a whole file; empty when it cannot be read.
std::string readFile(const std::string& path);
bool writeFile(const std::string& path, const std::string& content);

} // namespace vexra::test
