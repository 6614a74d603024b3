/*
 * Runs one XML request against a job and records what came of it. run checks the request's name
 * and type, hands the work to an overridable operation, then stores the end time and the status.
 * Set requests first pass through getRequestedSetProperties, which narrows the input to one
 * property with a value. setProgress can report to a callback with a document built by
 * createProgressXml. Input and devices have to be in place before run, which reads both without a
 * lock.
 */
#include "zol/interfaces/zoli/interface/Job.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/thread/lock_guard.hpp>

#include "zol/core/FeatureStatusCodes.h"
#include "zol/core/GlobalLogging.h"
#include "zol/core/StatusCodes.h"
#include "zol/core/Strings.h"
#include "zol/core/XmlConverter.h"
#include "zol/core/XmlMessage.h"
#include "zol/core/XmlVocabulary.h"
#include "zol/interfaces/zoli/interface/JobConstants.h"

namespace zol {
namespace interfaces {
namespace zoli {

namespace cx = zol::core::xml;
using zol::core::Status;

namespace {

typedef boost::lock_guard<boost::mutex> Lock;

const char JOB_CATEGORY[] = "Job";
const char STATE_VALUE[] = "State";
const char PROGRESS_VALUE[] = "Progress";

// UTC is used so that a daylight saving change cannot shift the span between start and end.
boost::posix_time::ptime now()
{
    return boost::posix_time::microsec_clock::universal_time();
}

} // namespace

// Both times begin as not_a_date_time, the default of boost's ptime, and stay so until the first
// run.
Job::Job(const std::string& name)
    : name(name), progressNotification(false), progress(0), stopRequested(false), auxiliaryFlag(false),
      state(STATE_CREATED)
{
}

Job::~Job() = default;

Status Job::run(Output& output)
{
    ZOL_TRACE_SCOPE();
    // The result begins as the answer for a missing input and is replaced as the checks pass: a
    // request with the wrong name leaves with code 3, one with the right name but an unknown type
    // with code 5.
    Status result = errors::noInputXml();
    state = STATE_RUNNING;
    {
        Lock lock(statusMutex);
        startTime = now();
    }
    if (input) {
        const std::string type = input->getAttribute(cx::tags::Type);
        const std::string requestName = input->getAttribute(cx::tags::Name);
        ZOL_LOG_INFO("Type = " << type);
        ZOL_LOG_INFO("Method Name = " << requestName);
        result = errors::invalidJobName();
        if (requestName == name) {
            result = errors::invalidMethodType();
            if (type == xml::tags::types::Method) {
                result = runMethod(output);
                // Any reply data counts as success; an empty or missing output keeps the
                // job's own answer.
                if (output && !output->isEmpty()) {
                    result = zol::core::statusCompletedSuccessfully();
                }
            } else if (type == xml::tags::types::GetProperties) {
                getProperties(output);
                result = zol::core::statusCompletedSuccessfully();
            } else if (type == xml::tags::types::SetProperty) {
                if (devices.size() == 1) {
                    std::unique_ptr<zol::core::PropertyMap> requested(new zol::core::PropertyMap());
                    result = getRequestedSetProperties(requested);
                    // A default Status is how getRequestedSetProperties reports success; the map
                    // then holds exactly one entry, which makes begin() valid here.
                    if (result == Status() && requested) {
                        result = setProperty(requested->begin()->second);
                    }
                } else if (devices.empty()) {
                    result = zol::core::featureStatusNoDeviceSelected();
                } else {
                    result = zol::core::featureStatusMultipleDevicesSelected();
                }
            }
        }
    }
    {
        // The block ends before setStatus, which takes the same mutex; boost::mutex is not
        // recursive, so nesting the two would deadlock.
        Lock lock(statusMutex);
        endTime = now();
    }
    // The status and end time are stored before the state changes, so a thread that sees
    // STATE_FINISHED finds this run's status and not the previous one.
    setStatus(result);
    state = STATE_FINISHED;
    return result;
}

bool Job::isAvailable()
{
    return true;
}

void Job::copy(const Job& other)
{
    // getStatus returns a copy and releases the other job's lock first, so the two status locks
    // are never held together.
    setStatus(other.getStatus());
    if (other.input) {
        setInput(*other.input);
    }
    // Only the pointers are copied: both jobs then share the same Device objects, unlike the
    // input, which is cloned.
    setDevices(other.devices);
}

Status Job::runMethod(Output& output)
{
    (void)output;
    return zol::core::featureStatusFeatureNotSupported();
}

Status Job::getProperties(Output& output)
{
    (void)output;
    return zol::core::featureStatusFeatureNotSupported();
}

Status Job::setProperty(const zol::core::Property& property)
{
    (void)property;
    return zol::core::featureStatusFeatureNotSupported();
}

std::string Job::getName() const
{
    return name;
}

int64_t Job::getId() const
{
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(this));
}

std::unique_ptr<cx::XmlElement>& Job::getInput()
{
    return input;
}

void Job::setInput(const cx::XmlElement& element)
{
    // The clone is made before the old input is released, so an element of the current input may
    // be passed.
    input = element.clone();
}

Job::DeviceList& Job::getDevices()
{
    return devices;
}

const Job::DeviceList& Job::getDevices() const
{
    return devices;
}

void Job::setDevices(const DeviceList& value)
{
    devices = value;
}

int32_t Job::getState() const
{
    return state;
}

int32_t Job::setState(int32_t value)
{
    return state.exchange(value);
}

uint8_t Job::getProgress() const
{
    return progress;
}

void Job::setProgress(uint8_t value)
{
    // Stored first because createProgressXml reads the value back through getProgress: after
    // setProgress(40) the document says 40.
    progress = value;
    if (!progressNotification || progressCallback.function == nullptr) {
        return;
    }
    // Building the document takes statusMutex through getStatus, so setProgress must not be called
    // with that lock held.
    std::unique_ptr<cx::XmlObject> document = createProgressXml();
    progressCallback.function(progressCallback.context, getId(), document);
}

bool Job::isProgressNotificationEnabled() const
{
    return progressNotification;
}

void Job::setProgressNotificationEnabled(bool enabled)
{
    progressNotification = enabled;
}

void Job::setProgressCallback(const ProgressCallback& callback)
{
    progressCallback = callback;
}

bool Job::requestStop()
{
    // exchange reads and sets in one step, so of several threads asking at once just one gets
    // false.
    return stopRequested.exchange(true);
}

bool Job::isStopRequested() const
{
    return stopRequested;
}

bool Job::getAuxiliaryFlag() const
{
    return auxiliaryFlag;
}

Status Job::getStatus() const
{
    Lock lock(statusMutex);
    return status;
}

void Job::setStatus(const Status& value)
{
    Lock lock(statusMutex);
    status.assign(value.getCategory(), value.getCode(), value.getMessage());
}

boost::posix_time::ptime Job::getStartTime() const
{
    return startTime;
}

boost::posix_time::ptime Job::getEndTime() const
{
    return endTime;
}

std::unique_ptr<cx::XmlObject> Job::createProgressXml() const
{
    std::unique_ptr<cx::XmlObject> document(new cx::XmlObject());
    document->attributes[cx::tags::Name] = name;
    document->attributes[cx::tags::Category] = JOB_CATEGORY;
    // The cast to unsigned makes an address with its top bit set print as a large positive number.
    document->attributes[cx::tags::Identifier] =
        zol::core::strings::uint64ToString(static_cast<uint64_t>(getId()));
    // Both values are decimal digits, which the object's property setter keeps as they are.
    document->setProperty(STATE_VALUE, zol::core::strings::int32ToString(getState()));
    document->setProperty(PROGRESS_VALUE, zol::core::strings::uint8ToString(getProgress()));
    document->objects.push_back(zol::core::XmlConverter::statusToXml(getStatus()));
    return document;
}

std::unique_ptr<zol::core::PropertyMap> Job::getRequestedProperties() const
{
    if (input) {
        // Requests are objects; the reader also gives messages.
        if (const auto* objects = cx::childObjects(*input)) {
            for (const auto& object : *objects) {
                if (object && object->getAttribute(cx::tags::Name) == xml::tags::names::Properties) {
                    return zol::core::XmlConverter::toPropertyMap(*object);
                }
            }
        }
    }
    // An empty map instead of null lets getRequestedSetProperties ask for the size straight away.
    return std::unique_ptr<zol::core::PropertyMap>(new zol::core::PropertyMap());
}

Status Job::getRequestedSetProperties(std::unique_ptr<zol::core::PropertyMap>& out) const
{
    out = getRequestedProperties();
    if (out->size() > 1) {
        ZOL_LOG_INFO("Too many properties");
        out.reset();
        return zol::core::featureStatusTooManyPropertiesSpecifiedForFeature();
    }
    if (out->empty()) {
        ZOL_LOG_INFO("No properties found");
        out.reset();
        return zol::core::featureStatusNoPropertiesSpecifiedForFeature();
    }
    // The tests for several and for no properties come first, so exactly one entry is left and
    // begin() can be read.
    if (out->begin()->second.getValueSize() == 0) {
        ZOL_LOG_INFO("Property has no value");
        out.reset();
        return zol::core::featureStatusNoValueAssociatedWithSpecifiedProperty();
    }
    return Status();
}

bool Job::isStopRequested(const Job* job)
{
    return job != nullptr && job->isStopRequested();
}

void Job::setStatus(Job* job, const Status& status)
{
    if (job != nullptr) {
        job->setStatus(status);
    }
}

void Job::setProgress(Job* job, uint8_t value)
{
    if (job != nullptr) {
        job->setProgress(value);
    }
}

} // namespace zoli
} // namespace interfaces
} // namespace zol
