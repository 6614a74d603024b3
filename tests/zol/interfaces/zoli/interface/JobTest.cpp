// The job base class: how a request is run by its type, the refusals, the one property of a
// "SetProperty" request, the progress document and its callback.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/zol/core/OutputCapture.h"
#include "zol/core/FeatureStatusCodes.h"
#include "zol/core/Strings.h"
#include "zol/core/XmlList.h"
#include "zol/interfaces/zoli/interface/Job.h"
#include "zol/interfaces/zoli/interface/JobConstants.h"
#include "zol/interfaces/zoli/interface/RequestBuilder.h"

using zol::core::Property;
using zol::core::Status;
using zol::core::xml::XmlObject;
namespace zoli = zol::interfaces::zoli;
namespace types = zol::interfaces::zoli::xml::tags::types;

namespace {

// Leaves the work of each request type to the base.
class PlainJob : public zoli::Job {
public:
    explicit PlainJob(const std::string& name) : Job(name) {}
    // Passes on the name alone; input, devices and status of the original aren't handed over. The
    // caller receives a raw pointer from new and has to delete it.
    Job* clone() const override { return new PlainJob(getName()); }
    std::string describe() const override { return "plain"; }
};

// Answers fixed statuses and records what it was asked.
class RecordingJob : public PlainJob {
public:
    RecordingJob() : PlainJob(zoli::jobs::MorvaSSD) {}

    Status runMethod(Output& output) override
    {
        ++methods;
        if (fillOutput) {
            output.reset(new XmlObject("reply", "", ""));
        }
        return answer;
    }
    Status getProperties(Output& output) override
    {
        ++gets;
        // Fills the output and still returns answer, which is a failure by default, so a test can
        // tell whether run takes over this status.
        output.reset(new XmlObject("properties", "", ""));
        return answer;
    }
    Status setProperty(const Property& property) override
    {
        ++sets;
        setKey = property.getKey();
        setValue = property.getValueAsString();
        return answer;
    }

    // A failure by default: when run ends with category 0 and code 0, the success must come from
    // run itself and not from this object.
    Status answer = Status(10, 33, "Failed to retrieve data from selected device.");
    bool fillOutput = false;
    int methods = 0;
    int gets = 0;
    int sets = 0;
    std::string setKey;
    std::string setValue;
};

// Passing false asks for no scan and the empty identifier adds no device list, so the request
// carries just the job name and the type.
zoli::Request request(const std::string& job, const std::string& type)
{
    return zoli::createRequest(job, type, false, "");
}

Property uint32Property(const std::string& key, uint32_t value)
{
    // The inner Property has key, display name and type but no value; the outer constructor adds
    // the value. The Raw case further down stops after the first step to get a property without
    // one.
    return Property(Property(key, key, "uint32"), value);
}

// gtest builds a new fixture for each test, so the captured log starts afresh there. Within one
// test it keeps growing until clear is called.
class JobRun : public ::testing::Test {
protected:
    std::string logText() const { return log.text(); }

    // Runs the request on the job with that many devices and checks that the job keeps
    // the status it answers.
    Status run(RecordingJob& job, const zoli::Request* input, std::size_t deviceCount,
               zoli::Job::Output& output)
    {
        // A null pointer leaves the job without input, which is how the refusal with category 11
        // and code 2 is reached.
        if (input != nullptr) {
            job.setInput(**input);
        }
        zoli::Job::DeviceList devices;
        for (std::size_t i = 0; i < deviceCount; ++i) {
            devices.push_back(std::make_shared<zol::core::Device>());
        }
        job.setDevices(devices);
        const Status result = job.run(output);
        // These checks hold for refused requests as well as for those that run: the state ends at
        // STATE_FINISHED, the returned status is stored and both times are set.
        EXPECT_EQ(zoli::Job::STATE_FINISHED, job.getState());
        EXPECT_TRUE(result == job.getStatus());
        // Compared on its own because Status equality ignores the message.
        EXPECT_EQ(result.getMessage(), job.getStatus().getMessage());
        EXPECT_FALSE(job.getStartTime().is_special());
        EXPECT_FALSE(job.getEndTime().is_special());
        EXPECT_LE(job.getStartTime(), job.getEndTime());
        return result;
    }

