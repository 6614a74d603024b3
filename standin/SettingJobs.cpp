// The jobs behind the set and reset commands: each serves "SetProperty" requests for one
// drive and checks the value as the drive would. Nothing is changed: the model is fixed.
#include <limits>

#include "standin/JobTable.h"
#include "standin/Values.h"

namespace standin {

namespace {

// The kinds of drive a job serves. applySetting tests just the two exclusive values against
// drive.nvme, so Both passes by matching neither.
enum class Drives { Both, NvmeOnly, SataOnly };

// What a value check answers: a failure status, or success.
using ValueCheck = Status (*)(const Drive& drive, const std::string& value);

// One property a job accepts. A job may own several rows, as SCTFeatureControl does, so a row is
// found by job and key together.
struct Setting {
    const char* job;
    // Compared without regard to case, unlike the job name and the type, which must match exactly.
    const char* key;
    const char* type;
    // Runs after fitsType has accepted the value for this row's type, so a check on a numeric type
    // may count on readable text.
    ValueCheck check;
};

// What holds for a whole job, whichever of its properties is set.
struct JobSupport {
    const char* job;
    Drives drives;
    // Feature code answered when the drive is of the wrong kind: WriteCache and DIPM have codes of
    // their own, the other jobs share DRIVE_NOT_SUPPORTED.
    int32_t unsupportedCode;
    // Shown after the tool's own success text; empty for none.
    const char* note;
};

const char POWER_CYCLE_NOTE[] = "The device must be power cycled for the change to take effect.";

// Searched before SETTINGS: a job without a row here is refused as an unsupported feature, even if
// SETTINGS has rows for it.
const JobSupport SUPPORT[] = {
    {"EnduranceAnalyzer", Drives::Both, features::DRIVE_NOT_SUPPORTED,
     "Timed workload indicators reset. Run a workload of 60 minutes or more before reading "
     "EnduranceAnalyzer."},
    {"MaxAddress", Drives::Both, features::DRIVE_NOT_SUPPORTED, ""},
    {"PhyConfig", Drives::SataOnly, features::DRIVE_NOT_SUPPORTED, POWER_CYCLE_NOTE},
    {"SCTFeatureControl", Drives::SataOnly, features::DRIVE_NOT_SUPPORTED, ""},
    {"PowerGovernor", Drives::Both, features::DRIVE_NOT_SUPPORTED, ""},
    {"ErrorRecoveryControl", Drives::SataOnly, features::DRIVE_NOT_SUPPORTED, ""},
    {"PhySpeed", Drives::SataOnly, features::DRIVE_NOT_SUPPORTED, POWER_CYCLE_NOTE},
    {"SpreadSpectrumClocking", Drives::SataOnly, features::DRIVE_NOT_SUPPORTED, ""},
    {"NVMeFeatures", Drives::NvmeOnly, features::DRIVE_NOT_SUPPORTED, ""},
    {"WriteCache", Drives::SataOnly, features::WRITE_CACHE_NOT_SUPPORTED, ""},
    {"DIPM", Drives::SataOnly, features::DIPM_NOT_SUPPORTED, ""},
    {"LatencyTracking", Drives::NvmeOnly, features::DRIVE_NOT_SUPPORTED, ""},
};

// Both bounds are inclusive, and the caller picks the failure so that each setting keeps its own
// message.
Status inRange(const std::string& value, uint64_t low, uint64_t high, const Status& outside)
{
    uint64_t number = 0;
    // The result can be ignored because fitsType has already read the same text. Use this for
    // numeric types only: text such as "xyz" would leave number at 0, which passes wherever low is
    // 0.
    parseUnsigned(value, number);
    return (number >= low && number <= high) ? statuses::success() : outside;
}

// For settings limited by their type alone: an error recovery timer may be anything that fits
// uint16, 0 included.
Status anyValue(const Drive&, const std::string&)
{
    return statuses::success();
}

Status resetWord(const Drive&, const std::string& value)
{
    return iequals(value, "reset") ? statuses::success() : statuses::invalidArguments();
}

const Attribute* nativeMax(const Drive& drive)
{
    return drive.find("NativeMaxLBA");
}

// "native", a percentage of 1 to 100, a size in GB or an LBA, never past the native maximum.
Status maxAddress(const Drive& drive, const std::string& value)
{
    // Two different failures: this one is for a number that reads well but lies out of range, the
    // next for text that has none of the accepted forms.
    const Status badValue = statuses::feature(features::INVALID_MAX_ADDRESS_VALUE);
    const Status badParameter = statuses::feature(features::INVALID_MAX_ADDRESS_PARAMETER);
    uint64_t native = 0;
    parseUnsigned(nativeMax(drive)->value, native);
    if (iequals(value, "native")) {
        return statuses::success();
    }
    uint64_t number = 0;
    const bool percent = !value.empty() && value.back() == '%';
    // More than two characters are required, so a bare "GB" is not taken as a size; it fails the
    // digit test below instead.
    const bool gigabytes = value.size() > 2 && iequals(value.substr(value.size() - 2), "GB");
    // Cuts the unit off: "50%" leaves "50", "100GB" leaves "100", and a plain LBA stays whole.
    const std::string digits = value.substr(0, value.size() - (percent ? 1 : gigabytes ? 2 : 0));
    // The digit test is needed because parseUnsigned also reads hexadecimal and would take "1F" as
    // 31. After it, parseUnsigned can fail only on a number too large for 64 bits.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ||
        !parseUnsigned(digits, number)) {
        return badParameter;
    }
    if (percent) {
        return (number >= 1 && number <= 100) ? statuses::success() : badValue;
    }
    if (gigabytes) {
        // Decimal gigabytes in 512-byte blocks: 1953125 blocks each, with no remainder.
        const uint64_t blocksPerGigabyte = 1000000000ull / 512;
        // LBAs count from 0, so the drive holds native + 1 blocks. With a native maximum of
        // 3906249 that is 3906250 blocks, or exactly 2 GB: "2GB" fits and "3GB" does not. Dividing
        // the capacity, rather than multiplying number, keeps a huge request from overflowing.
        const bool fits = number >= 1 && number <= (native + 1) / blocksPerGigabyte;
        return fits ? statuses::success() : badValue;
    }
    // The native maximum itself is allowed; 0 is not.
    return (number >= 1 && number <= native) ? statuses::success() : badValue;
}

Status phyConfig(const Drive&, const std::string& value)
{
    return inRange(value, 0, 3, statuses::feature(features::INVALID_PHY_CONFIG));
}

Status sectorSize(const Drive&, const std::string& value)
{
    uint64_t number = 0;
    parseUnsigned(value, number);
    // Just these two sizes pass; anything between them, such as 1024, is refused.
    return (number == 512 || number == 4096) ? statuses::success()
                                             : statuses::feature(features::INVALID_SECTOR_SIZE);
}

Status pliInterval(const Drive&, const std::string& value)
{
    return inRange(value, 0, 6, statuses::feature(features::INVALID_PLI_INTERVAL));
}

Status loggingInterval(const Drive&, const std::string& value)
{
    // The upper bound equals the uint16 limit, so fitsType answers first for 65536 with an invalid
    // value type; of the values that get here, only 0 is out of bounds.
    return inRange(value, 1, 65535, statuses::requestOutOfBounds());
}

Status powerMode(const Drive&, const std::string& value)
{
    return inRange(value, 0, 2, statuses::feature(features::INVALID_POWER_MODE));
}

Status phySpeed(const Drive&, const std::string& value)
{
    // Compared as text, not as numbers: "6" and "6.0" pass, while "6.00" is refused.
    const char* const speeds[] = {"1.5", "3", "3.0", "6", "6.0"};
    for (const char* speed : speeds) {
        if (value == speed) {
            return statuses::success();
        }
    }
    return statuses::feature(features::INVALID_PHY_SPEED);
}

// Thresholds are in Celsius; the drive takes 0 to 80.
Status temperatureThreshold(const Drive&, const std::string& value)
{
    // Signed, so that "-5" is read as a number and gets the threshold message instead of a value
    // type error.
    int64_t number = 0;
    parseSigned(value, number);
    return (number >= 0 && number <= 80) ? statuses::success()
                                         : statuses::feature(features::INVALID_TEMPERATURE_THRESHOLD);
}

Status smBusAddress(const Drive&, const std::string& value)
{
    return inRange(value, 1, 255, statuses::feature(features::INVALID_SMBUS_ADDRESS));
}

Status onlyTrue(const Drive&, const std::string& value)
{
    // "false" is a valid boolean and passes fitsType, but a reset can only be requested, so it is
    // refused here.
    return iequals(value, "true") ? statuses::success() : statuses::feature(features::INVALID_PROPERTY);
}

Status upTo255(const Drive&, const std::string& value)
{
    return inRange(value, 0, 255, statuses::requestOutOfBounds());
}

Status writeCacheState(const Drive&, const std::string& value)
{
    return inRange(value, 1, 3, statuses::feature(features::INVALID_WRITE_CACHE_STATE));
}

// The type column must be a name fitsType knows if the text is to be checked before the row's own
// check sees it.
const Setting SETTINGS[] = {
    {"EnduranceAnalyzer", "EnduranceAnalyzer", "string", resetWord},
    {"MaxAddress", "MaximumLBA", "string", maxAddress},
    {"PhyConfig", "PhyConfig", "uint16", phyConfig},
    {"SCTFeatureControl", "PhysicalSectorSize", "uint16", sectorSize},
    {"SCTFeatureControl", "PLITestTimeInterval", "uint16", pliInterval},
    {"SCTFeatureControl", "TemperatureLoggingInterval", "uint16", loggingInterval},
    {"PowerGovernor", "PowerGovernorMode", "uint32", powerMode},
    {"ErrorRecoveryControl", "ReadErrorRecoveryTimer", "uint16", anyValue},
    {"ErrorRecoveryControl", "WriteErrorRecoveryTimer", "uint16", anyValue},
    {"PhySpeed", "PhySpeed", "string", phySpeed},
    {"SpreadSpectrumClocking", "SSCEnabled", "boolean", anyValue},
    {"NVMeFeatures", "TempThreshold", "sint32", temperatureThreshold},
    {"NVMeFeatures", "SMBusAddress", "uint32", smBusAddress},
    {"NVMeFeatures", "ResetCRCError", "boolean", onlyTrue},
    {"NVMeFeatures", "AggregationThreshold", "uint32", upTo255},
    {"NVMeFeatures", "AggregationTime", "uint32", upTo255},
    {"WriteCache", "WriteCacheState", "uint16", writeCacheState},
    {"WriteCache", "WriteCacheReorderingStateEnabled", "boolean", anyValue},
    {"WriteCache", "WriteCacheEnabled", "boolean", anyValue},
    {"DIPM", "DIPMEnabled", "boolean", anyValue},
    {"LatencyTracking", "LatencyTrackingEnabled", "boolean", anyValue},
};

// Whether the value text reads as its type: numbers within the type's width, booleans as
// true or false; texts always.
bool fitsType(const std::string& type, const std::string& value)
{
    uint64_t number = 0;
    int64_t signedNumber = 0;
    bool flag = false;
    if (type == "uint16") {
        // Hexadecimal text counts as well: "0xFFFF" fits as 65535, while "65536" does not.
        return parseUnsigned(value, number) && number <= std::numeric_limits<uint16_t>::max();
    }
    if (type == "uint32") {
        return parseUnsigned(value, number) && number <= std::numeric_limits<uint32_t>::max();
    }
    if (type == "sint32") {
        return parseSigned(value, signedNumber) && signedNumber >= std::numeric_limits<int32_t>::min() &&
               signedNumber <= std::numeric_limits<int32_t>::max();
    }
    if (type == "boolean") {
        return parseBoolean(value, flag);
    }
    // Type "string" ends up here, so the row's own check is the sole judge of the text.
    return true;
}

// One handler serves all the rows: it is given the job name and finds that job's rules in SUPPORT
// and SETTINGS, so the spelling must agree with those tables, case included.
const JobRow ROWS[] = {
    {"EnduranceAnalyzer", nullptr, nullptr, applySetting},
    {"MaxAddress", nullptr, nullptr, applySetting},
    {"PhyConfig", nullptr, nullptr, applySetting},
    {"SCTFeatureControl", nullptr, nullptr, applySetting},
    {"PowerGovernor", nullptr, nullptr, applySetting},
    {"ErrorRecoveryControl", nullptr, nullptr, applySetting},
    {"PhySpeed", nullptr, nullptr, applySetting},
    {"SpreadSpectrumClocking", nullptr, nullptr, applySetting},
    {"NVMeFeatures", nullptr, nullptr, applySetting},
    {"WriteCache", nullptr, nullptr, applySetting},
    {"DIPM", nullptr, nullptr, applySetting},
};

} // namespace

