/*
 * Turns command-line words into typed tokens in three passes: a split at the first equals sign of
 * each word, a split at every comma, and a lookup of each remaining piece in the word lists. The
 * constructor prepares the lists and an index for each; an index stores positions in its list, so
 * a list must not change without rebuilding its index.
 */
#include "zol/interfaces/cli/cliframework/Lexer.h"

#include "zol/interfaces/cli/cliframework/CliText.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/cli/cliframework/Logger.h"

namespace cli {
namespace framework {

namespace {

std::vector<std::string> withLeadingDash(const std::vector<std::string>& names)
{
    std::vector<std::string> result;
    result.reserve(names.size());
    for (const std::string& name : names) {
        if (name.empty() || name[0] != '-') {
            result.push_back("-" + name);
        } else {
            result.push_back(name);
        }
    }
    return result;
}

// The index type is a template parameter because WordIndex is private to Lexer and cannot be named
// in a free function. For the words "Show" and "show" the result maps "show" to position 0.
template <typename Index> Index indexed(const std::vector<std::string>& words)
{
    Index index;
    for (typename Index::mapped_type i = 0; i < words.size(); ++i) {
        index.emplace(stringToLower(words[i]), i); // keeps the first entry of a form
    }
    return index;
}

} // namespace

Lexer::Lexer(const std::vector<std::string>& verbs, const std::vector<std::string>& targetNames,
             const std::vector<std::string>& optionNames, const std::vector<std::string>& propertyNames)
    : verbs(verbs), targets(withLeadingDash(targetNames)), options(withLeadingDash(optionNames)),
      properties(propertyNames)
{
    FunctionTrace trace(__FILE__, "Lexer", __LINE__);
    verbIndex = indexed<WordIndex>(this->verbs);
    // This and the next call index the members, which carry the added dash, and not the
    // constructor's parameters.
    targetIndex = indexed<WordIndex>(targets);
    optionIndex = indexed<WordIndex>(options);
    propertyIndex = indexed<WordIndex>(properties);
}

std::vector<Token> Lexer::tokenize(int argc, const char* const* argv)
{
    FunctionTrace trace(__FILE__, "tokenize", __LINE__);
    std::vector<std::string> words;
    for (int i = 0; i < argc; ++i) {
        // Building a string from a null pointer is undefined, so a null entry becomes an empty
        // word, which the comma split then drops.
        words.push_back(argv[i] != nullptr ? std::string(argv[i]) : std::string());
    }
    return tokenize(words);
}

std::vector<Token> Lexer::tokenize(const std::vector<std::string>& words)
{
    FunctionTrace trace(__FILE__, "tokenize", __LINE__);

    // Only the first "=" of a word splits it; the rest goes on whole, even when empty.
    std::vector<std::string> equalPieces;
    // "a=b=c" gives "a", "=" and "b=c", and the last piece stays whole because later only a piece
    // that is exactly "=" becomes an Equal token. "a=" gives "a", "=" and an empty piece.
    for (const std::string& word : words) {
        const std::string::size_type pos = word.find('=');
        if (pos == std::string::npos) {
            equalPieces.push_back(word);
            continue;
        }
        if (pos > 0) {
            equalPieces.push_back(word.substr(0, pos));
        }
        equalPieces.push_back("=");
        equalPieces.push_back(word.substr(pos + 1));
    }

    // Every comma becomes a piece of its own; empty pieces vanish here.
    std::vector<std::string> pieces;
    // "1,,2" gives "1", ",", ",", "2": both commas survive, so the gap between them can still be
    // seen in the tokens.
    for (const std::string& piece : equalPieces) {
        std::string::size_type start = 0;
        std::string::size_type pos;
        while ((pos = piece.find(',', start)) != std::string::npos) {
            if (pos > start) {
                pieces.push_back(piece.substr(start, pos - start));
            }
            pieces.push_back(",");
            start = pos + 1;
        }
        if (start < piece.size()) {
            pieces.push_back(piece.substr(start));
        }
    }

    struct WordList {
        const std::vector<std::string>& words;
        const WordIndex& index;
        TokenType type;
        const char* logText;
    };
    // The order settles ties: a word that is both a verb and a property becomes a Verb token.
    const WordList lists[] = {{verbs, verbIndex, Verb, "Found verb: "},
                              {targets, targetIndex, Target, "Found target: "},
                              {options, optionIndex, Option, "Found option: "},
                              {properties, propertyIndex, Property, "Found property: "}};

    std::vector<Token> tokens;
    tokens.reserve(pieces.size());
    for (const std::string& piece : pieces) {
        const std::string lower = stringToLower(piece);
        if (lower == "=") {
            tokens.push_back(Token{piece, Equal});
            continue;
        }
        if (lower == ",") {
            tokens.push_back(Token{piece, Comma});
            continue;
        }
        bool matched = false;
        for (const WordList& list : lists) {
            const auto found = list.index.find(lower);
            if (found != list.index.end()) {
                logger.buffer << list.logText << lower << std::endl;
                logger.flush();
                // The token takes the spelling of the list, not the user's: "SHOW" typed for a
                // listed "show" yields "show". Unmatched pieces keep what was typed.
                tokens.push_back(Token{list.words[found->second], list.type});
                matched = true;
                break;
            }
        }
        if (!matched) {
            // Reading the first character is valid because the comma split leaves no empty pieces.
            // An unlisted "-5" thus becomes UNKNOWN and an unlisted "5" a Value.
            tokens.push_back(Token{piece, piece[0] == '-' ? UNKNOWN : Value});
        }
    }
    return tokens;
}

} // namespace framework
} // namespace cli
