/*
 * Builds the error for a command line with no tokens: the constructor swaps its fixed text into
 * the inherited `message`, and SyntaxErrorResult supplies the rest.
 */
#include "zol/interfaces/cli/cliframework/NoInputErrorResult.h"

#include "zol/interfaces/cli/cliframework/FunctionTrace.h"

namespace cli {
namespace framework {

namespace {
const char* const NO_INPUT = "No Input.";
} // namespace

NoInputErrorResult::NoInputErrorResult() : SyntaxErrorResult()
{
    FunctionTrace trace(__FILE__, "NoInputErrorResult", __LINE__);
    std::string text(NO_INPUT);
    message.swap(text);
}

NoInputErrorResult::~NoInputErrorResult() {}

} // namespace framework
} // namespace cli
