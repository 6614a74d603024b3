#pragma once

#include <string>
#include <vector>

namespace vexra::test {

// The properties a drive handler put on a request's root object, as "name=value" in request
// order: every root property but the builder's "Scan" and the exchange's "SupportedProducts"
// and "AdditionalModuleDirs". Empty when the text is no request.
std::vector<std::string> handlerProperties(const std::string& requestText);

} // namespace vexra::test
