/*
 * Asks Linux for process and file-system facts, runs shell commands and forwards to the dynamic
 * loader. Both command functions read a popen pipe byte by byte until end of file and only then
 * call pclose, which waits for the child. One joins the output into a single text, the other
 * collects lines. Handles and descriptors pass straight through, so the caller owns them.
 */
#include "zol/core/Globals.linux.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include <boost/filesystem.hpp>

#include "zol/core/GlobalLogging.h"

namespace zol {
namespace core {

std::string getExecutableDirectory()
{
    try {
        const boost::filesystem::path base = boost::filesystem::current_path();
        // canonical follows the link to the real file, so a program started through a symbolic
        // link gets the folder of its target.
        const boost::filesystem::path executable = boost::filesystem::canonical("/proc/self/exe", base);
        std::string directory = executable.parent_path().string();
        // An executable directly under "/" must still give one separator, not two.
        if (directory.empty() || directory.back() != '/')
            directory += '/';
        return directory;
    } catch (...) {
        return "./";
    }
}

std::string getErrorText(int errnum)
{
    return std::strerror(errnum);
}

std::string runCommand(const std::string& command, const std::string& arguments, int& exitCode)
{
    const std::string line = command + " " + arguments + " 2>&1";
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) {
        exitCode = 1;
        return "";
    }
    std::string output;
    // An int, because EOF must stay distinct from the byte 0xFF.
    int c;
    while ((c = std::fgetc(pipe)) != EOF) {
        if (c != '\n')
            output += static_cast<char>(c);
    }
    const int status = pclose(pipe);
    // The wait status holds the exit code in bits 8 to 15: 0x0300 gives 3.
    exitCode = (status >> 8) & 0xFF;
    return output;
}

bool callCommand(const std::string& command, std::vector<std::string>& lines)
{
    ZOL_LOG_DEBUG("Making system call: " << command);
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return false;
    int c = 0;
    // The read that meets EOF also ends this loop, after a last line without a line feed is
    // stored: "a\n\nb" adds "a" and "b".
    while (c != EOF) {
        std::string line;
        while ((c = std::fgetc(pipe)) != EOF && c != '\n')
            line += static_cast<char>(c);
        if (!line.empty())
            lines.push_back(line);
    }
    pclose(pipe);
    return true;
}

void* openLibrary(const std::string& path)
{
    return openLibrary(path, false);
}

void* openLibrary(const std::string& path, bool keepMapped)
{
    return dlopen(path.c_str(), keepMapped ? RTLD_LAZY | RTLD_NODELETE : RTLD_LAZY);
}

void* getLibrarySymbol(void* handle, const std::string& name)
{
    return dlsym(handle, name.c_str());
}

int closeDescriptor(int& fd)
{
    return close(fd);
}

} // namespace core
} // namespace zol
