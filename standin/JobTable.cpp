/*
 * Finds the row that serves a job name and copies a drive's attributes into its reply object.
 * asksByName and addSelected both go through askedNames, so they agree on whether a request is
 * selective.
 */
#include "standin/JobTable.h"

#include <algorithm>

#include "standin/Values.h"

namespace standin {

namespace {

const char PROPERTY_NOT_FOUND[] = "Property not found";

// Names asked for, each once, in the order first asked.
std::vector<std::string> askedNames(const Request& request)
{
    std::vector<std::string> names;
    for (const RequestProperty& property : request.requested) {
        // Names are compared exactly here but through iequals in addSelected, so two spellings
        // that match the same key both stay and the attribute appears twice.
        if (isReadable(property) && std::find(names.begin(), names.end(), property.name) == names.end()) {
            names.push_back(property.name);
        }
    }
    return names;
}

} // namespace

const JobRow* findJob(const std::string& name)
{
    // The themes are searched in this order and the first match wins. The array copies only
    // pointers and counts, so the row returned outlives it.
    const JobRows themes[] = {showJobs(), settingJobs(), diagnosticJobs(), maintenanceJobs(), logDumpJobs()};
    for (const JobRows& theme : themes) {
        for (std::size_t i = 0; i < theme.count; ++i) {
            if (name == theme.rows[i].name) {
                return &theme.rows[i];
            }
        }
    }
    return nullptr;
}

bool asksByName(const Request& request)
{
    return !askedNames(request).empty();
}

void addAttribute(Element& object, const Attribute& value)
{
    object.add(attribute(value.key, value.displayName, value.type, value.value, value.units));
}

void addSelected(Element& object, const std::vector<Attribute>& available, const Request& request)
{
    const std::vector<std::string> names = askedNames(request);
    // A request whose properties are all unreadable also ends up here and gets every attribute.
    if (names.empty()) {
        for (const Attribute& value : available) {
            addAttribute(object, value);
        }
        return;
    }
    for (const std::string& name : names) {
        auto found = std::find_if(available.begin(), available.end(),
                                  [&name](const Attribute& value) { return iequals(value.key, name); });
        if (found != available.end()) {
            addAttribute(object, *found);
        } else {
            object.add(attribute(name, name, "string", PROPERTY_NOT_FOUND));
        }
    }
}

} // namespace standin
