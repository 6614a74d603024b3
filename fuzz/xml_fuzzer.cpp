// Feeds arbitrary text to the XML reader, as a reply or a configuration file would arrive,
// and exercises everything the tool then does with the tree.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "zol/core/GlobalLogging.h"
#include "zol/core/XmlConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The set-up switches the log off, so failed parses do not flood the output.
    static const bool logReady = [] {
        zol::core::global_logging::initialize();
        return true;
    }();
    (void)logReady;

    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::unique_ptr<zol::core::xml::XmlElement> element = zol::core::XmlConverter::toXml(text);
    if (!element) {
        return 0;
    }
    const std::string written = element->toString();
    const std::unique_ptr<zol::core::xml::XmlElement> copy = element->clone();
    if (copy->toString() != written) {
        __builtin_trap();
    }
    for (const auto& found : element->find("Object", "category", "status", 2)) {
        (void)found->toString();
    }
    const std::unique_ptr<zol::core::PropertyMap> map = zol::core::XmlConverter::toPropertyMap(*element);
    for (const auto& entry : *map) {
        (void)entry.second.getValueAsString();
    }
    (void)zol::core::XmlConverter::propertyMapToXml(*map)->toString();
    (void)zol::core::XmlConverter::toXml(written);
    return 0;
}
