/*
 * Ties a pair of log lines to an object's lifetime, so the exit line also comes when the function
 * returns early or by an exception.
 */
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"

#include "zol/interfaces/cli/cliframework/Logger.h"

namespace cli {
namespace framework {

FunctionTrace::FunctionTrace(const char* file, const char* functionName, const int& line)
    : functionName(functionName != nullptr ? functionName : "")
{
    if (logger.accepts(3)) {
        logger.log("Entering " + std::string(this->functionName), file != nullptr ? file : "", line);
    }
}

FunctionTrace::~FunctionTrace()
{
    // Asked anew, because the logger's level may have changed since entry.
    if (logger.accepts(3)) {
        logger.log("Exiting " + std::string(functionName));
    }
}

} // namespace framework
} // namespace cli