// Goes from the general to the particular, and the first failure is the answer: unknown job, wrong
// kind of drive, unknown property, wrong type, then the value itself. A SATA job sent to an NVMe
// drive is thus refused for the drive even if its value is bad too.
Status applySetting(const std::string& job, const Drive& drive, const RequestProperty& property)
{
    const JobSupport* support = nullptr;
    for (const JobSupport& entry : SUPPORT) {
        if (job == entry.job) {
            support = &entry;
        }
    }
    if (support == nullptr) {
        return statuses::feature(features::FEATURE_NOT_SUPPORTED);
    }
    if ((support->drives == Drives::NvmeOnly && !drive.nvme) ||
        (support->drives == Drives::SataOnly && drive.nvme)) {
        return statuses::feature(support->unsupportedCode);
    }
    for (const Setting& setting : SETTINGS) {
        if (job != setting.job || !iequals(property.name, setting.key)) {
            continue;
        }
        // The type sent with the property must equal the table's, even if the value would read as
        // either: "uint32" is refused for a uint16 setting.
        if (property.type != setting.type || !fitsType(setting.type, property.value)) {
            return statuses::invalidValueType();
        }
        Status checked = setting.check(drive, property.value);
        // An empty note replaces the default success text with an empty message; callers should
        // judge the outcome by ok(), not by the text.
        return checked.ok() ? statuses::successWith(support->note) : checked;
    }
    // The job exists and suits the drive, but has no property of this name.
    return statuses::feature(features::INVALID_PROPERTY);
}

JobRows settingJobs()
{
    // The count comes from the array itself, so a new row needs no change here.
    return {ROWS, sizeof ROWS / sizeof ROWS[0]};
}

} // namespace standin
