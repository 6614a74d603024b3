// The drive command table: every published command part for part against a fixture written
// from the product's command list, the unpublished read scan, and the dispatch of ids.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "frontend/DriveCommandTable.h"
#include "tests/frontend/support/DriveFeatureHarness.h"
#include "tests/support/Fixtures.h"
#include "zol/core/Strings.h"
#include "zol/interfaces/cli/cliframework/CliConstants.h"

using cli::framework::CommandSpec;
using cli::framework::CommandSpecPart;
using vexra::test::DriveFeatureHarness;
using vexra::test::readTsv;

namespace {

// Lets the fixture refer to option and target records by name. The map holds the addresses of the
// real records, so a change to a record reaches the expected spec without a change to the fixture.
// A name that is missing here makes at() throw in expectedSpec, so a new vocabulary record used by
// the fixture has to be added.
const std::map<std::string, const CommandSpecPart*>& vocabularyParts()
{
    using namespace cli::framework;
    static const std::map<std::string, const CommandSpecPart*> parts = {
        {"OPTION_DISPLAY", &OPTION_DISPLAY},
        {"OPTION_ALL", &OPTION_ALL},
        {"OPTION_FORCE", &OPTION_FORCE},
        {"OPTION_DESTINATION", &OPTION_DESTINATION},
        {"TARGET_MORVASSD", &TARGET_MORVASSD},
        {"TARGET_MORVASSD_REQUIRED", &TARGET_MORVASSD_REQUIRED},
        {"TARGET_MORVASSD_ID_REQUIRED", &TARGET_MORVASSD_ID_REQUIRED},
        {"TARGET_NAMESPACE_REQUIRED", &TARGET_NAMESPACE_REQUIRED},
        {"TARGET_NAMESPACE_ID_REQUIRED", &TARGET_NAMESPACE_ID_REQUIRED},
        {"TARGET_NAMESPACE_ID", &TARGET_NAMESPACE_ID},
        {"TARGET_NAMESPACE_SELECTION", &TARGET_NAMESPACE_SELECTION},
        {"TARGET_NVMECONTROLLER", &TARGET_NVMECONTROLLER},
        {"TARGET_NVMECONTROLLER_REQUIRED", &TARGET_NVMECONTROLLER_REQUIRED},
        {"TARGET_NVMECONTROLLER_ID", &TARGET_NVMECONTROLLER_ID},
        {"TARGET_SENSOR", &TARGET_SENSOR},
        {"TARGET_PERFORMANCE", &TARGET_PERFORMANCE},
        {"TARGET_IDENTIFY", &TARGET_IDENTIFY},
        {"TARGET_HDATEMPERATURE", &TARGET_HDATEMPERATURE},
        {"TARGET_PHYCOUNTERS", &TARGET_PHYCOUNTERS},
        {"TARGET_EYE_DIAGRAM", &TARGET_EYE_DIAGRAM},
        {"TARGET_STANDBY", &TARGET_STANDBY},
        {"TARGET_NVMEFORMAT", &TARGET_NVMEFORMAT},
        {"TARGET_TELEMETRYLOG", &TARGET_TELEMETRYLOG},
        {"TARGET_NLOG", &TARGET_NLOG},
        {"TARGET_EVENTLOG", &TARGET_EVENTLOG},
        {"TARGET_ASSERTLOG", &TARGET_ASSERTLOG},
        {"TARGET_SMART", &TARGET_SMART},
        {"TARGET_NVMELOG", &TARGET_NVMELOG},
        {"TARGET_SELFTEST", &TARGET_SELFTEST},
        {"TARGET_LATENCYSTATISTICS", &TARGET_LATENCYSTATISTICS},
        {"TARGET_GPL", &TARGET_GPL},
        {"TARGET_SCAN", &TARGET_SCAN},
    };
    return parts;
}

// Does the same for the verbs, so the fixture holds the constant's name and not its text.
const std::map<std::string, const std::string*>& verbs()
{
    using namespace cli::framework;
    static const std::map<std::string, const std::string*> byName = {
        {"VERB_SHOW", &VERB_SHOW},     {"VERB_SET", &VERB_SET},       {"VERB_RESET", &VERB_RESET},
        {"VERB_LOAD", &VERB_LOAD},     {"VERB_START", &VERB_START},   {"VERB_DUMP", &VERB_DUMP},
        {"VERB_DELETE", &VERB_DELETE}, {"VERB_CREATE", &VERB_CREATE}, {"VERB_ATTACH", &VERB_ATTACH},
        {"VERB_DETACH", &VERB_DETACH}};
    return byName;
}

// The found flag is compared with false and not with the expected part, so a spec that arrives
// with the flag already set fails.
void expectSamePart(const CommandSpecPart& expected, const CommandSpecPart& actual, const std::string& where)
{
    EXPECT_EQ(expected.name, actual.name) << where;
    EXPECT_EQ(expected.required, actual.required) << where;
    EXPECT_EQ(expected.valueSyntax, actual.valueSyntax) << where;
    EXPECT_EQ(expected.valueRequired, actual.valueRequired) << where;
    EXPECT_EQ(expected.description, actual.description) << where;
    EXPECT_EQ(expected.shortName, actual.shortName) << where;
    EXPECT_EQ(expected.noValue, actual.noValue) << where;
    EXPECT_FALSE(actual.found) << where;
}

// An empty field means that the command has no parts of that kind, so the loops in expectedSpec
// add nothing. Otherwise a field such as "OPTION_ALL,OPTION_FORCE" gives two names in that order.
std::vector<std::string> partNames(const std::string& field)
{
    return field.empty() ? std::vector<std::string>() : zol::core::strings::split(field, ",");
}

// The command spec a fixture row describes, built from the vocabulary records it names.
CommandSpec expectedSpec(const std::vector<std::string>& row,
                         const std::vector<std::vector<std::string>>& propertyRows)
{
    // Columns 0, 3, 2 and 6 hold the id, name, verb and description. Column 1 is the published
    // flag, which only the test reads.
    CommandSpec spec(std::stoi(row.at(0)), row.at(3), *verbs().at(row.at(2)), row.at(6));
    // The help option goes in first for each command and is not expected in the fixture's option
    // column. Its place matters because the parts are compared by index.
    spec.addOption(cli::framework::OPTION_HELP);
    for (const std::string& option : partNames(row.at(4))) {
        spec.addOption(*vocabularyParts().at(option));
    }
    for (const std::string& target : partNames(row.at(5))) {
        spec.addTarget(*vocabularyParts().at(target));
    }
    for (const auto& property : propertyRows) {
        // Properties are joined on the id as text, so both fixtures must write an id the same way.
        // The order of the rows becomes the order of the properties, and a flag is true only for
        // the exact text "yes".
        if (property.at(0) == row.at(0)) {
            spec.addProperty(property.at(1), property.at(2) == "yes", property.at(3), property.at(4) == "yes",
                             property.at(5));
        }
    }
    return spec;
}

// The text in where names the command, and later the part index, since one test compares many
// specs.
void expectSameSpec(const CommandSpec& expected, const CommandSpec& actual)
{
    const std::string where = "id " + std::to_string(expected.id) + " " + expected.name;
    EXPECT_EQ(expected.id, actual.id) << where;
    EXPECT_EQ(expected.name, actual.name) << where;
    EXPECT_EQ(expected.verb, actual.verb) << where;
    EXPECT_EQ(expected.description, actual.description) << where;
    const std::vector<std::pair<const CommandSpec::PartList*, const CommandSpec::PartList*>> lists = {
        {&expected.options, &actual.options},
        {&expected.targets, &actual.targets},
        {&expected.properties, &actual.properties}};
    for (const auto& list : lists) {
        // Stops before the loop could index past the shorter list. The assertion leaves only this
        // function, so the calling test goes on with the next command.
        ASSERT_EQ(list.first->size(), list.second->size()) << where;
        for (size_t i = 0; i < list.first->size(); ++i) {
            expectSamePart((*list.first)[i], (*list.second)[i], where + " part " + std::to_string(i));
        }
    }
}

TEST(DriveCommandTable, PublishesTheFixtureCommandsInOrderAfterWhatTheListHeld)
{
    const auto rows = readTsv("tests/frontend/fixtures/drive_commands.tsv");
    const auto propertyRows = readTsv("tests/frontend/fixtures/drive_command_properties.tsv");
    ASSERT_EQ(47u, rows.size());

    DriveFeatureHarness drive;
    // A spec placed in the list beforehand shows that getPaths appends and does not replace what
    // is there.
    std::vector<CommandSpec> published(1, CommandSpec(99, "Kept", "show", "already there"));
    drive.feature().getPaths(published);
    drive.feature().getPaths(published);
    // One kept spec and two rounds of 46 published commands make 93. The 47th fixture row is the
    // unpublished one.
    ASSERT_EQ(1u + 2 * 46, published.size());
    EXPECT_EQ("Kept", published.front().name);

    // Index 0 is the kept spec, so the first published row is expected at 1 and, from the second
    // call, at 47. The last one is expected at 46 and 92.
    size_t at = 1;
    for (const auto& row : rows) {
        const CommandSpec expected = expectedSpec(row, propertyRows);
        if (row.at(1) == "yes") {
            expectSameSpec(expected, published.at(at));
            expectSameSpec(expected, published.at(at + 46));
            // Moves on only for published rows, so the unpublished row leaves no gap in the
            // expected order.
            ++at;
        } else {
            // Built like the others, but never offered to the engine.
            const pal::morvassd::DriveCommand* command = pal::morvassd::findDriveCommand(expected.id);
            // Must stop the test on null, because the next checks read through the pointer.
            ASSERT_NE(nullptr, command);
            EXPECT_FALSE(command->published);
            expectSameSpec(expected, command->buildSpec());
        }
    }
}

// The numbers 0 to 47 are 48 values, and leaving out 21 gives the 47 ids expected here.
TEST(DriveCommandTable, EveryIdHasOneRowAndEveryRowAHandler)
{
    std::set<int32_t> ids;
    for (const pal::morvassd::DriveCommand& command : pal::morvassd::driveCommands()) {
        EXPECT_TRUE(ids.insert(command.id).second) << "id " << command.id << " twice";
        EXPECT_NE(nullptr, command.handler) << "id " << command.id;
    }
    EXPECT_EQ(47u, ids.size());
    EXPECT_EQ(0u, ids.count(21));
    // The set is sorted, so its last element is the highest id.
    EXPECT_EQ(47, *ids.rbegin());
    EXPECT_EQ(nullptr, pal::morvassd::findDriveCommand(21));
}

struct DispatchCase {
    int32_t id;
    std::string job; // empty: an id without a command, answered as not implemented
};

// Runs the test below once for each row of the table, with a new harness each time.
class DriveDispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(DriveDispatch, RunsTheRowsHandler)
{
    DriveFeatureHarness drive;
    // One drive, no prompts, and the values the set and reset rows look for.
    const auto shown = vexra::test::render(
        drive.run(GetParam().id,
                  vexra::test::parsedCommand("show", {{"-morvassd", "0"}}, {{"-force", ""}},
                                             {{"EnduranceAnalyzer", "reset"}, {"ResetCRCError", "true"}})));
    if (GetParam().job.empty()) {
        // An id without a command must fail with code 3 before anything reaches the library.
        EXPECT_EQ(3, shown.code);
        EXPECT_EQ("Error: CommandSpecId " + std::to_string(GetParam().id) +
                      " of Feature MorvaSSD is not supported in the current context.",
                  shown.text);
        EXPECT_TRUE(drive.library.requests.empty());
    } else {
        // Exactly one request must have been sent, which also makes reading requests[0] valid. The
        // outcome text is printed if the count is wrong.
        ASSERT_EQ(1u, drive.library.requests.size()) << shown.text;
        // The closing quote and the type attribute are part of the search text, so a job whose
        // name merely begins with the expected one does not match.
        EXPECT_NE(std::string::npos,
                  drive.library.requests[0].find("<Object name=\"" + GetParam().job + "\" type=\""));
    }
}

// Id 21 is the gap in the table, 48 lies just above the highest id and -1 below the lowest one
// listed here. All three have an empty job.
INSTANTIATE_TEST_SUITE_P(Table, DriveDispatch,
                         ::testing::Values(DispatchCase{0, "MorvaSSD"}, DispatchCase{18, "SMART"},
                                           DispatchCase{19, "HealthMetrics"}, DispatchCase{20, "Performance"},
                                           DispatchCase{46, "EyeDiagram"},
                                           DispatchCase{1, "EnduranceAnalyzer"},
                                           DispatchCase{17, "FirmwareUpdate"}, DispatchCase{21, ""},
                                           DispatchCase{22, "DriveSelfTest"}, DispatchCase{24, "Format"},
                                           DispatchCase{27, "NamespaceManagement"},
                                           DispatchCase{31, "Identify"}, DispatchCase{36, "TelemetryLog"},
                                           DispatchCase{43, "NVMeFeatures"}, DispatchCase{47, "HealthScan"},
                                           DispatchCase{48, ""}, DispatchCase{-1, ""}));

// Code 1 must win over the code 3 that an unknown id gives otherwise.
TEST(DriveDispatch, LoadingErrorComesFirstEvenForAnIdWithoutCommand)
{
    DriveFeatureHarness drive;
    // The version has to be changed before the first run, as the library is loaded in the course
    // of it.
    drive.library.version = 1;
    // Id 0 has a command while 21 and 99 have none. One harness serves all three runs, so the load
    // error must be reported again each time.
    for (const int32_t id : {0, 21, 99}) {
        const auto shown = vexra::test::render(drive.run(id, vexra::test::parsedCommand("show", {})));
        EXPECT_EQ(1, shown.code);
        EXPECT_EQ("Error: Invalid ZOL Interface version.", shown.text);
    }
}

} // namespace
