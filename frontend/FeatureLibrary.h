#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zol/connections/linux/connection_dll_linux/Connection_DLL_Linux.h"
#include "zol/core/Status.h"

namespace pal {
namespace morvassd {

// The C interface of the maker's feature library, with the exact integer widths the library
// is built with (the tool ships as a 32-bit program, so pointers are 32 bits wide there).
extern "C" {
typedef uint64_t (*GetVerFunction)();
typedef int32_t (*LoadFunction)(int32_t mode);
typedef int32_t (*UnloadFunction)();
typedef int32_t (*EnableLoggerFunction)(const char* path, uint32_t length, int32_t a, int32_t b);
typedef int32_t (*SetLSIPathFunction)(const char* path, uint32_t length);
typedef int32_t (*SendXMLMessageFunction)(const char* text, uint32_t length, uint64_t* jobId);
typedef int32_t (*ReceiveXMLMessageFunction)(uint64_t jobId, char* buffer, uint32_t* size);
}

// The feature library as the drive feature drives it: one library file opened by path and its
// seven C functions behind virtual calls, so the feature runs in tests against a fake that
// records the calls and serves canned replies. A function may be called only after resolve()
// has found it in the library that is open now. Used from one thread.
class FeatureLibrary {
public:
    enum Function { GetVer, Load, Unload, EnableLogger, SetLSIPath, SendXMLMessage, ReceiveXMLMessage };

    virtual ~FeatureLibrary();

    // Opens the library file at path, closing any library opened before; success or the
    // loader's failure status (category 1).
    virtual zol::core::Status open(const std::string& path) = 0;
    // Closes the open library and forgets its functions; nothing when none is open.
    virtual void close() = 0;
    virtual bool isOpen() = 0;
    // Looks the function up in the open library; false when it does not export it.
    virtual bool resolve(Function function) = 0;

    virtual uint64_t getVer() = 0;
    virtual int32_t load(int32_t mode) = 0;
    virtual int32_t unload() = 0;
    virtual int32_t enableLogger(const char* path, uint32_t length, int32_t a, int32_t b) = 0;
    virtual int32_t setLSIPath(const char* path, uint32_t length) = 0;
    virtual int32_t sendXmlMessage(const char* text, uint32_t length, uint64_t* jobId) = 0;
    virtual int32_t receiveXmlMessage(uint64_t jobId, char* buffer, uint32_t* size) = 0;

    // The export name of a function, as the library spells it.
    static std::string exportName(Function function);
};

// The real library, through the platform's dynamic loader. A function that was not resolved
// answers -1 (GetVer 0) instead of being called. Closing on destruction.
class DllFeatureLibrary : public FeatureLibrary {
public:
    DllFeatureLibrary();
    ~DllFeatureLibrary() override;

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

private:
    DllFeatureLibrary(const DllFeatureLibrary&) = delete;
    DllFeatureLibrary& operator=(const DllFeatureLibrary&) = delete;

    void forgetFunctions();

    std::unique_ptr<zol::connections::dll::Connection> connection;
    GetVerFunction getVerFunction;
    LoadFunction loadFunction;
    UnloadFunction unloadFunction;
    EnableLoggerFunction enableLoggerFunction;
    SetLSIPathFunction setLSIPathFunction;
    SendXMLMessageFunction sendXmlMessageFunction;
    ReceiveXMLMessageFunction receiveXmlMessageFunction;
};

} // namespace morvassd
} // namespace pal
