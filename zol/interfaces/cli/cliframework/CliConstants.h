/*
 * Declares the constants that CliConstants.cpp defines, so that including units refer to the same
 * objects instead of making their own. The strings and records are built during static
 * initialization, whose order between units is not fixed; a global in another unit must therefore
 * not read them in its own initializer. Code running after main has started can use them freely.
 * To alter a flag, copy the record first, since the objects themselves are const.
 */
#pragma once

#include <string>

#include "zol/interfaces/cli/cliframework/CommandSpec.h"

// The CLI vocabulary: the words, part records, output names, result keys and esxcli XML
// fragments that the engine, the results and the features share. Each has exactly one
// definition (CliConstants.cpp), built before main and never changed; the part records
// are copied into command specifications, so their `found` flags stay false.

namespace cli {
namespace framework {

// Framework core.
extern const std::string STATUS_SUCCESS;
extern const std::string VERB_SHOW;
extern const std::string VERB_START;
extern const std::string VERB_CREATE;
extern const std::string VERB_DUMP;
extern const std::string VERB_SET;
extern const std::string VERB_LOAD;
extern const std::string VERB_DELETE;
extern const std::string VERB_HELP;
extern const std::string VERB_VERSION;
extern const std::string VERB_RESET;
// The one spelling shared by OPTION_SOURCE and OPTION_SOURCE_REQUIRED, so a lookup by this name
// finds the option whichever of the two a command uses.
extern const std::string OPTION_NAME_SOURCE;

extern const CommandSpecPart OPTION_ALL;
extern const CommandSpecPart OPTION_DISPLAY;
extern const CommandSpecPart OPTION_WAIT;
extern const CommandSpecPart OPTION_FORCE;
extern const CommandSpecPart OPTION_SILENT;
extern const CommandSpecPart OPTION_EXAMINE;
extern const CommandSpecPart OPTION_SOURCE;
extern const CommandSpecPart OPTION_SOURCE_REQUIRED;
extern const CommandSpecPart OPTION_DESTINATION;
extern const CommandSpecPart OPTION_DESTINATION_REQUIRED;
extern const CommandSpecPart OPTION_OUTPUT;
extern const CommandSpecPart OPTION_HELP;
extern const CommandSpecPart PROPERTY_VERB;
extern const CommandSpecPart PROPERTY_NAME;

// Result base: esxcli XML fragments and output-format names.
extern const std::string NO_RESULTS;
// The fragments are raw text in opening and closing pairs. Nothing checks the nesting, so the code
// that writes them must close what it opened, in reverse order.
extern const std::string ESX_XML_HEADER;
extern const std::string ESX_XML_FOOTER;
extern const std::string ESX_XML_LIST_STRING;
extern const std::string ESX_XML_LIST_STRUCTURE;
extern const std::string ESX_XML_LIST_END;
extern const std::string ESX_XML_STRING;
extern const std::string ESX_XML_STRING_END;
extern const std::string ESX_XML_STRUCTURE_KEYVALUE;
// The format is not a literal at the call, so the compiler cannot check the arguments against it.
// Pass a const char*, for example from c_str(); a std::string must not go through the variadic
// stringFormat.
extern const std::string ESX_XML_STRUCTURE_FORMAT; // printf-style, one text argument
extern const std::string ESX_XML_STRUCTURE_END;
extern const std::string ESX_XML_FIELD_ATTRIBUTE_NAME;
extern const std::string ESX_XML_FIELD_VALUE;
extern const std::string ESX_XML_FIELD_FORMAT; // printf-style, one text argument
extern const std::string ESX_XML_FIELD_END;
extern const std::string OUTPUT_NAME_TEXT;
extern const std::string OUTPUT_NAME_NVMXML;
extern const std::string OUTPUT_NAME_ESX;
extern const std::string OUTPUT_NAME_JSON;
extern const std::string OUTPUT_NAME_CSV;

// Result keys.
extern const std::string KEY_RESULT;
extern const std::string KEY_ERROR;
extern const std::string KEY_ERROR_DESCRIPTION;
extern const std::string KEY_TYPE;
// These are lower-case texts, not bool values; an == comparison is case-sensitive.
extern const std::string VALUE_TRUE;
extern const std::string VALUE_FALSE;
extern const std::string KEY_OBJECT;
extern const std::string DEFAULT_OBJECT_NAME;
extern const std::string KEY_LIST;

// Drive command targets.
extern const CommandSpecPart TARGET_MORVASSD;
extern const CommandSpecPart TARGET_MORVASSD_REQUIRED;
extern const CommandSpecPart TARGET_MORVASSD_ID_REQUIRED;
extern const CommandSpecPart TARGET_SENSOR;
extern const CommandSpecPart TARGET_PERFORMANCE;
extern const CommandSpecPart TARGET_NAMESPACE_ID;
extern const CommandSpecPart TARGET_NAMESPACE_REQUIRED;
extern const CommandSpecPart TARGET_NAMESPACE_SELECTION;
extern const CommandSpecPart TARGET_NAMESPACE_ID_REQUIRED;
extern const CommandSpecPart TARGET_NVMECONTROLLER_ID;
extern const CommandSpecPart TARGET_NVMECONTROLLER_REQUIRED;
extern const CommandSpecPart TARGET_NVMECONTROLLER;
extern const CommandSpecPart TARGET_NVMEFORMAT;
extern const CommandSpecPart TARGET_STANDBY;
extern const CommandSpecPart TARGET_SELFTEST;
extern const CommandSpecPart TARGET_LATENCYSTATISTICS;
extern const CommandSpecPart TARGET_HDATEMPERATURE;
extern const CommandSpecPart TARGET_PHYCOUNTERS;
extern const CommandSpecPart TARGET_NVMELOG;
extern const CommandSpecPart TARGET_SMART;
extern const CommandSpecPart TARGET_IDENTIFY;
extern const CommandSpecPart TARGET_NLOG;
extern const CommandSpecPart TARGET_TELEMETRYLOG;
extern const CommandSpecPart TARGET_EVENTLOG;
extern const CommandSpecPart TARGET_ASSERTLOG;
extern const CommandSpecPart TARGET_GPL;
extern const CommandSpecPart TARGET_EYE_DIAGRAM;
extern const CommandSpecPart TARGET_SCAN;
// The order of declarations in this header has no effect on construction; the order of the
// definitions in CliConstants.cpp decides that.
extern const std::string VERB_ATTACH;
extern const std::string VERB_DETACH;

// System target.
extern const CommandSpecPart TARGET_SYSTEM;

} // namespace framework
} // namespace cli
