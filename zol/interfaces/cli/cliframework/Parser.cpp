/*
 * Turns a token list into a ParsedCommand while narrowing the caller's list of command specs to
 * those that fit. `parse` takes the verb, then `runStates` drives one state method per token; each
 * state stores its token and names the next step through `goTo`. Targets and properties filter the
 * specs as they are read, options after the last token. Specs dropped on the way go to
 * `potentialCommands`, from which errors take their suggestions. Errors are returned as new
 * objects that the parser does not keep, and null means none was found. `checkValues` reads the
 * stored result, so it belongs after a parse.
 */
#include "zol/interfaces/cli/cliframework/Parser.h"

#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/CliText.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/cli/cliframework/Logger.h"
#include "zol/interfaces/cli/cliframework/SyntaxErrorResult.h"

namespace cli {
namespace framework {

namespace {

bool isType(const std::vector<Token>& tokens, int32_t index, TokenType type)
{
    return static_cast<size_t>(index) < tokens.size() && tokens[static_cast<size_t>(index)].type == type;
}

// The states test this before they look at the next token and before they call `goTo`, so the
// index a state receives is a valid one. A negative index turns into a huge unsigned number and
// counts as past the end.
bool atEnd(const std::vector<Token>& tokens, int32_t index)
{
    return static_cast<size_t>(index) >= tokens.size();
}

} // namespace

// Without a command list the filters do nothing and `filterOn` reports success, so tokens can be
// parsed for their form alone.
Parser::Parser() : commands(nullptr), nextStep(Step::Done), nextIndex(0), nextKind(UNKNOWN) {}

// Clears what an earlier parse left, so that one Parser can be used again; old entries would
// otherwise be reported as duplicates. The pointer to the command list is kept.
void Parser::initialize()
{
    {
        FunctionTrace trace(__FILE__, "initialize", __LINE__);
    }
    parsedCommand.verb.clear();
    parsedCommand.options.clear();
    parsedCommand.targets.clear();
    parsedCommand.properties.clear();
    potentialCommands.clear();
}

ParsedCommand Parser::getParsedCommand()
{
    FunctionTrace trace(__FILE__, "getParsedCommand", __LINE__);
    return parsedCommand;
}

// Drops the specs with another verb, comparing without regard to case. It reports nothing itself:
// an unknown verb just leaves the list empty, and a later `filterOn` then returns false.
void Parser::filterOnVerb(const Token& verb)
{
    FunctionTrace trace(__FILE__, "filterOnVerb", __LINE__);
    if (commands == nullptr) {
        return;
    }
    logger.buffer << "Filtering on verb"
                  << ": " << verb.text << std::endl;
    logger.flush();
    // Walking from the back means an erase shifts only entries already visited. The test before
    // the decrement ends the loop after index 0 without the unsigned counter wrapping into the
    // body.
    for (size_t i = commands->size(); i-- > 0;) {
        CommandSpec& spec = (*commands)[i].first;
        if (stringsIEqual(spec.verb, verb.text)) {
            continue;
        }
        // `spec` refers into the list, so the copy and the log line must come before the erase.
        potentialCommands.push_back(spec);
        logger.buffer << "Removing: " << spec.asStr() << std::endl;
        logger.flush();
        commands->erase(commands->begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Keeps the specs that have a part of the token's type and name, and returns whether any are left.
// If three specs remain and two have the target, the third moves to `potentialCommands` and the
// result is true.
bool Parser::filterOn(const Token& token)
{
    FunctionTrace trace(__FILE__, "filterOn", __LINE__);
    if (commands == nullptr) {
        return true;
    }
    // Only the specs dropped by this one token are kept. When it drops the last ones, these are
    // the commands that fitted up to this point, which makes them the useful suggestions.
    potentialCommands.clear();
    logger.buffer << "Filtering on " << tokenTypeToString(token.type) << ": " << token.text << std::endl;
    logger.flush();
    for (size_t i = commands->size(); i-- > 0;) {
        CommandSpec& spec = (*commands)[i].first;
        std::vector<CommandSpecPart>* parts = nullptr;
        switch (token.type) {
        case Option:
            parts = &spec.options;
            break;
        case Target:
            parts = &spec.targets;
            break;
        case Property:
            parts = &spec.properties;
            break;
        default:
            break;
        }
        // A token of another type is logged once per spec and removes nothing.
        if (parts == nullptr) {
            logger.messageLevel = 0;
            logger.buffer << "filterOn only accepts Token Types Target, Property, and Options, but '"
                          << token.text << "' is type: " << tokenTypeToString(token.type) << std::endl;
            logger.flush();
            continue;
        }
        bool matched = false;
        for (CommandSpecPart& part : *parts) {
            if (stringsIEqual(part.name, token.text)) {
                // The mark is set on the spec in the caller's list, so after the parse it tells
                // which parts were given.
                part.found = true;
                matched = true;
                break;
            }
        }
        if (matched) {
            continue;
        }
        potentialCommands.push_back(spec);
        logger.buffer << "Removing: " << spec.asStr() << std::endl;
        logger.flush();
        commands->erase(commands->begin() + static_cast<std::ptrdiff_t>(i));
    }
    return !commands->empty();
}

// Moves what is left of the caller's list into `potentialCommands`, replacing the older entries
// there. It is used when a token breaks the syntax, where no filter has picked the suggestions.
// The copies end up in reverse list order.
void Parser::eraseAllRemainingCommands()
{
    FunctionTrace trace(__FILE__, "eraseAllRemainingCommands", __LINE__);
    if (commands == nullptr) {
        return;
    }
    potentialCommands.clear();
    for (size_t i = commands->size(); i-- > 0;) {
        potentialCommands.push_back((*commands)[i].first);
    }
    commands->clear();
}

// An absent name and a name given without a value both yield ""; only `found`, which may be null,
// tells them apart. The lookup uses `find`, so asking adds no entry.
std::string Parser::getValue(const std::map<std::string, std::string>& values, const std::string& name,
                             bool* found)
{
    FunctionTrace trace(__FILE__, "getValue", __LINE__);
    const auto it = values.find(name);
    if (found != nullptr) {
        *found = it != values.end();
    }
    return it != values.end() ? it->second : std::string();
}

std::string Parser::getOptionValue(const ParsedCommand& parsed, const std::string& name, bool* found)
{
    FunctionTrace trace(__FILE__, "getOptionValue", __LINE__);
    return getValue(parsed.options, name, found);
}

std::string Parser::getTargetValue(const ParsedCommand& parsed, const std::string& name, bool* found)
{
    FunctionTrace trace(__FILE__, "getTargetValue", __LINE__);
    return getValue(parsed.targets, name, found);
}

std::string Parser::getPropertyValue(const ParsedCommand& parsed, const std::string& name, bool* found)
{
    FunctionTrace trace(__FILE__, "getPropertyValue", __LINE__);
    return getValue(parsed.properties, name, found);
}

std::vector<std::string> Parser::getTargetValues(const ParsedCommand& parsed, const std::string& name,
                                                 bool* found)
{
    FunctionTrace trace(__FILE__, "getTargetValues", __LINE__);
    const std::string value = getTargetValue(parsed, name, found);
    // An absent target or one without a value gives an empty list. A value such as "a,b", joined
    // by `stateComma`, is split at the comma again.
    if (value.empty()) {
        return std::vector<std::string>();
    }
    return stringSplit(value.c_str(), ',');
}

// Checks options, then targets, then properties, and stops at the first error, so at most one
// error object is created.
ResultBase* Parser::checkValues(const CommandSpec& spec)
{
    ResultBase* result = checkPartValues(spec.options, parsedCommand.options, Option);
    if (result == nullptr) {
        result = checkPartValues(spec.targets, parsedCommand.targets, Target);
    }
    if (result == nullptr) {
        result = checkPartValues(spec.properties, parsedCommand.properties, Property);
    }
    return result;
}

ResultBase* Parser::checkPartValues(const std::vector<CommandSpecPart>& parts,
                                    const std::map<std::string, std::string>& given, TokenType kind)
{
    for (const CommandSpecPart& part : parts) {
        const auto it = given.find(part.name);
        // A part the user did not give is passed over; this check concerns values only, not
        // whether a part is missing.
        if (it == given.end()) {
            continue;
        }
        // The stored "" means that no value followed the name, which is an error only for parts
        // that require one.
        if (part.valueRequired && it->second.empty()) {
            return new SyntaxErrorMissingValueResult(kind, part.name);
        }
        if (part.noValue && !it->second.empty()) {
            return new SyntaxErrorBadValueResult(kind, part.name, it->second);
        }
    }
    return nullptr;
}

// Keeps a pointer to the caller's vector and filters that vector in place, so the entries it holds
// afterwards are those that survived. The vector must outlive later calls that rely on the stored
// pointer.
ResultBase* Parser::parse(const std::vector<Token>& tokens, std::vector<CommandRef>& commands)
{
    FunctionTrace trace(__FILE__, "parse", __LINE__);
    this->commands = &commands;
    return parse(tokens);
}

ResultBase* Parser::parse(const std::vector<Token>& tokens)
{
    FunctionTrace trace(__FILE__, "parse", __LINE__);
    initialize();

    SyntaxErrorResult* error = nullptr;
    if (tokens.empty()) {
        error = new NoInputErrorResult();
        if (commands != nullptr) {
            // With no input nothing can be ruled out, so copies of the whole list become the
            // suggestions and the list itself stays as it is.
            std::vector<CommandSpec> all;
            for (const CommandRef& ref : *commands) {
                all.push_back(ref.first);
            }
            error->setPotentialCommands(all);
        }
        endWithOutputOption(tokens);
        return error;
    }
    // The verb must come first because the filter on it runs before the other tokens are read.
    // This error carries no suggestions.
    if (tokens[0].type != Verb) {
        error = new ParseErrorResult(tokens[0]);
        endWithOutputOption(tokens);
        return error;
    }

    parsedCommand.verb = tokens[0].text;
    filterOnVerb(tokens[0]);

    // "help -help ..." asks for help on help's own filters, so that "-help" is dropped.
    int32_t start = 1;
    // More than two tokens are required, so a plain "help -help" keeps "-help" as its option. With
    // "help -help show" the states start at index 2.
    if (tokens.size() > 2 && tokens[0].text == "help" && tokens[1].text == "-help") {
        start = 2;
    }

    if (!atEnd(tokens, start)) {
        const Token& first = tokens[static_cast<size_t>(start)];
        ResultBase* stateError = nullptr;
        switch (first.type) {
        case Target:
            stateError = runStates(Step::Target, start, tokens);
            break;
        case Property:
            stateError = runStates(Step::Property, start, tokens);
            break;
        case Option:
            stateError = runStates(Step::Option, start, tokens);
            break;
        default:
            // A word directly after the verb that is no target, property or option, such as a bare
            // value, cannot start a state.
            stateError = unexpectedToken(first);
            break;
        }
        // States return their errors without looking at the output format, so it is settled here,
        // once for all of them.
        if (stateError != nullptr) {
            endWithOutputOption(tokens);
            return stateError;
        }
    }

    // Options are filtered only now, after every target and property, in key order.
    // "-help" and "-output" are on every command, so they narrow nothing.
    const std::map<std::string, std::string> options = parsedCommand.options;
    for (const auto& option : options) {
        if (option.first == "-help" || option.first == "-output") {
            continue;
        }
        // The token is rebuilt from the map key so that the filter and the error message can use
        // the option's name.
        const Token optionToken{option.first, Option};
        if (!filterOn(optionToken)) {
            error = new ParseErrorResult(optionToken);
            // `filterOn` has just filled this with the commands that this option ruled out.
            error->setPotentialCommands(potentialCommands);
            endWithOutputOption(tokens);
            return error;
        }
    }
    return nullptr;
}

void Parser::endWithOutputOption(const std::vector<Token>& tokens)
{
    // The error is rendered as NVM-XML whenever the user asked for it, even when the
    // parse stopped before it reached the option.
    std::string& output = parsedCommand.options[OPTION_OUTPUT.name];
    if (!output.empty()) {
        return;
    }
    // Stopping one short of the end guarantees a following token to compare. Writing the condition
    // as `i + 1 < size` also holds for an empty list, where `size - 1` would wrap.
    for (size_t i = 0; i + 1 < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.type == Option && (token.text == "-output" || token.text == "-o") &&
            stringsIEqual(tokens[i + 1].text, OUTPUT_NAME_NVMXML)) {
            output = OUTPUT_NAME_NVMXML;
        }
    }
}

// Records the next state instead of calling it, so a long command line runs in the loop of
// `runStates` and does not deepen the call stack.
void Parser::goTo(Step step, int32_t index, TokenType kind)
{
    nextStep = step;
    nextIndex = index;
    nextKind = kind;
}

// Runs states until one returns an error or none asks for another step. It ends because the states
// move on by exactly one token each time.
ResultBase* Parser::runStates(Step first, int32_t index, const std::vector<Token>& tokens)
{
    goTo(first, index);
    while (nextStep != Step::Done) {
        const Step step = nextStep;
        const int32_t at = nextIndex;
        // Done is set before the state runs, so a state that returns null without calling `goTo`
        // ends the loop. Step and index are copied first because the state overwrites both
        // members.
        nextStep = Step::Done;
        ResultBase* result = nullptr;
        switch (step) {
        case Step::Option:
            result = stateOption(at, tokens);
            break;
        case Step::OptionValue:
            result = stateOptionValue(at, tokens);
            break;
        case Step::Target:
            result = stateTarget(at, tokens);
            break;
        case Step::TargetValue:
            result = stateTargetValue(at, tokens);
            break;
        case Step::Property:
            result = stateProperty(at, tokens);
            break;
        case Step::Equals:
            result = stateEquals(at, tokens);
            break;
        case Step::PropertyValue:
            result = statePropertyValue(at, tokens);
            break;
        case Step::Comma:
            result = stateComma(at, tokens, nextKind);
            break;
        case Step::Done:
            break;
        }
        if (result != nullptr) {
            return result;
        }
    }
    return nullptr;
}

// Reports a token that may not stand where it does. The commands still in the running become the
// suggestions, and the caller's list is emptied.
ResultBase* Parser::unexpectedToken(const Token& token)
{
    SyntaxErrorResult* error = new ParseErrorResult(token);
    eraseAllRemainingCommands();
    error->setPotentialCommands(potentialCommands);
    return error;
}

// Stores the option and chooses the next step. No filter runs here; `parse` filters on the options
// at the end.
ResultBase* Parser::stateOption(int32_t index, const std::vector<Token>& tokens)
{
    FunctionTrace trace(__FILE__, "stateOption", __LINE__);
    const Token& token = tokens[static_cast<size_t>(index)];
    currentOption = token.text;
    if (parsedCommand.options.count(token.text) != 0) {
        return new DuplicateTokenErrorResult(token);
    }
    // The entry is made at once with "", which marks the option as given and lets a second one be
    // seen as a duplicate even if no value follows.
    parsedCommand.options[token.text] = "";

    const int32_t next = index + 1;
    if (atEnd(tokens, next)) {
        return nullptr;
    }
    switch (tokens[static_cast<size_t>(next)].type) {
    case Option:
        goTo(Step::Option, next);
        return nullptr;
    case Target:
        goTo(Step::Target, next);
        return nullptr;
    case Value:
    case Property: // a property word right after an option is that option's value
        goTo(Step::OptionValue, next);
        return nullptr;
    default:
        return unexpectedToken(tokens[static_cast<size_t>(next)]);
    }
}

ResultBase* Parser::stateOptionValue(int32_t index, const std::vector<Token>& tokens)
{
    FunctionTrace trace(__FILE__, "stateOptionValue", __LINE__);
    // The text is appended because a list arrives in pieces: for "a", "," and "b" the value grows
    // from "a" to "a," in `stateComma` and then to "a,b" here.
    parsedCommand.options[currentOption] += tokens[static_cast<size_t>(index)].text;

    const int32_t next = index + 1;
    if (atEnd(tokens, next)) {
        return nullptr;
    }
    switch (tokens[static_cast<size_t>(next)].type) {
    case Option:
        goTo(Step::Option, next);
        return nullptr;
    case Target:
        goTo(Step::Target, next);
        return nullptr;
    case Property:
        goTo(Step::Property, next);
        return nullptr;
    case Comma:
        // The kind tells `stateComma` to continue the option's list and not a target's.
        goTo(Step::Comma, next, Option);
        return nullptr;
    // A second value without a comma between ends up here, as do an equals sign and another verb.
    default:
        return unexpectedToken(tokens[static_cast<size_t>(next)]);
    }
}

// Stores the target and filters on it at once, so a target that no remaining command has stops the
// parse at that word.
ResultBase* Parser::stateTarget(int32_t index, const std::vector<Token>& tokens)
{
    FunctionTrace trace(__FILE__, "stateTarget", __LINE__);
    const Token& token = tokens[static_cast<size_t>(index)];
    currentTarget = token.text;
    if (parsedCommand.targets.count(token.text) != 0) {
        return new DuplicateTokenErrorResult(token);
    }
    parsedCommand.targets[token.text] = "";
    if (!filterOn(token)) {
        SyntaxErrorResult* error = new ParseErrorResult(token);
        error->setPotentialCommands(potentialCommands);
        return error;
    }

    const int32_t next = index + 1;
    if (atEnd(tokens, next)) {
        return nullptr;
    }
    // Options are not among the accepted followers, so they must stand before the targets.
    switch (tokens[static_cast<size_t>(next)].type) {
    case Target:
        goTo(Step::Target, next);
        return nullptr;
    case Property:
        goTo(Step::Property, next);
        return nullptr;
    case Value:
        goTo(Step::TargetValue, next);
        return nullptr;
    default:
        return unexpectedToken(tokens[static_cast<size_t>(next)]);
    }
}

ResultBase* Parser::stateTargetValue(int32_t index, const std::vector<Token>& tokens)
{
    FunctionTrace trace(__FILE__, "stateTargetValue", __LINE__);
    // Appended for the same reason as an option's value: `stateComma` leads back here for the next
    // list entry.
    parsedCommand.targets[currentTarget] += tokens[static_cast<size_t>(index)].text;

    const int32_t next = index + 1;
    if (atEnd(tokens, next)) {
        return nullptr;
    }
    switch (tokens[static_cast<size_t>(next)].type) {
    case Target:
        goTo(Step::Target, next);
        return nullptr;
    case Property:
        goTo(Step::Property, next);
        return nullptr;
    case Comma:
        goTo(Step::Comma, next, Target);
        return nullptr;
    default:
        return unexpectedToken(tokens[static_cast<size_t>(next)]);
    }
}

// Stores the property and filters on it. A property may stand without "=", as when only its name
// is asked for, and then keeps the value "".
ResultBase* Parser::stateProperty(int32_t index, const std::vector<Token>& tokens)
{
    FunctionTrace trace(__FILE__, "stateProperty", __LINE__);
    const Token& token = tokens[static_cast<size_t>(index)];
    currentProperty = token.text;
    if (parsedCommand.properties.count(token.text) != 0) {
        // Unlike a repeated option or target, a repeated property comes with suggestions.
        SyntaxErrorResult* error = new DuplicateTokenErrorResult(token);
        eraseAllRemainingCommands();
        error->setPotentialCommands(potentialCommands);
        return error;
    }
    parsedCommand.properties[token.text] = "";
    if (!filterOn(token)) {
        SyntaxErrorResult* error = new ParseErrorResult(token);
        error->setPotentialCommands(potentialCommands);
        return error;
    }

    const int32_t next = index + 1;
    if (atEnd(tokens, next)) {
        return nullptr;
    }
    switch (tokens[static_cast<size_t>(next)].type) {
    case Property:
        goTo(Step::Property, next);
        return nullptr;
    case Equal:
        goTo(Step::Equals, next);
        return nullptr;
    // Once properties begin, a target or option is no longer accepted, except as a value after
    // "=".
    default:
        return unexpectedToken(tokens[static_cast<size_t>(next)]);
    }
}

ResultBase* Parser::stateEquals(int32_t index, const std::vector<Token>& tokens)
{
    FunctionTrace trace(__FILE__, "stateEquals", __LINE__);
    const int32_t next = index + 1;
    if (atEnd(tokens, next)) {
        // With nothing after it, the equals sign itself is the last token and is the one named in
        // the error.
        return unexpectedToken(tokens[static_cast<size_t>(index)]);
    }
    switch (tokens[static_cast<size_t>(next)].type) {
    case Equal:
    case Comma:
        return unexpectedToken(tokens[static_cast<size_t>(next)]);
    default: // any word, a verb, option or target word included, can be a property's value
        goTo(Step::PropertyValue, next);
        return nullptr;
    }
}

ResultBase* Parser::statePropertyValue(int32_t index, const std::vector<Token>& tokens)
{
    FunctionTrace trace(__FILE__, "statePropertyValue", __LINE__);
    // Assigned and not appended, because a property takes exactly one token as its value. A comma
    // after it is reported as unexpected.
    parsedCommand.properties[currentProperty] = tokens[static_cast<size_t>(index)].text;

    const int32_t next = index + 1;
    if (atEnd(tokens, next)) {
        return nullptr;
    }
    if (isType(tokens, next, Property)) {
        goTo(Step::Property, next);
        return nullptr;
    }
    return unexpectedToken(tokens[static_cast<size_t>(next)]);
}

// Joins list entries of an option or a target, with `kind` telling which of the two is open. It is
// reached only after a value of that kind.
ResultBase* Parser::stateComma(int32_t index, const std::vector<Token>& tokens, TokenType kind)
{
    FunctionTrace trace(__FILE__, "stateComma", __LINE__);
    const int32_t next = index + 1;
    if (atEnd(tokens, next)) {
        return nullptr; // a list that ends in "," keeps the values before it
    }
    const TokenType nextType = tokens[static_cast<size_t>(next)].type;
    // A property word is accepted as a list entry as well, while a second comma, an option or a
    // target is an error.
    if (nextType != Value && nextType != Property) {
        return unexpectedToken(tokens[static_cast<size_t>(next)]);
    }
    // The comma is added only now that another entry is known to follow, so "a," at the end of the
    // line is stored as "a".
    if (kind == Option) {
        parsedCommand.options[currentOption] += ",";
        goTo(Step::OptionValue, next);
    } else {
        parsedCommand.targets[currentTarget] += ",";
        goTo(Step::TargetValue, next);
    }
    return nullptr;
}

} // namespace framework
} // namespace cli
