// The jobs behind the commands that change a drive: firmware update, format and delete,
// and namespace management. All of them answer "Method" requests. The model is fixed, so
// each request is judged against the drive as it was built.
#include <algorithm>
#include <string>

#include "standin/JobTable.h"
#include "standin/Values.h"

namespace standin {

namespace {

// The id that format and delete take to mean all namespaces. Both accept it without asking
// findNamespace, since it need not match a namespace the drive has.
const uint64_t BROADCAST_NAMESPACE = 0xFFFFFFFFull;

// A drive takes an update only from the module folders the request names; the stand-in
// never looks into them.
Status firmwareUpdate(const Request& request, const Drive& drive, Element& object)
{
    const RequestProperty* folders = request.argument("AdditionalModuleDirs");
    if (!folders || folders->value.empty()) {
        return statuses::feature(features::NO_FIRMWARE_MODULE);
    }
    // An NVMe drive answers that its firmware is current even when folders are named, so only the
    // other drives reach the update reply. Missing folders are reported first for both kinds.
    if (drive.nvme) {
        return statuses::feature(features::FIRMWARE_CURRENT);
    }
    addAttribute(object, {"Firmware", "Firmware", "string", "XCV10140", ""});
    addAttribute(
        object, {"Result", "Result", "string", "Firmware update successful. A power cycle is required.", ""});
    return statuses::success();
}

// An optional small number that must lie in [0, limit]; absent passes.
Status optionalUpTo(const Request& request, const char* key, uint64_t limit, const Status& outside)
{
    const RequestProperty* given = request.argument(key);
    uint64_t number = 0;
    if (!given) {
        return statuses::success();
    }
    // The limit is inclusive, so a caller with a count passes the count minus one. Text that is
    // not a number gets the same status as a number above the limit.
    return (parseUnsigned(given->value, number) && number <= limit) ? statuses::success() : outside;
}

// Judges the type first, then drive support, the settings and the namespace, and adds attributes
// only once all have passed. "Delete" is accepted for both kinds of drive, "NVMeFormat" for NVMe
// drives only.
Status format(const Request& request, const Drive& drive, Element& object)
{
    const RequestProperty* type = request.argument("Type");
    const bool erase = type && type->value == "Delete";
    const bool nvmeFormat = type && type->value == "NVMeFormat";
    if (!erase && !nvmeFormat) {
        return statuses::invalidArguments();
    }
    if (nvmeFormat && !drive.nvme) {
        return statuses::feature(features::DRIVE_NOT_SUPPORTED);
    }
    // All four checks run while the array is built, for a delete too, and the first failure in
    // this order is the answer: a bad SecureEraseSetting hides a bad LBAFormat. With 4 formats the
    // indexes 0 to 3 pass. With none the limit is held at 0, because subtracting 1 would turn it
    // into a huge number that lets nearly everything through.
    const Status checks[] = {
        optionalUpTo(request, "SecureEraseSetting", 2,
                     statuses::feature(features::INVALID_SECURE_ERASE_SETTING)),
        optionalUpTo(request, "LBAFormat", drive.lbaFormats == 0 ? 0 : drive.lbaFormats - 1,
                     statuses::feature(features::INVALID_LBA_FORMAT)),
        optionalUpTo(request, "ProtectionInformation", 1,
                     statuses::feature(features::INVALID_PROTECTION_INFORMATION)),
        optionalUpTo(request, "MetadataSettings", 1, statuses::feature(features::INVALID_METADATA_SETTINGS)),
    };
    for (const Status& check : checks) {
        if (!check.ok()) {
            return check;
        }
    }
    std::string target;
    // An empty target records that no id was given, which is allowed and leaves NamespaceId out of
    // the reply. A given id must be the broadcast value or a namespace of this drive.
    if (const RequestProperty* nsid = request.argument("NamespaceId")) {
        uint64_t id = 0;
        if (!parseUnsigned(nsid->value, id) || (id != BROADCAST_NAMESPACE && !drive.findNamespace(id))) {
            return statuses::feature(features::INVALID_NAMESPACE_ID);
        }
        target = std::to_string(id);
    }
    addAttribute(object, {"Type", "Type", "string", type->value, ""});
    if (!target.empty()) {
        addAttribute(object, {"NamespaceId", "NamespaceId", "uint32", target, ""});
    }
    addAttribute(object,
                 {"Result", "Result", "string", erase ? "Delete successful." : "Format successful.", ""});
    return statuses::success();
}

// Works out the reply a creation would get. The drive is const and stays as it was, so the same
// request sent twice is given the same new id.
Status createNamespace(const Request& request, const Drive& drive, Element& object)
{
    const RequestProperty* size = request.argument("Size");
    uint64_t blocks = 0;
    if (!size || size->value.empty()) {
        return statuses::feature(features::NO_NAMESPACE_SIZE);
    }
    // Zero blocks is answered like text that is not a number. A missing or empty size has its own
    // status above.
    if (!parseUnsigned(size->value, blocks) || blocks == 0) {
        return statuses::invalidValueType();
    }
    const Status checks[] = {
        optionalUpTo(request, "LBAFormat", drive.lbaFormats - 1,
                     statuses::feature(features::LBA_FORMAT_NOT_SUPPORTED)),
        optionalUpTo(request, "ProtectionInformation", 1,
                     statuses::feature(features::INVALID_PROTECTION_INFORMATION)),
        optionalUpTo(request, "MultiPathIoCapabilities", 1, statuses::invalidArguments()),
    };
    for (const Status& check : checks) {
        if (!check.ok()) {
            return check;
        }
    }
    // Compared after the settings, so an invalid setting is reported ahead of a lack of space. A
    // size equal to the free blocks still fits.
    if (blocks > drive.freeBlocks()) {
        return statuses::feature(features::NOT_ENOUGH_FREE_SPACE);
    }
    // Picks the lowest unused id, counting from 1: with namespaces 1, 2 and 4 the answer is 3.
    uint32_t next = 1;
    while (drive.findNamespace(next)) {
        ++next;
    }
    addAttribute(object, {"NamespaceId", "NamespaceId", "uint32", std::to_string(next), ""});
    addAttribute(object, {"Size", "Size", "uint64", std::to_string(blocks), ""});
    return statuses::success();
}

// Attach and detach work on the controller named, or on controller 0 when none is.
Status attachOrDetach(bool attach, const Request& request, const Drive& drive, const Namespace& space,
                      Element& object)
{
    uint64_t controller = 0;
    if (const RequestProperty* given = request.argument("NVMeControllerID")) {
        // A controller the request names must be one of the drive's own. Unreadable text and an
        // unknown number share one status.
        if (!parseUnsigned(given->value, controller) ||
            std::find(drive.controllers.begin(), drive.controllers.end(), controller) ==
                drive.controllers.end()) {
            return statuses::feature(features::INVALID_CONTROLLER_LIST);
        }
    }
    const bool attached =
        std::find(space.controllers.begin(), space.controllers.end(), controller) != space.controllers.end();
    if (attach && attached) {
        return statuses::feature(features::CONTROLLER_ALREADY_ATTACHED);
    }
    // A namespace that is not shared takes a single controller. The order of the tests matters: if
    // it is attached to controller 0, attaching 0 again answers "already attached" above, while
    // attaching 1 is refused here as private.
    if (attach && !space.shared && !space.controllers.empty()) {
        return statuses::feature(features::NAMESPACE_PRIVATE);
    }
    if (!attach && !attached) {
        return statuses::feature(features::CONTROLLER_NOT_ATTACHED);
    }
    addAttribute(object, {"NamespaceId", "NamespaceId", "uint32", std::to_string(space.id), ""});
    addAttribute(object,
                 {"NVMeControllerID", "NVMe Controller ID", "uint16", std::to_string(controller), ""});
    addAttribute(object,
                 {"Result", "Result", "string", attach ? "Namespace attached." : "Namespace detached.", ""});
    return statuses::success();
}

// Dispatches on the Action text, which must match exactly in lower case. Create leaves before the
// NamespaceId checks because it chooses the id itself; delete, attach and detach share those
// checks.
Status namespaceManagement(const Request& request, const Drive& drive, Element& object)
{
    if (!drive.nvme) {
        return statuses::feature(features::DRIVE_NOT_SUPPORTED);
    }
    const RequestProperty* action = request.argument("Action");
    // A missing Action becomes an empty verb, which matches no action and so gets the invalid
    // action status.
    const std::string verb = action ? action->value : std::string();
    if (verb == "create") {
        return createNamespace(request, drive, object);
    }
    if (verb != "delete" && verb != "attach" && verb != "detach") {
        return statuses::feature(features::INVALID_NAMESPACE_ACTION);
    }
    const RequestProperty* nsid = request.argument("NamespaceId");
    if (!nsid || nsid->value.empty()) {
        return statuses::feature(features::NO_NAMESPACE_ID);
    }
    uint64_t id = 0;
    if (!parseUnsigned(nsid->value, id)) {
        return statuses::feature(features::INVALID_NAMESPACE_ID);
    }
    // Must come before the lookup, which would reject the broadcast id unless the drive had a
    // namespace with that number. Attach and detach have no such case and go on to the lookup with
    // it.
    if (verb == "delete" && id == BROADCAST_NAMESPACE) {
        addAttribute(object, {"Result", "Result", "string", "All namespaces deleted.", ""});
        return statuses::success();
    }
    const Namespace* space = drive.findNamespace(id);
    if (!space) {
        return statuses::feature(features::INVALID_NAMESPACE_ID);
    }
    if (verb == "delete") {
        addAttribute(object, {"NamespaceId", "NamespaceId", "uint32", std::to_string(space->id), ""});
        addAttribute(object, {"Result", "Result", "string", "Namespace deleted.", ""});
        return statuses::success();
    }
    // Only "attach" and "detach" are left at this point, so the comparison tells them apart, and
    // space is known to be non-null.
    return attachOrDetach(verb == "attach", request, drive, *space, object);
}

// Only the method slot is filled; the nulls mark property reads and property setting as not served
// by these jobs.
const JobRow ROWS[] = {
    {"FirmwareUpdate", firmwareUpdate, nullptr, nullptr},
    {"Format", format, nullptr, nullptr},
    {"NamespaceManagement", namespaceManagement, nullptr, nullptr},
};

} // namespace

JobRows maintenanceJobs()
{
    // The count comes from the array itself, so a new row needs no change here.
    return {ROWS, sizeof ROWS / sizeof ROWS[0]};
}

} // namespace standin