    vexra::test::LogCapture log;
};

void expectStatus(const Status& actual, int32_t category, int32_t code, const std::string& message)
{
    EXPECT_EQ(category, actual.getCategory()) << actual.getMessage();
    EXPECT_EQ(code, actual.getCode()) << actual.getMessage();
    EXPECT_EQ(message, actual.getMessage());
}

} // namespace

TEST_F(JobRun, RequestsTheBaseCannotStart)
{
    RecordingJob noInput;
    EXPECT_EQ(zoli::Job::STATE_CREATED, noInput.getState());
    zoli::Job::Output output;
    expectStatus(run(noInput, nullptr, 1, output), 11, 2, "No input XML");

    struct Case {
        std::string job;
        std::string type;
        int32_t code;
        const char* message;
    };
    // Names and types are matched with case: morvassd and method are refused although MorvaSSD and
    // Method are accepted. A wrong name gives code 3, a wrong type code 5.
    const Case cases[] = {
        {"Identify", types::Method, 3, "Invalid job name"},
        {"morvassd", types::Method, 3, "Invalid job name"},
        {zoli::jobs::MorvaSSD, types::Parser, 5, "Invalid method type"},
        {zoli::jobs::MorvaSSD, "method", 5, "Invalid method type"},
        {zoli::jobs::MorvaSSD, "", 5, "Invalid method type"},
    };
    for (const Case& c : cases) {
        RecordingJob job;
        const zoli::Request input = request(c.job, c.type);
        expectStatus(run(job, &input, 1, output), 11, c.code, c.message);
        EXPECT_EQ(0, job.methods + job.gets + job.sets);
    }
    // The log isn't cleared between the cases, so the lines of the Parser and Identify cases can
    // both be found after the loop.
    EXPECT_NE(std::string::npos, logText().find("run: Type = Parser\n"));
    EXPECT_NE(std::string::npos, logText().find("run: Method Name = Identify\n"));
}

TEST_F(JobRun, MethodAndGetPropertiesRequests)
{
    const zoli::Request method = request(zoli::jobs::MorvaSSD, types::Method);
    // Reply data counts as success whatever runMethod answered.
    RecordingJob filled;
    filled.fillOutput = true;
    zoli::Job::Output output;
    // answer is still 10, 33 here; the filled output turns the result into 0, 0. The device count
    // of 0 shows that a Method request can run without a device.
    expectStatus(run(filled, &method, 0, output), 0, 0, "Completed successfully.");
    ASSERT_TRUE(output);
    EXPECT_EQ("reply", output->getAttribute("name"));

    // No reply data: runMethod's own answer, also when no output element exists at all.
    RecordingJob empty;
    // The pointer is set but the list has no elements, so it doesn't count as reply data.
    zoli::Job::Output emptyOutput(new zol::core::xml::XmlList());
    expectStatus(run(empty, &method, 0, emptyOutput), 10, 33,
                 "Failed to retrieve data from selected device.");
    zoli::Job::Output none;
    expectStatus(run(empty, &method, 0, none), 10, 33, "Failed to retrieve data from selected device.");
    EXPECT_EQ(2, empty.methods);

    // getProperties' own answer is not taken over.
    RecordingJob getter;
    const zoli::Request get = request(zoli::jobs::MorvaSSD, types::GetProperties);
    zoli::Job::Output properties;
    expectStatus(run(getter, &get, 2, properties), 0, 0, "Completed successfully.");
    EXPECT_EQ(1, getter.gets);
    ASSERT_TRUE(properties);
}

