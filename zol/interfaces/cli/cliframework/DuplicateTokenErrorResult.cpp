/*
 * Builds the syntax error for a repeated token by filling a fixed format with the token's kind and
 * text and storing the outcome in the inherited message.
 */
#include "zol/interfaces/cli/cliframework/DuplicateTokenErrorResult.h"

#include "zol/interfaces/cli/cliframework/CliText.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"

namespace cli {
namespace framework {

namespace {
const char* const DUPLICATE_TOKEN_FORMAT = "Duplicate token found. The %s '%s' was found more than once.";
} // namespace

DuplicateTokenErrorResult::DuplicateTokenErrorResult(const Token& token) : SyntaxErrorResult()
{
    FunctionTrace trace(__FILE__, "DuplicateTokenErrorResult", __LINE__);
    std::string text =
        stringFormat(DUPLICATE_TOKEN_FORMAT, tokenTypeToString(token.type).c_str(), token.text.c_str());
    // Replaces whatever the base constructor left in message, without copying the text.
    message.swap(text);
}

DuplicateTokenErrorResult::~DuplicateTokenErrorResult() {}

} // namespace framework
} // namespace cli
