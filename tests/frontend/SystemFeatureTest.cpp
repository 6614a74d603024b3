// The system feature driven directly: what the command engine never lets through to it
// (unknown ids, a missing or foreign property, the third switch), its published commands,
// and the in-memory configuration. Its file lives in an in-memory file access; the real
// disk is proven by the end-to-end tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/log/core.hpp>

#include "frontend/SystemFeature.h"
#include "tests/support/MemoryFileAccess.h"
#include "tests/support/Process.h"
#include "zol/core/PropertyTypes.h"

using namespace pal::system;
using cli::framework::CommandSpec;
using cli::framework::CommandSpecPart;
using cli::framework::ParsedCommand;
using cli::framework::ResultBase;

namespace {

// The file name is appended with no separator, so this relies on installDir() ending in one.
std::string installedConfigPath()
{
    return vexra::test::installDir() + "vexra_config.xml";
}

// Away from the install folder, so a feature that ignored the path it was given would show.
const std::string CONFIG = "/memory/config.xml";

// The framework builds a new fixture object for each test, so a test starts with an empty file
// store and counters untouched by its neighbours. Features made in one test share that store,
// which is how a second feature can stand for a later invocation reading what the first one saved.
class SystemFeatureTest : public ::testing::Test {
protected:
    // Fills the parsed command by hand for "set -system name=value". No parser runs, so the
    // spelling of the name reaches the feature exactly as the test gave it.
    static ParsedCommand withProperty(const std::string& name, const std::string& value)
    {
        ParsedCommand parsed;
        parsed.verb = "set";
        parsed.targets["-system"] = "";
        parsed.properties[name] = value;
        return parsed;
    }
    // The iterator from one getConfig() call is compared with end() from another, which holds only
    // while getConfig() returns a reference to the same map. The marker "<absent>" keeps a missing
    // key apart from a key whose text is empty.
    static std::string valueOf(const SystemFeature& feature, const std::string& key)
    {
        const auto it = feature.getConfig().find(key);
        return it == feature.getConfig().end() ? "<absent>" : configValueText(it->second);
    }

