#pragma once

#include <memory>
#include <string>

#include "zol/core/Property.h"
#include "zol/core/XmlObject.h"

namespace zol {
namespace interfaces {
namespace zoli {

// Builds the XML request documents of the feature library's jobs: a root object naming the
// job and the request type, an optional "Scan" property, an optional "Devices" list naming one
// drive, and the properties of the request. Every request is an element tree written with
// xmlElementToString, so user text (values, serial numbers) always stays inside one attribute
// value. The caller owns the returned root; the other functions take that handle.

using Request = std::unique_ptr<zol::core::xml::XmlObject>;

// A request for jobName and requestType. With scan, the "Scan" property with value "true"
// comes first. A non-empty driveIdentifier adds the "Devices" list: "Index" when all decimal
// digits, "Path" when it holds PHYSICALDRIVE in any case ("\\.\" put in front when it starts
// with it), otherwise "SerialNumber".
Request createRequest(const std::string& jobName, const std::string& requestType, bool scan,
                      const std::string& driveIdentifier);
// The same with the identifier kind given and the value used unchanged.
Request createRequest(const std::string& jobName, const std::string& requestType, bool scan,
                      const std::string& identifierValue, const std::string& identifierKind);

// Appends the "Devices" list naming one drive; nothing for an empty value.
void addDevice(const Request& request, const std::string& identifierValue, const std::string& identifierKind);

// Appends the property's element to the root's properties with its "value" replaced by
// valueText; the other attributes, "size" included, stay the record's own.
void addPropertyValue(const Request& request, const zol::core::Property& property,
                      const std::string& valueText);

// Appends the property's element, value included, to the root's first "Properties" object,
// which is created when there is none.
void addRequestedProperty(const Request& request, const zol::core::Property& property);

} // namespace zoli
} // namespace interfaces
} // namespace zol
