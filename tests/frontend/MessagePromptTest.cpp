// The console confirmation: what each answer does, where the texts go, and that each prompt
// reads its own line.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "frontend/MessagePrompt.h"
#include "zol/interfaces/cli/cliframework/ResultBase.h"

using pal::prompt::MessagePrompt;

namespace {

// Runs a confirmation prompt on string streams in place of the console, so that both the printed
// question and the reading of the answer can be compared. askUser returns null to go ahead and a
// result object to stop, and the tests that ask take ownership of that pointer. The table pairs
// typed text with the expected decision, and a later test lets two prompts share one input stream.
struct AnswerCase {
    const char* typed;
    bool proceeds;
};

class MessagePromptAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(MessagePromptAnswers, YesOnlyForAFirstNonBlankYOrLowerY)
{
    std::ostringstream console;
    std::istringstream input(GetParam().typed);
    const MessagePrompt prompt("Careful!", "Go on?", true, console, input);
    std::unique_ptr<cli::framework::ResultBase> result(prompt.askUser());

    EXPECT_EQ("Careful!\nGo on? (Y|N): ", console.str());
    if (GetParam().proceeds) {
        EXPECT_EQ(nullptr, result);
    } else {
        // Stops here on null, because the next lines dereference the result. Declining is not an
        // error: the code stays 0 and only the text tells.
        ASSERT_NE(nullptr, result);
        EXPECT_EQ(0, result->getErrorCode());
        EXPECT_EQ("Cancelled", result->output());
    }
}

// Blanks, tabs and newlines before the answer are skipped, so "\n\n\ty\n" reaches y and proceeds,
// while "x y\n" is decided by x. Input with no other character declines.
INSTANTIATE_TEST_SUITE_P(Table, MessagePromptAnswers,
                         ::testing::Values(AnswerCase{"Y\n", true}, AnswerCase{"y\n", true},
                                           AnswerCase{" y\n", true}, AnswerCase{"\n\n\ty\n", true},
                                           AnswerCase{"yes please\n", true}, AnswerCase{"Y", true},
                                           AnswerCase{"n\n", false}, AnswerCase{"N\n", false},
                                           AnswerCase{"x y\n", false}, AnswerCase{"\n\n", false},
                                           AnswerCase{"", false}));

TEST(MessagePrompt, EachPromptReadsItsOwnLineAndEndOfInputDeclinesLaterOnes)
{
    std::ostringstream console;
    std::istringstream input("yes, and more\nn\n");
    const MessagePrompt first("One", "First?", true, console, input);
    const MessagePrompt second("Two", "Second?", true, console, input);
    std::unique_ptr<cli::framework::ResultBase> yes(first.askUser());
    std::unique_ptr<cli::framework::ResultBase> no(second.askUser());
    // The first question took y from "yes, and more" and the second took n from the next line, so
    // this third one meets the end of input.
    std::unique_ptr<cli::framework::ResultBase> ended(first.askUser());
    EXPECT_EQ(nullptr, yes);
    ASSERT_NE(nullptr, no);
    ASSERT_NE(nullptr, ended);
    EXPECT_EQ("Cancelled", ended->output());
    // The error state is cleared each time, so a later read tries afresh.
    EXPECT_TRUE(input.good());
}

TEST(MessagePrompt, KeepsItsTextsAndFlag)
{
    const MessagePrompt note("Note only", "Never asked?", false);
    EXPECT_EQ("Note only", note.getMessage());
    EXPECT_FALSE(note.requiresConfirmation());
    const MessagePrompt copy = note;
    EXPECT_EQ(note.getMessage(), copy.getMessage());
}

} // namespace
