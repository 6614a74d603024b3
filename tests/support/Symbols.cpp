/*
 * Looks at symbols from two sides: what nm lists for a binary on disk, and what the dynamic loader
 * finds in the running test program. dynamicSymbols turns nm's listing into a map by readable
 * name. The mangled functions build the linker names that ownSymbol looks up.
 */
#include "tests/support/Symbols.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/Process.h"

namespace vexra::test {

std::map<std::string, DynamicSymbol> dynamicSymbols(const std::string& binary)
{
    const ProcessResult nm = runProcess("/usr/bin/nm", {"-DC", "--defined-only", binary});
    EXPECT_EQ(nm.exitCode, 0) << nm.err;
    std::map<std::string, DynamicSymbol> symbols;
    if (nm.exitCode != 0) {
        return symbols;
    }
    std::istringstream listing(nm.out);
    for (std::string line; std::getline(listing, line);) {
        // "<address> <type> <name>"
        const std::string::size_type firstBlank = line.find(' ');
        // In "0000000000001139 T main" the first blank is at 16, the type at 17 and the name
        // starts at 19. A line too short for that layout is skipped.
        if (firstBlank == std::string::npos || firstBlank + 3 > line.size()) {
            continue;
        }
        std::string name = line.substr(firstBlank + 3);
        const std::string tag = "[abi:cxx11]";
        if (name.size() > tag.size() && name.compare(name.size() - tag.size(), tag.size(), tag) == 0) {
            name.resize(name.size() - tag.size());
        }
        // Entries that differ only in the removed tag share one record, so count goes up and the
        // last type wins.
        DynamicSymbol& symbol = symbols[name];
        symbol.type = line[firstBlank + 1];
        ++symbol.count;
    }
    return symbols;
}

bool isDataSymbol(char type)
{
    return type == 'B' || type == 'D' || type == 'R' || type == 'b' || type == 'd' || type == 'r';
}

namespace {

// "_ZN" followed by the length and text of every part of the qualified name.
std::string nestedName(const std::string& qualified)
{
    std::string result = "_ZN";
    std::string::size_type start = 0;
    // "a::bc" gives "_ZN1a2bc". After the last part start is size + 2, which ends the loop.
    while (start <= qualified.size()) {
        std::string::size_type end = qualified.find("::", start);
        if (end == std::string::npos) {
            end = qualified.size();
        }
        const std::string part = qualified.substr(start, end - start);
        result += std::to_string(part.size()) + part;
        start = end + 2;
    }
    return result;
}

} // namespace

std::string mangledStringVariable(const std::string& qualified)
{
    // "a::Name" becomes "_ZN1a4NameB5cxx11E".
    return nestedName(qualified) + "B5cxx11E";
}

std::string mangledVariable(const std::string& qualified)
{
    return nestedName(qualified) + "E";
}

std::string mangledFunction(const std::string& qualified)
{
    return nestedName(qualified) + "Ev";
}

void* ownSymbol(const std::string& linkerName)
{
    // A null file name asks for the main program itself. It is never unloaded, so the address
    // stays good after dlclose.
    void* self = dlopen(nullptr, RTLD_NOW);
    if (self == nullptr) {
        return nullptr;
    }
    void* address = dlsym(self, linkerName.c_str());
    dlclose(self);
    return address;
}

} // namespace vexra::test
