/*
 * Checks how the lexer turns command-line words into typed tokens, and how it names token kinds
 * and logs matches. A lexer is built from four word lists in the order verbs, targets, options,
 * properties. A tokenized line is flattened into one string, so a single comparison covers both
 * the texts and the kinds. Matching ignores case, and a matched token carries the spelling from
 * its list.
 */
#include "zol/interfaces/cli/cliframework/Lexer.h"
#include "zol/interfaces/cli/cliframework/Logger.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace cli::framework;

namespace {

// Renders tokens as "text[Kind] " so a whole line compares in one expectation.
std::string render(const std::vector<Token>& tokens)
{
    std::string out;
    for (const Token& token : tokens) {
        out += token.text + "[" + tokenTypeToString(token.type) + "] ";
    }
    return out;
}

Lexer fixtureLexer()
{
    // "system" without its dash, "Name" and "verb" as properties, "show" also a property.
    return Lexer({"show", "help", "set"}, {"-morvassd", "system"}, {"-all", "-a", "-display", "-d"},
                 {"Name", "verb", "show"});
}

struct LexCase {
    std::vector<std::string> words;
    std::string expected;
};

} // namespace

TEST(LexerTest, ClassifiesAndSplitsWords)
{
    // A word is split at its first "=" and at commas, then the pieces are looked up. "name=Abc"
    // gives Name, "=" and Abc: the key takes the list spelling, while the unlisted "Abc" keeps its
    // own. An unlisted piece with a leading dash, such as "-1", becomes UNKNOWN; one without a
    // dash becomes a Value, even with a blank inside, as in "val ue". An empty word yields no
    // token.
    const std::vector<LexCase> cases = {
        {{"SHOW"}, "show[Verb] "},
        {{"-All"}, "-all[Option] "},
        {{"name=Abc"}, "Name[Property] =[Equal] Abc[Value] "},
        {{"help", "verb=show"}, "help[Verb] verb[Property] =[Equal] show[Verb] "},
        {{"-display=a,b"}, "-display[Option] =[Equal] a[Value] ,[Comma] b[Value] "},
        {{"a=b=c"}, "a[Value] =[Equal] b=c[Value] "},
        {{"=x"}, "=[Equal] x[Value] "},
        {{"x="}, "x[Value] =[Equal] "},
        {{"="}, "=[Equal] "},
        {{",a"}, ",[Comma] a[Value] "},
        {{"a,,b"}, "a[Value] ,[Comma] ,[Comma] b[Value] "},
        {{"a,"}, "a[Value] ,[Comma] "},
        {{""}, ""},
        {{}, ""},
        {{"-1"}, "-1[UNKNOWN] "},
        {{"-Bogus"}, "-Bogus[UNKNOWN] "},
        {{"system"}, "system[Value] "},
        {{"-SYSTEM"}, "-system[Target] "},
        {{"-D", "Name,Index"}, "-d[Option] Name[Property] ,[Comma] Index[Value] "},
        {{"-morvassd", "ABC", "1"}, "-morvassd[Target] ABC[Value] 1[Value] "},
        {{"Prop", "=", "val ue"}, "Prop[Value] =[Equal] val ue[Value] "},
    };
    for (const LexCase& c : cases) {
        Lexer lexer = fixtureLexer();
        std::string line;
        for (const std::string& word : c.words) {
            line += "<" + word + ">";
        }
        EXPECT_EQ(render(lexer.tokenize(c.words)), c.expected) << "words: " << line;
    }
}

TEST(LexerTest, TokenizesArgumentArray)
{
    Lexer lexer = fixtureLexer();
    // Element 0 is tokenized like the others, so the array must not start with a program name.
    const char* argv[] = {"show", "-a", "-morvassd", "1,2"};
    EXPECT_EQ(render(lexer.tokenize(4, argv)),
              "show[Verb] -a[Option] -morvassd[Target] 1[Value] ,[Comma] 2[Value] ");
}

TEST(LexerTest, FirstListThatHoldsTheWordDecides)
{
    // "show" is a verb and a property, "-x" a target and an option; within a list the
    // first spelling of a word is the one tokens carry.
    Lexer lexer({"show"}, {"-x"}, {"-x"}, {"show", "Key", "KEY"});
    EXPECT_EQ(render(lexer.tokenize({"show", "-X", "key"})), "show[Verb] -x[Target] Key[Property] ");
}

TEST(LexerTest, TargetAndOptionNamesGetTheirDash)
{
    // An empty name becomes "-"; verbs and properties keep their spelling.
    Lexer lexer({"-go"}, {""}, {"all", "-d"}, {"-p"});
    // "all" stays a Value because the option is stored as "-all"; "-d" already has its dash and
    // gets no second one.
    EXPECT_EQ(render(lexer.tokenize({"-", "all", "-ALL", "-D", "-go", "go", "-P"})),
              "-[Target] all[Value] -all[Option] -d[Option] -go[Verb] go[Value] -p[Property] ");
}

TEST(LexerTest, TokenTypeNames)
{
    EXPECT_EQ(tokenTypeToString(UNKNOWN), "UNKNOWN");
    EXPECT_EQ(tokenTypeToString(Value), "Value");
    EXPECT_EQ(tokenTypeToString(Verb), "Verb");
    EXPECT_EQ(tokenTypeToString(Option), "Option");
    EXPECT_EQ(tokenTypeToString(Target), "Target");
    EXPECT_EQ(tokenTypeToString(Property), "Property");
    EXPECT_EQ(tokenTypeToString(Equal), "Equal");
    EXPECT_EQ(tokenTypeToString(Comma), "Comma");
    EXPECT_EQ(tokenTypeToString(static_cast<TokenType>(8)), "");
    EXPECT_EQ(tokenTypeToString(static_cast<TokenType>(-1)), "");
}

TEST(LexerTest, LogsMatchesInLowerCase)
{
    std::ostringstream out;
    StreamChannel channel(out);
    logger.setChannel(&channel);
    logger.messageLevel = 2;
    Lexer lexer({"show"}, {}, {}, {});
    lexer.tokenize({"SHOW", "Other"});
    // The logger is global and still points to the local channel, so it is detached before the
    // channel and its stream go out of scope.
    logger.setChannel(nullptr);
    // "Other" matches no list and leaves no entry. One newline ends the buffered line, the channel
    // adds the other.
    EXPECT_EQ(out.str(), "2: Found verb: show\n\n");
}
