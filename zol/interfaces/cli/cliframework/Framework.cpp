/*
 * Turns one command line into one result. The registered features supply their command
 * specifications, the lexer and parser match them against the typed words, and
 * filterIncompleteCommands drops those with a required part missing. One survivor is validated and
 * run, several lead to combined help or an error, and none leads to an error that carries the
 * commands the filters dropped. Features live in a name-keyed map owned by the single instance.
 * Gathered commands point at these features, so none may be removed while execute works.
 */
#include "zol/interfaces/cli/cliframework/Framework.h"

#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/CliText.h"
#include "zol/interfaces/cli/cliframework/ErrorResult.h"
#include "zol/interfaces/cli/cliframework/FeatureBase.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/cli/cliframework/HelpFeature.h"
#include "zol/interfaces/cli/cliframework/Lexer.h"
#include "zol/interfaces/cli/cliframework/Logger.h"
#include "zol/interfaces/cli/cliframework/Parser.h"
#include "zol/interfaces/cli/cliframework/SyntaxErrorResult.h"

#include <algorithm>
#include <memory>

namespace cli {
namespace framework {

// Entries that map to themselves leave the token as it is. If a spelling stood here twice, the
// later entry would win, because buildShortOptionMap assigns into a map.
const ShortOptionAlias SHORT_OPTION_ALIASES[] = {
    {"-a", "-all"},  {"-d", "-display"},     {"-w", "-wait"},   {"-f", "-force"},   {"-help", "-help"},
    {"-h", "-help"}, {"-output", "-output"}, {"-o", "-output"}, {"-x", "-examine"},
};
// Computed here because the header declares the array without a size, so sizeof works only where
// the initializer is visible.
const int32_t SHORT_OPTION_ALIAS_COUNT = sizeof(SHORT_OPTION_ALIASES) / sizeof(SHORT_OPTION_ALIASES[0]);

namespace {

const char* const MORE_THAN_ONE_COMMAND =
    "The command list had more than one after filtering. This means that "
    "there might be more than one CommandSpec with the same required syntax.";
const char* const NULL_FEATURE = "feature pointer was null - probably programmer error";

void logLine(const std::string& text)
{
    logger.buffer << text << std::endl;
    logger.flush();
}

} // namespace

// The flag, not the pointer, tells whether an instance exists: the destructor resets only the flag
// and leaves the pointer with its old value.
bool Framework::instanceFlag = false;
Framework* Framework::pFrameworkInst = nullptr;

bool SortOption(CommandRef a, CommandRef b)
{
    const std::string& ka = a.first.options.size() > 1 ? a.first.options[1].name : std::string();
    const std::string& kb = b.first.options.size() > 1 ? b.first.options[1].name : std::string();
    // A command without a key goes first; two without one compare as equal, as std::sort requires.
    if (ka.empty() || kb.empty()) {
        return ka.size() < kb.size();
    }
    const std::string la = stringToLower(ka);
    const std::string lb = stringToLower(kb);
    const size_t common = std::min(la.size(), lb.size());
    for (size_t i = 0; i < common; ++i) {
        const unsigned char ca = static_cast<unsigned char>(la[i]);
        const unsigned char cb = static_cast<unsigned char>(lb[i]);
        // The greater byte goes first, which reverses the alphabet: "-wait" and "-all" differ at
        // index 1, 'w' is above 'a', so "-wait" precedes "-all".
        if (ca > cb) {
            return true;
        }
        if (ca < cb) {
            return false;
        }
    }
    // Reached when one key begins the other or both are equal: "-a" (2) precedes "-all" (4), and
    // equal keys give false both ways.
    return ka.size() < kb.size();
}

Framework::Framework() {}

Framework* Framework::getInstance()
{
    if (instanceFlag) {
        return pFrameworkInst;
    }
    pFrameworkInst = new Framework();
    instanceFlag = true;
    pFrameworkInst->addFeature("HelpFeature", new HelpFeature());
    return pFrameworkInst;
}

Framework::~Framework()
{
    instanceFlag = false;
    clearFeatureList();
}

void Framework::addFeature(const std::string& name, FeatureBase* feature)
{
    // insert leaves an existing entry alone, and the caller then still owns the refused feature. A
    // null feature is stored too and is skipped by buildCommands.
    features.insert(std::make_pair(name, feature));
}

void Framework::removeFeature(const std::string& name)
{
    FunctionTrace trace(__FILE__, "removeFeature", __LINE__);
    const auto it = features.find(name);
    if (it == features.end()) {
        return;
    }
    delete it->second;
    features.erase(it);
}

void Framework::clearFeatureList()
{
    FunctionTrace trace(__FILE__, "clearFeatureList", __LINE__);
    for (auto& entry : features) {
        delete entry.second;
        entry.second = nullptr;
    }
    features.clear();
}

std::vector<CommandRef> Framework::buildCommands()
{
    FunctionTrace trace(__FILE__, "buildCommands", __LINE__);
    std::vector<CommandRef> commands;
    // Commands come out in the order of the feature names, then in each feature's own order. The
    // specifications are fetched anew, so marks set on them for one command line do not reach the
    // next.
    for (const auto& entry : features) {
        if (entry.second == nullptr) {
            continue;
        }
        std::vector<CommandSpec> specs;
        entry.second->getPaths(specs);
        for (CommandSpec& spec : specs) {
            // These follow the feature's own options, which decides SortOption's key: a command
            // with no options of its own is compared by "-output", one with a single option by
            // "-help".
            spec.addOption(OPTION_HELP);
            spec.addOption(OPTION_OUTPUT);
            commands.push_back(CommandRef(spec, entry.second));
        }
    }
    return commands;
}

void Framework::buildShortOptionMap(std::map<std::string, std::string>& map)
{
    for (int32_t i = 0; i < SHORT_OPTION_ALIAS_COUNT; ++i) {
        map[SHORT_OPTION_ALIASES[i].typed] = SHORT_OPTION_ALIASES[i].becomes;
    }
}

std::vector<Token> Framework::tokenize(int argc, const char* const* argv, std::vector<CommandRef> commands)
{
    FunctionTrace trace(__FILE__, "tokenize", __LINE__);
    std::vector<std::string> verbs;
    std::vector<std::string> targets;
    std::vector<std::string> properties;
    std::vector<std::string> options;
    for (const CommandRef& command : commands) {
        const CommandSpec& spec = command.first;
        verbs.push_back(spec.verb);
        for (const CommandSpecPart& part : spec.targets) {
            targets.push_back(part.name);
        }
        for (const CommandSpecPart& part : spec.properties) {
            properties.push_back(part.name);
        }
        for (const CommandSpecPart& part : spec.options) {
            options.push_back(part.name);
            if (!part.shortName.empty()) {
                options.push_back(part.shortName);
            }
        }
    }

    std::map<std::string, std::string> aliases;
    buildShortOptionMap(aliases);

    Lexer lexer(verbs, targets, options, properties);
    std::vector<Token> tokens = lexer.tokenize(argc, argv);
    for (Token& token : tokens) {
        // Only option tokens are rewritten; a token of another type with the same spelling stays
        // as it is.
        if (token.type != Option) {
            continue;
        }
        const auto alias = aliases.find(token.text);
        if (alias != aliases.end()) {
            token.text = alias->second;
        }
    }
    return tokens;
}

bool Framework::hasHelpOption(int argc, const char* const* argv)
{
    // Looks at the raw words, so a help word counts wherever it stands, whatever kind of token it
    // became.
    for (int i = 0; i < argc; ++i) {
        const std::string word = argv[i] != nullptr ? argv[i] : "";
        if (stringsIEqual(word, "-help") || stringsIEqual(word, "-h")) {
            return true;
        }
    }
    return false;
}

// The pointer leads into spec itself and is valid only while spec is. Null, for the other token
// types, makes filterIncompleteCommands keep the command.
std::vector<CommandSpecPart>* Framework::getCommandPart(const TokenType& type, CommandSpec& spec)
{
    FunctionTrace trace(__FILE__, "getCommandPart", __LINE__);
    switch (type) {
    case Option:
        return &spec.options;
    case Target:
        return &spec.targets;
    case Property:
        return &spec.properties;
    default:
        return nullptr;
    }
}

void Framework::filterIncompleteCommands(TokenType type, std::vector<CommandRef>& commands)
{
    FunctionTrace trace(__FILE__, "filterIncompleteCommands", __LINE__);
    // Going backwards lets erase shift only entries already visited; with 3 commands i is 2, 1, 0.
    // The copies in potentialCommands therefore come in reverse order within a pass.
    for (size_t i = commands.size(); i-- > 0;) {
        CommandSpec& spec = commands[i].first;
        const std::vector<CommandSpecPart>* parts = getCommandPart(type, spec);
        if (parts == nullptr || parts->empty()) {
            continue;
        }
        const auto missing = std::find_if(parts->begin(), parts->end(), [](const CommandSpecPart& part) {
            return part.required && !part.found;
        });
        if (missing == parts->end()) {
            continue;
        }
        // missing and spec refer into the element being dropped, so logging and copying must come
        // before erase.
        logLine(tokenTypeToString(type) + " '" + missing->name + "' required, but not found?");
        logLine("Removing: " + spec.asStr());
        potentialCommands.push_back(spec);
        commands.erase(commands.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::string Framework::tokenArrayToString(int argc, const char* const* argv)
{
    FunctionTrace trace(__FILE__, "tokenArrayToString", __LINE__);
    std::string text;
    for (int i = 0; i < argc; ++i) {
        if (argv[i] != nullptr) {
            text += argv[i];
        }
        text += " ";
    }
    return text;
}

std::string Framework::tokenArrayToString(const std::vector<Token>& tokens)
{
    FunctionTrace trace(__FILE__, "tokenArrayToString", __LINE__);
    std::string text;
    for (const Token& token : tokens) {
        text += token.text + "[" + tokenTypeToString(token.type) + "] ";
    }
    return text;
}

ResultBase* Framework::execute(const std::vector<std::string>& words)
{
    FunctionTrace trace(__FILE__, "execute", __LINE__);
    std::vector<const char*> argv;
    argv.reserve(words.size());
    for (const std::string& word : words) {
        // Only pointers are kept, so words must stay unchanged until the call returns. An empty
        // list gives argc 0, and the other overload returns before it reads argv.
        argv.push_back(word.c_str());
    }
    return execute(static_cast<int>(argv.size()), argv.data());
}

ResultBase* Framework::execute(int argc, const char* const* argv)
{
    FunctionTrace trace(__FILE__, "execute", __LINE__);
    if (argc < 1) {
        // An empty line gets the general help at once; no options were parsed, so setOutputOption
        // is not called.
        ParsedCommand general;
        general.verb = VERB_HELP;
        HelpFeature help;
        return help.run(0, general);
    }

    // The list is a member of the one instance, so suggestions from an earlier command line would
    // otherwise show up in this one.
    potentialCommands.clear();
    logLine("Executing: " + tokenArrayToString(argc, argv));

    std::vector<CommandRef> candidates = buildCommands();
    logLine("Commands to consider: " + std::to_string(candidates.size()));

    const std::vector<Token> tokens = tokenize(argc, argv, candidates);
    logLine("Tokenized input is: " + tokenArrayToString(tokens));

    Parser parser;
    ResultBase* result = parser.parse(tokens, candidates);
    logLine("Commands left after Parser filtered: " + std::to_string(candidates.size()));

    // The parser's every error is a syntax error; any result from it ends the command.
    if (result == nullptr) {
        // Help must work on an unfinished line, so required properties and options are not
        // demanded here. Required targets are checked only to narrow down several matches; a
        // single match is kept even without its target.
        if (hasHelpOption(argc, argv)) {
            if (candidates.size() > 1) {
                filterIncompleteCommands(Target, candidates);
            } else {
                logLine("Command filtering check skipped due to help option: ");
            }
        } else {
            if (candidates.size() >= 2) {
                // Sorting comes before the filters, so it also sets the order in which dropped
                // commands are collected.
                std::sort(candidates.begin(), candidates.end(), SortOption);
            }
            filterIncompleteCommands(Target, candidates);
            logLine("Commands left after checking required targets: " + std::to_string(candidates.size()));
            filterIncompleteCommands(Property, candidates);
            logLine("Commands left after checking required properties: " + std::to_string(candidates.size()));
            filterIncompleteCommands(Option, candidates);
            logLine("Commands left after checking required options: " + std::to_string(candidates.size()));
        }

        // This asks the parsed options, while hasHelpOption scans the raw words, so the two can
        // differ.
        const bool helpGiven = parser.getParsedCommand().options.count(OPTION_HELP.name) != 0;
        if (candidates.empty()) {
            ParseErrorResult* error = new ParseErrorResult();
            error->setPotentialCommands(potentialCommands);
            result = error;
        } else if (candidates.size() > 1 && helpGiven) {
            // Help for a line that several commands match is the full help of each, in order.
            const ParsedCommand parsed = parser.getParsedCommand();
            std::vector<CommandSpec> specs;
            for (const CommandRef& candidate : candidates) {
                logLine("Executing: " + candidate.first.asStr());
                specs.push_back(candidate.first);
            }
            HelpFeature help(specs);
            result = help.validate(parsed);
            for (const CommandSpec& spec : specs) {
                if (result == nullptr) {
                    result = parser.checkValues(spec);
                }
            }
            if (result == nullptr) {
                result = help.run(specs.front().id, parsed);
            }
        } else if (candidates.size() > 1) {
            result = new ErrorResult(RESULT_CODE_ERROR, MORE_THAN_ONE_COMMAND, "");
            std::string conflicting = "The conflicting commands are: ";
            for (const CommandRef& candidate : candidates) {
                conflicting += "\"" + candidate.first.asStr() + "\" ";
            }
            logLine(conflicting);
        } else {
            const CommandRef& chosen = candidates.front();
            const ParsedCommand parsed = parser.getParsedCommand();
            FeatureBase* feature = chosen.second;
            if (feature == nullptr) {
                result = new ErrorResult(RESULT_CODE_ERROR, NULL_FEATURE, "");
            } else {
                // Declared outside the if so that the temporary help feature lives until run
                // returns; feature is a plain pointer and owns nothing.
                std::unique_ptr<HelpFeature> help;
                if (parsed.options.count(OPTION_HELP.name) != 0) {
                    help.reset(new HelpFeature(chosen.first));
                    feature = help.get();
                }
                logLine("Executing: " + chosen.first.asStr());
                // run is reached only when both the option rules and the value checks return null.
                result = feature->validate(parsed);
                if (result == nullptr) {
                    result = parser.checkValues(chosen.first);
                }
                if (result == nullptr) {
                    result = feature->run(chosen.first.id, parsed);
                }
            }
        }
    }

    // Applied to errors as well, so they too receive the output option as far as the parser stored
    // it.
    if (result != nullptr) {
        result->setOutputOption(parser.getParsedCommand().options);
    }
    return result;
}

} // namespace framework
} // namespace cli
