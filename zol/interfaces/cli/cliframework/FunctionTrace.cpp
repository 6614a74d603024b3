#include "zol/interfaces/cli/cliframework/FunctionTrace.h"

#include "zol/interfaces/cli/cliframework/Logger.h"

namespace cli {
namespace framework {

FunctionTrace::FunctionTrace(const char* file, const char* functionName, const int& line)
    : functionName(functionName != nullptr ? functionName : "")
{
    logger.log("Entering " + this->functionName, file != nullptr ? file : "", line);
}

FunctionTrace::~FunctionTrace()
{
    logger.log("Exiting " + functionName);
}

} // namespace framework
} // namespace cli
