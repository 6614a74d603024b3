/*
 * Gives the shared command-line vocabulary its values: plain strings for verbs, keys and markup,
 * and aggregate records for options, targets and properties. Each record is filled by position, so
 * the field order of CommandSpecPart decides what a literal means, and a swapped pair of flags
 * still compiles. The records have no behaviour of their own: CommandSpec copies them into its
 * lists, and partSyntax turns the name, placeholder and requirement flags into help text. Several
 * records share one name and differ only in what they demand; a command's list can hold just one
 * of them.
 */
#include "zol/interfaces/cli/cliframework/CliConstants.h"

// Definitions in construction order: OPTION_NAME_SOURCE must stand before the two
// "-source" records that copy it. Nothing here reads another unit's globals.

namespace cli {
namespace framework {

// A const at namespace scope has internal linkage unless it was declared extern before. The
// included header supplies those declarations, so a constant added here without one there stays
// private to this unit, and a unit that declares it itself fails to link.
const std::string STATUS_SUCCESS = "Success";
const std::string VERB_SHOW = "show";
const std::string VERB_START = "start";
const std::string VERB_CREATE = "create";
const std::string VERB_DUMP = "dump";
const std::string VERB_SET = "set";
const std::string VERB_LOAD = "load";
const std::string VERB_DELETE = "delete";
const std::string VERB_HELP = "help";
const std::string VERB_VERSION = "version";
const std::string VERB_RESET = "reset";
const std::string OPTION_NAME_SOURCE = "-source";

// Fields: name, required, valueSyntax, valueRequired, description, shortName, noValue, found.
const CommandSpecPart OPTION_ALL = {"-all", false, "",   false, "Display all possible attributes.",
                                    "-a",   true,  false};
// `required` and `valueRequired` are independent: the option may be left out, but once given it
// needs its value. partSyntax shows this as "[-display|-d (Property1,...)]", with brackets round
// the whole and none round the value.
const CommandSpecPart OPTION_DISPLAY = {
    "-display", false, "Property1,...", true, "Specify which attributes are displayed.", "-d", false, false};
// `noValue` true with `valueRequired` false describes a plain switch, as in OPTION_FORCE,
// OPTION_SILENT and OPTION_EXAMINE.
const CommandSpecPart OPTION_WAIT = {
    "-wait", false, "", false, "Wait for the command to finish before returning.", "-w", true, false};
const CommandSpecPart OPTION_FORCE = {"-force", false, "", false, "Force the operation", "-f", true, false};
const CommandSpecPart OPTION_SILENT = {"-silent", false, "", false, "Silent operation", "-s", true, false};
const CommandSpecPart OPTION_EXAMINE = {"-examine", false, "",   false, "Examine the source file",
                                        "-x",       true,  false};
const CommandSpecPart OPTION_SOURCE = {OPTION_NAME_SOURCE,         false, "path", true,
                                       "Path to the source file.", "",    false,  false};
// Same name as OPTION_SOURCE, differing only in `required`. Since addPart compares names and keeps
// the first record, adding this one after OPTION_SOURCE does not make the option mandatory; a
// command has to pick one of the two.
const CommandSpecPart OPTION_SOURCE_REQUIRED = {OPTION_NAME_SOURCE,         true, "path", true,
                                                "Path to the source file.", "",   false,  false};
const CommandSpecPart OPTION_DESTINATION = {
    "-destination", false, "path", true, "Path to the destination file.", "", false, false};
// The name is written out in both destination records, unlike the shared "-source" constant, so a
// rename must be made in both or they become two different options.
const CommandSpecPart OPTION_DESTINATION_REQUIRED = {
    "-destination", true, "path", true, "Path to the destination file.", "", false, false};
// The format names are literals here, in the placeholder and again in the description, and are not
// built from the OUTPUT_NAME_ constants below. A change to an offered format has to be made in
// these places together.
const CommandSpecPart OPTION_OUTPUT = {"-output",
                                       false,
                                       "text|nvmxml|json",
                                       true,
                                       "Change the output format. One of \"text\", \"nvmxml\" or \"json\".",
                                       "-o",
                                       false,
                                       false};
const CommandSpecPart OPTION_HELP = {"-help", false, "",   false, "Display help for the command.",
                                     "-h",    false, false};
// Properties carry no leading dash. Rendered with `propertyForm`, the value part of this one is "
// = (verb)" instead of " (verb)".
const CommandSpecPart PROPERTY_VERB = {"verb", false, "verb", true, "Commands with verb to show help on.",
                                       "",     false, false};
const CommandSpecPart PROPERTY_NAME = {"Name", false, "name", true, "Commands to show help on.",
                                       "",     false, false};

const std::string NO_RESULTS = "No results";
// Leaves the output element open; ESX_XML_FOOTER closes it, so a document needs both, with the
// lists in between.
const std::string ESX_XML_HEADER =
    "<?xml version=\"1.0\"?><output xmlns=\"http://www.vmware.com/Products/ESX/5.0/esxcli/\">";
const std::string ESX_XML_FOOTER = "</output>";
// Both list openings, for strings and for structures, are closed by the same ESX_XML_LIST_END.
const std::string ESX_XML_LIST_STRING = "<list type=\"string\">";
const std::string ESX_XML_LIST_STRUCTURE = "<list type=\"structure\">";
const std::string ESX_XML_LIST_END = "</list>";
const std::string ESX_XML_STRING = "<string>";
const std::string ESX_XML_STRING_END = "</string>";
// The ready-made form of ESX_XML_STRUCTURE_FORMAT for the type name KeyValue; either opening is
// closed by ESX_XML_STRUCTURE_END.
const std::string ESX_XML_STRUCTURE_KEYVALUE = "<structure typeName=\"KeyValue\">";
// The argument lands inside a double-quoted attribute and stringFormat copies it unchanged. A text
// holding a double quote, "<" or "&" must first go through stringEscapeXml with `attribute` set,
// or the document no longer parses.
const std::string ESX_XML_STRUCTURE_FORMAT = "<structure typeName=\"%s\">";
const std::string ESX_XML_STRUCTURE_END = "</structure>";
const std::string ESX_XML_FIELD_ATTRIBUTE_NAME = "<field name=\"Attribute Name\">";
const std::string ESX_XML_FIELD_VALUE = "<field name=\"Value\">";
// The same escaping rule holds as for ESX_XML_STRUCTURE_FORMAT, because the name is an attribute
// value here too.
const std::string ESX_XML_FIELD_FORMAT = "<field name=\"%s\">";
const std::string ESX_XML_FIELD_END = "</field>";
const std::string OUTPUT_NAME_TEXT = "text";
const std::string OUTPUT_NAME_NVMXML = "nvmxml";
const std::string OUTPUT_NAME_ESX = "esx";
const std::string OUTPUT_NAME_JSON = "json";
const std::string OUTPUT_NAME_CSV = "csv";

const std::string KEY_RESULT = "Result";
const std::string KEY_ERROR = "Error";
const std::string KEY_ERROR_DESCRIPTION = "Error_Description";
const std::string KEY_TYPE = "Type";
const std::string VALUE_TRUE = "true";
const std::string VALUE_FALSE = "false";
const std::string KEY_OBJECT = "Object";
const std::string DEFAULT_OBJECT_NAME = "";
const std::string KEY_LIST = "List";

namespace {
// Pointers to literals are constant-initialized, so they are ready before the records that use
// them are built, whatever the order. The placeholder is shared by the three "-morvassd" records,
// so one edit changes the help text of each.
const char* const SYNTAX_DEVICE = "Index|SerialNumber|PhysicalPath";
// Words in single quotes are to be typed literally, while the unquoted word stands for a number.
// partSyntax prints the placeholder as it is, and nothing in it is parsed.
const char* const SYNTAX_NAMESPACE = "integer | 'attached' | 'allocated'";
const char* const SYNTAX_SELFTEST = "'short'|'extended'|'conveyance'";
const char* const SYNTAX_LATENCY = "'reads'|'writes'";
const char* const SYNTAX_NVMELOG =
    "'ErrorInfo'|'SmartHealthInfo'|'FirmwareSlotInfo'|'TemperatureStatistics'|'QueueMetrics'";
} // namespace

// The loosest of three "-morvassd" variants: both the target and its value may be missing. The
// value part is rendered as "[(Index|SerialNumber|PhysicalPath)]", and the whole part gets
// brackets of its own.
const CommandSpecPart TARGET_MORVASSD = {
    "-morvassd", false, SYNTAX_DEVICE, false, "Device index or serial number or physical path",
    "",          false, false};
// The target word must be present but its value may be missing, so only the brackets round the
// value remain in the syntax.
const CommandSpecPart TARGET_MORVASSD_REQUIRED = {
    "-morvassd",
    true,
    SYNTAX_DEVICE,
    false,
    "Device index or serial number or physical path can be used to select a single Morva SSD.",
    "",
    false,
    false};
// Both the word and a value are demanded, so the syntax shows no brackets at all.
const CommandSpecPart TARGET_MORVASSD_ID_REQUIRED = {
    "-morvassd", true,  SYNTAX_DEVICE, true, "Device index or serial number or physical path is required.",
    "",          false, false};
// `required` together with `noValue` makes a bare word that must appear; it selects what the
// command works on and carries no value.
const CommandSpecPart TARGET_SENSOR = {"-sensor", true, "",   false, "Sensor target is required.",
                                       "",        true, false};
const CommandSpecPart TARGET_PERFORMANCE = {
    "-performance", true, "", false, "Performance target is required.", "", true, false};
// Either the whole target is left out or it comes with an ID: `required` is false while
// `valueRequired` is true.
const CommandSpecPart TARGET_NAMESPACE_ID = {
    "-namespace",
    false,
    "namespace id",
    true,
    "Namespace target is optional. Must specify namespace ID if being used.",
    "",
    false,
    false};
const CommandSpecPart TARGET_NAMESPACE_REQUIRED = {
    "-namespace", true, "", false, "Namespace target is required.", "", true, false};
const CommandSpecPart TARGET_NAMESPACE_SELECTION = {
    "-namespace", false, SYNTAX_NAMESPACE, true, "Namespace target is required.", "", false, false};
// Unlike TARGET_NAMESPACE_REQUIRED, which is a bare word, this variant also insists on the ID
// after it.
const CommandSpecPart TARGET_NAMESPACE_ID_REQUIRED = {
    "-namespace", true,  "namespace id", true, "Namespace target and namespace ID is required.",
    "",           false, false};
const CommandSpecPart TARGET_NVMECONTROLLER_ID = {
    "-nvmecontroller",
    false,
    "controller ID integer",
    true,
    "NVMe Controller target is option. Must specify controller ID if being used.",
    "",
    false,
    false};
const CommandSpecPart TARGET_NVMECONTROLLER_REQUIRED = {"-nvmecontroller",        true, "",   false,
                                                        "NVMeController target.", "",   true, false};
// Differs from TARGET_NVMECONTROLLER_REQUIRED only in `required`. TARGET_NVMECONTROLLER_ID uses
// the same word but takes a controller ID, so the three are alternatives within one command.
const CommandSpecPart TARGET_NVMECONTROLLER = {"-nvmecontroller",        false, "",   false,
                                               "NVMeController target.", "",    true, false};
const CommandSpecPart TARGET_NVMEFORMAT = {
    "-nvmeformat", true, "", false, "Target for issuing NVMe format.", "", true, false};
const CommandSpecPart TARGET_STANDBY = {"-standby", true, "",   false, "standby target is required.",
                                        "",         true, false};
// The value may be omitted, and the description promises a short test in that case. The record
// only permits the omission; it holds no default value.
const CommandSpecPart TARGET_SELFTEST = {
    "-selftest",
    true,
    SYNTAX_SELFTEST,
    false,
    "Run a drive selft test on the selected device(s). Unless specified, a short test is ran.",
    "",
    false,
    false};
// In contrast to TARGET_SELFTEST, the value is mandatory here: reads or writes has to be named.
const CommandSpecPart TARGET_LATENCYSTATISTICS = {"-latencystatistics",
                                                  true,
                                                  SYNTAX_LATENCY,
                                                  true,
                                                  "Latency statistics logs for read and write commands.",
                                                  "",
                                                  false,
                                                  false};
const CommandSpecPart TARGET_HDATEMPERATURE = {
    "-hdatemperature", true, "", false, "HDA temperature target is required.", "", true, false};
const CommandSpecPart TARGET_PHYCOUNTERS = {
    "-phycounters", true, "", false, "PHY Counters target is required.", "", true, false};
const CommandSpecPart TARGET_NVMELOG = {
    "-nvmelog", true, SYNTAX_NVMELOG, false, "Read and parse the given NVMe log.", "", false, false};
// `noValue` is false and `valueRequired` is false, so an id may follow but need not.
const CommandSpecPart TARGET_SMART = {"-smart", true,  "id", false, "Smart target is required.",
                                      "",       false, false};
const CommandSpecPart TARGET_IDENTIFY = {"-identify", true, "",   false, "Identify target is required.",
                                         "",          true, false};
const CommandSpecPart TARGET_NLOG = {"-nlog", true, "", false, "nlog target is required.", "", true, false};
const CommandSpecPart TARGET_TELEMETRYLOG = {
    "-telemetrylog", true, "", false, "telemetrylog target is required.", "", true, false};
const CommandSpecPart TARGET_EVENTLOG = {"-eventlog", true, "",   false, "eventlog target is required.",
                                         "",          true, false};
const CommandSpecPart TARGET_ASSERTLOG = {"-assertlog", true, "",   false, "assertlog target is required.",
                                          "",           true, false};
const CommandSpecPart TARGET_GPL = {
    "-gpl", true, "log address", true, "Specify the GPL log address to ready from", "", false, false};
const CommandSpecPart TARGET_EYE_DIAGRAM = {
    "-eye_diagram", true, "", false, "Target for reading the eye diagram.", "", true, false};
const CommandSpecPart TARGET_SCAN = {
    "-scan", true,  "ReadScan", true, "Scan can be used to perform a read scan on the selected device.",
    "",      false, false};
const std::string VERB_ATTACH = "attach";
const std::string VERB_DETACH = "detach";

// `noValue` is false here, as in OPTION_HELP, so code that tests this flag sees a different record
// from bare targets such as TARGET_SENSOR.
const CommandSpecPart TARGET_SYSTEM = {"-system", true,  "",   false, "System target is required.",
                                       "",        false, false};

} // namespace framework
} // namespace cli
