#pragma once

#include <cstddef>
#include <string>

#include "standin/DriveModel.h"
#include "standin/Reply.h"
#include "standin/Request.h"
#include "standin/Statuses.h"

namespace standin {

// Fills one drive's object of a reply's output. A failure status is placed in the object as
// its status child, in place of whatever the handler added.
using DriveHandler = Status (*)(const Request& request, const Drive& drive, Element& object);

// Checks the one property of a "SetProperty" request sent to the named job for its one drive.
using SetHandler = Status (*)(const std::string& job, const Drive& drive, const RequestProperty& property);

// One job of the feature library: its name and what it does for each request type it
// serves. A null handler is a request type the job does not serve.
struct JobRow {
    const char* name;
    DriveHandler method;
    DriveHandler getProperties;
    SetHandler setProperty;
};

// A theme's rows: plain constant data, so loading and unloading the library builds and
// tears down nothing.
struct JobRows {
    const JobRow* rows;
    std::size_t count;
};

JobRows showJobs();
JobRows settingJobs();
JobRows diagnosticJobs();
JobRows maintenanceJobs();
JobRows logDumpJobs();

// The row whose name equals name exactly, or null.
const JobRow* findJob(const std::string& name);

// The setter of every job that sets drive settings: checks the property against what the
// named job can set on that drive; answers success (with the job's note, if any) or the
// failure status.
Status applySetting(const std::string& job, const Drive& drive, const RequestProperty& property);

// Helpers the handlers share.

// The drive's attributes, or only the ones the request's "Properties" object asks for, in
// the order asked; a name the drive does not have answers "Property not found".
void addSelected(Element& object, const std::vector<Attribute>& available, const Request& request);

// Whether the request asks for properties by name.
bool asksByName(const Request& request);

void addAttribute(Element& object, const Attribute& value);

} // namespace standin
