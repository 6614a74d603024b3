#pragma once

#include <string>

#include "zol/interfaces/cli/cliframework/SimpleResult.h"

namespace cli {
namespace framework {

// The one shape of every failure in the CLI layer: a message, an error code and an
// optional description shown before the error string. Its text form is
// "[description: ]Error: message" ("Syntax Error" for code 201); each text rendering
// also writes the error to the framework log. The structured forms embed this class's
// own text even when a subclass adds to `outputText`; only the esxcli form, which is
// plain text, goes through the virtual one.
class ErrorResult : public SimpleResult {
public:
    ErrorResult(int code, const std::string& message, const std::string& description);
    explicit ErrorResult(const std::string& description);
    ~ErrorResult() override;

    std::string getErrorString();

    std::string outputText() override;
    std::string outputXml() override;
    std::string outputEsxXml() override;
    std::string outputJson() override;
    std::string outputCSV() override;

protected:
    std::string description;
};

} // namespace framework
} // namespace cli
