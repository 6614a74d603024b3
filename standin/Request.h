#pragma once

#include <string>
#include <vector>

namespace standin {

// One Property element of a request, with its attributes as sent (absent ones empty).
struct RequestProperty {
    std::string name;
    std::string type;
    std::string category;
    std::string value;
};

// What a request document carries, read with Boost.PropertyTree. Only the tool's request
// form is understood: an "Object" root naming the job and the request type, its own
// properties (the job's arguments), an optional "Devices" list and an optional
// "Properties" object.
struct Request {
    std::string name;
    std::string type;
    std::vector<RequestProperty> arguments;
    bool hasDeviceList = false;
    // One per "Device" object of the list: its first property names the identifier kind.
    std::vector<RequestProperty> identifiers;
    bool hasPropertiesObject = false;
    std::vector<RequestProperty> requested;

    // The last readable argument of that name (compared without regard to case), or null:
    // a later property of the same name replaces an earlier one, as in a property map.
    const RequestProperty* argument(const std::string& key) const;
};

// False when the text is empty, is not XML or its root is not an "Object": the job then
// has no input.
bool parseRequest(const std::string& text, Request& request);

// Whether the toolkit's reader would turn the element into a property record: category
// exactly "attribute" and a type name it can read back.
bool isReadable(const RequestProperty& property);

} // namespace standin
