/*
 * Builds the error for a command line that cannot be parsed, either with a general text or with
 * one that quotes the failing token. Each constructor replaces the inherited `message`; suggested
 * commands are added later by the parser.
 */
#include "zol/interfaces/cli/cliframework/ParseErrorResult.h"

#include "zol/interfaces/cli/cliframework/CliText.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"

namespace cli {
namespace framework {

namespace {
const char* const INVALID_COMMAND = "Invalid command.";
const char* const INVALID_COMMAND_AT_FORMAT = "Invalid command. Error at or around '%s'.";
} // namespace

ParseErrorResult::ParseErrorResult() : SyntaxErrorResult()
{
    FunctionTrace trace(__FILE__, "ParseErrorResult", __LINE__);
    std::string text(INVALID_COMMAND);
    message.swap(text);
}

ParseErrorResult::ParseErrorResult(const Token& token) : SyntaxErrorResult()
{
    FunctionTrace trace(__FILE__, "ParseErrorResult", __LINE__);
    // Only the token's text is used, so its type does not show.
    std::string text = stringFormat(INVALID_COMMAND_AT_FORMAT, token.text.c_str());
    message.swap(text);
}

ParseErrorResult::~ParseErrorResult() {}

} // namespace framework
} // namespace cli