TEST_F(JobRun, SetPropertyNeedsOneDeviceAndOnePropertyWithAValue)
{
    struct Case {
        const char* what;
        std::size_t devices;
        std::vector<Property> properties;
        bool propertiesObject;
        int32_t code;
        const char* message;
        const char* logged;
    };
    // The two device rows carry one proper property and the property rows use exactly one device,
    // so each row breaks a single rule. No device gives 5 and two give 6; two properties give 37,
    // none 38 and one without a value 39. A null logged means that no log line is checked, not
    // that none is written.
    const Case cases[] = {
        {"no device", 0, {uint32Property("Temp", 1)}, true, 5, "No device selected.", nullptr},
        {"two devices", 2, {uint32Property("Temp", 1)}, true, 6, "Multiple devices selected.", nullptr},
        {"two properties",
         1,
         {uint32Property("A", 1), uint32Property("B", 2)},
         true,
         37,
         "Too many properties specified for this feature.",
         "Too many properties"},
        {"no properties object",
         1,
         {},
         false,
         38,
         "No properties specified for this feature.",
         "No properties found"},
        {"empty properties object",
         1,
         {},
         true,
         38,
         "No properties specified for this feature.",
         "No properties found"},
        {"property without a value",
         1,
         {Property("Raw", "Raw", "bytepointer")},
         true,
         39,
         "No value associated with specified property.",
         "Property has no value"},
    };
    for (const Case& c : cases) {
        // Without this the log line of an earlier row could satisfy a later one, as two rows
        // expect the same text.
        log.clear();
        zoli::Request input = request(zoli::jobs::MorvaSSD, types::SetProperty);
        // Adds the Properties object by hand so that it can exist and still be empty, a state that
        // addRequestedProperty alone doesn't produce. For the other rows that call finds this
        // object by its name and puts the properties into it.
        if (c.propertiesObject) {
            std::unique_ptr<XmlObject> holder(new XmlObject());
            holder->attributes["name"] = "Properties";
            input->objects.push_back(std::move(holder));
        }
        for (const Property& property : c.properties) {
            zoli::addRequestedProperty(input, property);
        }
        RecordingJob job;
        zoli::Job::Output output;
        expectStatus(run(job, &input, c.devices, output), 10, c.code, c.message);
        EXPECT_EQ(0, job.sets) << c.what;
        if (c.logged != nullptr) {
            EXPECT_NE(std::string::npos,
                      logText().find(std::string("getRequestedSetProperties: ") + c.logged))
                << c.what << ": " << logText();
        }
    }

    zoli::Request input = request(zoli::jobs::MorvaSSD, types::SetProperty);
    zoli::addRequestedProperty(input, uint32Property("TempThreshold", 70));
    RecordingJob job;
    zoli::Job::Output output;
    // Here the answer of setProperty becomes the result, unlike that of getProperties, so 10, 33
    // shows that the call was reached.
    expectStatus(run(job, &input, 1, output), 10, 33, "Failed to retrieve data from selected device.");
    EXPECT_EQ(1, job.sets);
    EXPECT_EQ("TempThreshold", job.setKey);
    EXPECT_EQ("70", job.setValue);
}

TEST_F(JobRun, BaseOperationsAreNotSupported)
{
    PlainJob job(zoli::jobs::Identify);
    EXPECT_TRUE(job.isAvailable());
    zoli::Job::Output output;
    expectStatus(job.runMethod(output), 10, 34, "Feature is not supported.");
    expectStatus(job.getProperties(output), 10, 34, "Feature is not supported.");
    expectStatus(job.setProperty(Property()), 10, 34, "Feature is not supported.");

    // This request passes the checks for device, property and value, so the 10, 34 comes from the
    // base setProperty that run ends in.
    const zoli::Request input = request(zoli::jobs::Identify, types::SetProperty);
    zoli::addRequestedProperty(input, uint32Property("Lane", 1));
    job.setInput(*input);
    job.setDevices({std::make_shared<zol::core::Device>()});
    expectStatus(job.run(output), 10, 34, "Feature is not supported.");
}

