/*
 * Builds the error for a command id that a feature does not handle. The constructor keeps the id
 * and the feature name for the two getters and formats both into the inherited `message`.
 */
#include "zol/interfaces/cli/cliframework/NotImplementedErrorResult.h"

#include "zol/interfaces/cli/cliframework/CliText.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"

namespace cli {
namespace framework {

namespace {
const char* const NOT_SUPPORTED_FORMAT =
    "CommandSpecId %d of Feature %s is not supported in the current context.";
} // namespace

NotImplementedErrorResult::NotImplementedErrorResult(int commandSpecId, const std::string& featureName)
    : ErrorResult(RESULT_CODE_NOT_IMPLEMENTED, "", ""), commandSpecId(commandSpecId), featureName(featureName)
{
    FunctionTrace trace(__FILE__, "NotImplementedErrorResult", __LINE__);
    // The base starts with empty text because the message needs both values; id 7 of feature "X"
    // gives "CommandSpecId 7 of Feature X is not supported in the current context."
    message = stringFormat(NOT_SUPPORTED_FORMAT, commandSpecId, this->featureName.c_str());
}

NotImplementedErrorResult::~NotImplementedErrorResult() {}

int32_t NotImplementedErrorResult::getCommandSpecId()
{
    FunctionTrace trace(__FILE__, "getCommandSpecId", __LINE__);
    return commandSpecId;
}

std::string NotImplementedErrorResult::getFeatureName()
{
    FunctionTrace trace(__FILE__, "getFeatureName", __LINE__);
    return featureName;
}

} // namespace framework
} // namespace cli
