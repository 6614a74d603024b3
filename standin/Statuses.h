#pragma once

#include <cstdint>
#include <string>

namespace standin {

// A job outcome as replies carry it: category, code and message. Code 0 is success in every
// category. The categories are the toolkit's: 0 general, 10 feature errors, 11 job interface.
struct Status {
    int32_t category = 0;
    int32_t code = 0;
    std::string message = "Completed successfully.";

    bool ok() const { return code == 0; }
};

// The statuses the drive model answers with, each built in one place so the README and the
// replies cannot drift apart.
namespace statuses {

Status success();
// Success whose message the tool shows after its own text (set commands).
Status successWith(const std::string& message);

// Job interface (category 11).
Status noInputXml();
Status invalidJobName();
Status invalidMethodType();
Status notInitialized();
Status invalidDriveIdentifier();

// General (category 0).
Status deviceIndexInvalid();
Status deviceSerialInvalid();
Status devicePathInvalid();
Status requestOutOfBounds();
Status invalidArguments();
Status invalidValueType();

// Feature errors (category 10).
Status feature(int32_t code);

} // namespace statuses

// Feature error codes the model uses; statuses::feature gives each its message.
namespace features {
const int32_t DRIVE_NOT_SUPPORTED = 3;
const int32_t INVALID_LOG_ID = 4;
const int32_t NO_DEVICE_SELECTED = 5;
const int32_t MULTIPLE_DEVICES_SELECTED = 6;
const int32_t INVALID_POWER_MODE = 18;
const int32_t INVALID_TEMPERATURE_THRESHOLD = 19;
const int32_t INVALID_SECURE_ERASE_SETTING = 27;
const int32_t INVALID_LBA_FORMAT = 28;
const int32_t INVALID_PROTECTION_INFORMATION = 29;
const int32_t INVALID_METADATA_SETTINGS = 31;
const int32_t FEATURE_NOT_SUPPORTED = 34;
const int32_t INVALID_SMBUS_ADDRESS = 35;
const int32_t INVALID_PROPERTY = 36;
const int32_t TOO_MANY_PROPERTIES = 37;
const int32_t NO_PROPERTIES = 38;
const int32_t NO_VALUE = 39;
const int32_t INVALID_MAX_ADDRESS_VALUE = 42;
const int32_t INVALID_MAX_ADDRESS_PARAMETER = 43;
const int32_t SELF_TEST_NOT_SUPPORTED = 44;
const int32_t INVALID_SELF_TEST_PARAMETER = 46;
const int32_t DIPM_NOT_SUPPORTED = 47;
const int32_t WRITE_CACHE_NOT_SUPPORTED = 48;
const int32_t INVALID_PHY_SPEED = 51;
const int32_t INVALID_WRITE_CACHE_STATE = 57;
const int32_t INVALID_PLI_INTERVAL = 58;
const int32_t INVALID_SECTOR_SIZE = 59;
const int32_t FIRMWARE_CURRENT = 64;
const int32_t NO_FIRMWARE_MODULE = 71;
const int32_t NO_NAMESPACE_ID = 76;
const int32_t NO_NAMESPACE_SIZE = 78;
const int32_t INVALID_NAMESPACE_ACTION = 79;
const int32_t INVALID_NAMESPACE_ID = 80;
const int32_t LBA_FORMAT_NOT_SUPPORTED = 81;
const int32_t NOT_ENOUGH_FREE_SPACE = 82;
const int32_t CONTROLLER_ALREADY_ATTACHED = 85;
const int32_t NAMESPACE_PRIVATE = 86;
const int32_t CONTROLLER_NOT_ATTACHED = 87;
const int32_t INVALID_CONTROLLER_LIST = 88;
const int32_t INVALID_PHY_CONFIG = 89;
} // namespace features

} // namespace standin