TEST(Job, ProgressDocumentAndCallback)
{
    PlainJob job(zoli::jobs::DriveSelfTest);
    const std::string id = zol::core::strings::uint64ToString(static_cast<uint64_t>(job.getId()));
    std::string text;
    job.createProgressXml()->write(text);
    EXPECT_EQ("<Object category=\"Job\" identifier=\"" + id +
                  "\" name=\"DriveSelfTest\"><Property name=\"State\" value=\"2\"/>"
                  "<Property name=\"Progress\" value=\"0\"/><Object category=\"status\">"
                  "<Property name=\"Category\" value=\"0\"/><Property name=\"Code\" value=\"0\"/>"
                  "<Property name=\"Message\" value=\"Completed successfully.\"/></Object></Object>",
              text);

    struct Seen {
        int calls = 0;
        int64_t id = 0;
        std::string progress;
        std::unique_ptr<XmlObject> taken;
    } seen;
    zoli::Job::ProgressCallback callback;
    callback.context = &seen;
    // The lambda captures nothing and reaches seen through context. document is passed by
    // reference to the owning pointer, so the receiver may move it out and keep it beyond the
    // call.
    callback.function = [](void* context, int64_t jobId, std::unique_ptr<XmlObject>& document) {
        Seen& into = *static_cast<Seen*>(context);
        ++into.calls;
        into.id = jobId;
        // Index 1 is Progress, since State comes first in the document.
        into.progress = document->properties.at(1)->getAttribute("value");
        // The second report is left behind for the job to destroy.
        if (into.calls == 1) {
            into.taken = std::move(document);
        }
    };
    job.setProgressCallback(callback);
    // A callback alone isn't enough: until notification is enabled, a change of progress is not
    // reported to it.
    job.setProgress(10);
    EXPECT_EQ(0, seen.calls);
    EXPECT_FALSE(job.isProgressNotificationEnabled());

    job.setProgressNotificationEnabled(true);
    // 42 and 43 make the two calls. The static form accepts a null job and does nothing, so 44 is
    // neither reported nor stored and progress stays at 43.
    job.setProgress(42);
    zoli::Job::setProgress(&job, 43);
    zoli::Job::setProgress(nullptr, 44);
    EXPECT_EQ(2, seen.calls);
    EXPECT_EQ(job.getId(), seen.id);
    EXPECT_EQ("43", seen.progress);
    ASSERT_TRUE(seen.taken);
    EXPECT_EQ("DriveSelfTest", seen.taken->getAttribute("name"));
    EXPECT_EQ(43, job.getProgress());
}

TEST(Job, FlagsStateAndCopy)
{
    PlainJob job(zoli::jobs::Format);
    // requestStop returns whether a stop had been requested before, so the first call gives false
    // and the second true.
    EXPECT_FALSE(job.requestStop());
    EXPECT_TRUE(job.requestStop());
    EXPECT_TRUE(job.isStopRequested());
    EXPECT_TRUE(zoli::Job::isStopRequested(&job));
    EXPECT_FALSE(zoli::Job::isStopRequested(nullptr));
    EXPECT_FALSE(job.getAuxiliaryFlag());
    // setState hands back the previous state, not the new one.
    EXPECT_EQ(zoli::Job::STATE_CREATED, job.setState(9));
    EXPECT_EQ(9, job.getState());

    PlainJob source(zoli::jobs::SMART);
    source.setStatus(Status(10, 5, "No device selected."));
    source.setInput(*request(zoli::jobs::SMART, types::Method));
    source.setDevices({std::make_shared<zol::core::Device>(), std::make_shared<zol::core::Device>()});
    zoli::Job::setStatus(nullptr, Status());
    // copy takes over status, input and devices but not name or state: job stays Format in state 9
    // and gets the status code 5 of source. The input becomes a separate object, while the devices
    // are shared through the same pointers.
    job.copy(source);
    EXPECT_EQ("Format", job.getName());
    EXPECT_EQ(9, job.getState());
    EXPECT_EQ(5, job.getStatus().getCode());
    ASSERT_TRUE(job.getInput());
    EXPECT_NE(source.getInput().get(), job.getInput().get());
    EXPECT_EQ("SMART", job.getInput()->getAttribute("name"));
    ASSERT_EQ(2u, job.getDevices().size());
    EXPECT_EQ(source.getDevices()[0], job.getDevices()[0]);

    // A job without input leaves the other's input in place.
    PlainJob bare(zoli::jobs::SMART);
    // Devices are replaced even by an empty list, while the input is replaced only when the other
    // job has one.
    job.copy(bare);
    EXPECT_TRUE(job.getInput());
    EXPECT_TRUE(job.getDevices().empty());
    EXPECT_TRUE(bare.getRequestedProperties()->empty());
}
