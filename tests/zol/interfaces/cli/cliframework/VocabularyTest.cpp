/*
 * Pins the names, texts and grammar flags that the command line framework publishes as constants,
 * by comparing them with literals written out here. Command records go through sameFields, which
 * reduces eight fields to one yes or no, while plain texts are compared directly. The early tests
 * check relations and selected values, such as pairs of records that differ in one flag; the last
 * one walks two tables, TextCase rows for strings and RecordCase rows for records. The tests
 * change nothing but local copies, so they don't depend on their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zol/interfaces/cli/cliframework/CliConstants.h"

using namespace cli::framework;

namespace {

// Compares member by member, so CommandSpecPart itself needs no comparison operator. The result is
// a bare bool: a failing expectation says that two records differ but not in which field. A field
// added to CommandSpecPart goes unnoticed here until it is added to this chain.
bool sameFields(const CommandSpecPart& a, const CommandSpecPart& b)
{
    return a.name == b.name && a.required == b.required && a.valueSyntax == b.valueSyntax &&
           a.valueRequired == b.valueRequired && a.description == b.description &&
           a.shortName == b.shortName && a.noValue == b.noValue && a.found == b.found;
}

} // namespace

// The records the engine and the help read: their fields decide grammar and help text.
TEST(Vocabulary, EngineRecords)
{
    // The braces fill name, required, valueSyntax, valueRequired, description, shortName, noValue
    // and found in that order. Of the four flags only noValue is true, so -all is a plain switch
    // that takes no value.
    EXPECT_TRUE(sameFields(
        OPTION_ALL, {"-all", false, "", false, "Display all possible attributes.", "-a", true, false}));
    EXPECT_TRUE(sameFields(OPTION_DISPLAY, {"-display", false, "Property1,...", true,
                                            "Specify which attributes are displayed.", "-d", false, false}));
    // The syntax and the description both spell out the formats text, nvmxml and json, so a change
    // to one has to be made in the other as well. The names esx and csv exist as OUTPUT_NAME
    // constants but are not part of this help text.
    EXPECT_TRUE(
        sameFields(OPTION_OUTPUT, {"-output", false, "text|nvmxml|json", true,
                                   "Change the output format. One of \"text\", \"nvmxml\" or \"json\".", "-o",
                                   false, false}));
    // Both value flags are false, so a value after -help is neither demanded nor ruled out,
    // although no syntax is given for it.
    EXPECT_TRUE(sameFields(OPTION_HELP,
                           {"-help", false, "", false, "Display help for the command.", "-h", false, false}));
    EXPECT_TRUE(sameFields(PROPERTY_NAME,
                           {"Name", false, "name", true, "Commands to show help on.", "", false, false}));
    EXPECT_TRUE(sameFields(PROPERTY_VERB, {"verb", false, "verb", true, "Commands with verb to show help on.",
                                           "", false, false}));
    // required is true while both value flags are false: the target itself must be present, with
    // no rule about a value.
    EXPECT_TRUE(sameFields(TARGET_SYSTEM,
                           {"-system", true, "", false, "System target is required.", "", false, false}));
}

// Takes the optional record, sets required to true and expects it to equal its required sister in
// the other seven fields too. An edit to the description of OPTION_SOURCE therefore has to be
// repeated in OPTION_SOURCE_REQUIRED. The TARGET_MORVASSD pair can't be tested this way, because
// its two descriptions differ.
TEST(Vocabulary, SisterRecordsDifferOnlyInRequired)
{
    EXPECT_EQ(OPTION_NAME_SOURCE, OPTION_SOURCE.name);
    EXPECT_EQ("-source", OPTION_SOURCE_REQUIRED.name);
    // A copy is changed, so the shared record stays as it is for the other tests.
    CommandSpecPart source = OPTION_SOURCE;
    source.required = true;
    EXPECT_TRUE(sameFields(source, OPTION_SOURCE_REQUIRED));
    CommandSpecPart destination = OPTION_DESTINATION;
    destination.required = true;
    EXPECT_TRUE(sameFields(destination, OPTION_DESTINATION_REQUIRED));
}

// These seven are exactly the records in the table of EveryConstantAsPublished that have both
// flags false. In the other rows one of the two is true, and no row has both. A record moved into
// or out of this group needs a change in both places.
TEST(Vocabulary, RecordsThatDemandNeitherValueNorItsAbsence)
{
    // An empty valueSyntax doesn't decide membership: TARGET_SMART has the syntax id and
    // TARGET_SYSTEM has none, yet both belong here.
    const std::vector<const CommandSpecPart*> open = {
        &OPTION_HELP,  &TARGET_MORVASSD, &TARGET_MORVASSD_REQUIRED, &TARGET_SELFTEST, &TARGET_NVMELOG,
        &TARGET_SMART, &TARGET_SYSTEM};
    for (const CommandSpecPart* p : open) {
        EXPECT_FALSE(p->noValue) << p->name;
        EXPECT_FALSE(p->valueRequired) << p->name;
    }
}

// ESX_XML_HEADER is compared here and not in the TEXTS table further down, so this is the one
// place that pins it.
TEST(Vocabulary, TextsTheRenderersWrite)
{
    // The header already opens the output element that ESX_XML_FOOTER closes, so the two belong
    // together: what is written between them becomes the content of that element.
    EXPECT_EQ("<?xml version=\"1.0\"?><output xmlns=\"http://www.vmware.com/Products/ESX/5.0/esxcli/\">",
              ESX_XML_HEADER);
    EXPECT_EQ("</output>", ESX_XML_FOOTER);
    EXPECT_EQ("<structure typeName=\"%s\">", ESX_XML_STRUCTURE_FORMAT);
    EXPECT_EQ("<field name=\"Attribute Name\">", ESX_XML_FIELD_ATTRIBUTE_NAME);
    EXPECT_EQ("Error_Description", KEY_ERROR_DESCRIPTION);
    EXPECT_EQ("", DEFAULT_OBJECT_NAME);
    EXPECT_EQ("No results", NO_RESULTS);
    // Gathers the twelve verbs so that one comparison checks them. Vector equality covers size and
    // order as well, so two swapped verbs fail even when both texts are present.
    const std::vector<std::string> verbs = {VERB_SHOW,    VERB_START, VERB_CREATE, VERB_DUMP,
                                            VERB_SET,     VERB_LOAD,  VERB_DELETE, VERB_HELP,
                                            VERB_VERSION, VERB_RESET, VERB_ATTACH, VERB_DETACH};
    EXPECT_EQ((std::vector<std::string>{"show", "start", "create", "dump", "set", "load", "delete", "help",
                                        "version", "reset", "attach", "detach"}),
              verbs);
}

namespace {

// One row for a string constant. actual is a reference, so the row reads the constant itself, and
// that string must outlive the table, as constants at namespace scope do.
struct TextCase {
    const std::string& actual;
    const char* expected;
    // The constant's identifier, written by hand for the failure message; it takes no part in the
    // comparison.
    const char* name;
};

// One row for a record constant. The expected record is held by value because it is built from the
// braces in the table, while actual only points at the constant.
struct RecordCase {
    const CommandSpecPart* actual;
    CommandSpecPart expected;
    // Matters more than in TextCase: sameFields yields only true or false, so this name is the
    // sole hint to which record failed.
    const char* name;
};

} // namespace

// Every constant of the vocabulary, field by field: help, syntax lines and scripts show
// these texts byte for byte, so a slipped letter anywhere is a visible change.
TEST(Vocabulary, EveryConstantAsPublished)
{
    // The loop below checks only what is listed, so a new string constant needs a row added by
    // hand. Some closing texts serve two openers: ESX_XML_LIST_END ends the string list and the
    // structure list, and ESX_XML_STRUCTURE_END ends the KeyValue form as well as the formatted
    // one.
    const TextCase TEXTS[] = {
        {STATUS_SUCCESS, "Success", "STATUS_SUCCESS"},
        {VERB_SHOW, "show", "VERB_SHOW"},
        {VERB_START, "start", "VERB_START"},
        {VERB_CREATE, "create", "VERB_CREATE"},
        {VERB_DUMP, "dump", "VERB_DUMP"},
        {VERB_SET, "set", "VERB_SET"},
        {VERB_LOAD, "load", "VERB_LOAD"},
        {VERB_DELETE, "delete", "VERB_DELETE"},
        {VERB_HELP, "help", "VERB_HELP"},
        {VERB_VERSION, "version", "VERB_VERSION"},
        {VERB_RESET, "reset", "VERB_RESET"},
        {OPTION_NAME_SOURCE, "-source", "OPTION_NAME_SOURCE"},
        {NO_RESULTS, "No results", "NO_RESULTS"},
        {ESX_XML_FOOTER, "</output>", "ESX_XML_FOOTER"},
        {ESX_XML_LIST_STRING, "<list type=\"string\">", "ESX_XML_LIST_STRING"},
        {ESX_XML_LIST_STRUCTURE, "<list type=\"structure\">", "ESX_XML_LIST_STRUCTURE"},
        {ESX_XML_LIST_END, "</list>", "ESX_XML_LIST_END"},
        {ESX_XML_STRING, "<string>", "ESX_XML_STRING"},
        {ESX_XML_STRING_END, "</string>", "ESX_XML_STRING_END"},
        {ESX_XML_STRUCTURE_KEYVALUE, "<structure typeName=\"KeyValue\">", "ESX_XML_STRUCTURE_KEYVALUE"},
        {ESX_XML_STRUCTURE_FORMAT, "<structure typeName=\"%s\">", "ESX_XML_STRUCTURE_FORMAT"},
        {ESX_XML_STRUCTURE_END, "</structure>", "ESX_XML_STRUCTURE_END"},
        {ESX_XML_FIELD_ATTRIBUTE_NAME, "<field name=\"Attribute Name\">", "ESX_XML_FIELD_ATTRIBUTE_NAME"},
        {ESX_XML_FIELD_VALUE, "<field name=\"Value\">", "ESX_XML_FIELD_VALUE"},
        {ESX_XML_FIELD_FORMAT, "<field name=\"%s\">", "ESX_XML_FIELD_FORMAT"},
        {ESX_XML_FIELD_END, "</field>", "ESX_XML_FIELD_END"},
        {OUTPUT_NAME_TEXT, "text", "OUTPUT_NAME_TEXT"},
        {OUTPUT_NAME_NVMXML, "nvmxml", "OUTPUT_NAME_NVMXML"},
        {OUTPUT_NAME_ESX, "esx", "OUTPUT_NAME_ESX"},
        {OUTPUT_NAME_JSON, "json", "OUTPUT_NAME_JSON"},
        {OUTPUT_NAME_CSV, "csv", "OUTPUT_NAME_CSV"},
        {KEY_RESULT, "Result", "KEY_RESULT"},
        {KEY_ERROR, "Error", "KEY_ERROR"},
        {KEY_ERROR_DESCRIPTION, "Error_Description", "KEY_ERROR_DESCRIPTION"},
        {KEY_TYPE, "Type", "KEY_TYPE"},
        {VALUE_TRUE, "true", "VALUE_TRUE"},
        {VALUE_FALSE, "false", "VALUE_FALSE"},
        {KEY_OBJECT, "Object", "KEY_OBJECT"},
        {DEFAULT_OBJECT_NAME, "", "DEFAULT_OBJECT_NAME"},
        {KEY_LIST, "List", "KEY_LIST"},
        {VERB_ATTACH, "attach", "VERB_ATTACH"},
        {VERB_DETACH, "detach", "VERB_DETACH"},
    };
    // Within these rows flags and syntax agree: noValue goes with an empty valueSyntax and
    // valueRequired with a filled one. Short names appear on eight options and no two are alike;
    // -s belongs to -silent, while -source has none. found is false throughout. Records can share
    // a name and differ in their demands: -namespace occurs four times, for example in
    // TARGET_NAMESPACE_REQUIRED with noValue true and in TARGET_NAMESPACE_ID_REQUIRED with
    // valueRequired true, so a row must be matched by its constant and not by its name.
    const RecordCase RECORDS[] = {
        {&OPTION_ALL,
         {"-all", false, "", false, "Display all possible attributes.", "-a", true, false},
         "OPTION_ALL"},
        {&OPTION_DISPLAY,
         {"-display", false, "Property1,...", true, "Specify which attributes are displayed.", "-d", false,
          false},
         "OPTION_DISPLAY"},
        {&OPTION_WAIT,
         {"-wait", false, "", false, "Wait for the command to finish before returning.", "-w", true, false},
         "OPTION_WAIT"},
        {&OPTION_FORCE,
         {"-force", false, "", false, "Force the operation", "-f", true, false},
         "OPTION_FORCE"},
        {&OPTION_SILENT,
         {"-silent", false, "", false, "Silent operation", "-s", true, false},
         "OPTION_SILENT"},
        {&OPTION_EXAMINE,
         {"-examine", false, "", false, "Examine the source file", "-x", true, false},
         "OPTION_EXAMINE"},
        {&OPTION_SOURCE,
         {"-source", false, "path", true, "Path to the source file.", "", false, false},
         "OPTION_SOURCE"},
        {&OPTION_SOURCE_REQUIRED,
         {"-source", true, "path", true, "Path to the source file.", "", false, false},
         "OPTION_SOURCE_REQUIRED"},
        {&OPTION_DESTINATION,
         {"-destination", false, "path", true, "Path to the destination file.", "", false, false},
         "OPTION_DESTINATION"},
        {&OPTION_DESTINATION_REQUIRED,
         {"-destination", true, "path", true, "Path to the destination file.", "", false, false},
         "OPTION_DESTINATION_REQUIRED"},
        {&OPTION_OUTPUT,
         {"-output", false, "text|nvmxml|json", true,
          "Change the output format. One of \"text\", \"nvmxml\" or \"json\".", "-o", false, false},
         "OPTION_OUTPUT"},
        {&OPTION_HELP,
         {"-help", false, "", false, "Display help for the command.", "-h", false, false},
         "OPTION_HELP"},
        {&PROPERTY_VERB,
         {"verb", false, "verb", true, "Commands with verb to show help on.", "", false, false},
         "PROPERTY_VERB"},
        {&PROPERTY_NAME,
         {"Name", false, "name", true, "Commands to show help on.", "", false, false},
         "PROPERTY_NAME"},
        {&TARGET_MORVASSD,
         {"-morvassd", false, "Index|SerialNumber|PhysicalPath", false,
          "Device index or serial number or physical path", "", false, false},
         "TARGET_MORVASSD"},
        {&TARGET_MORVASSD_REQUIRED,
         {"-morvassd", true, "Index|SerialNumber|PhysicalPath", false,
          "Device index or serial number or physical path can be used to select a single Morva SSD.", "",
          false, false},
         "TARGET_MORVASSD_REQUIRED"},
        {&TARGET_MORVASSD_ID_REQUIRED,
         {"-morvassd", true, "Index|SerialNumber|PhysicalPath", true,
          "Device index or serial number or physical path is required.", "", false, false},
         "TARGET_MORVASSD_ID_REQUIRED"},
        {&TARGET_SENSOR,
         {"-sensor", true, "", false, "Sensor target is required.", "", true, false},
         "TARGET_SENSOR"},
        {&TARGET_PERFORMANCE,
         {"-performance", true, "", false, "Performance target is required.", "", true, false},
         "TARGET_PERFORMANCE"},
        {&TARGET_NAMESPACE_ID,
         {"-namespace", false, "namespace id", true,
          "Namespace target is optional. Must specify namespace ID if being used.", "", false, false},
         "TARGET_NAMESPACE_ID"},
        {&TARGET_NAMESPACE_REQUIRED,
         {"-namespace", true, "", false, "Namespace target is required.", "", true, false},
         "TARGET_NAMESPACE_REQUIRED"},
        {&TARGET_NAMESPACE_SELECTION,
         {"-namespace", false, "integer | 'attached' | 'allocated'", true, "Namespace target is required.",
          "", false, false},
         "TARGET_NAMESPACE_SELECTION"},
        {&TARGET_NAMESPACE_ID_REQUIRED,
         {"-namespace", true, "namespace id", true, "Namespace target and namespace ID is required.", "",
          false, false},
         "TARGET_NAMESPACE_ID_REQUIRED"},
        {&TARGET_NVMECONTROLLER_ID,
         {"-nvmecontroller", false, "controller ID integer", true,
          "NVMe Controller target is option. Must specify controller ID if being used.", "", false, false},
         "TARGET_NVMECONTROLLER_ID"},
        {&TARGET_NVMECONTROLLER_REQUIRED,
         {"-nvmecontroller", true, "", false, "NVMeController target.", "", true, false},
         "TARGET_NVMECONTROLLER_REQUIRED"},
        {&TARGET_NVMECONTROLLER,
         {"-nvmecontroller", false, "", false, "NVMeController target.", "", true, false},
         "TARGET_NVMECONTROLLER"},
        {&TARGET_NVMEFORMAT,
         {"-nvmeformat", true, "", false, "Target for issuing NVMe format.", "", true, false},
         "TARGET_NVMEFORMAT"},
        {&TARGET_STANDBY,
         {"-standby", true, "", false, "standby target is required.", "", true, false},
         "TARGET_STANDBY"},
        {&TARGET_SELFTEST,
         {"-selftest", true, "'short'|'extended'|'conveyance'", false,
          "Run a drive selft test on the selected device(s). Unless specified, a short test is ran.", "",
          false, false},
         "TARGET_SELFTEST"},
        {&TARGET_LATENCYSTATISTICS,
         {"-latencystatistics", true, "'reads'|'writes'", true,
          "Latency statistics logs for read and write commands.", "", false, false},
         "TARGET_LATENCYSTATISTICS"},
        {&TARGET_HDATEMPERATURE,
         {"-hdatemperature", true, "", false, "HDA temperature target is required.", "", true, false},
         "TARGET_HDATEMPERATURE"},
        {&TARGET_PHYCOUNTERS,
         {"-phycounters", true, "", false, "PHY Counters target is required.", "", true, false},
         "TARGET_PHYCOUNTERS"},
        {&TARGET_NVMELOG,
         {"-nvmelog", true,
          "'ErrorInfo'|'SmartHealthInfo'|'FirmwareSlotInfo'|'TemperatureStatistics'|'QueueMetrics'", false,
          "Read and parse the given NVMe log.", "", false, false},
         "TARGET_NVMELOG"},
        {&TARGET_SMART,
         {"-smart", true, "id", false, "Smart target is required.", "", false, false},
         "TARGET_SMART"},
        {&TARGET_IDENTIFY,
         {"-identify", true, "", false, "Identify target is required.", "", true, false},
         "TARGET_IDENTIFY"},
        {&TARGET_NLOG,
         {"-nlog", true, "", false, "nlog target is required.", "", true, false},
         "TARGET_NLOG"},
        {&TARGET_TELEMETRYLOG,
         {"-telemetrylog", true, "", false, "telemetrylog target is required.", "", true, false},
         "TARGET_TELEMETRYLOG"},
        {&TARGET_EVENTLOG,
         {"-eventlog", true, "", false, "eventlog target is required.", "", true, false},
         "TARGET_EVENTLOG"},
        {&TARGET_ASSERTLOG,
         {"-assertlog", true, "", false, "assertlog target is required.", "", true, false},
         "TARGET_ASSERTLOG"},
        {&TARGET_GPL,
         {"-gpl", true, "log address", true, "Specify the GPL log address to ready from", "", false, false},
         "TARGET_GPL"},
        {&TARGET_EYE_DIAGRAM,
         {"-eye_diagram", true, "", false, "Target for reading the eye diagram.", "", true, false},
         "TARGET_EYE_DIAGRAM"},
        {&TARGET_SCAN,
         {"-scan", true, "ReadScan", true, "Scan can be used to perform a read scan on the selected device.",
          "", false, false},
         "TARGET_SCAN"},
        {&TARGET_SYSTEM,
         {"-system", true, "", false, "System target is required.", "", false, false},
         "TARGET_SYSTEM"},
    };
    // EXPECT records a mismatch and lets the loop go on, so one run lists the wrong constants
    // together.
    for (const TextCase& c : TEXTS) {
        EXPECT_EQ(c.expected, c.actual) << c.name;
    }
    for (const RecordCase& c : RECORDS) {
        EXPECT_TRUE(sameFields(c.expected, *c.actual)) << c.name;
    }
}
