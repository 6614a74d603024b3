#pragma once

#include <string>

namespace cli {
namespace framework {

// Brackets a function in the framework log: "Entering <name>" when built (with the
// caller's file and line) and "Exiting <name>" when destroyed, both at level 3.
// Callers pass their own function name as a literal, which the object keeps by address;
// it builds no text while the logger would drop it and never throws out of its destructor.
class FunctionTrace {
public:
    FunctionTrace(const char* file, const char* functionName, const int& line);
    ~FunctionTrace();

    FunctionTrace(const FunctionTrace&) = delete;
    FunctionTrace& operator=(const FunctionTrace&) = delete;

private:
    const char* const functionName;
};

} // namespace framework
} // namespace cli
