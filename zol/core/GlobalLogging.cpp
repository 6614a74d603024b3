/*
 * Routes Boost.Log's trivial records to one text backend whose output streams can be switched on
 * and off while the program runs. Until initialize() is called, a temporary sink carries records
 * to standard error; initialize() removes it, disables the core and installs the permanent sink
 * with no stream attached. Output then needs both enableLogging() and at least one of the console,
 * file or string switches. The switches share the namespace-level backend, stream pointers and
 * flags.
 */
#include "zol/core/GlobalLogging.h"

#include <atomic>
#include <iostream>
#include <mutex>

#include <boost/core/null_deleter.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/filesystem/path.hpp>
#include <boost/log/core.hpp>
#include <boost/log/expressions.hpp>
#include <boost/log/sinks/sync_frontend.hpp>
#include <boost/log/support/date_time.hpp>
#include <boost/log/utility/setup/common_attributes.hpp>
#include <boost/make_shared.hpp>

namespace zol {
namespace core {
namespace global_logging {

namespace logging = boost::log;
namespace sinks = boost::log::sinks;
namespace expr = boost::log::expressions;

bool fileEnabled = false;
bool stringEnabled = false;
bool consoleEnabled = false;
boost::shared_ptr<std::ofstream> fileLog;
std::string fileLogName = "zol.log";
boost::shared_ptr<std::stringstream> stringLog;
boost::shared_ptr<std::ostream> consoleLog;
boost::shared_ptr<sinks::text_ostream_backend> backend;
Severity severityLevel = logging::trivial::trace;
bool fileLogAppend = true;

namespace {

typedef sinks::synchronous_sink<sinks::text_ostream_backend> TextSink;

// Atomic because prepareEarlySink() may read it from whichever thread logs first.
std::atomic<bool> initialized(false);
bool commonAttributesAdded = false;

// Function-local so that a statement made during another unit's static initialisation
// still finds it constructed.
boost::shared_ptr<TextSink>& earlySink()
{
    static boost::shared_ptr<TextSink> sink;
    return sink;
}

std::once_flag& earlySinkOnce()
{
    static std::once_flag once;
    return once;
}

// Reads the clock itself, since the TimeStamp attribute is registered only by initialize().
void formatEarlyRecord(const logging::record_view& record, logging::formatting_ostream& stream)
{
    stream << "[" << boost::posix_time::to_simple_string(boost::posix_time::microsec_clock::local_time())
           << "] [" << record[logging::trivial::severity] << "]   " << record[expr::smessage];
}

} // namespace

namespace detail {

void prepareEarlySink()
{
    std::call_once(earlySinkOnce(), [] {
        // When initialize() came first, the one-time call is used up without adding a sink, so the
        // early sink cannot appear beside the permanent one.
        if (initialized) {
            return;
        }
        auto earlyBackend = boost::make_shared<sinks::text_ostream_backend>();
        // The null deleter keeps the shared pointer from destroying std::cerr, which it does not
        // own.
        earlyBackend->add_stream(boost::shared_ptr<std::ostream>(&std::cerr, boost::null_deleter()));
        earlyBackend->auto_flush(true);
        earlySink() = boost::make_shared<TextSink>(earlyBackend);
        earlySink()->set_formatter(&formatEarlyRecord);
        logging::core::get()->add_sink(earlySink());
    });
}

void logFatal(const std::string& text)
{
    prepareEarlySink();
    BOOST_LOG_TRIVIAL(fatal) << text;
    // Bypasses the core, so neither a disabled core nor the severity filter can hold back a fatal
    // text.
    std::cerr << "[fatal] " << text;
}

} // namespace detail

namespace {

// Installed at start-up as well, so that code logging through Boost.Log directly before the
// set-up does not reach the library's default sink on standard output either.
struct EarlySinkInstaller {
    EarlySinkInstaller() { detail::prepareEarlySink(); }
} earlySinkInstaller;

} // namespace

std::string getFileName(const std::string& path)
{
    return boost::filesystem::path(path).filename().string();
}

// Cuts after the last colon: "ns::Foo::bar" has it at index 8, so the result starts at 9 and is
// "bar". A name without a colon is returned whole.
std::string getFunctionName(const std::string& name)
{
    const std::string::size_type colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

// For example, "src/a.cpp", 12, "run" and "done" give "a.cpp(12) run: done".
std::string recordText(const char* sourcePath, int line, const char* function, const std::string& message)
{
    return getFileName(sourcePath) + "(" + std::to_string(line) + ") " + getFunctionName(function) + ": " +
           message;
}

void initialize()
{
    // Set before the early sink is removed, so that a first prepareEarlySink() call made later
    // installs nothing.
    initialized = true;
    if (earlySink()) {
        logging::core::get()->remove_sink(earlySink());
        earlySink().reset();
    }

    // Records are dropped from here until enableLogging() is called.
    disableLogging();
    logging::core::get()->set_filter(logging::trivial::severity >= logging::trivial::trace);
    // The core is global, so the attributes are registered once even if initialize() is called
    // again.
    if (!commonAttributesAdded) {
        logging::add_common_attributes();
        commonAttributesAdded = true;
    }

    backend = boost::make_shared<sinks::text_ostream_backend>();
    backend->auto_flush(true);
    consoleLog = boost::shared_ptr<std::ostream>(&std::clog, boost::null_deleter());
    stringLog = boost::make_shared<std::stringstream>();

    auto sink = boost::make_shared<TextSink>(backend);
    sink->set_formatter(
        expr::stream << expr::format_date_time<boost::posix_time::ptime>("TimeStamp", "%H:%M:%S:%f") << " ["
                     << logging::trivial::severity << "] " << expr::smessage);
    logging::core::get()->add_sink(sink);
}

void enableLogging()
{
    logging::core::get()->set_logging_enabled(true);
}

void disableLogging()
{
    logging::core::get()->set_logging_enabled(false);
}

void enableConsoleLog()
{
    if (backend && consoleLog) {
        backend->add_stream(consoleLog);
    }
    consoleEnabled = true;
}

void disableConsoleLog()
{
    if (backend && consoleLog) {
        backend->remove_stream(consoleLog);
    }
    consoleEnabled = false;
}

void enableFileLog()
{
    if (fileLogName.empty()) {
        return;
    }
    // fileLog stays set after disabling, so this also runs for a file already closed. The old
    // stream must leave the backend before the pointer is replaced, or the backend would keep
    // holding it.
    if (fileLog) {
        disableFileLog();
    }
    // Without append, each enabling empties the file, including one that re-enables the same name.
    const std::ios_base::openmode mode = fileLogAppend ? std::ios_base::app : std::ios_base::trunc;
    fileLog = boost::make_shared<std::ofstream>(fileLogName, std::ios_base::out | mode);
    if (backend) {
        backend->add_stream(fileLog);
    }
    fileEnabled = true;
}

void disableFileLog()
{
    if (!fileLog) {
        return;
    }
    if (backend) {
        // Detached before closing, so the backend does not write to a closed stream.
        backend->remove_stream(fileLog);
    }
    fileLog->close();
    fileEnabled = false;
}

// With the file log on, the old file is closed under the old settings and the new one opened at
// once; an empty name then leaves the file log off. With it off, the values just wait for the next
// enableFileLog().
void setFileLog(const std::string& name, bool append)
{
    if (fileEnabled) {
        disableFileLog();
        fileLogName = name;
        fileLogAppend = append;
        enableFileLog();
    } else {
        fileLogName = name;
        fileLogAppend = append;
    }
}

void enableStringLog()
{
    if (backend && stringLog) {
        backend->add_stream(stringLog);
    }
    stringEnabled = true;
}

void disableStringLog()
{
    if (backend && stringLog) {
        backend->remove_stream(stringLog);
    }
    stringEnabled = false;
}

void clearStringLog()
{
    if (stringLog) {
        stringLog->str(std::string());
        // str() replaces only the text; clear() also resets the stream state, so a reader that
        // reached the end does not block later writes.
        stringLog->clear();
    }
}

boost::shared_ptr<std::ostream> getStringLog()
{
    return stringLog;
}

// Passes the given level and those above it: warning lets warning, error and fatal through and
// drops trace, debug and info.
void setSeverityLevel(Severity level)
{
    severityLevel = level;
    logging::core::get()->reset_filter();
    logging::core::get()->set_filter(logging::trivial::severity >= level);
}

Severity getSeverityLevel()
{
    return severityLevel;
}

bool isConsoleEnabled()
{
    return consoleEnabled;
}

bool isFileEnabled()
{
    return fileEnabled;
}

bool isStringEnabled()
{
    return stringEnabled;
}

TraceScope::TraceScope(const std::string& file, int line, const std::string& function)
    : m_file(file), m_function(function)
{
    // Needed here because a traced function may be the first to log; the destructor can then rely
    // on it.
    detail::prepareEarlySink();
    BOOST_LOG_TRIVIAL(debug) << m_file << "(" << line << ") " << m_function << ": Entering";
}

TraceScope::~TraceScope()
{
    BOOST_LOG_TRIVIAL(debug) << m_file << " " << m_function << ": Exiting";
}

} // namespace global_logging
} // namespace core
} // namespace zol
