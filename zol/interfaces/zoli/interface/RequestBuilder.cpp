/*
 * Assembles request trees that a job can take as its input. newRoot makes the named and typed
 * root, and both createRequest overloads add the drive through addDevice; one works out the
 * identifier kind from the text, the other is told it. The two property functions differ in where
 * they put the element: addPropertyValue among the root's own properties, addRequestedProperty in
 * the child object that Job::getRequestedProperties searches. A handle passed in must hold a root,
 * since the functions dereference it.
 */
#include "zol/interfaces/zoli/interface/RequestBuilder.h"

#include "features/DeviceAttributes.h"
#include "zol/core/PropertyTypes.h"
#include "zol/core/Strings.h"
#include "zol/core/XmlConverter.h"
#include "zol/core/XmlList.h"
#include "zol/core/XmlProperty.h"
#include "zol/core/XmlVocabulary.h"
#include "zol/interfaces/zoli/interface/JobConstants.h"

namespace zol {
namespace interfaces {
namespace zoli {

namespace cx = zol::core::xml;

namespace {

const char* const physicalDriveWord = "PHYSICALDRIVE";
// Four characters once the escapes are read: two backslashes, a dot and a backslash, the Windows
// device namespace prefix.
const char* const devicePathPrefix = "\\\\.\\";
const char* const scanValue = "true";

Request newRoot(const std::string& jobName, const std::string& requestType, bool scan)
{
    Request root(new cx::XmlObject());
    root->attributes[cx::tags::Name] = jobName;
    root->attributes[cx::tags::Type] = requestType;
    if (scan) {
        auto element = zol::core::XmlConverter::propertyToXml(zol::features::scanProperty());
        element->attributes[cx::tags::Value] = scanValue;
        root->properties.push_back(std::move(element));
    }
    return root;
}

} // namespace

Request createRequest(const std::string& jobName, const std::string& requestType, bool scan,
                      const std::string& driveIdentifier)
{
    Request root = newRoot(jobName, requestType, scan);
    if (driveIdentifier.empty())
        return root;
    std::string kind = cx::identifiers::SerialNumber;
    std::string value = driveIdentifier;
    // This test comes first, so "2" gives an Index, and so does a serial number made only of
    // digits; the overload with an explicit kind avoids that.
    if (zol::core::strings::isDecimal(driveIdentifier)) {
        kind = cx::identifiers::Index;
    } else if (zol::core::strings::contains(driveIdentifier, physicalDriveWord, true)) {
        kind = cx::identifiers::Path;
        if (zol::core::strings::startsWith(driveIdentifier, physicalDriveWord, true))
            value = devicePathPrefix + driveIdentifier;
    }
    addDevice(root, value, kind);
    return root;
}

Request createRequest(const std::string& jobName, const std::string& requestType, bool scan,
                      const std::string& identifierValue, const std::string& identifierKind)
{
    Request root = newRoot(jobName, requestType, scan);
    addDevice(root, identifierValue, identifierKind);
    return root;
}

void addDevice(const Request& request, const std::string& identifierValue, const std::string& identifierKind)
{
    if (identifierValue.empty())
        return;
    std::unique_ptr<cx::XmlProperty> identifier(new cx::XmlProperty());
    identifier->attributes[cx::tags::Name] = identifierKind;
    identifier->attributes[cx::tags::Value] = identifierValue;
    identifier->attributes[cx::tags::Category] = cx::categories::Attribute;
    identifier->attributes[cx::tags::Type] = zol::core::typeNameString();

    std::unique_ptr<cx::XmlObject> device(new cx::XmlObject());
    device->attributes[cx::tags::Name] = cx::identifiers::Device;
    device->properties.push_back(std::move(identifier));

    std::unique_ptr<cx::XmlList> devices(new cx::XmlList());
    devices->attributes[cx::tags::Name] = cx::identifiers::Devices;
    devices->elements.push_back(std::move(device));
    // Each call appends a list of its own: two calls give two "Devices" lists with one drive each,
    // not one list of two.
    request->lists.push_back(std::move(devices));
}

void addPropertyValue(const Request& request, const zol::core::Property& property,
                      const std::string& valueText)
{
    auto element = zol::core::XmlConverter::propertyToXml(property);
    element->attributes[cx::tags::Value] = valueText;
    request->properties.push_back(std::move(element));
}

void addRequestedProperty(const Request& request, const zol::core::Property& property)
{
    cx::XmlObject* target = nullptr;
    for (const auto& object : request->objects) {
        if (object->getAttribute(cx::tags::Name) == xml::tags::names::Properties) {
            target = object.get();
            break;
        }
    }
    if (target == nullptr) {
        std::unique_ptr<cx::XmlObject> properties(new cx::XmlObject());
        properties->attributes[cx::tags::Name] = xml::tags::names::Properties;
        // The raw pointer stays valid after the move below, because moving the unique_ptr or
        // growing the vector leaves the object itself in place.
        target = properties.get();
        request->objects.push_back(std::move(properties));
    }
    // A second call finds the object the first one made, so the properties gather there; for a
    // "SetProperty" request, getRequestedSetProperties refuses a map of more than one.
    target->properties.push_back(zol::core::XmlConverter::propertyToXml(property));
}

} // namespace zoli
} // namespace interfaces
} // namespace zol
