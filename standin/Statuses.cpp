/*
 * Builds each outcome a job can answer with, as a category, a code and the text shown for it. The
 * named functions fix all three for general and job interface outcomes, while feature errors go
 * through one function that looks the text up by code. Apart from plain success, which is a
 * default Status, all of them are put together by one helper. A code has meaning only within its
 * category, so the two must be read together.
 */
#include "standin/Statuses.h"

#include <map>

namespace standin {
namespace statuses {

namespace {

// These numbers go out in replies, so they are part of the protocol and must not be renumbered.
const int32_t GENERAL = 0;
const int32_t FEATURE = 10;
const int32_t JOB_INTERFACE = 11;

// Sets all three fields, so the default "Completed successfully." never remains on a failure by
// oversight.
Status make(int32_t category, int32_t code, const std::string& message)
{
    Status status;
    status.category = category;
    status.code = code;
    status.message = message;
    return status;
}

// A new feature code needs an entry here as well as its constant; without one its status still
// carries the code but has no text.
std::string featureMessage(int32_t code)
{
    // Built once, at the first call, and only read afterwards. A listed code counts as a failure
    // even if its text sounds harmless: FIRMWARE_CURRENT is 64, so ok() is false for it.
    static const std::map<int32_t, std::string> messages = {
        {features::DRIVE_NOT_SUPPORTED, "The selected drive does not support this feature."},
        {features::INVALID_LOG_ID, "Invalid log ID given."},
        {features::NO_DEVICE_SELECTED, "No device selected."},
        {features::MULTIPLE_DEVICES_SELECTED, "Multiple devices selected."},
        {features::INVALID_POWER_MODE, "Invalid power mode given. Valid modes are 0 1 and 2."},
        {features::INVALID_TEMPERATURE_THRESHOLD, "Invalid temperature threshold given."},
        {features::INVALID_SECURE_ERASE_SETTING, "Invalid setting for secure erase."},
        {features::INVALID_LBA_FORMAT, "Invalid LBA format."},
        {features::INVALID_PROTECTION_INFORMATION, "Invalid protection information value."},
        {features::INVALID_METADATA_SETTINGS, "Invalid metadata settings."},
        {features::FEATURE_NOT_SUPPORTED, "Feature is not supported."},
        {features::INVALID_SMBUS_ADDRESS, "Invalid SM Bus address."},
        {features::INVALID_PROPERTY, "Invalid property specified."},
        {features::TOO_MANY_PROPERTIES, "Too many properties specified for this feature."},
        {features::NO_PROPERTIES, "No properties specified for this feature."},
        {features::NO_VALUE, "No value associated with specified property."},
        {features::INVALID_MAX_ADDRESS_VALUE,
         "Invalid max address value. Please select a positive value less "
         "than or equal to the native max LBA."},
        {features::INVALID_MAX_ADDRESS_PARAMETER, "Invalid parameter for max address feature. Supported "
                                                  "parameters are capacity, native, percent, and value."},
        {features::SELF_TEST_NOT_SUPPORTED, "The selected device does not support SMART Self-Test."},
        {features::INVALID_SELF_TEST_PARAMETER, "Invalid parameter(s) for drive self test feature."},
        {features::DIPM_NOT_SUPPORTED, "Drive does not support DIPM."},
        {features::WRITE_CACHE_NOT_SUPPORTED, "Drive does not support Write Cache."},
        {features::INVALID_PHY_SPEED, "Invalid PHY speed given. Supported values are: 1.5 3.0 and 6.0."},
        {features::INVALID_WRITE_CACHE_STATE,
         "Invalid write cache state option given. Valid options are: 1 2 and 3."},
        {features::INVALID_PLI_INTERVAL,
         "Invalid value given for PLI test time interval. Valid values are: 0-6 (inclusive)."},
        {features::INVALID_SECTOR_SIZE, "Invalid sector size."},
        {features::FIRMWARE_CURRENT,
         "The selected Morva SSD contains current firmware as of this tool release."},
        {features::NO_FIRMWARE_MODULE, "No firmware module found."},
        {features::NO_NAMESPACE_ID, "No namespace ID given."},
        {features::NO_NAMESPACE_SIZE, "No namespace size given."},
        {features::INVALID_NAMESPACE_ACTION,
         "Invalid namespace management action. Supported actions are create, delete, attach, and detach."},
        {features::INVALID_NAMESPACE_ID, "Invalid namespace ID given."},
        {features::LBA_FORMAT_NOT_SUPPORTED, "The LBA Format specified is not supported."},
        {features::NOT_ENOUGH_FREE_SPACE, "More free space is required to create the namespace."},
        {features::CONTROLLER_ALREADY_ATTACHED,
         "The specified controller is already attached to the given namespace."},
        {features::NAMESPACE_PRIVATE,
         "Could not attach the given controller. The specified namespace is private "
         "and is already attached to one controller."},
        {features::CONTROLLER_NOT_ATTACHED,
         "The specified controller is not attached to the given namespace."},
        {features::INVALID_CONTROLLER_LIST, "The controller list provided is invalid."},
        {features::INVALID_PHY_CONFIG, "Invalid PHY Config value given. Supported values are: 0 1 2 and 3."},
    };
    auto found = messages.find(code);
    // An unknown code gives an empty message rather than an error, and the code itself still
    // reaches the caller.
    return found == messages.end() ? std::string() : found->second;
}

} // namespace

Status success()
{
    // The defaults of Status already mean success: category 0, code 0 and "Completed
    // successfully."
    return Status();
}

// Code 0 keeps ok() true whatever the message says. The message replaces the default text, so an
// empty one leaves the status with no text at all.
Status successWith(const std::string& message)
{
    return make(GENERAL, 0, message);
}

// The five job interface outcomes concern the call itself, its input, job name, method, state or
// drive identifier, and not the value of a setting.
Status noInputXml()
{
    return make(JOB_INTERFACE, 2, "No input XML");
}

Status invalidJobName()
{
    return make(JOB_INTERFACE, 3, "Invalid job name");
}

Status invalidMethodType()
{
    return make(JOB_INTERFACE, 5, "Invalid method type");
}

Status notInitialized()
{
    return make(JOB_INTERFACE, 7, "Not initialized");
}

Status invalidDriveIdentifier()
{
    return make(JOB_INTERFACE, 10, "Invalid drive identifier");
}

// The next three differ in how the drive was named, by index, serial or path, and each has its own
// code so that the caller can tell which lookup failed.
Status deviceIndexInvalid()
{
    // Code 4 in this category is unrelated to feature code 4, INVALID_LOG_ID.
    return make(GENERAL, 4, "Provided device index is invalid. Device could not be found.");
}

Status deviceSerialInvalid()
{
    return make(GENERAL, 5, "Provided device serial is invalid. Device could not be found.");
}

Status devicePathInvalid()
{
    return make(GENERAL, 8, "Provided device path is invalid. Device could not be found.");
}

// Used for numbers that read well but lie outside their range, such as a logging interval of 0 or
// an eye diagram lane of 2.
Status requestOutOfBounds()
{
    return make(GENERAL, 14, "Request is out of bounds.");
}

Status invalidArguments()
{
    // Shares the number 36 with the feature error INVALID_PROPERTY; only the category tells them
    // apart.
    return make(GENERAL, 36, "Invalid arguments.");
}

// Concerns the form of a value: a type name other than the expected one, or text that does not
// read as that type.
Status invalidValueType()
{
    return make(GENERAL, 40, "Invalid value type provided for the attribute.");
}

// The code should be one of the features constants. Zero must not be passed, because ok() looks at
// the code alone and would report success.
Status feature(int32_t code)
{
    return make(FEATURE, code, featureMessage(code));
}

} // namespace statuses
} // namespace standin
