// The seven C functions the tool loads, with the exact integer widths of the interface.
// Only these are exported (the version scripts of CMakeLists.txt); all else stays local.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <string>

#include "standin/CallLog.h"
#include "standin/JobRunner.h"
#include "standin/Knobs.h"
#include "standin/Reply.h"

namespace standin {

namespace {

const int32_t OK = 0;
const int32_t INVALID_INPUT = 6;
const int32_t INVALID_BUFFER_SIZE = 8;
// Job ids start above 32 bits, so a caller that cuts an id to 32 bits asks for a job that
// does not exist.
const uint64_t FIRST_JOB_ID = 0x100000000ull;
const char NOT_XML[] = "this is not XML";

// A reply waiting to be fetched, with the number of receive calls made for it so far.
struct PendingJob {
    std::string reply;
    uint32_t receives = 0;
};

// Everything the library keeps between calls. It lives in the library's own image, so it is
// built on first use after each load and torn down when the library is unloaded.
struct LibraryState {
    std::mutex lock;
    bool loaded = false;
    uint64_t sent = 0;
    std::map<uint64_t, PendingJob> jobs;
};

// The caller takes the lock in the returned state before using the rest; building the static
// itself is thread-safe.
LibraryState& state()
{
    static LibraryState instance;
    return instance;
}

// The length alone sets the end, so the text needs no terminating zero. A null pointer gives an
// empty string whatever the length.
std::string bytes(const char* text, uint32_t length)
{
    return text == nullptr ? std::string() : std::string(text, length);
}

// A file that cannot be opened still yields a well-formed reply, with the error in its status, so
// the send succeeds and the caller meets the failure on receiving.
std::string replyFileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Status status;
        status.category = 11;
        status.code = INVALID_INPUT;
        status.message = "Stand-in reply file cannot be read: " + path;
        Element root("Object");
        root.add(statusObject(status));
        return document(root);
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The caller must hold the lock. A job is removed only once its reply is copied out, so a refused
// call can be repeated with the same id.
int32_t receive(uint64_t jobId, char* buffer, uint32_t* size)
{
    LibraryState& library = state();
    auto found = library.jobs.find(jobId);
    if (size == nullptr || found == library.jobs.end()) {
        return INVALID_INPUT;
    }
    PendingJob& job = found->second;
    // Counts refused calls too, so a forced first outcome happens once per job.
    const bool first = ++job.receives == 1;
    const knobs::Receive forced = knobs::receive();
    // One branch is a temporary, so the expression yields a copy either way, which the reference
    // keeps alive until the function returns.
    const std::string& text = forced.mode == knobs::Receive::Mode::NotXml ? std::string(NOT_XML) : job.reply;
    // The size travels in 32 bits; a longer reply would be cut by the cast below.
    if (text.size() > std::numeric_limits<uint32_t>::max()) {
        return INVALID_INPUT;
    }
    const uint32_t length = static_cast<uint32_t>(text.size());
    if (forced.mode == knobs::Receive::Mode::Code && first) {
        return forced.code;
    }
    // Reports success and the length but copies nothing and keeps the job; the next call can fetch
    // the reply.
    if ((forced.mode == knobs::Receive::Mode::ZeroFirst && first)) {
        *size = length;
        return OK;
    }
    // With a 250-byte reply and room for 100, the size becomes 250 and the result 8. Room for
    // exactly 250 is enough, as no terminating zero is added. The forced mode ends here however
    // large the buffer.
    if (forced.mode == knobs::Receive::Mode::EightTwice || buffer == nullptr || *size < length) {
        *size = length;
        return INVALID_BUFFER_SIZE;
    }
    if (length > 0) {
        std::memcpy(buffer, text.data(), length);
    }
    *size = length;
    // Asking again for a delivered job gives INVALID_INPUT.
    library.jobs.erase(found);
    return OK;
}

} // namespace

} // namespace standin

using standin::logCall;
using standin::state;

extern "C" {

uint64_t GetVer(void)
{
    std::lock_guard<std::mutex> guard(state().lock);
    logCall("GetVer");
    return standin::knobs::version();
}

int32_t Load(int32_t mode)
{
    std::lock_guard<std::mutex> guard(state().lock);
    logCall("Load " + std::to_string(mode));
    state().loaded = true;
    return standin::OK;
}

// Undelivered replies are dropped, but the count of sent jobs stays, so later ids do not repeat
// old ones. Loads are not counted: one call here undoes several.
int32_t Unload(void)
{
    std::lock_guard<std::mutex> guard(state().lock);
    logCall("Unload");
    state().loaded = false;
    state().jobs.clear();
    return standin::OK;
}

// The two trailing integers are only logged; the result comes from the knobs.
int32_t EnableLogger(const char* path, uint32_t length, int32_t a, int32_t b)
{
    std::lock_guard<std::mutex> guard(state().lock);
    logCall("EnableLogger " + std::to_string(length) + " " + std::to_string(a) + " " + std::to_string(b) +
            " " + standin::bytes(path, length));
    return standin::knobs::enableLoggerResult();
}

int32_t SetLSIPath(const char* path, uint32_t length)
{
    std::lock_guard<std::mutex> guard(state().lock);
    logCall("SetLSIPath " + std::to_string(length) + " " + standin::bytes(path, length));
    return standin::OK;
}

// Logged before the null check, so a refused request shows in the log too. The reply is fixed
// here, at sending: a reply file, if set, replaces the computed answer, and the loaded flag then
// plays no part.
int32_t SendXMLMessage(const char* text, uint32_t length, uint64_t* jobId)
{
    standin::LibraryState& library = state();
    std::lock_guard<std::mutex> guard(library.lock);
    const std::string request = standin::bytes(text, length);
    logCall("SendXMLMessage " + std::to_string(length) + " " + standin::oneLine(request));
    if (jobId == nullptr) {
        return standin::INVALID_INPUT;
    }
    const std::string replyFile = standin::knobs::replyPath();
    standin::PendingJob job;
    job.reply =
        replyFile.empty() ? standin::answer(request, library.loaded) : standin::replyFileText(replyFile);
    // The count rises first, so the first id is 0x100000001.
    const uint64_t id = standin::FIRST_JOB_ID + ++library.sent;
    library.jobs[id] = job;
    *jobId = id;
    return standin::OK;
}

int32_t ReceiveXMLMessage(uint64_t jobId, char* buffer, uint32_t* size)
{
    std::lock_guard<std::mutex> guard(state().lock);
    // Read before the call, which may overwrite it; a buffer too small is logged as, say, "100 ->
    // 8 250".
    const std::string sizeIn = size == nullptr ? "null" : std::to_string(*size);
    const int32_t result = standin::receive(jobId, buffer, size);
    const std::string sizeOut = size == nullptr ? "null" : std::to_string(*size);
    logCall("ReceiveXMLMessage " + std::to_string(jobId) + " " + (buffer == nullptr ? "null" : "buffer") +
            " " + sizeIn + " -> " + std::to_string(result) + " " + sizeOut);
    return result;
}

} // extern "C"
