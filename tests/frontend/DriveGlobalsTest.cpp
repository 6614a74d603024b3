// The one property prompt: its exact note, and that only the exact key finds it.

#include <gtest/gtest.h>

#include "frontend/MorvaSSDGlobals.h"

TEST(DriveGlobals, TempThresholdNoteIsShownWithoutAsking)
{
    const auto& prompts = pal::morvassd::PROPERTY_PROMPTS;
    // A size of one means that adding a prompt for another property has to be reflected here.
    ASSERT_EQ(1u, prompts.size());
    ASSERT_EQ(1u, prompts.count("TempThreshold"));
    // The lookup is case-sensitive, so a property name must already have its exact spelling when
    // it gets here.
    EXPECT_EQ(0u, prompts.count("tempthreshold"));
    const pal::prompt::MessagePrompt& note = prompts.at("TempThreshold");
    // The prompt still carries a question, checked next, although no confirmation is asked for.
    EXPECT_FALSE(note.requiresConfirmation());
    EXPECT_EQ("Proceed with setting TempThreshold?", note.getQuestion());
    EXPECT_EQ(
        "NOTE: NVMe* 2.5\" Drives begin thermal throttling at 66 deg C and NVMe* AIC drives begin thermal "
        "throttling at 75 deg C. Setting a TempThreshold value above these temperatures will mean the drive "
        "will start being thermally throttled before the drive generates a warning. Please consult the "
        "product specifications for the drive being used to set this value correctly.",
        note.getMessage());
}