    vexra::test::MemoryFileAccess files;
};

struct Outcome {
    int code;
    std::string text;
};

// Takes ownership of the raw result that run, setProperty and saveConfig hand back, and copies
// code and text out before it is deleted. A null result becomes code -1 and "<null>", so the
// comparison fails with a readable value instead of a crash.
Outcome outcome(ResultBase* result)
{
    std::unique_ptr<ResultBase> owned(result);
    if (!owned) {
        return {-1, "<null>"};
    }
    return {owned->getErrorCode(), owned->outputText()};
}

// The whole name has to match apart from case: "logFil" is a prefix of "logFile" and still fails.
// An empty name is found only where the list itself holds an empty entry.
TEST(SystemFeatureHelpers, ContainsIgnoreCase)
{
    const std::vector<std::string> names = {"enableLog", "logFile"};
    EXPECT_TRUE(containsIgnoreCase(names, "EnableLog"));
    EXPECT_TRUE(containsIgnoreCase(names, "LOGFILE"));
    EXPECT_TRUE(containsIgnoreCase(names, "logfile"));
    EXPECT_FALSE(containsIgnoreCase(names, "EnableLSIAdapter"));
    EXPECT_FALSE(containsIgnoreCase(names, "logFil"));
    EXPECT_FALSE(containsIgnoreCase(names, ""));
    EXPECT_FALSE(containsIgnoreCase({}, "enableLog"));
    EXPECT_TRUE(containsIgnoreCase({""}, ""));
}

// A descriptor describes a property without holding a value, hence the value size of 0 for all
// three.
TEST(SystemFeatureHelpers, DescriptorsAreFreshStringRecords)
{
    struct Case {
        zol::core::Property property;
        std::string key;
        std::string displayName;
    };
    const std::vector<Case> cases = {
        {enableLogProperty(), "EnableLog", "Enable Log"},
        {enableLSIAdapterProperty(), "EnableLSIAdapter", "Enable LSI Adapter"},
        {logFileProperty(), "LogFile", "Log File"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.property.getKey(), c.key);
        EXPECT_EQ(c.property.getDisplayName(), c.displayName);
        EXPECT_EQ(c.property.getType(), "string");
        EXPECT_EQ(c.property.getUnits(), "");
        EXPECT_EQ(c.property.getValueSize(), 0u);
    }
}

// A string value is stored with one byte more than its text: "false" takes six bytes, and dropping
// the last gives the five letters back. A descriptor with no value has no byte to drop and must
// give empty text too.
TEST(SystemFeatureHelpers, ValueTextDropsTheLastByte)
{
    EXPECT_EQ(configValueText(zol::core::Property(enableLogProperty(), std::string("false"))), "false");
    EXPECT_EQ(configValueText(zol::core::Property(logFileProperty(), std::string(""))), "");
    EXPECT_EQ(configValueText(logFileProperty()), "");
    // A switch read back as a boolean holds one byte, which leaves no text.
    EXPECT_EQ(configValueText(zol::core::Property(
                  zol::core::Property("EnableLog", "Enable Log", zol::core::typeNameBoolean()), true)),
              "");
}

// The name list starts its entries in lower case and has two of the three settings, while the
// descriptors use "EnableLog" and "LogFile". Matching between the two spellings therefore has to
// ignore case.
TEST(SystemFeatureHelpers, StartUpConstants)
{
    EXPECT_EQ(CONFIG_PROPERTY_NAMES, (std::vector<std::string>{"enableLog", "logFile"}));
    EXPECT_EQ(CONFIG_OBJECT_NAME, "VEXRA Config");
    EXPECT_EQ(LOG_CONFIG_OBJECT_NAME, "Log Config");
    EXPECT_EQ(DEFAULT_ENABLE_LOG, "false");
    EXPECT_EQ(DEFAULT_LOG_FILE, "/var/log/ZOLI.log");
    EXPECT_EQ(CONFIG_FILE_PATH, installedConfigPath());
    EXPECT_EQ(DEFAULT_CONFIG_FILE_PATH, installedConfigPath());
    EXPECT_EQ(SystemFeature::getConfigFilePath(), installedConfigPath());
}

TEST_F(SystemFeatureTest, GetPathsAppendsTheThreeCommandsInIdOrder)
{
    SystemFeature feature(CONFIG, files);
    // One spec is already in the list, so a getPaths that cleared or overwrote its argument would
    // show: the size must become 1 + 3 = 4 and slot 0 must keep id 99.
    std::vector<CommandSpec> list(1, CommandSpec(99, "Other", "show", "kept"));
    feature.getPaths(list);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].id, 99);

    // Reduces the option parts to their names so that a whole list, order included, is compared in
    // one expectation.
    const auto names = [](const CommandSpec::PartList& parts) {
        std::vector<std::string> out;
        for (const auto& p : parts) {
            out.push_back(p.name);
        }
        return out;
    };
    struct Expected {
        int id;
        std::string name, verb, description;
        std::vector<std::string> options;
        std::string property, valueSyntax, propertyDescription;
    };
    const std::vector<Expected> expected = {
        {0,
         "EnableLog",
         "set",
         "Enable/Disable VEXRA tool debug log.",
         {"-help"},
         "EnableLog",
         "'true'|'false'",
         "true = enable VEXRA logging. false = disable VEXRA logging."},
        {1,
         "LogFile",
         "set",
         "Set the path and filename of the VEXRA log file.",
         {"-help"},
         "LogFile",
         "file name",
         "Valid directory path and file name"},
        {2,
         "System",
         "show",
         "Show VEXRA configuration settings.",
         {"-help", "-display", "-all"},
         "",
         "",
         ""},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        // Slot 0 holds the spec that was there before, so expected entry 0 is compared with
        // list[1].
        const CommandSpec& spec = list[i + 1];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(spec.id, e.id);
        EXPECT_EQ(spec.name, e.name);
        EXPECT_EQ(spec.verb, e.verb);
        EXPECT_EQ(spec.description, e.description);
        EXPECT_EQ(names(spec.options), e.options);
        ASSERT_EQ(spec.targets.size(), 1u);
        EXPECT_EQ(spec.targets[0].name, "-system");
        EXPECT_TRUE(spec.targets[0].required);
        EXPECT_FALSE(spec.targets[0].valueRequired);
        // An empty expected property marks the show command, which takes none. The loop moves on
        // here because properties[0] below would read past the end of an empty vector.
        if (e.property.empty()) {
            EXPECT_TRUE(spec.properties.empty());
            continue;
        }
        ASSERT_EQ(spec.properties.size(), 1u);
        const CommandSpecPart& p = spec.properties[0];
        EXPECT_EQ(p.name, e.property);
        EXPECT_TRUE(p.required);
        EXPECT_EQ(p.valueSyntax, e.valueSyntax);
        EXPECT_TRUE(p.valueRequired);
        EXPECT_EQ(p.description, e.propertyDescription);
        EXPECT_EQ(p.shortName, "");
        EXPECT_FALSE(p.noValue);
        EXPECT_FALSE(p.found);
    }
}

