#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/thread/mutex.hpp>

#include "zol/core/Property.h"
#include "zol/core/PropertyMap.h"
#include "zol/core/Status.h"
#include "zol/core/XmlElement.h"
#include "zol/core/XmlObject.h"
#include "zol/core/devices/Device.h"

namespace zol {
namespace interfaces {
namespace zoli {

// The abstract base of the feature library's jobs. A job runs one request document by its
// request type through operations each concrete job overrides, and keeps the state, the
// progress, the status and the times of its last run; a progress callback receives a small
// XML document whenever the progress changes and notification is enabled. The status is
// guarded by the job's own lock; state, progress and the flags are atomic and may be read
// from any thread, also during run. Input, devices and the callback are not guarded.
class Job {
public:
    static constexpr int32_t STATE_CREATED = 2;
    static constexpr int32_t STATE_RUNNING = 4;
    static constexpr int32_t STATE_FINISHED = 7;

    typedef std::unique_ptr<zol::core::xml::XmlElement> Output;
    typedef std::vector<std::shared_ptr<zol::core::Device>> DeviceList;

    // Receives the context it was registered with, the job's identifier and the progress
    // document; it may take the document over, and whatever the handle still holds
    // afterwards is destroyed.
    struct ProgressCallback {
        void* context = nullptr;
        void (*function)(void* context, int64_t jobId,
                         std::unique_ptr<zol::core::xml::XmlObject>& document) = nullptr;
    };

    explicit Job(const std::string& name);
    virtual ~Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    // Runs the input: a request whose "name" is this job's and whose "type" is "Method",
    // "GetProperties" or "SetProperty" reaches runMethod, getProperties or setProperty (a
    // "SetProperty" request needs exactly one device and exactly one property with a
    // value). Anything else is refused with a category-11 or category-10 status. The
    // result is also stored as the job's status; both times are set.
    virtual zol::core::Status run(Output& output);
    // A new copy of the concrete job that the caller owns.
    virtual Job* clone() const = 0;
    // What the concrete job does, in a line of text.
    virtual std::string describe() const = 0;
    virtual bool isAvailable();
    // Takes over the other job's status, its input (a clone, when it has one) and its
    // devices; name, state, progress, flags, callback and times stay.
    virtual void copy(const Job& other);
    // The work of each request type; the base ones answer "Feature is not supported.".
    virtual zol::core::Status runMethod(Output& output);
    virtual zol::core::Status getProperties(Output& output);
    virtual zol::core::Status setProperty(const zol::core::Property& property);

    std::string getName() const;
    // The job object's address, unique among the jobs alive at one time.
    int64_t getId() const;
    std::unique_ptr<zol::core::xml::XmlElement>& getInput();
    // The input becomes a clone of the element.
    void setInput(const zol::core::xml::XmlElement& element);
    DeviceList& getDevices();
    const DeviceList& getDevices() const;
    void setDevices(const DeviceList& devices);
    int32_t getState() const;
    // Answers the previous state.
    int32_t setState(int32_t state);
    uint8_t getProgress() const;
    // Stores the progress and, with notification enabled and a callback set, hands the
    // callback a fresh progress document.
    void setProgress(uint8_t progress);
    // Off until a concrete job or its owner turns it on.
    bool isProgressNotificationEnabled() const;
    void setProgressNotificationEnabled(bool enabled);
    void setProgressCallback(const ProgressCallback& callback);
    // Raises the stop flag and answers its previous value; the base never reads it.
    bool requestStop();
    bool isStopRequested() const;
    bool getAuxiliaryFlag() const;
    zol::core::Status getStatus() const;
    void setStatus(const zol::core::Status& status);
    // Written by run under the status lock, read without it: read them once run returned.
    boost::posix_time::ptime getStartTime() const;
    boost::posix_time::ptime getEndTime() const;

    // "Job" object with the name and the identifier, the State and Progress values and the
    // status object of getStatus().
    std::unique_ptr<zol::core::xml::XmlObject> createProgressXml() const;
    // The properties of the input's first object named "Properties"; an empty map when there
    // is none (or no input).
    std::unique_ptr<zol::core::PropertyMap> getRequestedProperties() const;
    // The one property a "SetProperty" request carries: success with the map in out, or
    // "Too many properties" (37), "No properties" (38) or "No value" (39) with out empty.
    zol::core::Status getRequestedSetProperties(std::unique_ptr<zol::core::PropertyMap>& out) const;

    // The same for a job that may be null (then nothing happens, and no stop is requested).
    static bool isStopRequested(const Job* job);
    static void setStatus(Job* job, const zol::core::Status& status);
    static void setProgress(Job* job, uint8_t progress);

private:
    DeviceList devices;
    std::unique_ptr<zol::core::xml::XmlElement> input;
    std::string name;
    bool progressNotification;
    ProgressCallback progressCallback;
    std::atomic<uint8_t> progress;
    std::atomic<bool> stopRequested;
    std::atomic<bool> auxiliaryFlag;
    std::atomic<int32_t> state;
    mutable boost::mutex statusMutex;
    zol::core::Status status;
    boost::posix_time::ptime startTime;
    boost::posix_time::ptime endTime;
};

} // namespace zoli
} // namespace interfaces
} // namespace zol
