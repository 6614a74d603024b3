#pragma once

#include "zol/interfaces/cli/cliframework/Token.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace cli {
namespace framework {

// Splits command-line words at "=" and "," and classifies every piece by looking it up,
// without regard to case, in the word lists gathered from the candidate commands (verbs,
// then targets, options, properties: the first list that holds the word decides). It knows
// no grammar; the parser decides what a token may mean where it stands. One lexer serves
// one tokenizing run and holds nothing but its lists.
class Lexer {
public:
    // Target and option names lacking a leading "-" get one, so they only ever match a
    // word the user typed with its "-".
    Lexer(const std::vector<std::string>& verbs, const std::vector<std::string>& targetNames,
          const std::vector<std::string>& optionNames, const std::vector<std::string>& propertyNames);

    std::vector<Token> tokenize(int argc, const char* const* argv);
    std::vector<Token> tokenize(const std::vector<std::string>& words);

private:
    std::vector<std::string> verbs;
    std::vector<std::string> targets;
    std::vector<std::string> options;
    std::vector<std::string> properties;
    // The lower-case form of every word of a list to the first entry of that form, made
    // once, so that each piece is looked up in constant time whatever the lists hold.
    using WordIndex = std::unordered_map<std::string, std::vector<std::string>::size_type>;
    WordIndex verbIndex;
    WordIndex targetIndex;
    WordIndex optionIndex;
    WordIndex propertyIndex;
};

} // namespace framework
} // namespace cli
