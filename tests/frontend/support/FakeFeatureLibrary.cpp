/*
 * Plays the feature library in memory: it records calls as text, keeps sent requests whole and
 * hands back a configured reply. Opening sets the state that resolve depends on, and each send
 * starts a new job and resets the receive count that decides how the next receive answers.
 */
#include "tests/frontend/support/FakeFeatureLibrary.h"

#include <cstring>

namespace vexra::test {

// The attempt is recorded even when it fails. Both code and category must be 0 for the library to
// count as open.
zol::core::Status FakeFeatureLibrary::open(const std::string& path)
{
    calls.push_back("open " + path);
    openedPath = path;
    opened = openStatus.getCode() == 0 && openStatus.getCategory() == 0;
    return openStatus;
}

// A second close, or one after a failed open, leaves no record.
void FakeFeatureLibrary::close()
{
    if (opened) {
        calls.push_back("close");
    }
    opened = false;
}

bool FakeFeatureLibrary::isOpen()
{
    return opened;
}

bool FakeFeatureLibrary::resolve(Function function)
{
    return opened && missing.count(function) == 0;
}

uint64_t FakeFeatureLibrary::getVer()
{
    calls.push_back("GetVer");
    return version;
}

int32_t FakeFeatureLibrary::load(int32_t mode)
{
    calls.push_back("Load " + std::to_string(mode));
    return 0;
}

int32_t FakeFeatureLibrary::unload()
{
    calls.push_back("Unload");
    return 0;
}

int32_t FakeFeatureLibrary::enableLogger(const char* path, uint32_t length, int32_t a, int32_t b)
{
    calls.push_back("EnableLogger " + std::to_string(length) + " " + std::to_string(a) + " " +
                    std::to_string(b) + " " + std::string(path, length));
    return enableLoggerAnswer;
}

int32_t FakeFeatureLibrary::setLSIPath(const char* path, uint32_t length)
{
    calls.push_back("SetLSIPath " + std::to_string(length) + " " + std::string(path, length));
    return 0;
}

// Job ids start above 32 bits, so a caller that cut 0x100000001 down to 32 bits would ask for job
// 1 and the record would show it.
int32_t FakeFeatureLibrary::sendXmlMessage(const char* text, uint32_t length, uint64_t* jobId)
{
    calls.push_back("SendXMLMessage");
    requests.push_back(std::string(text, length));
    *jobId = nextJob++;
    receivesOfJob = 0;
    return 0;
}

// With the default 9-byte reply "<Object/>", a null buffer gets answer 8 and size 9; a second call
// with 9 bytes gets the text and 0. No terminator is copied.
int32_t FakeFeatureLibrary::receiveXmlMessage(uint64_t jobId, char* buffer, uint32_t* size)
{
    const bool first = ++receivesOfJob == 1;
    // Saved first, since the size is overwritten before the call is recorded.
    const uint32_t sizeIn = *size;
    const uint32_t length = static_cast<uint32_t>(reply.size());
    int32_t answer = 0;
    if (receive == Receive::Code && first) {
        answer = receiveCode;
    } else if (receive == Receive::ZeroFirst && first) {
        *size = length;
    } else if (receive == Receive::EightTwice || buffer == nullptr || *size < length) {
        *size = length;
        answer = 8;
    } else {
        std::memcpy(buffer, reply.data(), length);
        *size = length;
    }
    calls.push_back("ReceiveXMLMessage " + std::to_string(jobId) + " " + (buffer ? "buffer " : "null ") +
                    std::to_string(sizeIn) + " -> " + std::to_string(answer) + " " + std::to_string(*size));
    return answer;
}

std::vector<std::string> FakeFeatureLibrary::libraryCalls() const
{
    std::vector<std::string> result;
    for (const std::string& call : calls) {
        if (call.rfind("open ", 0) != 0 && call != "close") {
            result.push_back(call);
        }
    }
    return result;
}

} // namespace vexra::test
