#pragma once

#include <cstdint>
#include <string>

namespace cli {
namespace framework {

// Kind of one piece of the command line, as the lexer classified it. The values are
// fixed: the syntax error messages print their names through tokenTypeToString.
enum TokenType : int32_t {
    UNKNOWN = 0,
    Value = 1,
    Verb = 2,
    Option = 3,
    Target = 4,
    Property = 5,
    Equal = 6,
    Comma = 7
};

// Name text of a kind ("UNKNOWN", "Value", ... "Comma"); "" for any value outside the enum.
std::string tokenTypeToString(TokenType type);

// One piece of the command line. For a verb, target, option or property the text is the
// matching word as the command specifications spell it; otherwise the piece as typed.
struct Token {
    std::string text;
    TokenType type;
};

} // namespace framework
} // namespace cli
