// The XML forms of the command core's records.

#include "zol/core/XmlConverter.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include "zol/core/Command.h"
#include "zol/core/CommandHistory.h"
#include "zol/core/CommandPath.h"
#include "zol/core/CommandResult.h"
#include "zol/core/ProtocolResult.h"
#include "zol/core/Strings.h"
#include "zol/core/XmlConverterLocal.h"
#include "zol/core/XmlVocabulary.h"

namespace zol {
namespace core {

namespace {

using xml::XmlList;
using xml::XmlObject;
using xml::XmlProperty;

// Names of the values of command path and command set objects.
const char NAME_VALUE[] = "name";
const char TIMEOUT_VALUE[] = "timeout";
const char COMMAND_PATH_NAME_VALUE[] = "commandPathName";

// A property element that carries only a category and a value.
std::unique_ptr<XmlProperty> categoryValue(const std::string& category, const std::string& value)
{
    std::unique_ptr<XmlProperty> property(new XmlProperty());
    property->attributes[xml::tags::Category] = category;
    property->attributes[xml::tags::Value] = value;
    return property;
}

// Reuses the plain payload element and overwrites just its Category. Type, size and hexadecimal
// value stay as payloadToXml set them, and Name and DisplayName still hold the general payload
// category.
std::unique_ptr<XmlProperty> payloadAs(const std::string& category, const Payload& payload)
{
    std::unique_ptr<XmlProperty> element = XmlConverter::payloadToXml(payload);
    element->attributes[xml::tags::Category] = category;
    return element;
}

} // namespace

// The named values carry no Category, so xmlToProperty gives none for them and toPropertyMap on
// this object returns an empty map.
std::unique_ptr<XmlObject> XmlConverter::commandPathToXml(const CommandPath& path)
{
    std::unique_ptr<XmlObject> object = xml::newObject(xml::categories::CommandPath);
    object->properties.push_back(xml::namedValue(NAME_VALUE, path.getName()));
    object->properties.push_back(xml::namedValue(TIMEOUT_VALUE, strings::uint32ToString(path.getTimeout())));
    return object;
}

// Writes the name each path reports, not its map key. A map of three entries with one null pointer
// gives a list of two elements.
std::unique_ptr<XmlList>
XmlConverter::commandPathListToXml(const std::map<std::string, std::shared_ptr<CommandPath>>& paths)
{
    std::unique_ptr<XmlList> list = xml::newList(xml::categories::CommandPathList);
    for (const auto& entry : paths) {
        if (entry.second) {
            list->elements.push_back(commandPathToXml(*entry.second));
        }
    }
    return list;
}

// The key becomes the set's name and the mapped text its command path name; the text is taken over
// without checking that such a path exists.
std::unique_ptr<XmlList> XmlConverter::commandSetListToXml(const std::map<std::string, std::string>& sets)
{
    std::unique_ptr<XmlList> list = xml::newList(xml::categories::CommandSetList);
    for (const auto& entry : sets) {
        std::unique_ptr<XmlObject> set = xml::newObject(xml::categories::CommandSet);
        set->properties.push_back(xml::namedValue(NAME_VALUE, entry.first));
        set->properties.push_back(xml::namedValue(COMMAND_PATH_NAME_VALUE, entry.second));
        list->elements.push_back(std::move(set));
    }
    return list;
}

std::unique_ptr<XmlObject> XmlConverter::commandToXml(const Command& command)
{
    return command.toXml();
}

std::unique_ptr<XmlObject> XmlConverter::protocolResultToXml(const ProtocolResult& result)
{
    return result.toXml();
}

// The position of a child object does not identify it. With everything present the order is
// command, protocol result, status, command path; with neither command nor protocol result the
// status comes first. There are six properties, or four when the record is quiet.
std::unique_ptr<XmlObject> XmlConverter::commandResultToXml(const CommandResult& result)
{
    std::unique_ptr<XmlObject> object(new XmlObject());
    // A concrete command or result that gives no element leaves nothing behind.
    if (result.getCommand()) {
        // Tested before it is stored, because the container helpers dereference their children
        // without a null check.
        if (std::unique_ptr<XmlObject> command = commandToXml(*result.getCommand())) {
            object->objects.push_back(std::move(command));
        }
    }
    if (result.getProtocolResult()) {
        if (std::unique_ptr<XmlObject> protocol = protocolResultToXml(*result.getProtocolResult())) {
            object->objects.push_back(std::move(protocol));
        }
    }
    object->attributes[xml::tags::Category] = xml::categories::CommandResult;
    object->objects.push_back(statusToXml(result.getStatus()));
    // A quiet record skips the hexadecimal conversion altogether. The flag itself is still written
    // below, which lets a reader tell left-out payloads from empty ones.
    if (!result.getQuietToXml()) {
        object->properties.push_back(payloadAs(xml::categories::InputPayload, result.getInputPayload()));
        object->properties.push_back(payloadAs(xml::categories::OutputPayload, result.getOutputPayload()));
    }
    object->properties.push_back(
        categoryValue(xml::categories::QuietToXml, strings::boolToString(result.getQuietToXml())));
    object->properties.push_back(categoryValue(xml::categories::StartTime,
                                               boost::posix_time::to_simple_string(result.getStartTime())));
    object->properties.push_back(
        categoryValue(xml::categories::EndTime, boost::posix_time::to_simple_string(result.getEndTime())));
    // Boost's simple form is hours, minutes and seconds, so 90 seconds read 00:01:30; a fraction
    // is added only when it is not zero.
    object->properties.push_back(
        categoryValue(xml::categories::Duration, boost::posix_time::to_simple_string(result.getDuration())));
    if (result.getCommandPath()) {
        object->objects.push_back(commandPathToXml(*result.getCommandPath()));
    }
    return object;
}

std::unique_ptr<XmlList> XmlConverter::commandHistoryToXml(const CommandHistory& history)
{
    CommandHistory copy(history);
    std::unique_ptr<XmlList> list = xml::newList(xml::categories::CommandHistory);
    // Taken before the loop, because each popFront shrinks the copy: three records give 3 here,
    // while after the loop the size would be 0.
    list->attributes[xml::tags::Size] = strings::int32ToString(copy.size());
    list->attributes[xml::tags::MaxSize] = strings::int32ToString(copy.getMaxSize());
    while (copy.size() > 0) {
        // The conversion has to finish before popFront, since it reads the record at the front of
        // the copy.
        list->elements.push_back(commandResultToXml(copy.front()));
        copy.popFront();
    }
    return list;
}

} // namespace core
} // namespace zol
