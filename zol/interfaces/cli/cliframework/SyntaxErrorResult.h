#pragma once

#include <string>
#include <vector>

#include "zol/interfaces/cli/cliframework/CommandSpec.h"
#include "zol/interfaces/cli/cliframework/ErrorResult.h"
#include "zol/interfaces/cli/cliframework/Token.h"

namespace cli {
namespace framework {

// A command line the engine could not accept: always code 201, with the commands to
// suggest. The text form (and so the text-table and esxcli forms) lists the suggestions
// under "Did you mean: "; NVM-XML, JSON and CSV are the ErrorResult forms unchanged.
// The kinds below differ only in the message their constructors build.
class SyntaxErrorResult : public ErrorResult {
public:
    SyntaxErrorResult();
    explicit SyntaxErrorResult(const std::string& message);
    ~SyntaxErrorResult() override;

    std::string outputText() override;
    std::string outputXml() override;
    std::string outputEsxXml() override;
    std::string outputJson() override;
    std::string outputCSV() override;

    // Replaces the suggestions with a copy of `commands`; the last call wins.
    void setPotentialCommands(std::vector<CommandSpec> commands);
    std::vector<CommandSpec> getPotentialCommands();

protected:
    std::vector<CommandSpec> potentialCommands;
};

// "'<value>' is not a valid setting for the <kind> '<name>'."
class SyntaxErrorBadValueResult : public SyntaxErrorResult {
public:
    SyntaxErrorBadValueResult(TokenType type, const std::string& name, const std::string& value);
    ~SyntaxErrorBadValueResult() override;
};

// "A value is required for the <kind> '<name>'."
class SyntaxErrorMissingValueResult : public SyntaxErrorResult {
public:
    SyntaxErrorMissingValueResult(TokenType type, const std::string& name);
    ~SyntaxErrorMissingValueResult() override;
};

// "<Kind> '<name>' does not accept a value."
class SyntaxErrorUnexpectedValueResult : public SyntaxErrorResult {
public:
    SyntaxErrorUnexpectedValueResult(TokenType type, const std::string& name);
    ~SyntaxErrorUnexpectedValueResult() override;
};

} // namespace framework
} // namespace cli

// The remaining kinds live in units of their own; included here so one header gives the
// whole family.
#include "zol/interfaces/cli/cliframework/DuplicateTokenErrorResult.h"
#include "zol/interfaces/cli/cliframework/NoInputErrorResult.h"
#include "zol/interfaces/cli/cliframework/ParseErrorResult.h"
