/*
 * Parses a request's XML and lists the properties of its root object, leaving out three fixed
 * names, so a test can compare the rest as plain strings.
 */
#include "tests/support/RequestProperties.h"

#include "zol/core/XmlConverter.h"
#include "zol/core/XmlObject.h"

namespace vexra::test {

std::vector<std::string> handlerProperties(const std::string& requestText)
{
    std::vector<std::string> result;
    const std::unique_ptr<zol::core::xml::XmlElement> root = zol::core::XmlConverter::toXml(requestText);
    const auto* request = dynamic_cast<const zol::core::xml::XmlObject*>(root.get());
    // The cast gives null both for a null root and for a root that is not an XmlObject.
    if (request == nullptr) {
        return result;
    }
    for (const auto& property : request->properties) {
        const std::string name = property->getAttribute("name");
        if (name != "Scan" && name != "SupportedProducts" && name != "AdditionalModuleDirs") {
            result.push_back(name + "=" + property->getAttribute("value"));
        }
    }
    return result;
}

} // namespace vexra::test
