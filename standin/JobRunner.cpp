/*
 * Turns one request text into one reply text. A request passes through parsing, job lookup and
 * drive selection before its type decides which handler of the job runs, and the first step that
 * fails supplies the status of the whole reply. Failures of the per-drive handlers are different:
 * they go into the object of the drive concerned, and the job itself still succeeds.
 */
#include "standin/JobRunner.h"

#include <vector>

#include "standin/DriveModel.h"
#include "standin/JobTable.h"
#include "standin/Reply.h"
#include "standin/Request.h"
#include "standin/Statuses.h"

namespace standin {

namespace {

const char DRIVE_OBJECT_NAME[] = "Morva SSD";

// The status comes before the output, and a null output leaves that part out, as the failure
// replies do.
std::string reply(const Request& request, const Status& status, const Element* output)
{
    Element root("Object");
    root.set("name", request.name).set("type", request.type);
    root.add(statusObject(status));
    if (output != nullptr) {
        root.add(*output);
    }
    return document(root);
}

Element outputObject()
{
    Element output("Object");
    output.set("category", "output");
    return output;
}

Element driveObject(const Drive& drive)
{
    Element object("Object");
    object.set("name", DRIVE_OBJECT_NAME).set("key", drive.serialNumber);
    return object;
}

// Every drive gets its object; a drive the handler fails for holds only the status.
Element runPerDrive(DriveHandler handler, const Request& request, const std::vector<const Drive*>& drives)
{
    Element output = outputObject();
    for (const Drive* drive : drives) {
        Element object = driveObject(*drive);
        Status status = handler(request, *drive, object);
        if (!status.ok()) {
            // A handler may have added values before it failed, so they are removed and can't be
            // mistaken for results.
            object.clearChildren();
            object.add(statusObject(status));
        }
        output.add(object);
    }
    return output;
}

// A "SetProperty" request acts on exactly one drive and carries exactly one property with a
// value; each check answers with the job base class's own status.
std::string runSetProperty(const JobRow& row, const Request& request, const std::vector<const Drive*>& drives)
{
    if (drives.empty()) {
        return reply(request, statuses::feature(features::NO_DEVICE_SELECTED), nullptr);
    }
    if (drives.size() > 1) {
        return reply(request, statuses::feature(features::MULTIPLE_DEVICES_SELECTED), nullptr);
    }
    // Reduces the properties to one per name, the last one given: A=1 followed by A=2 counts as
    // the single property A=2. The entries point into the request, which outlives them.
    std::vector<const RequestProperty*> entries;
    for (const RequestProperty& property : request.requested) {
        if (!isReadable(property)) {
            continue;
        }
        bool replaced = false;
        // entry is a reference to the pointer in the vector, so the assignment below replaces the
        // stored one.
        for (const RequestProperty*& entry : entries) {
            if (entry->name == property.name) {
                entry = &property;
                replaced = true;
            }
        }
        if (!replaced) {
            entries.push_back(&property);
        }
    }
    if (entries.size() > 1) {
        return reply(request, statuses::feature(features::TOO_MANY_PROPERTIES), nullptr);
    }
    if (entries.empty()) {
        return reply(request, statuses::feature(features::NO_PROPERTIES), nullptr);
    }
    const RequestProperty& property = *entries.front();
    // Checked before the job's handler, so a property without a value gets the same status whether
    // or not the job can set anything.
    if (encodedSize(property.type, property.value) == 0) {
        return reply(request, statuses::feature(features::NO_VALUE), nullptr);
    }
    if (row.setProperty == nullptr) {
        return reply(request, statuses::feature(features::FEATURE_NOT_SUPPORTED), nullptr);
    }
    const Drive& drive = *drives.front();
    Status status = row.setProperty(row.name, drive, property);
    if (!status.ok()) {
        return reply(request, status, nullptr);
    }
    Element output = outputObject();
    Element& object = output.add(driveObject(drive));
    // The value shown comes from the request, since the drive itself isn't changed.
    object.add(attribute(property.name, property.name, property.type, property.value));
    return reply(request, status, &output);
}

} // namespace

std::string answer(const std::string& requestText, bool loaded)
{
    Request request;
    if (!loaded) {
        // The text hasn't been parsed yet, so this reply carries the name and type of an empty
        // request.
        return reply(request, statuses::notInitialized(), nullptr);
    }
    if (!parseRequest(requestText, request)) {
        // A fresh request keeps whatever a failed parse may have stored out of the reply.
        return reply(Request(), statuses::noInputXml(), nullptr);
    }
    const JobRow* row = findJob(request.name);
    if (row == nullptr) {
        return reply(request, statuses::invalidJobName(), nullptr);
    }
    // drives points into model, so model has to live until the reply is built.
    DriveModel model;
    std::vector<const Drive*> drives;
    // Selection comes before the type is looked at, so a wrong drive identifier is reported even
    // when the type is unknown too.
    Status selected = model.select(request, drives);
    if (!selected.ok()) {
        return reply(request, selected, nullptr);
    }
    if (request.type == "Method") {
        if (row->method == nullptr) {
            return reply(request, statuses::feature(features::FEATURE_NOT_SUPPORTED), nullptr);
        }
        if (drives.empty()) {
            return reply(request, statuses::feature(features::NO_DEVICE_SELECTED), nullptr);
        }
        Element output = runPerDrive(row->method, request, drives);
        return reply(request, statuses::success(), &output);
    }
    if (request.type == "GetProperties") {
        // The job base class does not take over what its property reader answers: the job
        // as a whole succeeds, and a job without a reader answers with an empty output.
        Element output = outputObject();
        // An empty selection isn't an error here, unlike for the other two types; it gives an
        // empty output.
        if (row->getProperties != nullptr) {
            output = runPerDrive(row->getProperties, request, drives);
        }
        return reply(request, statuses::success(), &output);
    }
    if (request.type == "SetProperty") {
        return runSetProperty(*row, request, drives);
    }
    return reply(request, statuses::invalidMethodType(), nullptr);
}

} // namespace standin
