#pragma once

#include "zol/interfaces/cli/cliframework/CommandSpec.h"
#include "zol/interfaces/cli/cliframework/Token.h"

#include <map>
#include <string>
#include <vector>

namespace cli {
namespace framework {

class FeatureBase;
class ResultBase;

// Orders two commands by the name of each one's second option (every gathered command has
// at least two): case ignored, alphabet reversed, a name before the longer names it begins.
bool SortOption(CommandRef a, CommandRef b);

// The command engine's hub, one per process. It owns the registered features and deletes
// them when it is destroyed; `execute` turns the words of one command line into one result
// that the caller owns. Single-threaded: getInstance must not race with itself or with the
// framework's destruction. Deleting the instance lets the next getInstance build a fresh one.
class Framework {
public:
    static Framework* getInstance();
    ~Framework();

    Framework(const Framework&) = delete;
    Framework& operator=(const Framework&) = delete;

    // Takes over `feature` unless `name` is already registered; the existing entry stays.
    void addFeature(const std::string& name, FeatureBase* feature);
    void removeFeature(const std::string& name);
    void clearFeatureList();

    // The words after the program name. Null only when the chosen feature returned none.
    ResultBase* execute(const std::vector<std::string>& words);
    ResultBase* execute(int argc, const char* const* argv);

    // One entry per command of every feature, "-help" and "-output" appended to each.
    std::vector<CommandRef> buildCommands();

    const std::string& getProgramName() const { return programName; }
    void setProgramName(const std::string& name) { programName = name; }

    // Shown in the help's usage line; set by main to argv[0].
    std::string programName;

private:
    Framework();

    // The steps of `execute`, in the order it takes them.
    void buildShortOptionMap(std::map<std::string, std::string>& map);
    std::vector<Token> tokenize(int argc, const char* const* argv, std::vector<CommandRef> commands);
    bool hasHelpOption(int argc, const char* const* argv);
    std::vector<CommandSpecPart>* getCommandPart(const TokenType& type, CommandSpec& spec);
    // Drops the candidates that lack a required part of the given kind and keeps copies of
    // them as suggestions for the "Invalid command." error.
    void filterIncompleteCommands(TokenType type, std::vector<CommandRef>& commands);
    std::string tokenArrayToString(int argc, const char* const* argv);
    std::string tokenArrayToString(const std::vector<Token>& tokens);

    std::map<std::string, FeatureBase*> features;
    std::vector<CommandSpec> potentialCommands;

    static bool instanceFlag;
    static Framework* pFrameworkInst;
};

// Short and long option spellings to the long option names, applied to option tokens.
struct ShortOptionAlias {
    const char* typed;
    const char* becomes;
};
extern const ShortOptionAlias SHORT_OPTION_ALIASES[];
extern const int32_t SHORT_OPTION_ALIAS_COUNT;

} // namespace framework
} // namespace cli
