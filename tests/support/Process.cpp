/*
 * Runs a child process with its three standard streams on pipes and collects what it wrote and how
 * it ended. The runners all lead to runProcessWithArgv, which forks, starts the program in the
 * child and serves the pipes from one poll loop in the parent. The loop ends when both outputs are
 * closed, and only then is the child waited for. Small helpers give the paths of the test build
 * and read and write whole files.
 */
#include "tests/support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace vexra::test {

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input, const std::string* argv0,
                         const std::string& workingDirectory)
{
    std::vector<std::string> argv;
    argv.push_back(argv0 ? *argv0 : program);
    argv.insert(argv.end(), args.begin(), args.end());
    return runProcessWithArgv(program, argv, input, workingDirectory);
}

ProcessResult runProcessWithArgv(const std::string& program, const std::vector<std::string>& args,
                                 const std::string& input, const std::string& workingDirectory)
{
    ProcessResult result;
    int inPipe[2], outPipe[2], errPipe[2];
    if (pipe(inPipe) != 0 || pipe(outPipe) != 0 || pipe(errPipe) != 0) {
        return result;
    }
    pid_t pid = fork();
    if (pid == 0) {
        dup2(inPipe[0], 0);
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) {
            // The streams live on as descriptors 0 to 2. A write end of the input pipe left open
            // here would keep the child from ever seeing the end of its own input.
            close(fd);
        }
        if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) {
            _exit(127);
        }
        std::vector<char*> argv;
        for (const auto& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output that
        // the fork copied from the test program.
        _exit(127);
    }
    close(inPipe[0]);
    // While the parent holds a write end of an output pipe, read never reports the end and the
    // loop below would not finish.
    close(outPipe[1]);
    close(errPipe[1]);

    // Feed standard input and drain both outputs together so that no pipe fills up.
    size_t written = 0;
    int inFd = inPipe[1];
    if (input.empty()) {
        close(inFd);
        inFd = -1;
    } else {
        // A blocking write of a large input could wait for the child while the child waits for its
        // output to be read.
        fcntl(inFd, F_SETFL, O_NONBLOCK);
    }
    bool outOpen = true, errOpen = true;
    char buf[65536];
    while (outOpen || errOpen) {
        pollfd fds[3];
        int n = 0;
        // Closed streams are left out of the poll, so positions shift: with standard output closed
        // and the other two open, errIdx is 0 and inIdx is 1. An index of -1 means not polled in
        // this round.
        int outIdx = -1, errIdx = -1, inIdx = -1;
        if (outOpen) {
            fds[n] = {outPipe[0], POLLIN, 0};
            outIdx = n++;
        }
        if (errOpen) {
            fds[n] = {errPipe[0], POLLIN, 0};
            errIdx = n++;
        }
        if (inFd >= 0) {
            fds[n] = {inFd, POLLOUT, 0};
            inIdx = n++;
        }
        if (poll(fds, n, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // Tests for any event, not just POLLIN, because the end of a pipe may come as POLLHUP
        // alone; the read then returns 0 and closes the stream.
        if (outIdx >= 0 && fds[outIdx].revents) {
            ssize_t r = read(outPipe[0], buf, sizeof buf);
            if (r <= 0)
                outOpen = false;
            else
                result.out.append(buf, r);
        }
        if (errIdx >= 0 && fds[errIdx].revents) {
            ssize_t r = read(errPipe[0], buf, sizeof buf);
            if (r <= 0)
                errOpen = false;
            else
                result.err.append(buf, r);
        }
        if (inIdx >= 0 && fds[inIdx].revents) {
            ssize_t w = (fds[inIdx].revents & POLLOUT)
                            ? write(inFd, input.data() + written, input.size() - written)
                            : -1;
            // A write may take only part of the input, so the next round goes on from this offset.
            // Closing at the full size gives the child its end of input.
            if (w > 0)
                written += w;
            if (w < 0 || written == input.size()) {
                close(inFd);
                inFd = -1;
            }
        }
    }
    if (inFd >= 0)
        close(inFd);
    close(outPipe[0]);
    close(errPipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // An exit with status 3 gives exitCode 3 and signal 0; an end by SIGKILL (9) gives 137 and 9.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

ProcessResult runVexra(const std::vector<std::string>& args, const std::string& input)
{
    return runProcess(VEXRA_BINARY, args, input);
}

std::string installDir()
{
    return VEXRA_TEST_INSTALL_DIR;
}

std::string configFilePath()
{
    // Joined without a separator, so the folder must end in '/'.
    return installDir() + "vexra_config.xml";
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool writeFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out);
}

} // namespace vexra::test
