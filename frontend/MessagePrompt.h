#pragma once

#include <iostream>
#include <string>

#include "zol/interfaces/cli/cliframework/ResultBase.h"

namespace pal {
namespace prompt {

// One console warning with its question: shown before a drive command that destroys data,
// changes firmware or sets a sensitive property. It talks on the console streams it was given
// (by default standard error through std::clog, and std::cin), never on standard output,
// which carries only the command's result. A plain copyable value; the streams must outlive it.
class MessagePrompt {
public:
    MessagePrompt(const std::string& message, const std::string& question, bool confirm,
                  std::ostream& console = std::clog, std::istream& input = std::cin);

    std::string getMessage() const { return message; }
    std::string getQuestion() const { return question; }
    bool requiresConfirmation() const { return confirm; }

    // Shows the message and asks the question. Null when the user answered Y or y; otherwise
    // (any other answer, or the input ended) a new "Cancelled" result with code 0, owned by
    // the caller. Either way the rest of the answer's line is discarded, so a later prompt
    // reads a fresh line.
    cli::framework::ResultBase* askUser() const;

private:
    std::string message;
    std::string question;
    bool confirm;
    std::ostream* console;
    std::istream* input;
};

} // namespace prompt
} // namespace pal
