#pragma once

#include "zol/core/Property.h"

#include <cstddef>

// Every descriptor function by name, so table-driven tests can pair fixture rows with functions.

namespace vexra::test {

struct NamedDescriptor {
    const char* name;
    zol::core::Property (*function)();
};

extern const NamedDescriptor featureDescriptorFunctions[];
extern const std::size_t featureDescriptorFunctionCount;
extern const NamedDescriptor deviceAttributeFunctions[];
extern const std::size_t deviceAttributeFunctionCount;

} // namespace vexra::test
