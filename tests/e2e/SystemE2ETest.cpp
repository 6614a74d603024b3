// End-to-end checks of the configuration file and the system commands on the built binary.
// Every test starts and ends without a configuration file in the test install folder, so
// the suites that run after it see the start-up state.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/Process.h"
#include "tests/support/Validate.h"

using namespace vexra::test;
namespace fs = std::filesystem;

namespace {

// The expected file is a single line: this declaration, the opening Object tag, the Property
// elements and the closing tag, with nothing between them.
const std::string DECLARATION = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
const std::string OBJECT_OPEN = "<Object category=\"attributeList\" name=\"VEXRA Config\">";
const std::string OBJECT_CLOSE = "</Object>";
// The size attribute is the length of the value plus one: "/var/log/ZOLI.log" has 17 characters
// and gives 18, "false" has 5 and gives 6. A changed default needs its size changed with it.
const std::string DEFAULT_LOG_FILE_ELEMENT =
    "<Property category=\"attribute\" displayName=\"Log File\" name=\"LogFile\" size=\"18\" type=\"string\" "
    "value=\"/var/log/ZOLI.log\"/>";
const std::string DEFAULT_ENABLE_LOG_ELEMENT = "<Property category=\"attribute\" displayName=\"Enable Log\" "
                                               "name=\"EnableLog\" size=\"6\" type=\"string\" "
                                               "value=\"false\"/>";
const std::string DEFAULT_LSI_ELEMENT =
    "<Property category=\"attribute\" displayName=\"Enable LSI Adapter\" "
    "name=\"EnableLSIAdapter\" size=\"6\" type=\"string\" value=\"false\"/>";
// The blank at the end belongs to the message; the tests append the configuration path and a
// newline.
const std::string WRITE_FAILED = "Error: Failed to write VEXRA configuration file. ";

// The join relies on installDir() ending in a slash.
std::string configPath()
{
    return installDir() + "vexra_config.xml";
}

std::string fixture(const std::string& name)
{
    return readFile(std::string(VEXRA_SOURCE_DIR) + "/tests/e2e/fixtures/config/" + name);
}

// The Property elements of a document, in document order.
std::vector<std::string> propertyElements(const std::string& document)
{
    std::vector<std::string> found;
    // The match stops at the first '>', so an element counts only if it closes itself and holds no
    // raw '>' in its attributes.
    const std::regex element("<Property [^>]*/>");
    for (auto it = std::sregex_iterator(document.begin(), document.end(), element);
         it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    return found;
}

// The "name" attribute of each Property element, in document order.
std::vector<std::string> propertyNames(const std::string& document)
{
    std::vector<std::string> names;
    // The leading blank and the lower-case "n" keep displayName from matching. An element without
    // a name is skipped, so this list can be shorter than the list of elements.
    const std::regex name(" name=\"([^\"]*)\"");
    for (const auto& element : propertyElements(document)) {
        std::smatch m;
        if (std::regex_search(element, m, name)) {
            names.push_back(m[1]);
        }
    }
    return names;
}

// The element order follows the map's iteration order, which depends on the platform, so
// the default document is checked as a frame around the three elements in any order.
void expectDefaultDocument(const std::string& document)
{
    // The frame takes 38 + 53 + 9 characters and the elements 120 + 111 + 126, together 457. With
    // the checks below, this leaves no room for extra text between the parts.
    EXPECT_EQ(document.size(), 457u);
    EXPECT_EQ(document.find('\n'), std::string::npos);
    // A failed ASSERT here leaves this helper only; the calling test goes on.
    ASSERT_EQ(document.rfind(DECLARATION + OBJECT_OPEN, 0), 0u) << document;
    ASSERT_GE(document.size(), OBJECT_CLOSE.size());
    EXPECT_EQ(document.substr(document.size() - OBJECT_CLOSE.size()), OBJECT_CLOSE);
    std::vector<std::string> elements = propertyElements(document);
    std::vector<std::string> expected = {DEFAULT_LOG_FILE_ELEMENT, DEFAULT_ENABLE_LOG_ELEMENT,
                                         DEFAULT_LSI_ELEMENT};
    // Sorting both lists removes the order from the comparison but still catches a missing,
    // changed or doubled element.
    std::sort(elements.begin(), elements.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(elements, expected) << document;
}

// Keeps the nanoseconds, so sameTime can tell apart two writes within one second.
struct timespec modificationTime(const std::string& path)
{
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mtim;
}

// Puts a file's modification time an hour back, so a rewrite cannot hide inside the
// file system's timestamp resolution.
void ageFile(const std::string& path)
{
    // utimensat takes the access time first and the modification time second. Both nanosecond
    // fields must be set, as a value outside the valid range would make the call fail.
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = time(nullptr) - 3600;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

bool sameTime(const struct timespec& a, const struct timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The text rendering of the show command for the given entries, as main prints it.
std::string showText(const std::vector<std::pair<std::string, std::string>>& entries)
{
    // The single entry EnableLog with "false" gives "- VEXRA Config -", "EnableLog: false" and two
    // empty lines: each entry ends its own line, and two more newlines follow the list.
    std::string text = "- VEXRA Config -\n";
    for (const auto& e : entries) {
        text += e.first + ": " + e.second + "\n";
    }
    return text + "\n\n";
}

// Holds for the three default keys; any other key would also get "false", so callers pass names
// taken from the default document.
std::string defaultValue(const std::string& key)
{
    return key == "LogFile" ? "/var/log/ZOLI.log" : "false";
}

// All tests here share one configuration file in one install folder, so they must not run at the
// same time. SetUp removes the file, and the first program run in a test then creates it or
// replaces what the test has put there. A test that needs settled content therefore runs a command
// such as "version" before it reads the file.
class SystemE2E : public ::testing::Test {
protected:
    void SetUp() override { removeConfig(); }
    void TearDown() override
    {
        // Removing a file needs write permission on its folder, so the mode a test may have taken
        // away is restored before the removal.
        chmod(installDir().c_str(), 0755);
        removeConfig();
    }
    static void removeConfig()
    {
        // remove_all copes with each form the tests put at this path: a file, a folder or a
        // symbolic link, of which it removes the link and not the target. With the error code it
        // does not throw, and a missing path is no error.
        std::error_code ec;
        fs::remove_all(configPath(), ec);
    }
    // Stores a document and runs one command on it; the document left behind is returned.
    std::string runOn(const std::string& document, const std::vector<std::string>& args,
                      ProcessResult* result = nullptr)
    {
        // ASSERT macros need a function returning void, so a failed write is recorded here and the
        // command still runs.
        EXPECT_TRUE(writeFile(configPath(), document));
        ProcessResult r = runVexra(args);
        if (result != nullptr) {
            *result = r;
        }
        return readFile(configPath());
    }
    // Names of the default document's entries in the order the show command lists them.
    std::vector<std::string> defaultOrder()
    {
        // The run makes the program create the default file when there is none. With a valid file
        // already in place, the names and order of that file would come back instead.
        runVexra({"version"});
        return propertyNames(readFile(configPath()));
    }
};

// The file is set up before the command line is judged: even "foo", which ends with 201, leaves
// the default document behind.
TEST_F(SystemE2E, AnyCommandLineCreatesTheDefaultDocumentFirst)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"version"}, {"foo"}, {"show", "-system"}}) {
        SCOPED_TRACE(args[0]);
        // Without this, the second and third command would find the file made by the first and
        // prove nothing.
        removeConfig();
        const ProcessResult r = runVexra(args);
        EXPECT_EQ(r.err, "");
        ASSERT_TRUE(fs::exists(configPath()));
        expectDefaultDocument(readFile(configPath()));
    }
    EXPECT_EQ(runVexra({"foo"}).exitCode, 201);
}

// Loading must not normalise the file: values in capitals, an additional property, keys in another
// case and another root element all stay byte for byte as they were.
TEST_F(SystemE2E, ValidFileIsUsedUnchangedAndNeverRewritten)
{
    struct Case {
        std::string fixture;
        std::string shown; // a line the show command must print for it
    };
    const std::vector<Case> cases = {
        {"valid-enablelog-capitals.xml", "EnableLog: TRUE\n"},
        {"valid-fourth-property.xml", "ExtraSetting: kept\n"},
        {"valid-keys-other-case.xml", "logfile: /tmp/custom.log\n"},
        {"valid-message-root.xml", "EnableLog: TRUE\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string document = fixture(c.fixture);
        ASSERT_FALSE(document.empty());
        ASSERT_TRUE(writeFile(configPath(), document));
        ageFile(configPath());
        // Taken after the ageing, so a rewrite by either of the two runs below would move the time
        // forward by about an hour.
        const struct timespec before = modificationTime(configPath());
        runVexra({"version"});
        // "-all" is needed for ExtraSetting, which the plain show command leaves out.
        const ProcessResult r = runVexra({"show", "-all", "-system"});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_NE(r.out.find(c.shown), std::string::npos) << r.out;
        EXPECT_EQ(readFile(configPath()), document);
        EXPECT_TRUE(sameTime(modificationTime(configPath()), before));
    }
}

// Nothing of a rejected document is merged into the new one. The replacement is silent: the
// command that triggers it still succeeds, writes nothing to the error stream and already shows
// the default values.
TEST_F(SystemE2E, EveryInvalidFormIsReplacedWholeByTheDefaults)
{
    const std::vector<std::string> fixtures = {
        "invalid-root-name-case.xml", "invalid-lsi-maybe-custom-logfile.xml",
        "invalid-empty-logfile.xml",  "invalid-boolean-type.xml",
        "invalid-plain-text.txt",     "invalid-blanks-only.txt",
        "invalid-property-root.xml",  "invalid-list-root.xml",
        "invalid-no-name.xml",        "invalid-missing-property.xml",
        "invalid-truncated.xml",      "invalid-empty.txt",
    };
    for (const auto& name : fixtures) {
        SCOPED_TRACE(name);
        ProcessResult r;
        const std::string after = runOn(fixture(name), {"show", "-all", "-system"}, &r);
        expectDefaultDocument(after);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_NE(r.out.find("LogFile: /var/log/ZOLI.log\n"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("EnableLSIAdapter: false\n"), std::string::npos) << r.out;
    }
}

// runOn stores the fixture afresh before each command, so no step depends on the one before. The
// set command writes the whole document back, and the unknown entry must survive that with its
// size of 5 for the four letters of "kept".
TEST_F(SystemE2E, FourthPropertyIsShownWithAllAndWrittenBackBySet)
{
    const std::string document = fixture("valid-fourth-property.xml");
    ProcessResult r;
    runOn(document, {"show", "-system"}, &r);
    EXPECT_EQ(r.out.find("ExtraSetting"), std::string::npos) << r.out;
    runOn(document, {"show", "-all", "-system"}, &r);
    EXPECT_NE(r.out.find("ExtraSetting: kept\n"), std::string::npos) << r.out;

    const std::string after = runOn(document, {"set", "-system", "EnableLog=true"}, &r);
    EXPECT_EQ(r.out, "Set EnableLog successful.\n");
    EXPECT_NE(after.find("name=\"ExtraSetting\" size=\"5\" type=\"string\" value=\"kept\"/>"),
              std::string::npos);
    EXPECT_EQ(propertyElements(after).size(), 4u);
}

// The letter case of the value is kept, and the size follows its length: "TRUE" is stored with
// size 5, "false" with 6. Each round changes the file left by the round before.
TEST_F(SystemE2E, SetEnableLogSavesTheValueAsTyped)
{
    for (const std::string value : {"TRUE", "false", "True"}) {
        SCOPED_TRACE(value);
        const ProcessResult r = runVexra({"set", "-system", "EnableLog=" + value});
        EXPECT_EQ(r.out, "Set EnableLog successful.\n");
        EXPECT_EQ(r.exitCode, 0);
        const std::string after = readFile(configPath());
        EXPECT_NE(after.find("name=\"EnableLog\" size=\"" + std::to_string(value.size() + 1) +
                             "\" type=\"string\" value=\"" + value + "\"/>"),
                  std::string::npos)
            << after;
        EXPECT_EQ(after.find('\n'), std::string::npos);
        EXPECT_NE(runVexra({"show", "-system"}).out.find("EnableLog: " + value + "\n"), std::string::npos);
    }
}

TEST_F(SystemE2E, SwitchValueOtherThanTrueOrFalseIsRefusedAndLeavesTheFile)
{
    // A custom log file makes the content differ from the defaults, so a reset would show up as
    // well as a plain rewrite.
    runVexra({"set", "-system", "LogFile=/tmp/kept.log"});
    ageFile(configPath());
    const std::string before = readFile(configPath());
    const struct timespec time = modificationTime(configPath());
    // "truee" shows that the whole value is compared and not its beginning. No shell strips the
    // quotes of 'true' here, so they are part of the value and it is refused.
    for (const std::string value : {"1", "yes", "truee", "'true'"}) {
        SCOPED_TRACE(value);
        const ProcessResult r = runVexra({"set", "-system", "EnableLog=" + value});
        EXPECT_EQ(r.out,
                  "Error: Invalid value for EnableLog property. Supported values are 'true' and 'false'.\n");
        // A bad value has its own exit code, 6; a line that fits no command ends with 201.
        EXPECT_EQ(r.exitCode, 6);
        EXPECT_EQ(readFile(configPath()), before);
        EXPECT_TRUE(sameTime(modificationTime(configPath()), time));
    }
}

// The path is neither looked up nor created: a relative one and one in a missing folder are stored
// like any other.
TEST_F(SystemE2E, SetLogFileAcceptsAnyPathAndKeepsTheDocumentWellFormed)
{
    // Markup in the value must stay inside the value attribute.
    for (const std::string path : {"/tmp/vexra-debug.log", "relative/debug.log", "/no/such/folder/x.log",
                                   "\"/><Property name=\"x&amp;<'"}) {
        SCOPED_TRACE(path);
        const ProcessResult r = runVexra({"set", "-system", "LogFile=" + path});
        EXPECT_EQ(r.out, "Set LogFile successful.\n");
        EXPECT_EQ(r.exitCode, 0);
        const std::string after = readFile(configPath());
        EXPECT_TRUE(isWellFormedXml(after)) << after;
        // Written raw, the last value would end its attribute and open another Property element.
        // Its "&amp;" must also come back from show as those five characters, so the ampersand
        // itself has to be escaped in the file.
        EXPECT_EQ(propertyElements(after).size(), 3u) << after;
        const ProcessResult shown = runVexra({"show", "-system"});
        EXPECT_NE(shown.out.find("LogFile: " + path + "\n"), std::string::npos) << shown.out;
        // The show command loads the file first; had it found the document invalid, the defaults
        // would now stand in its place.
        EXPECT_EQ(readFile(configPath()), after) << "the written document must load as valid";
    }
}

// Keys are matched without regard to case, so setting EnableLog replaces the entry "enablelog" and
// takes the spelling of the command. The entry "logfile" is not set and keeps its own spelling. A
// case-sensitive match would leave four entries.
TEST_F(SystemE2E, SetKeepsOneEntryWhenTheFileSpelledTheKeyInOtherCase)
{
    ProcessResult r;
    const std::string after =
        runOn(fixture("valid-keys-other-case.xml"), {"set", "-system", "EnableLog=true"}, &r);
    EXPECT_EQ(r.out, "Set EnableLog successful.\n");
    const std::vector<std::string> names = propertyNames(after);
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "EnableLog"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "enablelog"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "logfile"), 1);
    const ProcessResult shown = runVexra({"show", "-system"});
    EXPECT_NE(shown.out.find("EnableLog: true\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("logfile: /tmp/custom.log\n"), std::string::npos) << shown.out;
}

// As root a read-only folder does not stop a write, so the unwritable target is made a
// folder in place of the file: the temporary file is written, but it cannot replace it.
TEST_F(SystemE2E, UnwritableConfigurationGivesError5WithThePath)
{
    // SetUp has removed the path, so create_directory returns true; it would return false for a
    // folder that already exists.
    ASSERT_TRUE(fs::create_directory(configPath()));
    const ProcessResult shown = runVexra({"show", "-system"});
    EXPECT_EQ(shown.exitCode, 0) << "loading goes on silently with the defaults";
    EXPECT_NE(shown.out.find("EnableLog: false\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("LogFile: /var/log/ZOLI.log\n"), std::string::npos) << shown.out;

    for (const std::string& assignment : {std::string("EnableLog=true"), std::string("LogFile=/tmp/a.log")}) {
        SCOPED_TRACE(assignment);
        const ProcessResult r = runVexra({"set", "-system", assignment});
        EXPECT_EQ(r.out, WRITE_FAILED + configPath() + "\n");
        EXPECT_EQ(r.exitCode, 5);
        // The failed write must not remove or replace what stands at the path.
        EXPECT_TRUE(fs::is_directory(configPath()));
    }
    // No temporary file may be left beside it.
    for (const auto& entry : fs::directory_iterator(installDir())) {
        // The dot at the end of the prefix matters: the folder named "vexra_config.xml" is itself
        // in this listing and must not count as a leftover.
        EXPECT_EQ(entry.path().filename().string().rfind("vexra_config.xml.", 0), std::string::npos)
            << entry.path();
    }
}

TEST_F(SystemE2E, ReadOnlyFolderGivesError5AndKeepsTheOldFile)
{
    if (geteuid() == 0) {
        GTEST_SKIP()
            << "root writes into read-only folders; the folder-in-place-of-the-file test covers root";
    }
    // Gives the file a value that differs from the defaults, so the last check can tell the old
    // file from a fresh one.
    runVexra({"set", "-system", "LogFile=/tmp/kept.log"});
    const std::string before = readFile(configPath());
    // chmod fails for a user who does not own the folder; the read-only state cannot be set up
    // then, and the test is skipped.
    if (chmod(installDir().c_str(), 0555) != 0) {
        GTEST_SKIP() << "the install folder belongs to another user";
    }
    const ProcessResult r = runVexra({"set", "-system", "EnableLog=true"});
    // The mode is restored before the checks, and TearDown sets it again in case the test ends
    // before this line.
    chmod(installDir().c_str(), 0755);
    EXPECT_EQ(r.out, WRITE_FAILED + configPath() + "\n");
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_EQ(readFile(configPath()), before);
}

// A missing install folder stops the temporary file itself, the road a read-only folder
// takes too, and it can be shown as root.
TEST_F(SystemE2E, MissingInstallFolderLoadsDefaultsSilentlyAndSetGivesError5)
{
    std::string folder = installDir();
    // Drops the slash at the end. With it, the new name would lie inside the folder, and a folder
    // cannot be moved into itself.
    folder.pop_back();
    const std::string aside = folder + ".moved-by-system-test";
    std::error_code ec;
    // A folder left under this name by an interrupted run would block the rename.
    fs::remove_all(aside, ec);
    fs::rename(folder, aside, ec);
    ASSERT_FALSE(ec) << ec.message();
    // The destructor restores the folder however the test body ends, and it runs before TearDown,
    // which needs the folder. It first clears anything created at the old place. It must be
    // declared after the check of the rename: had the rename failed, its remove_all would delete
    // the real install folder.
    struct PutBack {
        std::string from, to;
        ~PutBack()
        {
            std::error_code ignored;
            fs::remove_all(to, ignored);
            fs::rename(from, to, ignored);
        }
    } putBack{aside, folder};

    const ProcessResult shown = runVexra({"show", "-system"});
    EXPECT_EQ(shown.exitCode, 0);
    EXPECT_EQ(shown.err, "");
    EXPECT_NE(shown.out.find("EnableLog: false\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("LogFile: /var/log/ZOLI.log\n"), std::string::npos) << shown.out;

    for (const std::string& assignment : {std::string("EnableLog=true"), std::string("LogFile=/tmp/a.log")}) {
        SCOPED_TRACE(assignment);
        const ProcessResult r = runVexra({"set", "-system", assignment});
        EXPECT_EQ(r.out, WRITE_FAILED + configPath() + "\n");
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.exitCode, 5);
    }
    // A failed set must not create the missing folder.
    EXPECT_FALSE(fs::exists(folder));
}

// The temporary file starts private; the configuration must not stay that way, or users
// other than its writer could no longer read it.
TEST_F(SystemE2E, WrittenFileKeepsItsModeOrTakesTheUsualOne)
{
    // umask can be read only by setting it, so the old mask is put back at once. The program
    // inherits it when started.
    const mode_t mask = umask(0);
    umask(mask);
    runVexra({"version"});
    struct stat st {};
    ASSERT_EQ(stat(configPath().c_str(), &st), 0);
    // A new file gets the usual mode: with a mask of 022 that is 0644.
    EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask);

    // With the common mask 022 a new file would get 0644, so 0640 after the set shows that the
    // mode was taken over from the replaced file.
    ASSERT_EQ(chmod(configPath().c_str(), 0640), 0);
    ASSERT_EQ(runVexra({"set", "-system", "EnableLog=true"}).exitCode, 0);
    ASSERT_EQ(stat(configPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A linked configuration is written where the link points, by the replacement of a broken
// document at start-up and by a set command alike; the link itself stays.
TEST_F(SystemE2E, SymbolicLinkToTheConfigurationStaysALink)
{
    // The process number keeps the folders of separate runs apart.
    const fs::path elsewhere = fs::temp_directory_path() / ("vexra-system-link-" + std::to_string(getpid()));
    fs::create_directories(elsewhere);
    const fs::path target = elsewhere / "config.xml";
    // The text is no valid configuration, so the next start has to replace it and must follow the
    // link to do so.
    ASSERT_TRUE(writeFile(target.string(), "not a configuration"));
    // This call throws if the path exists, so it relies on SetUp having removed the configuration.
    fs::create_symlink(target, configPath());

    runVexra({"version"});
    EXPECT_TRUE(fs::is_symlink(configPath()));
    expectDefaultDocument(readFile(target.string()));

    const ProcessResult r = runVexra({"set", "-system", "LogFile=/tmp/linked.log"});
    EXPECT_EQ(r.out, "Set LogFile successful.\n");
    EXPECT_TRUE(fs::is_symlink(configPath()));
    EXPECT_NE(readFile(target.string()).find("value=\"/tmp/linked.log\"/>"), std::string::npos);
    // The temporary file may be made beside the target and not beside the link, so this folder is
    // searched for leftovers.
    for (const auto& entry : fs::directory_iterator(elsewhere)) {
        EXPECT_EQ(entry.path().filename(), "config.xml") << "no temporary file may be left";
    }
    std::error_code ec;
    fs::remove_all(elsewhere, ec);
}

// EnableLSIAdapter is a known key and "true" a valid value, but no set command takes it: the line
// is refused as a syntax error with 201, not as a bad value with 6.
TEST_F(SystemE2E, SystemTargetOnlyTakesTheTwoSettableProperties)
{
    runVexra({"version"});
    const std::string before = readFile(configPath());
    const ProcessResult r = runVexra({"set", "-system", "EnableLSIAdapter=true"});
    EXPECT_EQ(r.exitCode, 201);
    EXPECT_EQ(readFile(configPath()), before);
}

TEST_F(SystemE2E, ShowListsTheWantedNamesInMapOrder)
{
    const std::vector<std::string> order = defaultOrder();
    ASSERT_EQ(order.size(), 3u);
    // Walks the stored order and not the wanted list, so the order and the repeats of a request
    // have no effect on the result.
    auto inOrder = [&](const std::vector<std::string>& wanted) {
        std::vector<std::pair<std::string, std::string>> entries;
        for (const auto& key : order) {
            if (std::find(wanted.begin(), wanted.end(), key) != wanted.end()) {
                entries.emplace_back(key, defaultValue(key));
            }
        }
        return entries;
    };
    // An unknown name is no failure: it is shown as an entry with this text as its value, and the
    // exit code stays 0.
    const auto notFound = [](const std::string& name) {
        return std::make_pair(name, "Property does not exist.");
    };

    struct Case {
        std::vector<std::string> args;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    // Plain show leaves out EnableLSIAdapter, and a word after the target changes nothing. A name
    // typed as "enablelsiadapter" finds the entry and is printed in its stored spelling.
    std::vector<Case> cases = {
        {{"show", "-system"}, inOrder({"LogFile", "EnableLog"})},
        {{"show", "-system", "ignored"}, inOrder({"LogFile", "EnableLog"})},
        {{"show", "-all", "-system"}, inOrder({"LogFile", "EnableLog", "EnableLSIAdapter"})},
        {{"show", "-display", "EnableLSIAdapter", "-system"}, inOrder({"EnableLSIAdapter"})},
        {{"show", "-display", "enablelsiadapter", "-system"}, inOrder({"EnableLSIAdapter"})},
        {{"show", "-display", "Bogus", "-system"}, {notFound("Bogus")}},
    };
    // LogFile and Bogus are each asked for twice and shown once. The known entries come first in
    // stored order, then the unknown name, although Bogus stands second in the request.
    Case mixed{{"show", "-display", "LogFile,Bogus,LogFile,EnableLog,Bogus", "-system"},
               inOrder({"LogFile", "EnableLog"})};
    mixed.expected.push_back(notFound("Bogus"));
    cases.push_back(mixed);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.size() > 2 ? c.args[2] : c.args[1]);
        const ProcessResult r = runVexra(c.args);
        EXPECT_EQ(r.out, showText(c.expected));
        EXPECT_EQ(r.exitCode, 0);
    }
}

TEST_F(SystemE2E, ShowInJsonAndNvmXml)
{
    const std::vector<std::string> order = defaultOrder();
    ASSERT_EQ(order.size(), 3u);
    std::string members;
    for (const auto& key : order) {
        // Shown only on request or with "-all", so the plain output must not hold it.
        if (key == "EnableLSIAdapter") {
            continue;
        }
        members += members.empty() ? "" : ",\n";
        // The switches appear as bare JSON booleans, the log file as a quoted string.
        members += "\t\t\"" + key + "\":" + (key == "LogFile" ? "\"/var/log/ZOLI.log\"" : "false");
    }
    const ProcessResult json = runVexra({"show", "-output", "json", "-system"});
    EXPECT_EQ(json.out, "{\n\t\"VEXRA Config\":\n\t{\n" + members + "\n\t}\n}\n\n");
    EXPECT_TRUE(isValidJson(json.out)) << json.out;

    const ProcessResult display =
        runVexra({"show", "-output", "json", "-display", "EnableLog,Bogus", "-system"});
    EXPECT_EQ(display.out, "{\n\t\"VEXRA Config\":\n\t{\n\t\t\"EnableLog\":false,\n\t\t\"Bogus\":\"Property "
                           "does not exist.\"\n\t}\n}\n\n");
    EXPECT_TRUE(isValidJson(display.out)) << display.out;
    EXPECT_EQ(display.exitCode, 0);

    const ProcessResult xml = runVexra({"show", "-output", "nvmxml", "-all", "-system"});
    EXPECT_TRUE(isWellFormedXml(xml.out)) << xml.out;
    // An XML element name cannot hold a blank, so the object name gets an underscore here while
    // the JSON key keeps the blank.
    EXPECT_NE(xml.out.find("<VEXRA_Config>"), std::string::npos) << xml.out;
}

// Without a whole-file replace, an invocation starting while another one writes reads a
// partial file and resets every setting; the custom log file shows whether that happened.
TEST_F(SystemE2E, ConcurrentSetCommandsAlwaysLeaveAValidDocument)
{
    ASSERT_EQ(runVexra({"set", "-system", "LogFile=/tmp/concurrent.log"}).exitCode, 0);
    const std::string vexra = VEXRA_BINARY;
    const std::string file = configPath();
    // Each of the 40 rounds sets the switch, checks the reply and reads the file back while the
    // other loop may be writing. The case pattern demands the custom log file and the closing tag
    // at the end, which catches both a reset and a cut-off document. A loop prints something only
    // when a check fails, and then it stops.
    const std::string loop =
        "i=0; while [ $i -lt 40 ]; do i=$((i+1)); "
        "out=$(\"" +
        vexra +
        "\" set -system EnableLog=$1); "
        "[ \"$out\" = 'Set EnableLog successful.' ] || { echo \"BAD RESULT: $out\"; break; }; "
        "doc=$(cat \"" +
        file +
        "\"); "
        "case \"$doc\" in *'value=\"/tmp/concurrent.log\"/>'*'</Object>') ;; "
        "*) echo \"BAD DOCUMENT after step $i: $doc\"; break;; esac; done";
    // Both loops run in the background, one setting true and the other false. A plain "wait"
    // returns 0 whatever they did, so the empty output below is the real verdict.
    const std::string script = "loop() { " + loop + "; }; loop true & loop false & wait";
    const ProcessResult r = runProcess("/bin/sh", {"-c", script});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
    const std::string after = readFile(file);
    EXPECT_TRUE(isWellFormedXml(after)) << after;
    // Either loop may write last, so the final value of EnableLog is left open and only the form
    // of the document is checked.
    EXPECT_EQ(propertyElements(after).size(), 3u);
}

} // namespace
