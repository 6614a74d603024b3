/*
 * Writes a finished result through C stdio and turns a failed write into a message and a non-zero
 * exit status.
 */
#include "frontend/ResultOutput.h"

#include <cerrno>

#include "zol/core/Globals.linux.h"

namespace pal {

namespace {

const int STATUS_OUTPUT_FAILED = 1;
const char* const DEFAULT_PROGRAM_NAME = "vexra";

} // namespace

int printResult(std::FILE* out, std::FILE* err, const std::string& programName, const std::string& text,
                int status)
{
    errno = 0;
    // Buffered output may fail only when flushed, so the flush counts too; empty text passes as 0
    // == 0 and prints just the line break.
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                         std::fputc('\n', out) != EOF && std::fflush(out) == 0;
    if (written) {
        return status;
    }
    // Saved first, as later calls may overwrite errno.
    const int error = errno;
    std::fprintf(err, "%s: cannot write the result to standard output: %s\n",
                 programName.empty() ? DEFAULT_PROGRAM_NAME : programName.c_str(),
                 zol::core::getErrorText(error).c_str());
    std::fflush(err);
    return status != 0 ? status : STATUS_OUTPUT_FAILED;
}

} // namespace pal
