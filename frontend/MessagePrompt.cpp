#include "frontend/MessagePrompt.h"

#include <limits>

#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/cli/cliframework/SimpleResult.h"

namespace pal {
namespace prompt {

namespace {
const std::string QUESTION_SUFFIX = " (Y|N): ";
const std::string CANCELLED = "Cancelled";
} // namespace

MessagePrompt::MessagePrompt(const std::string& message, const std::string& question, bool confirm,
                             std::ostream& console, std::istream& input)
    : message(message), question(question), confirm(confirm), console(&console), input(&input)
{
}

cli::framework::ResultBase* MessagePrompt::askUser() const
{
    cli::framework::FunctionTrace trace(__FILE__, "askUser", __LINE__);
    *console << message << std::endl;
    // The standard log stream is not tied to the input, so the question is flushed by hand
    // before the read blocks.
    *console << question << QUESTION_SUFFIX << std::flush;

    // Formatted extraction skips blanks and empty lines; end of input leaves the answer "no".
    char answer = 'n';
    const bool answered = static_cast<bool>(*input >> answer);
    input->clear();
    // Only an answer leaves a line to discard; after end of input, a terminal would block here.
    if (answered) {
        input->ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        input->clear();
    }

    if (answer == 'Y' || answer == 'y') {
        return nullptr;
    }
    return new cli::framework::SimpleResult(CANCELLED);
}

} // namespace prompt
} // namespace pal
