// The drive jobs whose input is the value of the command's own target, and the read scan.

#include "features/DriveSettingDescriptors.h"
#include "features/FeatureConstants.h"
#include "features/LogAndFormatDescriptors.h"
#include "features/SecurityScanDescriptors.h"
#include "frontend/MorvaSSDFeature.h"
#include "zol/core/Strings.h"
#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/zoli/interface/JobConstants.h"
#include "zol/interfaces/zoli/interface/RequestBuilder.h"

namespace pal {
namespace morvassd {

namespace {
// Builds the requests for jobs that take their input from the value typed on a target, and for the
// read scan. Both entry points start with methodRequest, which resolves the drive and creates the
// request, then translate the typed words into the property values the library takes, and finally
// send the job for its output. Unknown words are refused before sending, with a message listing
// what is supported.
const std::string READS = "reads";
const std::string WRITES = "writes";
const std::string READ_SCAN = "ReadScan";
const std::string TRUE_TEXT = "true";
const std::string FALSE_TEXT = "false";
const std::string SELF_TEST_NOTICE =
    "Running drive self-test routine. This can take several minutes to complete.";
const std::string MESSAGE_INVALID_LATENCY_LOG =
    "Invalid latency log given. Supported values are 'reads' and 'writes'.";
const std::string MESSAGE_INVALID_NVME_LOG =
    "Invalid NVMe log given. Supported values are 'ErrorInfo', 'SmartHealthInfo', 'FirmwareSlotInfo', "
    "'TemperatureStatistics', 'QueueMetrics', or not specified for all of them.";
const std::string MESSAGE_INVALID_SELF_TEST =
    "Invalid self test given. Supported values are 'short', 'extended', and 'conveyance'. If nothing is "
    "specified, a short test will be ran.";
const std::string MESSAGE_INVALID_SCAN = "Must specify ReadScan as option for -scan target.";
const std::string MESSAGE_INVALID_BOOLEAN = "Must specify true|false for the given property: ";

// The value the command's target was typed with; false when the target is absent.
bool targetValue(const cli::framework::ParsedCommand& parsed, const cli::framework::CommandSpecPart& target,
                 std::string& value)
{
    // A target typed without a value still counts as present: the result is true and value is
    // empty. Callers rely on that to tell "typed bare" from "not typed".
    const auto found = parsed.targets.find(target.name);
    if (found == parsed.targets.end()) {
        return false;
    }
    value = found->second;
    return true;
}

// The log page identifier of an NVMe log name, compared without regard to case; false for a
// name that is none of them.
bool nvmeLogId(const std::string& name, int32_t& logId)
{
    namespace names = zol::features::nvme_get_log::log_names;
    namespace ids = zol::features::nvme_get_log::log_ids;
    // The rows refer to the library's name constants instead of copying them, which holds because
    // those outlive the call.
    const struct {
        const std::string& name;
        int32_t id;
    } logs[] = {{names::ErrorInfo, ids::ERROR_INFO},
                {names::SmartHealthInfo, ids::SMART_HEALTH},
                {names::FirmwareSlotInfo, ids::FIRMWARE_SLOT_INFO},
                {names::TemperatureStatistics, ids::TEMP_STATISTICS},
                {names::QueueMetrics, ids::QUEUE_METRICS}};
    for (const auto& log : logs) {
        if (zol::core::strings::equals(name, log.name, true)) {
            logId = log.id;
            return true;
        }
    }
    // logId is left untouched here, so a caller may use it only after a true result.
    return false;
}

// The self-test type a typed name stands for, in its own spelling; false for an unknown name.
bool selfTestType(const std::string& name, std::string& testType)
{
    namespace constants = zol::features::drive_self_test::constants;
    // The list holds pointers because an initializer list cannot hold references, and it avoids
    // copying the strings.
    for (const std::string* known :
         {&constants::TEST_TYPE_SHORT, &constants::TEST_TYPE_EXTENDED, &constants::TEST_TYPE_CONVEYANCE}) {
        if (zol::core::strings::equals(name, *known, true)) {
            // The constant is handed back, not the typed text, so a name typed in another letter
            // case still reaches the library in the spelling it defines.
            testType = *known;
            return true;
        }
    }
    return false;
}

// The "Method" request of jobName for the drive the command names, if it names one; null, or
// the drive target's refusal.
cli::framework::ResultBase* methodRequest(MorvaSSDFeature& feature, const std::string& jobName,
                                          const cli::framework::ParsedCommand& parsed,
                                          zol::interfaces::zoli::Request& request)
{
    namespace zoli = zol::interfaces::zoli;
    std::string driveId;
    if (cli::framework::ResultBase* failure =
            feature.resolveDriveTarget(parsed, driveId, cli::framework::TARGET_MORVASSD)) {
        return failure;
    }
    // The caller's request is assigned only on this path. After a refusal it is still as
    // default-constructed and must not be dereferenced.
    request = zoli::createRequest(jobName, zoli::xml::tags::types::Method, true, driveId);
    return nullptr;
}

} // namespace

// The job name, compared without regard to case, picks which target is read. A job matching none
// of the branches is sent with the drive alone.
cli::framework::ResultBase* MorvaSSDFeature::runTargetJob(const std::string& jobName,
                                                          const cli::framework::ParsedCommand& parsed)
{
    cli::framework::FunctionTrace trace(__FILE__, "runTargetJob", __LINE__);
    namespace zoli = zol::interfaces::zoli;
    namespace strings = zol::core::strings;
    namespace constants = zol::features::drive_self_test::constants;
    zoli::Request request;
    if (cli::framework::ResultBase* failure = methodRequest(*this, jobName, parsed, request)) {
        return failure;
    }

    std::string notice;
    std::string value;
    if (strings::equals(jobName, zoli::jobs::LatencyTracking, true)) {
        if (targetValue(parsed, cli::framework::TARGET_LATENCYSTATISTICS, value)) {
            // One boolean property carries both choices: "reads" sends true and "writes" sends
            // false. For "WRITES", reads is false, the second comparison matches, and false goes
            // out. An empty value matches neither word and is refused.
            const bool reads = strings::equals(value, READS, true);
            if (!reads && !strings::equals(value, WRITES, true)) {
                return errorResult(CODE_BAD_VALUE, MESSAGE_INVALID_LATENCY_LOG);
            }
            zoli::addPropertyValue(request, zol::features::latencyStatisticsForReadCommandsProperty(),
                                   strings::boolToString(reads));
        }
    } else if (strings::equals(jobName, zoli::jobs::NVMeGetLog, true)) {
        // No log name asks for every log.
        if (targetValue(parsed, cli::framework::TARGET_NVMELOG, value) && !value.empty()) {
            // The zero is only a starting value; it is never sent, since an unknown name returns
            // before the property is added.
            int32_t logId = 0;
            if (!nvmeLogId(value, logId)) {
                return errorResult(CODE_BAD_VALUE, MESSAGE_INVALID_NVME_LOG);
            }
            zoli::addPropertyValue(request, zol::features::logIdProperty(), strings::int32ToString(logId));
        }
    } else if (strings::equals(jobName, zoli::jobs::DriveSelfTest, true)) {
        // A short captive test is always asked for; a named type follows it, and the library
        // takes the last type it is given.
        zoli::addPropertyValue(request, zol::features::testTypeProperty(), constants::TEST_TYPE_SHORT);
        zoli::addPropertyValue(request, zol::features::modeProperty(), constants::CAPTIVE_MODE);
        // A bare target prints the notice and keeps the short type added above. A typed "extended"
        // adds a second test type after it, so the order of these additions matters.
        if (targetValue(parsed, cli::framework::TARGET_SELFTEST, value)) {
            notice = SELF_TEST_NOTICE;
            std::string testType;
            if (!value.empty()) {
                if (!selfTestType(value, testType)) {
                    return errorResult(CODE_BAD_VALUE, MESSAGE_INVALID_SELF_TEST);
                }
                zoli::addPropertyValue(request, zol::features::testTypeProperty(), testType);
            }
        }
    }

    // Printing waits until the type has been checked, so a refused name gives only the error. It
    // comes before sending so that the user sees it ahead of a long wait.
    if (!notice.empty()) {
        getConsole() << notice << std::endl;
    }
    return sendJobForOutput(*request);
}

// The scan target and the full-scan property are independent: either, both or neither may be
// typed, and each adds its own property.
cli::framework::ResultBase* MorvaSSDFeature::startReadScan(const std::string& jobName,
                                                           const cli::framework::ParsedCommand& parsed)
{
    cli::framework::FunctionTrace trace(__FILE__, "startReadScan", __LINE__);
    namespace zoli = zol::interfaces::zoli;
    namespace strings = zol::core::strings;
    zoli::Request request;
    if (cli::framework::ResultBase* failure = methodRequest(*this, jobName, parsed, request)) {
        return failure;
    }

    std::string scan;
    if (targetValue(parsed, cli::framework::TARGET_SCAN, scan)) {
        // The target accepts a single word in any letter case, and an empty value is refused too.
        // The word itself is not sent; its presence becomes "true".
        if (!strings::equals(scan, READ_SCAN, true)) {
            return errorResult(CODE_BAD_VALUE, MESSAGE_INVALID_SCAN);
        }
        zoli::addPropertyValue(request, zol::features::readScanProperty(), TRUE_TEXT);
    }
    const zol::core::Property fullScan = zol::features::fullScanProperty();
    const auto typed = parsed.properties.find(fullScan.getKey());
    if (typed != parsed.properties.end()) {
        // The check ignores case but the text is passed on as typed, so "TRUE" is accepted and
        // sent as "TRUE". Words such as "yes" or "1", and an empty value, are refused.
        if (!strings::equals(typed->second, TRUE_TEXT, true) &&
            !strings::equals(typed->second, FALSE_TEXT, true)) {
            return errorResult(CODE_BAD_VALUE, MESSAGE_INVALID_BOOLEAN + fullScan.getKey());
        }
        zoli::addPropertyValue(request, fullScan, typed->second);
    }

    return sendJobForOutput(*request);
}

} // namespace morvassd
} // namespace pal
