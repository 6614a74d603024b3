#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zol/core/Payload.h"
#include "zol/core/Property.h"
#include "zol/core/PropertyMap.h"
#include "zol/core/Status.h"
#include "zol/core/XmlElement.h"
#include "zol/core/XmlList.h"
#include "zol/core/XmlMessage.h"
#include "zol/core/XmlObject.h"
#include "zol/core/XmlProperty.h"

namespace zol {
namespace core {

class Command;
class CommandHistory;
class CommandPath;
class CommandResult;
class Device;
class DeviceManager;
class Partition;
class ProtocolResult;

// Conversions between XML text, element trees and the toolkit's records. Every result is
// a new element, record or map owned by the caller; nothing is kept between calls and no
// conversion reports a failure other than by answering none.
class XmlConverter {
public:
    // Documents nested deeper than this are refused before they reach the XML reader,
    // whose recursion would otherwise overflow the stack on hostile input.
    static constexpr uint32_t MAX_DOCUMENT_DEPTH = 256;

    // The element tree of a whole document, or none: for text that is not XML (logged as
    // two error records, the second the text itself), nested too deeply (logged the same
    // way), empty, or whose first top-level node is not one of the four element tags.
    static std::unique_ptr<xml::XmlElement> toXml(const std::string& text);

    // A property element: category "attribute", type, description (only when there are
    // units), displayName, name, value (the record's text form) and size.
    static std::unique_ptr<xml::XmlProperty> propertyToXml(const Property& property);
    // A property element of category "payload" with the bytes as hexadecimal text.
    static std::unique_ptr<xml::XmlProperty> payloadToXml(const uint8_t* data, uint32_t size);
    static std::unique_ptr<xml::XmlProperty> payloadToXml(const Payload& payload);

    // The record of a property element of category "attribute" and a type that can be read
    // back; none otherwise.
    static std::unique_ptr<Property> xmlToProperty(const xml::XmlElement& element);
    // The records of an object's or a message's direct property elements; elements that
    // give none are skipped. Any other kind of element gives an empty map.
    static std::unique_ptr<PropertyMap> toPropertyMap(const xml::XmlElement& element);
    static std::vector<std::unique_ptr<PropertyMap>> toPropertyMapList(const xml::XmlList& list);

    // An object of category "attributeList" with one property element per entry, in the
    // map's iteration order.
    static std::unique_ptr<xml::XmlObject> propertyMapToXml(const PropertyMap& map);
    // An object of category "status" with the named values Category, Code and Message.
    static std::unique_ptr<xml::XmlObject> statusToXml(const Status& status);

    // The command core's records. Maps and lists give one element per entry in their own
    // order; entries without an object behind them are left out, here and below.
    // An object of category "commandPath" with the named values name and timeout (whole
    // seconds).
    static std::unique_ptr<xml::XmlObject> commandPathToXml(const CommandPath& path);
    static std::unique_ptr<xml::XmlList>
    commandPathListToXml(const std::map<std::string, std::shared_ptr<CommandPath>>& paths);
    // Objects of category "commandSet" with the named values name and commandPathName.
    static std::unique_ptr<xml::XmlList> commandSetListToXml(const std::map<std::string, std::string>& sets);
    // The elements the command's or the protocol result's own toXml gives.
    static std::unique_ptr<xml::XmlObject> commandToXml(const Command& command);
    static std::unique_ptr<xml::XmlObject> protocolResultToXml(const ProtocolResult& result);
    // Category "commandResult": the command's and the protocol result's elements when
    // present, the status, the payloads unless the record is quiet, quietToXml, startTime,
    // endTime, duration, and the command path when present.
    static std::unique_ptr<xml::XmlObject> commandResultToXml(const CommandResult& result);
    // Category "commandHistory" with size and maxSize, one result per record, oldest first;
    // works on a copy, so the history itself is unchanged.
    static std::unique_ptr<xml::XmlList> commandHistoryToXml(const CommandHistory& history);

    // The device core's records, converted by the device core (zol/core/devices), which
    // stands above the toolkit core: only units that build on it may call these.
    // Objects of category "partition" holding the partition's property elements.
    static std::unique_ptr<xml::XmlList> partitionListToXml(const std::vector<Partition>& partitions);
    // Category "device": the attributes, then the command-set, command-path and partition
    // lists; the history is not part of it.
    static std::unique_ptr<xml::XmlObject> deviceToXml(const Device& device);
    static std::unique_ptr<xml::XmlList> deviceListToXml(const DeviceManager& manager);
};

} // namespace core
} // namespace zol
