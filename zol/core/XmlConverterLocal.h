#pragma once

// Vocabulary used only by the converter's own units, the device core's among them. Internal
// linkage keeps these names out of the program's dynamic symbol table.

#include <memory>
#include <string>

#include "zol/core/XmlList.h"
#include "zol/core/XmlObject.h"
#include "zol/core/XmlProperty.h"
#include "zol/core/XmlVocabulary.h"

namespace zol {
namespace core {
namespace xml {

namespace tags {
namespace {
const std::string MaxSize = "maxSize";
} // namespace
} // namespace tags

namespace categories {
namespace {
const std::string Duration = "duration";
const std::string EndTime = "endTime";
const std::string InputPayload = "inputPayload";
const std::string OutputPayload = "outputPayload";
const std::string QuietToXml = "quietToXml";
const std::string StartTime = "startTime";
} // namespace
} // namespace categories

namespace {
inline std::unique_ptr<XmlList> newList(const std::string& category)
{
    std::unique_ptr<XmlList> list(new XmlList());
    list->attributes[tags::Category] = category;
    return list;
}

inline std::unique_ptr<XmlObject> newObject(const std::string& category)
{
    std::unique_ptr<XmlObject> object(new XmlObject());
    object->attributes[tags::Category] = category;
    return object;
}

// A property element that carries only a name and a value.
inline std::unique_ptr<XmlProperty> namedValue(const std::string& name, const std::string& value)
{
    std::unique_ptr<XmlProperty> property(new XmlProperty());
    property->attributes[tags::Name] = name;
    property->attributes[tags::Value] = value;
    return property;
}
} // namespace

} // namespace xml
} // namespace core
} // namespace zol
