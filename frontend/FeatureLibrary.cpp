/*
 * Opens a shared library by path and keeps one typed pointer for each of its seven C functions.
 * open() comes first, then resolve() looks one name up through the connection and stores its
 * address, and the call wrappers go through the stored pointer. A null pointer means "not
 * resolved" throughout, so closing or reopening clears all of them and each function has to be
 * resolved again.
 */
#include "frontend/FeatureLibrary.h"

namespace pal {
namespace morvassd {

namespace {
// Answered when a pointer is null; a caller cannot tell it from a library function that returns -1
// itself.
const int32_t NOT_RESOLVED = -1;

// Object pointers and function pointers have the same width on the platforms the tool is
// built for; the loader hands every export out as an object pointer.
template <typename FunctionPointer> FunctionPointer asFunction(void* address)
{
    return reinterpret_cast<FunctionPointer>(address);
}
} // namespace

FeatureLibrary::~FeatureLibrary() {}

std::string FeatureLibrary::exportName(Function function)
{
    switch (function) {
    case GetVer:
        return "GetVer";
    case Load:
        return "Load";
    case Unload:
        return "Unload";
    case EnableLogger:
        return "EnableLogger";
    case SetLSIPath:
        return "SetLSIPath";
    case SendXMLMessage:
        return "SendXMLMessage";
    case ReceiveXMLMessage:
        return "ReceiveXMLMessage";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new enumerator has no name here.
    return std::string();
}

DllFeatureLibrary::DllFeatureLibrary()
{
    // The raw pointer members have no initializers, so they are indeterminate until this runs.
    forgetFunctions();
}

DllFeatureLibrary::~DllFeatureLibrary()
{
    // In a destructor this runs this class's own close(), never an override from a class derived
    // from it.
    close();
}

void DllFeatureLibrary::forgetFunctions()
{
    getVerFunction = nullptr;
    loadFunction = nullptr;
    unloadFunction = nullptr;
    enableLoggerFunction = nullptr;
    setLSIPathFunction = nullptr;
    sendXmlMessageFunction = nullptr;
    receiveXmlMessageFunction = nullptr;
}

zol::core::Status DllFeatureLibrary::open(const std::string& path)
{
    // Addresses found in the previous library must not be called once another one is open.
    close();
    connection.reset(new zol::connections::dll::Connection(path));
    // The connection object stays even when opening fails, which is why isOpen() asks it as well
    // as testing the pointer.
    return connection->open();
}

void DllFeatureLibrary::close()
{
    // The addresses point into the library, so they are dropped before it is closed. This runs
    // even without a connection, so a repeated close() does no harm.
    forgetFunctions();
    if (connection) {
        connection->close();
        connection.reset();
    }
}

bool DllFeatureLibrary::isOpen()
{
    return connection && connection->isOpen();
}

bool DllFeatureLibrary::resolve(Function function)
{
    // With nothing open the address is null, and the switch still stores it, so a failed lookup
    // replaces an older address instead of leaving it callable.
    void* address = isOpen() ? connection->loadFunction(exportName(function)) : nullptr;
    switch (function) {
    case GetVer:
        getVerFunction = asFunction<GetVerFunction>(address);
        break;
    case Load:
        loadFunction = asFunction<LoadFunction>(address);
        break;
    case Unload:
        unloadFunction = asFunction<UnloadFunction>(address);
        break;
    case EnableLogger:
        enableLoggerFunction = asFunction<EnableLoggerFunction>(address);
        break;
    case SetLSIPath:
        setLSIPathFunction = asFunction<SetLSIPathFunction>(address);
        break;
    case SendXMLMessage:
        sendXmlMessageFunction = asFunction<SendXMLMessageFunction>(address);
        break;
    case ReceiveXMLMessage:
        receiveXmlMessageFunction = asFunction<ReceiveXMLMessageFunction>(address);
        break;
    }
    return address != nullptr;
}

uint64_t DllFeatureLibrary::getVer()
{
    // 0 stands for an unresolved function, so a comparison with a non-zero expected version fails.
    return getVerFunction ? getVerFunction() : 0;
}

int32_t DllFeatureLibrary::load(int32_t mode)
{
    return loadFunction ? loadFunction(mode) : NOT_RESOLVED;
}

int32_t DllFeatureLibrary::unload()
{
    return unloadFunction ? unloadFunction() : NOT_RESOLVED;
}

int32_t DllFeatureLibrary::enableLogger(const char* path, uint32_t length, int32_t a, int32_t b)
{
    return enableLoggerFunction ? enableLoggerFunction(path, length, a, b) : NOT_RESOLVED;
}

int32_t DllFeatureLibrary::setLSIPath(const char* path, uint32_t length)
{
    return setLSIPathFunction ? setLSIPathFunction(path, length) : NOT_RESOLVED;
}

int32_t DllFeatureLibrary::sendXmlMessage(const char* text, uint32_t length, uint64_t* jobId)
{
    return sendXmlMessageFunction ? sendXmlMessageFunction(text, length, jobId) : NOT_RESOLVED;
}

int32_t DllFeatureLibrary::receiveXmlMessage(uint64_t jobId, char* buffer, uint32_t* size)
{
    return receiveXmlMessageFunction ? receiveXmlMessageFunction(jobId, buffer, size) : NOT_RESOLVED;
}

} // namespace morvassd
} // namespace pal
