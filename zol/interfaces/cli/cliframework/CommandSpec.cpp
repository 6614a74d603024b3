/*
 * Builds the description of one command and renders its syntax line. The add methods, whether
 * given a ready record or single fields, end in addPart, which keeps names unique within a list.
 * For display, asStr renders the three lists through listToString, which in turn calls partSyntax
 * for each part. The order in which parts are added is therefore the order the user sees within
 * each group.
 */
#include "zol/interfaces/cli/cliframework/CommandSpec.h"

#include "zol/interfaces/cli/cliframework/CliText.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"

namespace cli {
namespace framework {

// The id has no initial value of its own and would be indeterminate without this; the strings and
// lists start out empty by themselves.
CommandSpec::CommandSpec() : id(0)
{
    FunctionTrace trace(__FILE__, "CommandSpec", __LINE__);
}

CommandSpec::CommandSpec(int32_t id, const std::string& name, const std::string& verb,
                         const std::string& description)
    : id(id), name(name), verb(verb), description(description)
{
    FunctionTrace trace(__FILE__, "CommandSpec", __LINE__);
}

// The first part of a name wins: a later one with other flags is dropped without notice, and the
// caller gets the stored one. The iterator points into a vector, so a further addition to the same
// list may invalidate it.
CommandSpec::PartList::iterator CommandSpec::addPart(PartList& parts, const CommandSpecPart& part)
{
    FunctionTrace trace(__FILE__, "addPart", __LINE__);
    for (PartList::iterator it = parts.begin(); it != parts.end(); ++it) {
        if (it->name == part.name) {
            return it;
        }
    }
    parts.push_back(part);
    // Taken after push_back, because growing the vector may move its elements.
    return parts.end() - 1;
}

CommandSpec::PartList::iterator CommandSpec::addOption(const CommandSpecPart& part)
{
    FunctionTrace trace(__FILE__, "addOption", __LINE__);
    return addPart(options, part);
}

// There is no parameter for `noValue`, which is set to false; a plain switch has to be added
// through the overload that takes a record.
CommandSpec::PartList::iterator CommandSpec::addOption(const std::string& name, bool required,
                                                       const std::string& valueSyntax, bool valueRequired,
                                                       const std::string& description,
                                                       const std::string& shortName)
{
    FunctionTrace trace(__FILE__, "addOption", __LINE__);
    const CommandSpecPart part = {name,        required,  valueSyntax, valueRequired,
                                  description, shortName, false,       false};
    return addPart(options, part);
}

CommandSpec::PartList::iterator CommandSpec::addTarget(const CommandSpecPart& part)
{
    FunctionTrace trace(__FILE__, "addTarget", __LINE__);
    return addPart(targets, part);
}

CommandSpec::PartList::iterator CommandSpec::addTarget(const std::string& name, bool required,
                                                       const std::string& valueSyntax, bool valueRequired,
                                                       const std::string& description)
{
    FunctionTrace trace(__FILE__, "addTarget", __LINE__);
    const CommandSpecPart part = {name, required, valueSyntax, valueRequired, description, "", false, false};
    return addPart(targets, part);
}

CommandSpec::PartList::iterator CommandSpec::addProperty(const CommandSpecPart& part)
{
    FunctionTrace trace(__FILE__, "addProperty", __LINE__);
    return addPart(properties, part);
}

CommandSpec::PartList::iterator CommandSpec::addProperty(const std::string& name, bool required,
                                                         const std::string& valueSyntax, bool valueRequired,
                                                         const std::string& description)
{
    FunctionTrace trace(__FILE__, "addProperty", __LINE__);
    const CommandSpecPart part = {name, required, valueSyntax, valueRequired, description, "", false, false};
    return addPart(properties, part);
}

// Works from the inside out: value parentheses, brackets for an optional value, the separator,
// then brackets for an optional part. An optional "-output" with short name "-o" and a required
// value "text|nvmxml|json" becomes "[-output|-o (text|nvmxml|json)]".
std::string CommandSpec::partSyntax(const CommandSpecPart& part, bool propertyForm)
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
        // The separator is added after the value's own brackets so that it stays outside them, as
        // in " [(id)]".
        valueText = (propertyForm ? " = " : " ") + valueText;
    }
    return part.required ? nameText + valueText : "[" + nameText + valueText + "]";
}

std::string CommandSpec::listToString(const PartList& parts, bool propertyForm) const
{
    FunctionTrace trace(__FILE__, "listToString", __LINE__);
    std::string text;
    for (const CommandSpecPart& part : parts) {
        // The blank after each part lets asStr join the lists directly; an empty list adds
        // nothing, so no double blanks arise.
        text += partSyntax(part, propertyForm) + " ";
    }
    return text;
}

std::string CommandSpec::asStr() const
{
    FunctionTrace trace(__FILE__, "asStr", __LINE__);
    const std::string propertiesText = listToString(properties, true);
    const std::string targetsText = listToString(targets, false);
    const std::string optionsText = listToString(options, false);
    // Trimming removes the blank left by the last part, or the one after the verb when the lists
    // are empty. For "show" with OPTION_DISPLAY the result is "show [-display|-d
    // (Property1,...)]".
    return stringTrim(verb + " " + optionsText + targetsText + propertiesText);
}

} // namespace framework
} // namespace cli
