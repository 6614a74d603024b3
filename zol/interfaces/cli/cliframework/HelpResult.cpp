#include "zol/interfaces/cli/cliframework/HelpResult.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

#include "zol/interfaces/cli/cliframework/CliFrameworkTypes.h"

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
const std::string HELP_LABEL_VALUE_REQUIRED = "ValueRequired";
const std::string HELP_LABEL_TRUE = "True";
const std::string HELP_LABEL_FALSE = "False";
const std::string HELP_NO_COMMANDS = "No commands to display";

namespace {

const uint32_t HELP_INDENT = 4;

std::string programName()
{
    return std::string();
}

} // namespace

int32_t getTerminalSize(TerminalSize& size)
{
    size.columns = 0;
    size.rows = 0;
    winsize window{};
    if (ioctl(STDIN_FILENO, TIOCGWINSZ, &window) != 0) {
        return -1;
    }
    size.columns = window.ws_col;
    size.rows = window.ws_row;
    return 0;
}

HelpResult::HelpResult() : ResultBase(), showFull(false), shouldWrap(true)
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

std::string HelpResult::cutLine(const std::string& text, uint32_t width)
{
    if (width >= text.size()) {
        return text;
    }
    const std::string head = text.substr(0, width);
    const std::string::size_type blank = head.rfind(' ');
    if (blank != std::string::npos && blank != 0) {
        return head.substr(0, blank);
    }
    return head;
}

std::string HelpResult::wrapText(uint32_t indent, uint32_t width, const std::string& text)
{
    if (!shouldWrap || width == 0) {
        return text + "\n";
    }
    const std::string indentText(indent > 1 ? indent : 1, ' ');
    std::string wrapped;
    std::string::size_type position = 0;
    do {
        const std::string line = cutLine(text.substr(position), width);
        wrapped += indentText + line + "\n";
        position += line.size();
        if (position < text.size() && text[position] == ' ') {
            ++position;
        }
    } while (position < text.size());
    return wrapped;
}

std::string HelpResult::partToString(const CommandSpecPart& part, bool propertyForm)
{
    std::string nameText = part.name;
    if (!part.shortName.empty()) {
        nameText += "|" + part.shortName;
    }
    std::string valueText;
    if (!part.valueSyntax.empty()) {
        valueText = "(" + part.valueSyntax + ")";
        if (!part.valueRequired) {
            valueText = "[" + valueText + "]";
        }
        valueText = (propertyForm ? " = " : " ") + valueText;
    }
    std::string text = part.required ? nameText + valueText : "[" + nameText + valueText + "]";
    if (!part.description.empty()) {
        text += " -- " + part.description;
    }
    return text;
}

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
    getTerminalSize(size);
    // A failed query leaves 0 columns, and 1 to 3 columns are as good as none: the
    // subtraction wraps to a width no text reaches, so every text stays on one line.
    const uint32_t width = static_cast<uint32_t>(size.columns) - HELP_INDENT;
    const std::string indentText(HELP_INDENT, ' ');

    std::ostringstream out;
    if (commands.empty()) {
        out << HELP_NO_COMMANDS << "\n";
    } else if (commands.size() == 1) {
        const CommandSpec& command = commands.front();
        out << HELP_LABEL_NAME << ": " << command.name << "\n";
        out << HELP_LABEL_DESCRIPTION << ":\n" << wrapText(HELP_INDENT, width, command.description);
        out << HELP_LABEL_SYNOPSIS << ":\n" << wrapText(HELP_INDENT, width, command.asStr());
        out << HELP_LABEL_VERB << ":\n" << indentText << command.verb << "\n";
        out << HELP_LABEL_OPTIONS << ":\n" << listToString(command.options, false, HELP_INDENT, width);
        out << HELP_LABEL_TARGETS << ":\n" << listToString(command.targets, false, HELP_INDENT, width);
        out << HELP_LABEL_PROPERTIES << ":\n" << listToString(command.properties, true, HELP_INDENT, width);
        out << "\n";
    } else {
        out << HELP_LABEL_USAGE << ":  " << programName() << " " << HELP_USAGE_SYNTAX << "\n";
        out << "\n";
        out << HELP_LABEL_COMMANDS << ": \n";
        for (const CommandSpec& command : commands) {
            std::string nameLine = command.name + ":";
            if (nameLine.size() < HELP_INDENT) {
                nameLine.resize(HELP_INDENT, ' ');
            }
            out << nameLine << "\n" << wrapText(HELP_INDENT, width, command.asStr());
        }
    }
    return out.str();
}

std::string HelpResult::outputXml()
{
    return std::string();
}

std::string HelpResult::outputEsxXml()
{
    return std::string();
}

std::string HelpResult::outputJson()
{
    return std::string();
}

std::string HelpResult::outputCSV()
{
    return std::string();
}

std::string HelpResult::listToXml(const std::string&, const std::string&, const CommandSpec::PartList&)
{
    return std::string();
}

std::string HelpResult::listToJson(const std::string&, const CommandSpec::PartList&)
{
    return std::string();
}

std::string HelpResult::listToCSV(const std::string&, const CommandSpec::PartList&)
{
    return std::string();
}

} // namespace framework
} // namespace cli