// With no file in the store, the constructor fills the map with the defaults and writes them out
// once. The length of 457 pins the whole default document roughly, so a changed default or layout
// shows up here and in the loading test.
TEST_F(SystemFeatureTest, ConstructionWithoutFileHoldsTheDefaults)
{
    SystemFeature feature(CONFIG, files);
    EXPECT_EQ(feature.getConfig().size(), 3u);
    EXPECT_EQ(valueOf(feature, "EnableLog"), "false");
    EXPECT_EQ(valueOf(feature, "EnableLSIAdapter"), "false");
    EXPECT_EQ(valueOf(feature, "LogFile"), "/var/log/ZOLI.log");
    EXPECT_EQ(files.text(CONFIG).size(), 457u);
    EXPECT_EQ(files.replaceCount(), 1);
}

TEST_F(SystemFeatureTest, IdsWithoutACommandAreNotImplemented)
{
    SystemFeature feature(CONFIG, files);
    // The published ids are 0 to 2, so 3 and -1 are the nearest values on either side of the
    // range.
    for (int id : {3, -1, 47}) {
        const Outcome o = outcome(feature.run(id, ParsedCommand()));
        EXPECT_EQ(o.code, 3);
        EXPECT_EQ(o.text, "Error: CommandSpecId " + std::to_string(id) +
                              " of Feature System is not supported in the current context.");
    }
}

TEST_F(SystemFeatureTest, RefusedSetsLeaveMapAndFileUnchanged)
{
    SystemFeature feature(CONFIG, files);
    // Read after construction, because the constructor has just written the default file that must
    // survive the refusals.
    const std::string before = files.text(CONFIG);
    zol::core::Property foreign("Foo", "Foo", zol::core::typeNameString());
    struct Case {
        std::string label;
        zol::core::Property descriptor;
        ParsedCommand parsed;
        int code;
        std::string text;
    };
    // The cases separate two refusals. Code 7 means that no usable property was found, and the
    // lookup in the parsed command respects case, so "logfile" does not satisfy the LogFile
    // descriptor. Code 6 means that the property was found but its value is neither "true" nor
    // "false", which includes an empty value.
    const std::vector<Case> cases = {
        {"no property", enableLogProperty(), ParsedCommand(), 7,
         "Error: Could not find property for: EnableLog"},
        {"name in other case", logFileProperty(), withProperty("logfile", "/tmp/x.log"), 7,
         "Error: Could not find property for: LogFile"},
        {"foreign descriptor", foreign, withProperty("Foo", "x"), 7, "Error: Invalid property"},
        {"third switch", enableLSIAdapterProperty(), withProperty("EnableLSIAdapter", "maybe"), 6,
         "Error: Invalid value for EnableLSIAdapter property. Supported values are 'true' and 'false'."},
        {"empty switch", enableLogProperty(), withProperty("EnableLog", ""), 6,
         "Error: Invalid value for EnableLog property. Supported values are 'true' and 'false'."},
    };
    // Each case is copied out of the const table, so setProperty gets a descriptor that is not
    // const and nothing it does to it can reach the table.
    for (auto c : cases) {
        SCOPED_TRACE(c.label);
        const Outcome o = outcome(feature.setProperty(c.descriptor, c.parsed));
        EXPECT_EQ(o.code, c.code);
        EXPECT_EQ(o.text, c.text);
        EXPECT_EQ(files.text(CONFIG), before);
        EXPECT_EQ(files.replaceCount(), 1) << "only the start-up write";
        // Still three entries, so the foreign "Foo" was not added to the map on its way to being
        // refused.
        EXPECT_EQ(feature.getConfig().size(), 3u);
        EXPECT_EQ(valueOf(feature, "EnableLog"), "false");
        EXPECT_EQ(valueOf(feature, "EnableLSIAdapter"), "false");
    }
}

// The value check ignores case but the value is kept as typed: "TRUE" is accepted, held in memory
// and written to the file without being turned into "true".
TEST_F(SystemFeatureTest, ThirdSwitchCanBeSetDirectly)
{
    SystemFeature feature(CONFIG, files);
    zol::core::Property descriptor = enableLSIAdapterProperty();
    const Outcome o = outcome(feature.setProperty(descriptor, withProperty("EnableLSIAdapter", "TRUE")));
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.text, "Set EnableLSIAdapter successful.");
    EXPECT_EQ(valueOf(feature, "EnableLSIAdapter"), "TRUE");
    // One write from start-up, when no file existed, plus one from the set.
    EXPECT_EQ(files.replaceCount(), 2);
    EXPECT_EQ(valueOf(SystemFeature(CONFIG, files), "EnableLSIAdapter"), "TRUE")
        << "the saved file loads back";
    EXPECT_EQ(files.replaceCount(), 2) << "a valid file is used as it stands";
}

