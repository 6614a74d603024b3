/*
 * Results of the command line are created, given an output type and rendered, and the output is
 * compared with golden files or literals. Output selection is tested first, by applying option
 * maps to a simple result. The golden test then runs factories from a sample table through five
 * formats, and the remaining tests pin error codes, messages, suggestions and logging. The logging
 * test redirects the global logger and has to put it back, since that state is shared with the
 * other tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Golden.h"
#include "tests/support/Validate.h"
#include "tests/zol/interfaces/cli/cliframework/RenderingGoldens.h"
#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/Logger.h"
#include "zol/interfaces/cli/cliframework/NotImplementedErrorResult.h"
#include "zol/interfaces/cli/cliframework/SyntaxErrorResult.h"

using namespace cli::framework;

namespace {

// Applies the options to a result that starts at `before` and returns the type it ends with.
// Starting from a type other than the expected one shows that the options really changed it.
OutputType typeAfter(const std::map<std::string, std::string>& options, OutputType before = Text)
{
    SimpleResult result("x");
    result.setOutputType(before);
    result.setOutputOption(options);
    return result.getOutputType();
}

CommandSpec showDevice()
{
    CommandSpec spec(1, "Show Device", "show", "Show devices");
    spec.addOption(OPTION_ALL);
    spec.addOption(OPTION_DISPLAY);
    spec.addTarget(TARGET_MORVASSD);
    spec.addOption(OPTION_HELP);
    spec.addOption(OPTION_OUTPUT);
    return spec;
}

// The target is added before the options, yet the usage line expected in
// SuggestionsShowOnlyInTextForms puts "-system" last: options are printed ahead of targets,
// whatever the order of these calls.
CommandSpec showSystem()
{
    CommandSpec spec(2, "Show System", "show", "Show the system");
    spec.addTarget(TARGET_SYSTEM);
    spec.addOption(OPTION_HELP);
    spec.addOption(OPTION_OUTPUT);
    return spec;
}

struct Sample {
    std::string golden;
    // Each call allocates a new result that the caller must own; the golden test puts it in a
    // unique_ptr.
    std::function<ResultBase*()> make;
    // False for the error results, whose esxcli form is their plain text behind "ERROR: " and so
    // cannot be parsed as XML.
    bool esxIsXml;
};

// Combines characters that XML or JSON must escape: quotes, a backslash, angle brackets, an
// ampersand, a newline, a tab and a carriage return.
const char* const AWKWARD = "Path \"C:\\tmp\" <bad> & more\nsecond line\ttab\r";

std::vector<Sample> samples()
{
    return {
        {"simple_result", [] { return new SimpleResult("Firmware update done.\nReboot to activate it."); },
         true},
        {"simple_result_empty", [] { return new SimpleResult(""); }, true},
        {"simple_result_escaped", [] { return new SimpleResult(AWKWARD); }, true},
        {"error_result", [] { return new ErrorResult(8, "Device index 9 is not valid.", ""); }, false},
        {"error_result_description",
         [] { return new ErrorResult(-1, "Library could not be opened.", "Loading library"); }, false},
        {"error_result_escaped", [] { return new ErrorResult(3, AWKWARD, ""); }, false},
        {"not_implemented", [] { return new NotImplementedErrorResult(21, "MorvaSSD"); }, false},
        {"syntax_error_suggestions",
         [] {
             SyntaxErrorResult* r = new ParseErrorResult(Token{"-bogus", Option});
             r->setPotentialCommands({showSystem(), showDevice()});
             return r;
         },
         false},
        {"syntax_error_plain",
         [] {
             return new ParseErrorResult(Token{"foo", Value});
         },
         false},
        {"syntax_error_escaped",
         [] {
             SyntaxErrorResult* r = new ParseErrorResult(Token{"<\"x\\y\">&", Value});
             r->setPotentialCommands({showSystem()});
             return r;
         },
         false},
    };
}

// The text table of these results is their text, so it has no golden of its own.
const OutputType FORMATS[] = {Text, NvmXml, EsxXml, Json, Csv};

} // namespace

TEST(OutputSelection, OutputValueTable)
{
    struct Case {
        std::string value;
        OutputType expected;
    };
    // Values match in any case but must match whole: "jsonx" and " json" with its leading space
    // are not accepted. Unrecognised values end at TextTable, which is also the starting type, so
    // they never select one of the other forms.
    const Case cases[] = {
        {"json", Json},       {"JSON", Json},       {"Json", Json},  {"nvmxml", NvmXml}, {"nvmXML", NvmXml},
        {"text", Text},       {"esx", EsxXml},      {"ESX", EsxXml}, {"csv", Csv},       {"xml", TextTable},
        {"jsonx", TextTable}, {" json", TextTable}, {"", TextTable},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, typeAfter({{"-output", c.value}}, TextTable)) << "'" << c.value << "'";
    }
    EXPECT_EQ(Csv, typeAfter({}, Csv));
    // The option name, unlike its value, is case sensitive: "-OUTPUT" is ignored and the type
    // stays Json.
    EXPECT_EQ(Json, typeAfter({{"-all", ""}, {"-OUTPUT", "text"}}, Json));
}

TEST(OutputSelection, FreshResultAndOutOfRangeTypes)
{
    SimpleResult result("hello");
    EXPECT_EQ(0, result.getErrorCode());
    EXPECT_EQ(Text, result.getOutputType());
    EXPECT_EQ("hello", result.output());
    result.setOutputType(TextTable);
    EXPECT_EQ("hello", result.output());
    // Types outside the enumeration, on either side, give empty output rather than falling back to
    // Text.
    result.setOutputType(static_cast<OutputType>(6));
    EXPECT_EQ("", result.output());
    result.setOutputType(static_cast<OutputType>(-1));
    EXPECT_EQ("", result.output());
}

// Every rendering of every sample against its golden; the structured ones must also
// parse with an independent parser.
TEST(ResultRendering, GoldenFilesForEveryFormat)
{
    for (const Sample& sample : samples()) {
        for (const OutputType format : FORMATS) {
            // A new result for each format keeps one rendering from influencing the next.
            std::unique_ptr<ResultBase> result(sample.make());
            result->setOutputType(format);
            const std::string text = result->output();
            const std::string name = "cli/" + sample.golden + vexra::test::goldenSuffix(format);
            SCOPED_TRACE(name);
            vexra::test::expectGolden(name, text);
            std::string why;
            if (format == Json) {
                EXPECT_TRUE(vexra::test::isValidJson(text, &why)) << why << "\n" << text;
            }
            if (format == NvmXml || (format == EsxXml && sample.esxIsXml)) {
                EXPECT_TRUE(vexra::test::isWellFormedXml(text, &why)) << why << "\n" << text;
            }
        }
        // TextTable is not in FORMATS, so this comparison is what covers it for each sample.
        std::unique_ptr<ResultBase> result(sample.make());
        EXPECT_EQ(result->outputText(), result->outputTextTable()) << sample.golden;
    }
}

TEST(ErrorResults, ErrorStringByCode)
{
    // Only 201 has its own wording. Its neighbour 202, zero and negative codes share the general
    // "Error", so code 201 with message "m" renders as "Syntax Error: m".
    const std::pair<int, const char*> cases[] = {{201, "Syntax Error"}, {0, "Error"},  {1, "Error"},
                                                 {3, "Error"},          {-1, "Error"}, {202, "Error"}};
    for (const auto& c : cases) {
        ErrorResult result(c.first, "m", "");
        EXPECT_EQ(c.second, result.getErrorString()) << c.first;
        EXPECT_EQ(std::string(c.second) + ": m", result.outputText());
    }
}

TEST(ErrorResults, DescriptionOnlyConstructor)
{
    // The single argument is the description, not the message. It goes in front of the error
    // string with a colon, and the empty message leaves the text ending in "Error: ". An empty
    // description drops its separator too.
    ErrorResult withText("Opening file");
    EXPECT_EQ(1, withText.getErrorCode());
    EXPECT_EQ("Opening file: Error: ", withText.outputText());
    ErrorResult empty("");
    EXPECT_EQ("Error: ", empty.outputText());
}

TEST(ErrorResults, NotImplementedNamesIdAndFeature)
{
    // The first argument is the command spec id, not an error code; the code is 3 whatever id is
    // passed.
    NotImplementedErrorResult result(21, "Version");
    EXPECT_EQ(3, result.getErrorCode());
    EXPECT_EQ(21, result.getCommandSpecId());
    EXPECT_EQ("Version", result.getFeatureName());
    EXPECT_EQ("Error: CommandSpecId 21 of Feature Version is not supported in the current context.",
              result.outputText());
    EXPECT_EQ("ERROR: " + result.outputText(), result.outputEsxXml());
}

TEST(ErrorResults, EachRenderingLogsTheErrorOnce)
{
    std::ostringstream out;
    StreamChannel channel(out);
    // The level is read before the first setChannel and written back after the last, so nothing
    // those calls do to it reaches other tests.
    const int32_t savedLevel = logger.messageLevel;
    logger.setChannel(&channel);
    ErrorResult result(5, "Write failed.", "Config");
    result.outputXml();
    result.outputJson();
    result.outputCSV();
    // The channel and its stream are locals, so the global logger must let go of them before this
    // test returns.
    logger.setChannel(nullptr);
    logger.messageLevel = savedLevel;
    // Three renderings give three entries. Each holds the error string and the message, but
    // neither the code 5 nor the description "Config".
    EXPECT_EQ("0: ErrorWrite failed.\n\n0: ErrorWrite failed.\n\n0: ErrorWrite failed.\n\n", out.str());
}

TEST(SyntaxErrors, KindsBuildTheirMessagesWithCode201)
{
    struct Case {
        std::unique_ptr<SyntaxErrorResult> result;
        std::string message;
    };
    // Case holds a unique_ptr and cannot be copied, which rules out a braced initialiser list for
    // the vector; the entries are moved in one at a time.
    std::vector<Case> cases;
    cases.push_back({std::make_unique<SyntaxErrorResult>(), ""});
    cases.push_back(
        {std::make_unique<SyntaxErrorResult>("Options 'all' and 'display' cannot be used together."),
         "Options 'all' and 'display' cannot be used together."});
    cases.push_back({std::make_unique<ParseErrorResult>(), "Invalid command."});
    // The percent signs here and in the bad value case below must come out unchanged, which shows
    // that token text is not treated as a format string.
    cases.push_back({std::make_unique<ParseErrorResult>(Token{"100%s 'x'", Value}),
                     "Invalid command. Error at or around '100%s 'x''."});
    cases.push_back({std::make_unique<SyntaxErrorBadValueResult>(Property, "Name", "%d"),
                     "'%d' is not a valid setting for the property 'Name'."});
    cases.push_back({std::make_unique<SyntaxErrorMissingValueResult>(Option, "display"),
                     "A value is required for the option 'display'."});
    cases.push_back({std::make_unique<SyntaxErrorUnexpectedValueResult>(Option, "all"),
                     "Option 'all' does not accept a value."});
    // A token type without a name contributes empty text, so the message begins with the space
    // that would follow the name.
    cases.push_back({std::make_unique<SyntaxErrorUnexpectedValueResult>(static_cast<TokenType>(42), ""),
                     " '' does not accept a value."});
    cases.push_back({std::make_unique<DuplicateTokenErrorResult>(Token{"-all", Option}),
                     "Duplicate token found. The Option '-all' was found more than once."});
    cases.push_back({std::make_unique<NoInputErrorResult>(), "No Input."});
    for (Case& c : cases) {
        EXPECT_EQ(201, c.result->getErrorCode()) << c.message;
        EXPECT_EQ("Syntax Error: " + c.message, c.result->outputText());
    }
}

TEST(SyntaxErrors, SuggestionsShowOnlyInTextForms)
{
    ParseErrorResult bare;
    ParseErrorResult suggesting;
    suggesting.setPotentialCommands({showDevice()});
    // The second call replaces the first list instead of extending it, so only the system command
    // is suggested.
    suggesting.setPotentialCommands({showSystem()});
    EXPECT_EQ(1u, suggesting.getPotentialCommands().size());
    EXPECT_EQ("Syntax Error: Invalid command.\nDid you mean: \nshow [-help|-h] [-output|-o "
              "(text|nvmxml|json)] -system\n",
              suggesting.outputText());
    EXPECT_EQ(suggesting.outputText(), suggesting.outputTextTable());
    EXPECT_EQ("ERROR: " + suggesting.outputText(), suggesting.outputEsxXml());
    // The structured forms must equal those of a result without suggestions, so programs reading
    // them never see the hint.
    EXPECT_EQ(bare.outputXml(), suggesting.outputXml());
    EXPECT_EQ(bare.outputJson(), suggesting.outputJson());
    EXPECT_EQ(bare.outputCSV(), suggesting.outputCSV());
}
