/*
 * Checks the option rules that the feature base class applies to every parsed command before it
 * runs. A minimal feature supplies the required overrides, check() wraps a set of options in an
 * otherwise fixed "show" command and turns the outcome of validate() into text, and one table
 * lists the expected texts.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zol/interfaces/cli/cliframework/FeatureBase.h"
#include "zol/interfaces/cli/cliframework/NotImplementedErrorResult.h"

using namespace cli::framework;

namespace {

// The smallest feature: the checks under test are the base class's own.
class PlainFeature : public FeatureBase {
public:
    ResultBase* run(const int& id, const ParsedCommand&) override
    {
        return new NotImplementedErrorResult(id, "Plain");
    }
    void getPaths(std::vector<CommandSpec>&) override {}
};

// A null result from validate() means no objection and is returned as "null". Any other result
// must carry error code 201 and is returned as its text. The pointer is owned here, so it goes
// straight into a unique_ptr.
std::string check(const std::map<std::string, std::string>& options)
{
    PlainFeature feature;
    ParsedCommand parsed;
    parsed.verb = "show";
    parsed.options = options;
    parsed.targets = {{"-morvassd", "1"}};
    std::unique_ptr<ResultBase> result(feature.validate(parsed));
    if (!result) {
        return "null";
    }
    EXPECT_EQ(201, result->getErrorCode());
    return result->outputText();
}

} // namespace

TEST(FeatureBase, CommonOptionChecks)
{
    const std::string together = "Syntax Error: Options 'all' and 'display' cannot be used together.";
    const std::string expects = "Syntax Error: Option 'output' expects 'text', 'nvmxml' or 'json'.";
    struct Case {
        std::map<std::string, std::string> options;
        std::string expected;
    };
    // The check for "-all" with "-display" comes before the value checks: with "-all" set to "x"
    // and "-display" empty, both value rules are broken, yet the message is about using them
    // together. Output values are compared without regard to case, and "ESX" is accepted too.
    const Case cases[] = {
        {{}, "null"},
        {{{"-all", ""}, {"-display", "a"}}, together},
        {{{"-all", "x"}, {"-display", ""}}, together},
        {{{"-all", "x"}}, "Syntax Error: Option 'all' does not accept a value."},
        {{{"-all", ""}}, "null"},
        {{{"-display", ""}}, "Syntax Error: A value is required for the option 'display'."},
        {{{"-display", "Name"}}, "null"},
        {{{"-help", "x"}}, "Syntax Error: Option 'help' does not accept a value."},
        {{{"-help", ""}}, "null"},
        {{{"-output", "NVMXML"}}, "null"},
        {{{"-output", "Text"}}, "null"},
        {{{"-output", "ESX"}}, "null"},
        {{{"-output", "json"}}, "null"},
        {{{"-output", "csv"}}, expects},
        {{{"-output", "xml"}}, expects},
        {{{"-output", ""}}, expects},
        // An earlier failure hides a later one.
        {{{"-display", ""}, {"-output", "xml"}},
         "Syntax Error: A value is required for the option 'display'."},
        // Keys are matched exactly.
        {{{"-ALL", "x"}, {"-Output", "xml"}}, "null"},
    };
    for (const Case& c : cases) {
        // The options are joined into the failure message, since the rows have no names of their
        // own.
        std::string keys;
        for (const auto& o : c.options) {
            keys += o.first + "=" + o.second + " ";
        }
        EXPECT_EQ(c.expected, check(c.options)) << keys;
    }
}
