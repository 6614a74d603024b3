#pragma once

#include <string>

#include "zol/interfaces/cli/cliframework/ResultBase.h"

namespace cli {
namespace framework {

// A result holding one message and error code 0: the answer of commands that only
// report something, and the leaf value the data results wrap their texts in. Texts are
// escaped where a format needs it (XML character data, JSON strings), so every
// structured rendering stays parseable whatever the message holds.
class SimpleResult : public ResultBase {
public:
    explicit SimpleResult(const std::string& message);
    ~SimpleResult() override;

    std::string outputText() override;
    std::string outputXml() override;
    std::string outputEsxXml() override;
    std::string outputJson() override;
    std::string outputCSV() override;

    const std::string& getMessage() const { return message; }

protected:
    std::string message;
};

} // namespace framework
} // namespace cli
