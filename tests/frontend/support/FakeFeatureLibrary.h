#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "frontend/FeatureLibrary.h"
#include "zol/core/Status.h"

namespace vexra::test {

// An in-process feature library for the drive feature's tests. It opens any path, exports every
// function unless told otherwise, records each call in the form the stand-in library logs them
// ("GetVer", "Load 1", "SetLSIPath <length> <path>", ...; a sent request is kept whole in
// requests), and answers every job with `reply` through the size handshake.
class FakeFeatureLibrary : public pal::morvassd::FeatureLibrary {
public:
    // How ReceiveXMLMessage behaves.
    enum class Receive {
        Handshake,  // 8 with the size for a too small buffer, then 0 and the reply
        ZeroFirst,  // the first call answers 0 without taking a buffer
        EightTwice, // every call answers 8
        Code        // the first call answers receiveCode
    };

    // What the library is like. Set before the feature loads it.
    zol::core::Status openStatus;
    std::set<Function> missing;
    uint64_t version = 20000400;
    int32_t enableLoggerAnswer = 0;
    Receive receive = Receive::Handshake;
    int32_t receiveCode = 0;
    std::string reply = "<Object/>";

    // What happened.
    std::vector<std::string> calls;
    std::vector<std::string> requests;
    std::string openedPath;

    zol::core::Status open(const std::string& path) override;
    void close() override;
    bool isOpen() override;
    bool resolve(Function function) override;
    uint64_t getVer() override;
    int32_t load(int32_t mode) override;
    int32_t unload() override;
    int32_t enableLogger(const char* path, uint32_t length, int32_t a, int32_t b) override;
    int32_t setLSIPath(const char* path, uint32_t length) override;
    int32_t sendXmlMessage(const char* text, uint32_t length, uint64_t* jobId) override;
    int32_t receiveXmlMessage(uint64_t jobId, char* buffer, uint32_t* size) override;

    // The calls recorded since loading began, without open and close.
    std::vector<std::string> libraryCalls() const;

private:
    bool opened = false;
    uint64_t nextJob = 0x100000001ull;
    uint32_t receivesOfJob = 0;
};

} // namespace vexra::test
