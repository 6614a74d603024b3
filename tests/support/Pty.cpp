/*
 * Runs a program on a pseudo-terminal, or puts this process's own standard input on one. In
 * runOnPty the child gets the slave side as its controlling terminal and all three streams, while
 * the parent types the input and gathers the output through the master until the terminal hangs
 * up. ScopedStdinTerminal starts no child: it swaps descriptor 0 and keeps the master open until
 * it is destroyed.
 */
#include "tests/support/Pty.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace vexra::test {

ProcessResult runOnPty(const std::string& program, const std::vector<std::string>& args, uint16_t columns,
                       uint16_t rows, const std::string& input, const std::string* argv0)
{
    ProcessResult result;

    winsize size{};
    size.ws_col = columns;
    size.ws_row = rows;

    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) {
        return result;
    }
    ioctl(slave, TIOCSWINSZ, &size);
    // Output is kept byte for byte (no LF to CR LF) and typed input is not echoed; input
    // stays line-buffered, so a ^D (4) in `input` ends it like on a console.
    termios mode{};
    if (tcgetattr(slave, &mode) == 0) {
        mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
        tcsetattr(slave, TCSANOW, &mode);
    }

    // Built before the fork, so the child has only system calls to make before execv. The pointers
    // refer to the caller's strings, which outlive the call.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(argv0 ? argv0->c_str() : program.c_str()));
    for (const auto& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0) {
        close(master);
        close(slave);
        return result;
    }
    if (pid == 0) {
        close(master);
        // A new session has no controlling terminal, which TIOCSCTTY needs before it can make the
        // slave one.
        setsid();
        ioctl(slave, TIOCSCTTY, 0);
        dup2(slave, 0);
        dup2(slave, 1);
        dup2(slave, 2);
        // If the slave already is one of descriptors 0 to 2, closing it would take a standard
        // stream away again.
        if (slave > 2) {
            close(slave);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // With a slave descriptor still open in the parent, the master would not report the hang-up
    // and the loop below would not end.
    close(slave);

    size_t written = 0;
    if (!input.empty()) {
        // The terminal takes in only a limited amount at a time; a blocking write could stall
        // while the child's output waits to be read.
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    }
    char buf[65536];
    for (;;) {
        // POLLOUT is asked for only while input is left. A master that can be written to would
        // otherwise wake poll at once in every round.
        pollfd fd{master, static_cast<short>(POLLIN | (written < input.size() ? POLLOUT : 0)), 0};
        if (poll(&fd, 1, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        if ((fd.revents & POLLOUT) && written < input.size()) {
            const ssize_t w = write(master, input.data() + written, input.size() - written);
            if (w > 0) {
                written += static_cast<size_t>(w);
            }
        }
        if (fd.revents & (POLLIN | POLLHUP | POLLERR)) {
            // A hang-up may still leave output in the buffer: read until the read fails.
            const ssize_t r = read(master, buf, sizeof buf);
            if (r > 0) {
                result.out.append(buf, static_cast<size_t>(r));
                continue;
            }
            // EAGAIN can come up because the master is non-blocking when there is input; it means
            // nothing to read yet, not the end.
            if (r < 0 && (errno == EINTR || errno == EAGAIN)) {
                continue;
            }
            break; // EIO once the child has closed its side
        }
    }
    close(master);

    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
        result.exitCode = 128 + result.signal;
    } else {
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return result;
}

ProcessResult runVexraOnPty(const std::vector<std::string>& args, uint16_t columns, const std::string& input)
{
    return runOnPty(VEXRA_BINARY, args, columns, 24, input);
}

ScopedStdinTerminal::ScopedStdinTerminal(uint16_t columns)
{
    // A copy of the former standard input has to be taken before dup2 replaces descriptor 0, or
    // there would be nothing to restore.
    savedStdin = dup(0);
    int replacement = -1;
    if (columns == 0) {
        replacement = open("/dev/null", O_RDONLY);
    } else {
        winsize size{};
        size.ws_col = columns;
        size.ws_row = 24;
        int slave = -1;
        if (openpty(&master, &slave, nullptr, nullptr, &size) == 0) {
            ioctl(slave, TIOCSWINSZ, &size);
            // The master stays open in the member, since closing it would hang up the terminal
            // that standard input is on.
            replacement = slave;
        }
    }
    // When neither /dev/null nor a terminal could be opened, standard input stays as it was.
    if (replacement >= 0) {
        dup2(replacement, 0);
        close(replacement);
    }
}

ScopedStdinTerminal::~ScopedStdinTerminal()
{
    if (savedStdin >= 0) {
        // Standard input leaves the terminal before the master is closed, so it is not left on a
        // terminal that has hung up.
        dup2(savedStdin, 0);
        close(savedStdin);
    }
    if (master >= 0) {
        close(master);
    }
}

} // namespace vexra::test
