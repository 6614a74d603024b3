#pragma once

#include <map>
#include <string>

namespace cli {
namespace framework {

// What the user typed for the chosen command: the verb and, per option, target and
// property given, its value. Keys are spelled as in the command specifications and looked
// up exactly; a part given without a value maps to "", a list of values is one text
// joined by ",". Plain value record, copied when handed over.
struct ParsedCommand {
    std::string verb;
    std::map<std::string, std::string> options;
    std::map<std::string, std::string> targets;
    std::map<std::string, std::string> properties;
};

} // namespace framework
} // namespace cli
