#pragma once

#include <cstdint>
#include <string>

#include "zol/interfaces/cli/cliframework/ErrorResult.h"

namespace cli {
namespace framework {

// What a feature's `run` returns for a command id it does not handle: code 3 and a
// message naming the id and the feature. Renders as every ErrorResult does.
class NotImplementedErrorResult : public ErrorResult {
public:
    NotImplementedErrorResult(int commandSpecId, const std::string& featureName);
    ~NotImplementedErrorResult() override;

    int32_t getCommandSpecId();
    std::string getFeatureName();

private:
    int32_t commandSpecId;
    std::string featureName;
};

} // namespace framework
} // namespace cli
