#pragma once

#include <string>
#include <vector>

namespace zol {
namespace core {

// The toolkit's reach into the Linux operating system: the running executable's folder, error
// texts, shell commands with their output collected, and thin wrappers over the dynamic loader
// and close(). The functions keep no state and take no lock.

// The folder of the running executable (from "/proc/self/exe", every link resolved) followed by
// "/"; "./" when it cannot be resolved. Never fails.
std::string getExecutableDirectory();

// The platform's message for an error number (strerror).
std::string getErrorText(int errnum);

// Runs "<command> <arguments> 2>&1" through the shell and returns everything it printed, line
// feeds dropped; exitCode receives the shell's exit status, or 1 when it could not be started.
// The text goes to a shell unchanged: never pass outside input (user words, file contents,
// replies) in command or arguments.
std::string runCommand(const std::string& command, const std::string& arguments, int& exitCode);

// Runs command through the shell and appends each non-empty output line to lines, after the
// entries already there. True when the command could be started; its exit status is not seen.
// The text goes to a shell unchanged: never pass outside input in command.
bool callCommand(const std::string& command, std::vector<std::string>& lines);

// dlopen with RTLD_LAZY; null on failure, with errno and dlerror as the loader left them.
void* openLibrary(const std::string& path);
// The same, with RTLD_NODELETE added when `keepMapped`: the library then stays in the
// process after its last close, for callers whose functions it may still be running.
void* openLibrary(const std::string& path, bool keepMapped);
// dlsym; null when the name is not found.
void* getLibrarySymbol(void* handle, const std::string& name);
// close() on the descriptor; 0 or -1 as the platform answers.
int closeDescriptor(int& fd);

} // namespace core
} // namespace zol
