#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace cli {
namespace framework {

class FeatureBase;

// One option, target or property of a command: the word as typed, whether the command
// needs it, its value placeholder and the flags the parser checks. A plain aggregate so
// that the shared vocabulary records need no code to build; `found` is set by the parser
// on the candidates' own copies only.
struct CommandSpecPart {
    std::string name;
    bool required;
    std::string valueSyntax;
    bool valueRequired;
    std::string description;
    std::string shortName;
    bool noValue;
    bool found;
};

// One command a feature publishes: its id within the feature, name, verb, the parts that
// may follow the verb and a help text. A value record: copied freely by the framework,
// the parser and the results. Part names are unique within each list.
class CommandSpec {
public:
    typedef std::vector<CommandSpecPart> PartList;

    CommandSpec();
    CommandSpec(int32_t id, const std::string& name, const std::string& verb, const std::string& description);

    PartList::iterator addOption(const CommandSpecPart& part);
    PartList::iterator addOption(const std::string& name, bool required, const std::string& valueSyntax,
                                 bool valueRequired, const std::string& description,
                                 const std::string& shortName);
    PartList::iterator addTarget(const CommandSpecPart& part);
    PartList::iterator addTarget(const std::string& name, bool required, const std::string& valueSyntax,
                                 bool valueRequired, const std::string& description);
    PartList::iterator addProperty(const CommandSpecPart& part);
    PartList::iterator addProperty(const std::string& name, bool required, const std::string& valueSyntax,
                                   bool valueRequired, const std::string& description);

    // Appends a copy of `part` unless a part of the same name (exact bytes) is already
    // in `parts`; returns the position of the stored part either way.
    PartList::iterator addPart(PartList& parts, const CommandSpecPart& part);

    // The syntax text of one list, each part followed by a blank: "[-all|-a] ".
    std::string listToString(const PartList& parts, bool propertyForm) const;

    // The syntax text of one part: "[-all|-a]", "-morvassd (id)", "Name = (name)".
    static std::string partSyntax(const CommandSpecPart& part, bool propertyForm);

    // The one-line syntax the user sees: verb, options, targets, properties.
    std::string asStr() const;

    int32_t id;
    std::string name;
    std::string verb;
    PartList options;
    PartList targets;
    PartList properties;
    std::string description;
};

// A published command paired with the feature that published it. The framework owns
// the feature; the reference never deletes it.
typedef std::pair<CommandSpec, FeatureBase*> CommandRef;

} // namespace framework
} // namespace cli
