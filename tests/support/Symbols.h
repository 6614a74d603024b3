#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace vexra::test {

// What a binary's dynamic symbol table says of one defined name.
struct DynamicSymbol {
    char type = '?';   // nm's letter for the last entry of that name ('B', 'D', 'R' for data)
    int32_t count = 0; // how many entries carry the name
};

// The defined dynamic symbols of `binary` as nm lists them, by demangled name with a final
// "[abi:cxx11]" tag removed. A failing nm is a test failure and gives no symbols.
std::map<std::string, DynamicSymbol> dynamicSymbols(const std::string& binary);

// nm's letters for data objects: initialised, uninitialised and read-only, global or local.
bool isDataSymbol(char type);

// Linker names (the Itanium form) of namespace-scope entities named "a::b::Name": a
// std::string variable carries the cxx11 ABI tag, other variables none; the function is
// one that takes no arguments.
std::string mangledStringVariable(const std::string& qualified);
std::string mangledVariable(const std::string& qualified);
std::string mangledFunction(const std::string& qualified);

// The address this test program's own dynamic symbol table gives a linker name; null when
// there is none.
void* ownSymbol(const std::string& linkerName);

} // namespace vexra::test
