#pragma once

#include "zol/interfaces/cli/cliframework/CommandSpec.h"
#include "zol/interfaces/cli/cliframework/ParsedCommand.h"
#include "zol/interfaces/cli/cliframework/Token.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace cli {
namespace framework {

class ResultBase;

// Narrows the framework's candidate commands with the tokens of one command line and
// records what the user typed. The grammar is: a verb, then options, then targets, then
// properties, each option or target with an optional value or comma-separated list and
// each property with an optional "=" and one value. One parser serves one command line;
// it holds the candidate list by address only, so the list must outlive the parse.
// Error results it returns belong to the caller.
class Parser {
public:
    Parser();

    void initialize();
    // Null when the line parsed; otherwise a syntax error result. Either way "commands"
    // has been narrowed in place, and after an error the parsed options hold "-output".
    ResultBase* parse(const std::vector<Token>& tokens, std::vector<CommandRef>& commands);
    ParsedCommand getParsedCommand();

    // Value checks of the chosen command: options, then targets, then properties, each in
    // the command's own order; the first failure wins. Null when every value fits.
    ResultBase* checkValues(const CommandSpec& spec);
    ResultBase* checkPartValues(const std::vector<CommandSpecPart>& parts,
                                const std::map<std::string, std::string>& given, TokenType kind);

    void filterOnVerb(const Token& verb);
    // Keeps the candidates that have a part named like the token and marks it found.
    // False once no candidate is left.
    bool filterOn(const Token& token);
    void eraseAllRemainingCommands();

    // "found" receives whether the name was given; it may be null.
    static std::string getValue(const std::map<std::string, std::string>& values, const std::string& name,
                                bool* found = nullptr);
    static std::string getOptionValue(const ParsedCommand& parsed, const std::string& name,
                                      bool* found = nullptr);
    static std::string getTargetValue(const ParsedCommand& parsed, const std::string& name,
                                      bool* found = nullptr);
    static std::string getPropertyValue(const ParsedCommand& parsed, const std::string& name,
                                        bool* found = nullptr);
    static std::vector<std::string> getTargetValues(const ParsedCommand& parsed, const std::string& name,
                                                    bool* found = nullptr);

private:
    // The token states. Each records its token and names the state the next token calls
    // for in "nextStep"; runStates drives them in a loop, so the depth of the call chain
    // does not grow with the length of the command line.
    enum class Step {
        Done,
        Option,
        OptionValue,
        Target,
        TargetValue,
        Property,
        Equals,
        PropertyValue,
        Comma
    };

    ResultBase* parse(const std::vector<Token>& tokens);
    ResultBase* runStates(Step first, int32_t index, const std::vector<Token>& tokens);
    ResultBase* stateOption(int32_t index, const std::vector<Token>& tokens);
    ResultBase* stateOptionValue(int32_t index, const std::vector<Token>& tokens);
    ResultBase* stateTarget(int32_t index, const std::vector<Token>& tokens);
    ResultBase* stateTargetValue(int32_t index, const std::vector<Token>& tokens);
    ResultBase* stateProperty(int32_t index, const std::vector<Token>& tokens);
    ResultBase* stateEquals(int32_t index, const std::vector<Token>& tokens);
    ResultBase* statePropertyValue(int32_t index, const std::vector<Token>& tokens);
    ResultBase* stateComma(int32_t index, const std::vector<Token>& tokens, TokenType kind);

    ResultBase* unexpectedToken(const Token& token);
    void goTo(Step step, int32_t index, TokenType kind = UNKNOWN);
    void endWithOutputOption(const std::vector<Token>& tokens);

    std::vector<CommandRef>* commands;
    ParsedCommand parsedCommand;
    std::string currentProperty;
    std::string currentOption;
    std::string currentTarget;
    std::vector<CommandSpec> potentialCommands;

    Step nextStep;
    int32_t nextIndex;
    TokenType nextKind;
};

} // namespace framework
} // namespace cli
