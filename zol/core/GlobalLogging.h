#pragma once

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include <boost/log/sinks/text_ostream_backend.hpp>
#include <boost/log/trivial.hpp>
#include <boost/shared_ptr.hpp>

namespace zol {
namespace core {
namespace global_logging {

// The toolkit log on Boost.Log's global trivial logger. initialize() installs one synchronous
// text sink and switches the core off; the switches below attach a console, a file or an
// in-memory text to that sink. Fatal statements always also write "[fatal] " and the record
// text, without a line end, to standard error. Records made before the first initialize()
// go to standard error, never to standard output, which carries only command results.
// The globals have no lock: set them from one thread while nothing else logs.

typedef boost::log::trivial::severity_level Severity;

extern bool fileEnabled;
extern bool stringEnabled;
extern bool consoleEnabled;
extern boost::shared_ptr<std::ofstream> fileLog;
extern std::string fileLogName;
extern boost::shared_ptr<std::stringstream> stringLog;
extern boost::shared_ptr<std::ostream> consoleLog;
extern boost::shared_ptr<boost::log::sinks::text_ostream_backend> backend;
extern Severity severityLevel;
extern bool fileLogAppend;

// The part after the last '/' of a path, and after the last ':' of a function name.
std::string getFileName(const std::string& path);
std::string getFunctionName(const std::string& name);

// "<file>(<line>) <function>: <message>", the text every statement logs.
std::string recordText(const char* sourcePath, int line, const char* function, const std::string& message);

void initialize();
void enableLogging();
void disableLogging();
void enableConsoleLog();
void disableConsoleLog();
void enableFileLog();
void disableFileLog();
void setFileLog(const std::string& name, bool append);
void enableStringLog();
void disableStringLog();
void clearStringLog();
boost::shared_ptr<std::ostream> getStringLog();
void setSeverityLevel(Severity level);
Severity getSeverityLevel();
bool isConsoleEnabled();
bool isFileEnabled();
bool isStringEnabled();

namespace detail {
// Until initialize() runs, routes records to standard error instead of Boost.Log's default
// sink, which prints on standard output. Cheap after the first call.
void prepareEarlySink();
// Hands a finished fatal record to the core and, whatever the core's state, to std::cerr.
void logFatal(const std::string& text);
} // namespace detail

// Logs the entry to a function on construction and the exit on destruction, both at
// severity debug. Pass the shortened file and function names (ZOL_TRACE_SCOPE does).
class TraceScope {
public:
    TraceScope(const std::string& file, int line, const std::string& function);
    ~TraceScope();
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    std::string m_file;
    std::string m_function;
};

} // namespace global_logging
} // namespace core
} // namespace zol

// One log statement at a trivial severity (trace, debug, info, warning, error). The message
// may chain texts and numbers with <<; it is only formatted when a sink takes the record.
#define ZOL_LOG(severity, message)                                                                           \
    do {                                                                                                     \
        ::zol::core::global_logging::detail::prepareEarlySink();                                             \
        BOOST_LOG_TRIVIAL(severity) << ::zol::core::global_logging::getFileName(__FILE__) << "(" << __LINE__ \
                                    << ") " << ::zol::core::global_logging::getFunctionName(__func__)        \
                                    << ": " << message;                                                      \
    } while (0)

#define ZOL_LOG_TRACE(message) ZOL_LOG(trace, message)
#define ZOL_LOG_DEBUG(message) ZOL_LOG(debug, message)
#define ZOL_LOG_INFO(message) ZOL_LOG(info, message)
#define ZOL_LOG_WARNING(message) ZOL_LOG(warning, message)
#define ZOL_LOG_ERROR(message) ZOL_LOG(error, message)

// A fatal statement: logged like the others and always written to standard error as well.
#define ZOL_LOG_FATAL(message)                                                                               \
    do {                                                                                                     \
        std::ostringstream zolFatalMessage;                                                                  \
        zolFatalMessage << message;                                                                          \
        ::zol::core::global_logging::detail::logFatal(                                                       \
            ::zol::core::global_logging::recordText(__FILE__, __LINE__, __func__, zolFatalMessage.str()));   \
    } while (0)

// Traces the enclosing function from this line to the end of its scope.
#define ZOL_TRACE_SCOPE()                                                                                    \
    ::zol::core::global_logging::TraceScope zolTraceScope(                                                   \
        ::zol::core::global_logging::getFileName(__FILE__), __LINE__,                                        \
        ::zol::core::global_logging::getFunctionName(__func__))
