/*
 * Renders a list of command specifications as text, XML, JSON or CSV, always in the order in which
 * they were added. The text form measures the terminal on each call and sends descriptions, syntax
 * lines and parts through wrapText, which takes one line at a time from cutLine. The structured
 * forms walk the same commands and hand the options, targets and properties of each to one list
 * helper per format. The labels serve as headings in the text but also as XML names, JSON keys and
 * CSV row names, so rewording one changes what programs reading that output see.
 */
#include "zol/interfaces/cli/cliframework/HelpResult.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <sstream>

#include "zol/interfaces/cli/cliframework/CliText.h"
#include "zol/interfaces/cli/cliframework/Framework.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"

namespace cli {
namespace framework {

const std::string HELP_INTRODUCTION =
    "The Morva(R) SSD Pallister exposes all available management features of Morva SSDs. \n"
    "The command line syntax follows the DMTF SM CLP standard (DSP0214) with the exception of the target "
    "portion of the command. The modified  syntax used utilizes key properties of the target without "
    "requiring a syntactically correct CIM object path. \n\n";
const std::string HELP_LABEL_UTILITY = "Utility";
const std::string HELP_LABEL_USAGE = "Usage";
const std::string HELP_USAGE_SYNTAX = "<verb>[<options>][<targets>][<properties>]";
const std::string HELP_LABEL_HELP = "Help";
const std::string HELP_LABEL_COMMAND = "Command";
const std::string HELP_LABEL_COMMANDS = "Commands";
const std::string HELP_LABEL_NAME = "Name";
const std::string HELP_LABEL_DESCRIPTION = "Description";
const std::string HELP_LABEL_SYNOPSIS = "Synopsis";
const std::string HELP_LABEL_VERB = "Verb";
const std::string HELP_LABEL_OPTIONS = "Options";
const std::string HELP_LABEL_OPTION = "Option";
const std::string HELP_LABEL_TARGETS = "Targets";
const std::string HELP_LABEL_TARGET = "Target";
const std::string HELP_LABEL_PROPERTIES = "Properties";
const std::string HELP_LABEL_PROPERTY = "Property";
const std::string HELP_LABEL_REQUIRED = "Required";
const std::string HELP_LABEL_VALUE = "Value";
// Written as one word because listToXml uses it as an attribute name, where a blank would make the
// XML malformed.
const std::string HELP_LABEL_VALUE_REQUIRED = "ValueRequired";
const std::string HELP_LABEL_TRUE = "True";
const std::string HELP_LABEL_FALSE = "False";
const std::string HELP_NO_COMMANDS = "No commands to display";

namespace {

const uint32_t HELP_INDENT = 4;

std::string programName()
{
    return Framework::getInstance()->getProgramName();
}

} // namespace

int32_t getTerminalSize(TerminalSize& size)
{
    // Cleared before the query, so that a caller that ignores the return value, as outputText
    // does, still reads defined numbers.
    size.columns = 0;
    size.rows = 0;
    winsize window{};
    // Standard input is asked, not standard output: help redirected to a file is still wrapped to
    // the terminal the user types in, while input from a pipe makes the query fail.
    if (ioctl(STDIN_FILENO, TIOCGWINSZ, &window) != 0) {
        return -1;
    }
    size.columns = window.ws_col;
    size.rows = window.ws_row;
    return 0;
}

HelpResult::HelpResult() : ResultBase(), showFull(false), shouldWrap(true), eachInFull(false)
{
    FunctionTrace trace(__FILE__, "HelpResult", __LINE__);
}

HelpResult::~HelpResult() {}

void HelpResult::push_back(const CommandSpec& command)
{
    FunctionTrace trace(__FILE__, "push_back", __LINE__);
    commands.push_back(command);
}

int HelpResult::getCount()
{
    FunctionTrace trace(__FILE__, "getCount", __LINE__);
    return static_cast<int>(commands.size());
}

void HelpResult::setShowFull(bool value)
{
    FunctionTrace trace(__FILE__, "setShowFull", __LINE__);
    showFull = value;
}

void HelpResult::setShouldWrap(bool value)
{
    FunctionTrace trace(__FILE__, "setShouldWrap", __LINE__);
    shouldWrap = value;
}

bool HelpResult::getShowFull()
{
    FunctionTrace trace(__FILE__, "getShowFull", __LINE__);
    return showFull;
}

void HelpResult::setEachInFull(bool value)
{
    eachInFull = value;
}

// With the text "show all devices" and a width of 10, the head is "show all d", its last blank is
// at index 8, and "show all" is returned. The blank itself is not part of the result; wrapText
// steps over it.
std::string HelpResult::cutLine(const std::string& text, uint32_t width)
{
    if (width >= text.size()) {
        return text;
    }
    const std::string head = text.substr(0, width);
    const std::string::size_type blank = head.rfind(' ');
    // A blank at index 0 does not count as a place to cut, because the line returned would be
    // empty. The head is then cut hard at the width, as it is for a single long word.
    if (blank != std::string::npos && blank != 0) {
        return head.substr(0, blank);
    }
    return head;
}

// Repeatedly takes a line from cutLine and moves on by its length. With an indent of 4 and a width
// of 10, "show all devices" becomes two lines, "show all" and "devices", each after four blanks.
std::string HelpResult::wrapText(uint32_t indent, uint32_t width, const std::string& text)
{
    // The test for 0 also keeps the loop below finite: cutLine would return an empty line for that
    // width, and the position would stop moving at the first character that is not a blank.
    if (!shouldWrap || width == 0) {
        return text + "\n";
    }
    // At least one blank is put before each wrapped line, even for an indent of 0.
    const std::string indentText(indent > 1 ? indent : 1, ' ');
    std::string wrapped;
    std::string::size_type position = 0;
    // The body runs once before the test, so an empty text still gives one line holding just the
    // indent. In fullText this leaves a line under the heading of an empty description.
    do {
        const std::string line = cutLine(text.substr(position), width);
        wrapped += indentText + line + "\n";
        position += line.size();
        // Only the one blank at the cut is dropped. Where the text has two blanks there, the
        // second starts the next line, and after a hard cut inside a word nothing is skipped.
        if (position < text.size() && text[position] == ' ') {
            ++position;
        }
    } while (position < text.size());
    return wrapped;
}

std::string HelpResult::partToString(const CommandSpecPart& part, bool propertyForm)
{
    std::string text = CommandSpec::partSyntax(part, propertyForm);
    if (!part.description.empty()) {
        text += " -- " + part.description;
    }
    return text;
}

// Each part is wrapped separately and so starts on a new line. An empty list gives an empty
// string, which leaves the caller's heading with nothing below it.
std::string HelpResult::listToString(const CommandSpec::PartList& parts, bool propertyForm, uint32_t indent,
                                     uint32_t width)
{
    FunctionTrace trace(__FILE__, "listToString", __LINE__);
    std::string text;
    for (const CommandSpecPart& part : parts) {
        text += wrapText(indent, width, partToString(part, propertyForm));
    }
    return text;
}

std::string HelpResult::outputText()
{
    FunctionTrace trace(__FILE__, "outputText", __LINE__);
    TerminalSize size;
    // The return value can be ignored because the width below is usable in every case. A terminal
    // of 80 columns gives 76, which together with the indent fills a line exactly; one of 4
    // columns gives 0, which wrapText takes as a request not to wrap.
    getTerminalSize(size);
    // A failed query leaves 0 columns, and 1 to 3 columns are as good as none: the
    // subtraction wraps to a width no text reaches, so every text stays on one line.
    const uint32_t width = static_cast<uint32_t>(size.columns) - HELP_INDENT;

    std::ostringstream out;
    if (commands.empty()) {
        out << HELP_NO_COMMANDS << "\n";
    } else if (commands.size() == 1 || eachInFull) {
        for (const CommandSpec& command : commands) {
            out << fullText(command, width);
        }
    } else {
        out << HELP_LABEL_USAGE << ":  " << programName() << " " << HELP_USAGE_SYNTAX << "\n";
        out << "\n";
        out << HELP_LABEL_COMMANDS << ": \n";
        for (const CommandSpec& command : commands) {
            // The name line is filled up to the indent width, which only affects names of one or
            // two characters or none: "ab" becomes "ab:" and one blank. Longer names are left as
            // they are, and the name line is never wrapped.
            std::string nameLine = command.name + ":";
            if (nameLine.size() < HELP_INDENT) {
                nameLine.resize(HELP_INDENT, ' ');
            }
            out << nameLine << "\n" << wrapText(HELP_INDENT, width, command.asStr());
        }
    }
    return out.str();
}

// Lays out one command under fixed headings, which appear even when their lists are empty. The
// name and the verb are written unwrapped. Only the properties ask partSyntax for the property
// form; options and targets share the other one. The blank line at the end separates commands when
// outputText prints several in a row.
std::string HelpResult::fullText(const CommandSpec& command, uint32_t width)
{
    const std::string indentText(HELP_INDENT, ' ');
    std::ostringstream out;
    out << HELP_LABEL_NAME << ": " << command.name << "\n";
    out << HELP_LABEL_DESCRIPTION << ":\n" << wrapText(HELP_INDENT, width, command.description);
    out << HELP_LABEL_SYNOPSIS << ":\n" << wrapText(HELP_INDENT, width, command.asStr());
    out << HELP_LABEL_VERB << ":\n" << indentText << command.verb << "\n";
    out << HELP_LABEL_OPTIONS << ":\n" << listToString(command.options, false, HELP_INDENT, width);
    out << HELP_LABEL_TARGETS << ":\n" << listToString(command.targets, false, HELP_INDENT, width);
    out << HELP_LABEL_PROPERTIES << ":\n" << listToString(command.properties, true, HELP_INDENT, width);
    out << "\n";
    return out.str();
}

namespace {

std::string xmlFlag(bool value)
{
    return value ? HELP_LABEL_TRUE : HELP_LABEL_FALSE;
}

// JSON booleans must be the bare lower-case words true and false, and listToJson writes this
// result without quotes. The CSV form shares it, while the XML form keeps the capitalised labels.
std::string lowerFlag(bool value)
{
    return stringToLower(value ? HELP_LABEL_TRUE : HELP_LABEL_FALSE);
}

// The leading blank lets calls be chained directly after an element name: the name Required with
// the value True gives Required="True" with a blank before it. Only the value is escaped, so the
// name must already be a valid XML name.
std::string attribute(const std::string& name, const std::string& value)
{
    return " " + name + "=\"" + stringEscapeXml(value, true) + "\"";
}

} // namespace

std::string HelpResult::listToXml(const std::string& listName, const std::string& itemName,
                                  const CommandSpec::PartList& parts)
{
    FunctionTrace trace(__FILE__, "listToXml", __LINE__);
    std::string xml = "\t\t<" + listName + ">";
    // An empty list keeps its element, opened and closed on the same line, so every command has
    // all three lists.
    if (parts.empty()) {
        return xml + "</" + listName + ">\n";
    }
    xml += "\n";
    for (const CommandSpecPart& part : parts) {
        xml += "\t\t\t<" + itemName + attribute(HELP_LABEL_NAME, part.name) +
               attribute(HELP_LABEL_DESCRIPTION, part.description) +
               attribute(HELP_LABEL_REQUIRED, xmlFlag(part.required)) +
               attribute(HELP_LABEL_VALUE, part.valueSyntax) +
               attribute(HELP_LABEL_VALUE_REQUIRED, xmlFlag(part.valueRequired)) + "/>\n";
    }
    return xml + "\t\t</" + listName + ">\n";
}

// Nests the commands in one root element, which is written even when there are none. Names go into
// attributes, descriptions and verbs into element content; the two use different forms of
// stringEscapeXml, as attribute passes a second argument.
std::string HelpResult::outputXml()
{
    FunctionTrace trace(__FILE__, "outputXml", __LINE__);
    std::string xml = "<" + HELP_LABEL_HELP + ">";
    if (commands.empty()) {
        return xml + "</" + HELP_LABEL_HELP + ">\n";
    }
    xml += "\n";
    for (const CommandSpec& command : commands) {
        xml += "\t<" + HELP_LABEL_COMMAND + attribute(HELP_LABEL_NAME, command.name) + ">\n";
        xml += "\t\t<" + HELP_LABEL_DESCRIPTION + ">" + stringEscapeXml(command.description) + "</" +
               HELP_LABEL_DESCRIPTION + ">\n";
        xml +=
            "\t\t<" + HELP_LABEL_VERB + ">" + stringEscapeXml(command.verb) + "</" + HELP_LABEL_VERB + ">\n";
        xml += listToXml(HELP_LABEL_OPTIONS, HELP_LABEL_OPTION, command.options);
        xml += listToXml(HELP_LABEL_TARGETS, HELP_LABEL_TARGET, command.targets);
        xml += listToXml(HELP_LABEL_PROPERTIES, HELP_LABEL_PROPERTY, command.properties);
        xml += "\t</" + HELP_LABEL_COMMAND + ">\n";
    }
    return xml + "</" + HELP_LABEL_HELP + ">\n";
}

// The help has no esxcli form; main still ends the output with its line break.
std::string HelpResult::outputEsxXml()
{
    return std::string();
}

// Returns an object that is still open: the caller adds the closing brace, since only it knows
// whether a comma must follow. An empty list therefore returns just the opening line.
std::string HelpResult::listToJson(const std::string& listName, const CommandSpec::PartList& parts)
{
    FunctionTrace trace(__FILE__, "listToJson", __LINE__);
    std::string json = "\t\t\"" + listName + "\": {\n";
    for (CommandSpec::PartList::size_type i = 0; i < parts.size(); ++i) {
        const CommandSpecPart& part = parts[i];
        // Part texts show double quotes as apostrophes (the "-output" description names its
        // formats in double quotes); command texts keep them escaped.
        json += "\t\t\t" + stringQuoteJson(part.name) + ": {\n";
        json += "\t\t\t\"" + HELP_LABEL_DESCRIPTION + "\":" + stringQuoteJson(part.description) + ",\n";
        json += "\t\t\t\"" + HELP_LABEL_REQUIRED + "\":" + lowerFlag(part.required) + ",\n";
        json += "\t\t\t\"" + HELP_LABEL_VALUE + "\":" + stringQuoteJson(part.valueSyntax) + ",\n";
        json += "\t\t\t\"" + HELP_LABEL_VALUE_REQUIRED + "\":" + lowerFlag(part.valueRequired) + "\n";
        json += "\t\t\t}";
        // JSON allows no comma after the last member, so each entry but the last gets one.
        if (i + 1 < parts.size()) {
            json += ",";
        }
        json += "\n";
    }
    return json;
}

std::string HelpResult::outputJson()
{
    FunctionTrace trace(__FILE__, "outputJson", __LINE__);
    std::string json = "{\n";
    for (std::vector<CommandSpec>::size_type i = 0; i < commands.size(); ++i) {
        const CommandSpec& command = commands[i];
        // stringEscapeJson is used between quotes written here, whereas listToJson relies on
        // stringQuoteJson to supply them; swapping one for the other would double or lose the
        // quotes.
        json += "\t\"" + stringEscapeJson(command.name) + "\": {\n";
        json += "\t\t\"" + HELP_LABEL_DESCRIPTION + "\":\"" + stringEscapeJson(command.description) + "\",\n";
        json += "\t\t\"" + HELP_LABEL_VERB + "\":\"" + stringEscapeJson(command.verb) + "\",\n";
        // The brace closes the object that listToJson left open. Options and targets are followed
        // by another member and take a comma; properties come last and take none.
        json += listToJson(HELP_LABEL_OPTIONS, command.options) + "\t\t},\n";
        json += listToJson(HELP_LABEL_TARGETS, command.targets) + "\t\t},\n";
        json += listToJson(HELP_LABEL_PROPERTIES, command.properties) + "\t\t}\n";
        json += "\t}";
        if (i + 1 < commands.size()) {
            json += ",";
        }
        json += "\n";
    }
    return json + "}\n";
}

// Writes the list name as a row, then five rows for each part: its name and four labelled values.
// Every row ends with a comma before the line break, and an empty list gives only the first row.
std::string HelpResult::listToCSV(const std::string& listName, const CommandSpec::PartList& parts)
{
    FunctionTrace trace(__FILE__, "listToCSV", __LINE__);
    std::string csv = listName + ",\n";
    for (const CommandSpecPart& part : parts) {
        csv += part.name + ",\n";
        csv += HELP_LABEL_DESCRIPTION + "," + part.description + ",\n";
        csv += HELP_LABEL_REQUIRED + "," + lowerFlag(part.required) + ",\n";
        csv += HELP_LABEL_VALUE + "," + part.valueSyntax + ",\n";
        csv += HELP_LABEL_VALUE_REQUIRED + "," + lowerFlag(part.valueRequired) + ",\n";
    }
    return csv;
}

std::string HelpResult::outputCSV()
{
    FunctionTrace trace(__FILE__, "outputCSV", __LINE__);
    std::string csv;
    for (const CommandSpec& command : commands) {
        csv += command.name + ",\n";
        csv += HELP_LABEL_DESCRIPTION + "," + command.description + ",\n";
        csv += HELP_LABEL_VERB + "," + command.verb + ",\n";
        // The list text already ends its last row, so the text added here forms a row with nothing
        // but a comma, which marks the end of the list.
        csv += listToCSV(HELP_LABEL_OPTIONS, command.options) + ",\n";
        csv += listToCSV(HELP_LABEL_TARGETS, command.targets) + ",\n";
        csv += listToCSV(HELP_LABEL_PROPERTIES, command.properties) + ",\n";
    }
    return csv;
}

} // namespace framework
} // namespace cli
