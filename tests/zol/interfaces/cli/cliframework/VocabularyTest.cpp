#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zol/interfaces/cli/cliframework/CliConstants.h"

using namespace cli::framework;

namespace {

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
    EXPECT_TRUE(sameFields(
        OPTION_ALL, {"-all", false, "", false, "Display all possible attributes.", "-a", true, false}));
    EXPECT_TRUE(sameFields(OPTION_DISPLAY, {"-display", false, "Property1,...", true,
                                            "Specify which attributes are displayed.", "-d", false, false}));
    EXPECT_TRUE(
        sameFields(OPTION_OUTPUT, {"-output", false, "text|nvmxml|json", true,
                                   "Change the output format. One of \"text\", \"nvmxml\" or \"json\".", "-o",
                                   false, false}));
    EXPECT_TRUE(sameFields(OPTION_HELP,
                           {"-help", false, "", false, "Display help for the command.", "-h", false, false}));
    EXPECT_TRUE(sameFields(PROPERTY_NAME,
                           {"Name", false, "name", true, "Commands to show help on.", "", false, false}));
    EXPECT_TRUE(sameFields(PROPERTY_VERB, {"verb", false, "verb", true, "Commands with verb to show help on.",
                                           "", false, false}));
    EXPECT_TRUE(sameFields(TARGET_SYSTEM,
                           {"-system", true, "", false, "System target is required.", "", false, false}));
}

TEST(Vocabulary, SisterRecordsDifferOnlyInRequired)
{
    EXPECT_EQ(OPTION_NAME_SOURCE, OPTION_SOURCE.name);
    EXPECT_EQ("-source", OPTION_SOURCE_REQUIRED.name);
    CommandSpecPart source = OPTION_SOURCE;
    source.required = true;
    EXPECT_TRUE(sameFields(source, OPTION_SOURCE_REQUIRED));
    CommandSpecPart destination = OPTION_DESTINATION;
    destination.required = true;
    EXPECT_TRUE(sameFields(destination, OPTION_DESTINATION_REQUIRED));
}

TEST(Vocabulary, RecordsThatDemandNeitherValueNorItsAbsence)
{
    const std::vector<const CommandSpecPart*> open = {
        &OPTION_HELP,  &TARGET_MORVASSD, &TARGET_MORVASSD_REQUIRED, &TARGET_SELFTEST, &TARGET_NVMELOG,
        &TARGET_SMART, &TARGET_SYSTEM};
    for (const CommandSpecPart* p : open) {
        EXPECT_FALSE(p->noValue) << p->name;
        EXPECT_FALSE(p->valueRequired) << p->name;
    }
}

TEST(Vocabulary, TextsTheRenderersWrite)
{
    EXPECT_EQ("<?xml version=\"1.0\"?><output xmlns=\"http://www.vmware.com/Products/ESX/5.0/esxcli/\">",
              ESX_XML_HEADER);
    EXPECT_EQ("</output>", ESX_XML_FOOTER);
    EXPECT_EQ("<structure typeName=\"%s\">", ESX_XML_STRUCTURE_FORMAT);
    EXPECT_EQ("<field name=\"Attribute Name\">", ESX_XML_FIELD_ATTRIBUTE_NAME);
    EXPECT_EQ("Error_Description", KEY_ERROR_DESCRIPTION);
    EXPECT_EQ("", DEFAULT_OBJECT_NAME);
    EXPECT_EQ("No results", NO_RESULTS);
    const std::vector<std::string> verbs = {VERB_SHOW,    VERB_START, VERB_CREATE, VERB_DUMP,
                                            VERB_SET,     VERB_LOAD,  VERB_DELETE, VERB_HELP,
                                            VERB_VERSION, VERB_RESET, VERB_ATTACH, VERB_DETACH};
    EXPECT_EQ((std::vector<std::string>{"show", "start", "create", "dump", "set", "load", "delete", "help",
                                        "version", "reset", "attach", "detach"}),
              verbs);
}
