#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

namespace vexra::test {

// One end-to-end drive test: a copy of the built vexra in a folder of its own, so that the
// stand-in feature library can be put beside it without touching the build, the stand-in's call
// log in that folder, and the stand-in's knobs for the runs. The install folder's configuration
// file and library are removed when the object is made and when it goes, so every test starts
// from the same state; the suite holds the install-folder lock.
class StandinRun {
public:
    StandinRun();
    ~StandinRun();
    StandinRun(const StandinRun&) = delete;
    StandinRun& operator=(const StandinRun&) = delete;

    // Puts the stand-in beside the copied executable, or into the install folder; lacking names
    // the one export the variant goes without ("" for the full library).
    void besideExecutable(const std::string& lacking = "");
    void inInstallFolder(const std::string& lacking = "");
    // Writes the install folder's configuration file with the three switches.
    void configure(const std::string& enableLog, const std::string& logFile,
                   const std::string& enableLSIAdapter);
    // Sets one of the stand-in's VEXRA_STANDIN_ knobs for the following runs ("REPLY", "RECEIVE", ...);
    // "LOG" sends the call log elsewhere, and calls() then reads none.
    void knob(const std::string& name, const std::string& value) { knobs[name] = value; }
    // Has the stand-in answer every job of the following runs with this reply text.
    void serve(const std::string& reply);
    // The folder the following runs work in, where a dump without a destination lands; ""
    // (the default) leaves them in the test's own.
    void workIn(const std::string& folderPath) { workingFolder = folderPath; }
    // Makes the following runs those of the unprivileged user UNPRIVILEGED_ID (through
    // setpriv), so that the kernel's permission checks bind on a suite run as root: the copied
    // executable, its folder, the call log and the install folder are opened to that user,
    // and the install folder gets a configuration file of defaults, which that user cannot
    // write itself. The working folder is the test's to open.
    void asUnprivilegedUser();
    static constexpr unsigned UNPRIVILEGED_ID = 65534;

    // Runs the copied vexra with the words, the call log and the knobs in its environment.
    ProcessResult run(const std::vector<std::string>& args, const std::string& input = "");
    // Runs it the same way through /bin/sh: before is shell text run first ("ulimit -f 8;"),
    // redirections follow the command ("> out.bin", "9>&-"); standard input is empty.
    ProcessResult runInShell(const std::string& before, const std::vector<std::string>& args,
                             const std::string& redirections);
    // Runs it the same way as the command of a wrapper, whose words come first ({"unshare", "-m",
    // "--"}); standard input is empty.
    ProcessResult runUnder(const std::vector<std::string>& wrapper, const std::vector<std::string>& args);

    // The stand-in's call log, a line each; empty when the library was never called.
    std::vector<std::string> calls() const;
    // The request texts the library received, in order, as the tool wrote them.
    std::vector<std::string> requests() const;

    std::string executable() const { return folder.at("vexra"); }
    std::string libraryFile() const;
    static std::string installedLibrary();
    // The built stand-in, or the variant lacking one export.
    static std::string builtLibrary(const std::string& lacking = "");

private:
    static void cleanInstallFolder();
    // The whole command line of a run, program first.
    std::vector<std::string> command(const std::vector<std::string>& args) const;
    // Runs the command line after the wrapper's words, in the working folder.
    ProcessResult launch(const std::vector<std::string>& wrapper, const std::vector<std::string>& args,
                         const std::string& input);

    TempFolder folder;
    std::map<std::string, std::string> knobs;
    std::string workingFolder;
    bool unprivileged = false;
};

} // namespace vexra::test
