#pragma once

// Ways for the toolkit tests to see what the log writes: a forked child whose standard
// output and standard error land in files, an in-process swap of std::cerr's buffer, and the
// log's own in-memory text.

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/Process.h"
#include "zol/core/GlobalLogging.h"

namespace vexra::test {

struct ChildOutput {
    std::string out;
    std::string err;
    int exitCode = -1;
};

// Runs body in a forked child; the child's exit code is body's result. The log's global
// state changes the child makes stay in the child.
inline ChildOutput runInChild(const std::function<int()>& body)
{
    char outPath[] = "/tmp/vexra-toolkit-outXXXXXX";
    char errPath[] = "/tmp/vexra-toolkit-errXXXXXX";
    const int outFd = mkstemp(outPath);
    const int errFd = mkstemp(errPath);
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(outFd, 1);
        dup2(errFd, 2);
        const int code = body();
        std::cout.flush();
        std::cerr.flush();
        std::clog.flush();
        std::fflush(nullptr);
        _exit(code);
    }
    ChildOutput result;
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    close(outFd);
    close(errFd);
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    unlink(outPath);
    unlink(errPath);
    return result;
}

// Collects what is written to std::cerr (fatal texts, records before the log's set-up)
// while it lives.
class CerrCapture {
public:
    CerrCapture() : m_previous(std::cerr.rdbuf(m_text.rdbuf())) {}
    ~CerrCapture() { std::cerr.rdbuf(m_previous); }
    std::string text() const { return m_text.str(); }

private:
    std::ostringstream m_text;
    std::streambuf* m_previous;
};

// Sets the toolkit log up with its in-memory text switched on while it lives, so a test can
// read every record written meanwhile, from any thread.
class LogCapture {
public:
    LogCapture()
    {
        zol::core::global_logging::initialize();
        zol::core::global_logging::enableLogging();
        zol::core::global_logging::enableStringLog();
        zol::core::global_logging::clearStringLog();
    }
    ~LogCapture()
    {
        zol::core::global_logging::disableStringLog();
        zol::core::global_logging::disableLogging();
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string text() const { return zol::core::global_logging::stringLog->str(); }
    void clear() { zol::core::global_logging::clearStringLog(); }
};

} // namespace vexra::test
