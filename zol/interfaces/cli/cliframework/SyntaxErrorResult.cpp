/*
 * Builds the results for rejected command lines and adds suggested commands to their text form.
 * The specific kinds first construct the base with an empty message, then format their own and
 * swap it into the inherited `message`, which the ErrorResult renderings work from. Suggestions
 * are supplied separately through `setPotentialCommands`, so they must be set before the text is
 * rendered to appear in it.
 */
#include "zol/interfaces/cli/cliframework/SyntaxErrorResult.h"

#include "zol/interfaces/cli/cliframework/CliText.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"

namespace cli {
namespace framework {

namespace {
// Every placeholder is %s, so the constructors must pass C strings, in the order value, kind,
// name; the two shorter formats take kind, then name.
const char* const BAD_VALUE_FORMAT = "'%s' is not a valid setting for the %s '%s'.";
const char* const MISSING_VALUE_FORMAT = "A value is required for the %s '%s'.";
const char* const UNEXPECTED_VALUE_FORMAT = "%s '%s' does not accept a value.";
const char* const SUGGESTIONS_HEADING = "Did you mean: ";
} // namespace

SyntaxErrorResult::SyntaxErrorResult() : ErrorResult(RESULT_CODE_SYNTAX_ERROR, "", "")
{
    FunctionTrace trace(__FILE__, "SyntaxErrorResult", __LINE__);
}

SyntaxErrorResult::SyntaxErrorResult(const std::string& message)
    : ErrorResult(RESULT_CODE_SYNTAX_ERROR, message, "")
{
}

SyntaxErrorResult::~SyntaxErrorResult() {}

std::string SyntaxErrorResult::outputText()
{
    FunctionTrace trace(__FILE__, "outputText", __LINE__);
    // The qualified name calls the base version directly; an unqualified call would dispatch back
    // to this method and recurse without end.
    std::string text = ErrorResult::outputText();
    // Without suggestions the heading is left out as well, and the text is exactly the base's.
    if (potentialCommands.empty()) {
        return text;
    }
    text += "\n";
    text += SUGGESTIONS_HEADING;
    text += "\n";
    for (const CommandSpec& command : potentialCommands) {
        text += command.asStr() + "\n";
    }
    return text;
}

std::string SyntaxErrorResult::outputXml()
{
    FunctionTrace trace(__FILE__, "outputXml", __LINE__);
    return ErrorResult::outputXml();
}

std::string SyntaxErrorResult::outputEsxXml()
{
    FunctionTrace trace(__FILE__, "outputEsxXml", __LINE__);
    return ErrorResult::outputEsxXml();
}

std::string SyntaxErrorResult::outputJson()
{
    FunctionTrace trace(__FILE__, "outputJson", __LINE__);
    return ErrorResult::outputJson();
}

std::string SyntaxErrorResult::outputCSV()
{
    FunctionTrace trace(__FILE__, "outputCSV", __LINE__);
    return ErrorResult::outputCSV();
}

void SyntaxErrorResult::setPotentialCommands(std::vector<CommandSpec> commands)
{
    FunctionTrace trace(__FILE__, "setPotentialCommands", __LINE__);
    // The parameter is already a private copy, so swapping avoids a second one; the previous
    // suggestions leave with the parameter when the call ends.
    potentialCommands.swap(commands);
}

std::vector<CommandSpec> SyntaxErrorResult::getPotentialCommands()
{
    FunctionTrace trace(__FILE__, "getPotentialCommands", __LINE__);
    // Returns a copy, so changing the returned vector does not change what `outputText` lists.
    return potentialCommands;
}

SyntaxErrorBadValueResult::SyntaxErrorBadValueResult(TokenType type, const std::string& name,
                                                     const std::string& value)
    : SyntaxErrorResult()
{
    FunctionTrace trace(__FILE__, "SyntaxErrorBadValueResult", __LINE__);
    // The kind is lowercased because it stands inside the sentence: value "5" and name "x" give
    // "'5' is not a valid setting for the", the kind, then "'x'.". The temporary strings behind
    // the `c_str()` pointers live until the whole statement ends, so the pointers stay valid
    // during formatting.
    std::string text = stringFormat(BAD_VALUE_FORMAT, value.c_str(),
                                    stringToLower(tokenTypeToString(type)).c_str(), name.c_str());
    message.swap(text);
}

SyntaxErrorBadValueResult::~SyntaxErrorBadValueResult() {}

SyntaxErrorMissingValueResult::SyntaxErrorMissingValueResult(TokenType type, const std::string& name)
    : SyntaxErrorResult()
{
    FunctionTrace trace(__FILE__, "SyntaxErrorMissingValueResult", __LINE__);
    std::string text =
        stringFormat(MISSING_VALUE_FORMAT, stringToLower(tokenTypeToString(type)).c_str(), name.c_str());
    message.swap(text);
}

SyntaxErrorMissingValueResult::~SyntaxErrorMissingValueResult() {}

SyntaxErrorUnexpectedValueResult::SyntaxErrorUnexpectedValueResult(TokenType type, const std::string& name)
    : SyntaxErrorResult()
{
    FunctionTrace trace(__FILE__, "SyntaxErrorUnexpectedValueResult", __LINE__);
    // The kind opens this sentence, so it keeps the case `tokenTypeToString` gives it, unlike in
    // the other two messages.
    std::string text = stringFormat(UNEXPECTED_VALUE_FORMAT, tokenTypeToString(type).c_str(), name.c_str());
    message.swap(text);
}

SyntaxErrorUnexpectedValueResult::~SyntaxErrorUnexpectedValueResult() {}

} // namespace framework
} // namespace cli
