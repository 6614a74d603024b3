/*
 * Checks the logging switches, record formats and destinations by comparing the text and exit code
 * that child processes leave behind. The logging state is global to a process, so the tests that
 * change it do so in a child, and the parent only inspects the result. Two tests rerun this binary
 * to observe the state before initialize(); the others hand a lambda to runInChild, which calls
 * initialize() first and then turns on the switches it needs. Small helpers emit the records under
 * fixed function names, and masked() removes the varying parts before comparison.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sys/stat.h>

#include "tests/support/Process.h"
#include "tests/zol/core/OutputCapture.h"
#include "zol/core/GlobalLogging.h"

namespace logging = zol::core::global_logging;
using vexra::test::runInChild;

namespace {

// Record lines carry a time of day and the source line; both vary, so tests mask them.
std::string masked(const std::string& text)
{
    // Only a time directly followed by a space and an opening bracket matches, so "12:34:56:123456
    // [info]" becomes "T [info]". A record without a time keeps its bare "[fatal]", which lets the
    // tests tell the two formats apart.
    std::string result = std::regex_replace(text, std::regex("\\d\\d:\\d\\d:\\d\\d:\\d{6} \\["), "T [");
    return std::regex_replace(result, std::regex("GlobalLoggingTest\\.cpp\\(\\d+\\)"),
                              "GlobalLoggingTest.cpp(N)");
}

// Dereferences stringLog, which is empty until set-up, so initialize() must have run. Writing to
// standard output makes the collected text visible to the parent in child.out.
void printStringLog()
{
    std::cout << logging::stringLog->str();
}

void logFatalBoom()
{
    ZOL_LOG_FATAL("boom " << 7);
}

// Leaves out fatal, which has its own path to standard error. The error line streams several
// values to show that the macro accepts a chain: "e 1/2".
void logEachSeverity()
{
    ZOL_LOG_TRACE("t");
    ZOL_LOG_DEBUG("d");
    ZOL_LOG_INFO("i");
    ZOL_LOG_WARNING("w");
    ZOL_LOG_ERROR("e " << 1 << "/" << 2u);
}

void tracedFunction()
{
    ZOL_TRACE_SCOPE();
}

// Marks the rerun process. Both rerunning tests share it, and each passes a filter naming itself
// so that only its own child branch runs.
const char* const freshChildVariable = "VEXRA_TOOLKIT_FRESH_LOG_CHILD";

} // namespace

TEST(GlobalLogging, NamesLoseTheirFoldersAndScopes)
{
    struct Case {
        std::string actual;
        std::string expected;
    };
    const Case cases[] = {
        {logging::getFileName("/work/zol/core/Memory.cpp"), "Memory.cpp"},
        {logging::getFileName("Memory.cpp"), "Memory.cpp"},
        {logging::getFunctionName("zol::core::memCopy"), "memCopy"},
        {logging::getFunctionName("memCopy"), "memCopy"},
        {logging::getFunctionName("Job::"), ""},
        {logging::recordText("/a/b/Unit.cpp", 35, "ns::f", "text"), "Unit.cpp(35) f: text"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, c.actual);
    }
}

// Standard output carries only the command's result, so records made before the log's
// set-up must land on standard error. Runs itself again in a fresh process, where no set-up
// has happened yet.
TEST(GlobalLogging, RecordsBeforeSetUpGoToStandardError)
{
    if (std::getenv(freshChildVariable) != nullptr) {
        logEachSeverity();
        tracedFunction();
        return;
    }
    setenv(freshChildVariable, "1", 1);
    const auto child = vexra::test::runProcess(
        "/proc/self/exe", {"--gtest_filter=GlobalLogging.RecordsBeforeSetUpGoToStandardError"});
    // Were the variable left set, the next rerunning test would take its child branch in this
    // process, whose state is no longer fresh.
    unsetenv(freshChildVariable);
    ASSERT_EQ(0, child.exitCode) << child.out << child.err;
    // The child's standard output also holds the test framework's own report, so it can't be
    // compared with an empty string; the absence of any record text is checked instead.
    EXPECT_EQ(std::string::npos, child.out.find("GlobalLoggingTest.cpp(")) << child.out;
    // Records made before set-up carry a bracketed date and time, which masked() doesn't match, so
    // a second pattern reduces that part to "[T]".
    const std::string err =
        std::regex_replace(masked(child.err), std::regex("\\[\\d{4}-[^\\]]*\\] \\["), "[T] [");
    EXPECT_EQ("[T] [trace]   GlobalLoggingTest.cpp(N) logEachSeverity: t\n"
              "[T] [debug]   GlobalLoggingTest.cpp(N) logEachSeverity: d\n"
              "[T] [info]   GlobalLoggingTest.cpp(N) logEachSeverity: i\n"
              "[T] [warning]   GlobalLoggingTest.cpp(N) logEachSeverity: w\n"
              "[T] [error]   GlobalLoggingTest.cpp(N) logEachSeverity: e 1/2\n"
              "[T] [debug]   GlobalLoggingTest.cpp(N) tracedFunction: Entering\n"
              "[T] [debug]   GlobalLoggingTest.cpp tracedFunction: Exiting\n",
              err);
}

// Users of the toolkit read and set the exported switches directly, so their starting values
// are part of the interface. Checked in a fresh process, since other tests change them.
TEST(GlobalLogging, SwitchesStartAsDeclaredAndSetUpKeepsThem)
{
    if (std::getenv(freshChildVariable) != nullptr) {
        // These checks must come before any logging call, because the calls below change the same
        // variables.
        EXPECT_FALSE(logging::fileEnabled);
        EXPECT_FALSE(logging::stringEnabled);
        EXPECT_FALSE(logging::consoleEnabled);
        EXPECT_FALSE(logging::fileLog);
        EXPECT_EQ("zol.log", logging::fileLogName);
        EXPECT_FALSE(logging::stringLog);
        EXPECT_FALSE(logging::consoleLog);
        EXPECT_FALSE(logging::backend);
        EXPECT_EQ(logging::Severity::trace, logging::severityLevel);
        EXPECT_EQ(logging::Severity::trace, logging::getSeverityLevel());
        EXPECT_TRUE(logging::fileLogAppend);

        // Before the set-up there is no backend to attach to; only the flags change.
        logging::enableConsoleLog();
        logging::enableStringLog();
        logging::setSeverityLevel(logging::Severity::error);
        logging::initialize();
        EXPECT_TRUE(logging::isConsoleEnabled());
        EXPECT_TRUE(logging::isStringEnabled());
        EXPECT_FALSE(logging::isFileEnabled());
        EXPECT_EQ(logging::Severity::error, logging::getSeverityLevel());
        EXPECT_TRUE(logging::backend);
        EXPECT_EQ(&std::clog, logging::consoleLog.get());
        // Stops here on an empty pointer, since two null pointers would satisfy the comparison
        // that follows.
        ASSERT_TRUE(logging::stringLog);
        EXPECT_EQ(logging::stringLog.get(), logging::getStringLog().get());
        return;
    }
    setenv(freshChildVariable, "1", 1);
    const auto child = vexra::test::runProcess(
        "/proc/self/exe", {"--gtest_filter=GlobalLogging.SwitchesStartAsDeclaredAndSetUpKeepsThem"});
    unsetenv(freshChildVariable);
    // A failed check in the child shows up here only as a nonzero exit code, so its output is
    // attached to explain which one it was.
    EXPECT_EQ(0, child.exitCode) << child.out << child.err;
}

TEST(GlobalLogging, AfterSetUpOnlyFatalTextIsWritten)
{
    const auto child = runInChild([] {
        logging::initialize();
        logging::enableConsoleLog();
        logging::enableStringLog();
        // enableLogging() was not called, so although both destinations are switched on, neither
        // these records nor the trace ones are written and the string log prints as empty.
        logEachSeverity();
        tracedFunction();
        printStringLog();
        logFatalBoom();
        logFatalBoom();
        return 0;
    });
    EXPECT_EQ(0, child.exitCode);
    EXPECT_EQ("", child.out);
    // The direct fatal text has neither a time nor a line end, so two calls run together.
    EXPECT_EQ("[fatal] GlobalLoggingTest.cpp(N) logFatalBoom: boom 7"
              "[fatal] GlobalLoggingTest.cpp(N) logFatalBoom: boom 7",
              masked(child.err));
}

TEST(GlobalLogging, FatalWithCoreOnReachesConsoleAndStandardError)
{
    const auto child = runInChild([] {
        logging::initialize();
        logging::enableLogging();
        logging::enableConsoleLog();
        logFatalBoom();
        // Distinct exit codes tell the parent which check failed.
        if (!logging::isConsoleEnabled()) {
            return 1;
        }
        logging::disableConsoleLog();
        logFatalBoom();
        return logging::isConsoleEnabled() ? 2 : 0;
    });
    EXPECT_EQ(0, child.exitCode);
    // The first call appears twice: as a timed console line and as the direct text. With the
    // console off, the second call leaves only the direct text, giving three copies in all.
    EXPECT_EQ("T [fatal] GlobalLoggingTest.cpp(N) logFatalBoom: boom 7\n"
              "[fatal] GlobalLoggingTest.cpp(N) logFatalBoom: boom 7"
              "[fatal] GlobalLoggingTest.cpp(N) logFatalBoom: boom 7",
              masked(child.err));
}

TEST(GlobalLogging, StringLogFollowsSwitchesAndSeverityFilter)
{
    const auto child = runInChild([] {
        logging::initialize();
        logging::enableLogging();
        logging::enableStringLog();
        logEachSeverity();
        // Printed at once, while the records wait in the string log until printStringLog(), so the
        // dashes come first in the output.
        std::cout << "--\n";
        logging::setSeverityLevel(logging::Severity::warning);
        logEachSeverity();
        std::cout << (logging::getSeverityLevel() == logging::Severity::warning ? "" : "level lost\n");
        printStringLog();
        // Without clearing, the second print would repeat the seven earlier records: five from the
        // unfiltered pass and two from the pass at warning level.
        logging::clearStringLog();
        logging::disableStringLog();
        logEachSeverity();
        printStringLog();
        std::cout << (logging::isStringEnabled() ? "still enabled\n" : "");
        return 0;
    });
    EXPECT_EQ(0, child.exitCode);
    EXPECT_EQ("", child.err);
    EXPECT_EQ("--\n"
              "T [trace] GlobalLoggingTest.cpp(N) logEachSeverity: t\n"
              "T [debug] GlobalLoggingTest.cpp(N) logEachSeverity: d\n"
              "T [info] GlobalLoggingTest.cpp(N) logEachSeverity: i\n"
              "T [warning] GlobalLoggingTest.cpp(N) logEachSeverity: w\n"
              "T [error] GlobalLoggingTest.cpp(N) logEachSeverity: e 1/2\n"
              "T [warning] GlobalLoggingTest.cpp(N) logEachSeverity: w\n"
              "T [error] GlobalLoggingTest.cpp(N) logEachSeverity: e 1/2\n",
              masked(child.out));
}

TEST(GlobalLogging, TraceScopeEntryAndExitRecordsDiffer)
{
    const auto child = runInChild([] {
        logging::initialize();
        logging::enableLogging();
        logging::enableStringLog();
        tracedFunction();
        {
            // The inner block ends the scope before the log is printed, so its exit record is
            // included. Its line number, 120, stays visible because masked() only handles this
            // test's own file name.
            logging::TraceScope scope("Job.cpp", 120, "run");
        }
        printStringLog();
        return 0;
    });
    EXPECT_EQ(0, child.exitCode);
    EXPECT_EQ("T [debug] GlobalLoggingTest.cpp(N) tracedFunction: Entering\n"
              "T [debug] GlobalLoggingTest.cpp tracedFunction: Exiting\n"
              "T [debug] Job.cpp(120) run: Entering\n"
              "T [debug] Job.cpp run: Exiting\n",
              masked(child.out));
}

TEST(GlobalLogging, FileLogOpensOnlyWhenSwitchedOn)
{
    // mkdtemp writes the generated name over the X characters, so this must be a modifiable array.
    char folderTemplate[] = "/tmp/vexra-toolkit-logXXXXXX";
    const std::string folder = mkdtemp(folderTemplate);
    const std::string first = folder + "/first.log";
    const std::string second = folder + "/second.log";
    // Existing content shows whether append mode keeps it. The first file is left absent so that
    // the child can detect it being created too early.
    vexra::test::writeFile(second, "old line\n");

    const auto child = runInChild([&] {
        logging::initialize();
        logging::enableLogging();
        logging::setFileLog(first, false);
        struct stat info;
        // A stat result of 0 means the file exists, which would show that setFileLog() opened it
        // before the file log was enabled.
        if (logging::isFileEnabled() || logging::fileLogName != first || logging::fileLogAppend ||
            stat(first.c_str(), &info) == 0) {
            return 1;
        }
        logging::enableFileLog();
        ZOL_LOG_ERROR("into first");
        // Changing the target while the file log is on must redirect later records without another
        // enable call.
        logging::setFileLog(second, true);
        ZOL_LOG_ERROR("into second");
        logging::disableFileLog();
        ZOL_LOG_ERROR("into neither");
        if (logging::isFileEnabled()) {
            return 2;
        }
        // With an empty name there is nothing to open, so enabling must leave the switch off.
        logging::fileLogName.clear();
        logging::enableFileLog();
        return logging::isFileEnabled() ? 3 : 0;
    });
    EXPECT_EQ(0, child.exitCode);
    // The macros sit directly in the lambda here, so the records name operator() as their
    // function.
    EXPECT_EQ("T [error] GlobalLoggingTest.cpp(N) operator(): into first\n",
              masked(vexra::test::readFile(first)));
    EXPECT_EQ("old line\nT [error] GlobalLoggingTest.cpp(N) operator(): into second\n",
              masked(vexra::test::readFile(second)));
    // rmdir removes only an empty folder, so both files have to go first.
    std::remove(first.c_str());
    std::remove(second.c_str());
    rmdir(folder.c_str());
}