// The failure is switched on before construction, so the start-up write fails as well as the later
// save. Start-up has no result to report through and goes on with defaults, while saveConfig
// returns code 5.
TEST_F(SystemFeatureTest, FailedWriteKeepsTheDefaultsAndAnswersError5WithThePath)
{
    files.failReplace(true);
    SystemFeature feature(CONFIG, files);
    EXPECT_EQ(valueOf(feature, "EnableLog"), "false") << "a failed start-up write is silent";
    EXPECT_EQ(valueOf(feature, "LogFile"), "/var/log/ZOLI.log");
    const Outcome o =
        outcome(feature.saveConfig(zol::core::Property(enableLogProperty(), std::string("true"))));
    EXPECT_EQ(o.code, 5);
    EXPECT_EQ(o.text, "Error: Failed to write VEXRA configuration file. " + CONFIG);
    // The map is changed even though the write failed, so a caller must not take the value in
    // memory as proof that it was saved.
    EXPECT_EQ(valueOf(feature, "EnableLog"), "true") << "memory holds the new value for this invocation";
    // The fake counts attempts, failed ones included: one at start-up and one from saveConfig. The
    // file itself never comes into being.
    EXPECT_EQ(files.replaceCount(), 2);
    EXPECT_FALSE(files.has(CONFIG));
}

// Each invocation read the file when it started; a set that wrote back what it read then
// would drop what another invocation saved meanwhile.
TEST_F(SystemFeatureTest, SetsOfTwoInvocationsKeepEachOthersValues)
{
    SystemFeature first(CONFIG, files);
    // Both features are built before either saves, so both hold the default log file and the
    // default switch.
    SystemFeature second(CONFIG, files);
    EXPECT_EQ(
        outcome(second.saveConfig(zol::core::Property(logFileProperty(), std::string("/tmp/b.log")))).code,
        0);
    // The first feature still has "/var/log/ZOLI.log" in memory at this point. Its save must start
    // from the file as it is now and change just EnableLog, or it would undo the "/tmp/b.log" that
    // the second one wrote.
    EXPECT_EQ(outcome(first.saveConfig(zol::core::Property(enableLogProperty(), std::string("true")))).code,
              0);
    const SystemFeature after(CONFIG, files);
    EXPECT_EQ(valueOf(after, "EnableLog"), "true");
    EXPECT_EQ(valueOf(after, "LogFile"), "/tmp/b.log");
    EXPECT_EQ(files.unlockedReplaceCount(), 0) << "every write, the start-up one included, holds the lock";
    // A lock left held after a save would block the next invocation, so the count has to be back
    // at zero.
    EXPECT_EQ(files.lockHolders(), 0);
}

// A file that does not parse is normally replaced by the defaults at start-up. Without the lock
// that repair must be skipped too, so the bad text stays on disk while the feature works from
// defaults in memory.
TEST_F(SystemFeatureTest, WithoutTheLockNothingIsWrittenAndASetAnswersError5)
{
    files.put(CONFIG, "not a configuration");
    files.failLock(true);
    SystemFeature feature(CONFIG, files);
    EXPECT_EQ(valueOf(feature, "LogFile"), "/var/log/ZOLI.log");
    const Outcome o =
        outcome(feature.saveConfig(zol::core::Property(enableLogProperty(), std::string("true"))));
    EXPECT_EQ(o.code, 5);
    EXPECT_EQ(o.text, "Error: Failed to write VEXRA configuration file. " + CONFIG);
    // Unlike a failed replace, which counts as an attempt, a refused lock stops the save before
    // the replace is tried.
    EXPECT_EQ(files.replaceCount(), 0);
    EXPECT_EQ(files.text(CONFIG), "not a configuration");
}

// Loading mutes the toolkit log only while it parses; whatever state the log was in
// before must hold afterwards, also when the document did not parse.
TEST_F(SystemFeatureTest, LoadingLeavesTheToolkitLogStateAsItFoundIt)
{
    const auto core = boost::log::core::get();
    const bool original = core->get_logging_enabled();
    // The first document does not parse; the second does but holds no settings. Both are replaced
    // by the default file, which the length check below confirms.
    for (const std::string document : {"not xml <", "<Object name=\"VEXRA Config\"/>"}) {
        for (const bool enabled : {true, false}) {
            SCOPED_TRACE(document + (enabled ? " / enabled" : " / disabled"));
            // Put back in each round, because the previous round's feature replaced the document
            // with the defaults.
            files.put(CONFIG, document);
            core->set_logging_enabled(enabled);
            const SystemFeature feature(CONFIG, files);
            const bool after = core->get_logging_enabled();
            // The log core is shared by the whole process. Its state is restored before the
            // expectations run, so a failing round does not leave logging switched off for later
            // tests.
            core->set_logging_enabled(original);
            EXPECT_EQ(after, enabled);
            EXPECT_EQ(files.text(CONFIG).size(), 457u);
        }
    }
}

} // namespace
