#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frontend/MorvaSSDFeature.h"

using namespace cli::framework;

// An id the drive feature does not handle is answered as not implemented, naming the
// feature; construction opens no library and publishing keeps no state.
TEST(MorvaSSDFeature, AnswersUnknownIdsAsNotImplemented)
{
    pal::morvassd::MorvaSSDFeature feature;
    EXPECT_EQ("MorvaSSD", feature.getName());
    std::vector<CommandSpec> first;
    std::vector<CommandSpec> second;
    feature.getPaths(first);
    feature.getPaths(second);
    EXPECT_EQ(first.size(), second.size());

    std::unique_ptr<ResultBase> result(feature.run(9999, ParsedCommand()));
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(3, result->getErrorCode());
    EXPECT_EQ("Error: CommandSpecId 9999 of Feature MorvaSSD is not supported in the current context.",
              result->output());
    std::unique_ptr<ResultBase> none(feature.validate(ParsedCommand()));
    EXPECT_EQ(nullptr, none);
}
