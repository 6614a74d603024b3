#pragma once

#include <string>

namespace cli {
namespace framework {

// Brackets a function in the framework log: "Entering <name>" when built (with the
// caller's file and line) and "Exiting <name>" when destroyed, both at level 3.
// Callers pass their own function name as a literal; the object never throws out of
// its destructor.
class FunctionTrace {
public:
    FunctionTrace(const char* file, const char* functionName, const int& line);
    ~FunctionTrace();

    FunctionTrace(const FunctionTrace&) = delete;
    FunctionTrace& operator=(const FunctionTrace&) = delete;

private:
    std::string functionName;
};

} // namespace framework
} // namespace cli
