// Feeds arbitrary text to the XML reader, as a reply or a configuration file would arrive,
// and exercises everything the tool then does with the tree.

#include <pthread.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/FuzzLog.h"
#include "zol/core/XmlConverter.h"

namespace {

// A small stack, so that a document whose nesting slips past the reader's depth bound
// overflows it well within the fuzzer's input size limit instead of going unnoticed.
const size_t STACK_BYTES = 2 * 1024 * 1024;

void exercise(const std::string& text)
{
    const std::unique_ptr<zol::core::xml::XmlElement> element = zol::core::XmlConverter::toXml(text);
    if (!element) {
        return;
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
}

void* run(void* argument)
{
    exercise(*static_cast<const std::string*>(argument));
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vexra::fuzz::quietToolkitLog();

    std::string text(reinterpret_cast<const char*>(data), size);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, STACK_BYTES);
    pthread_t thread;
    if (pthread_create(&thread, &attributes, run, &text) != 0) {
        __builtin_trap();
    }
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    return 0;
}
