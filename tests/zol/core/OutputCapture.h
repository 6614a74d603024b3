#pragma once

// Ways for the toolkit tests to see what the log writes: a forked child whose standard
// output and standard error land in files, and an in-process swap of std::cerr's buffer.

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

} // namespace vexra::test
