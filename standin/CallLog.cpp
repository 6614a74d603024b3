/*
 * Logging here is best effort: a failed open or write is dropped silently, since logCall returns
 * nothing to its caller.
 */
#include "standin/CallLog.h"

#include <fcntl.h>
#include <unistd.h>

#include "standin/Knobs.h"

namespace standin {

void logCall(const std::string& line)
{
    const std::string path = knobs::logPath();
    if (path.empty()) {
        return;
    }
    const int file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        return;
    }
    const std::string text = line + "\n";
    std::string::size_type written = 0;
    // write may take fewer bytes than asked for, so the loop resumes at the first unwritten byte.
    while (written < text.size()) {
        const ssize_t done = ::write(file, text.data() + written, text.size() - written);
        if (done <= 0) {
            break;
        }
        written += static_cast<std::string::size_type>(done);
    }
    ::close(file);
}

std::string oneLine(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Escaping the backslash too keeps a literal backslash followed by n distinct from an
        // escaped line feed.
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace standin
