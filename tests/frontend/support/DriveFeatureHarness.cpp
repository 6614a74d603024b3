/*
 * Builds a drive feature over in-memory files, a fake library and string streams, sends it
 * commands and turns results into a code and text that tests can compare. A command goes through
 * run to the feature, its requests end up in the fake library's list, and its prompts end up in
 * the console stream.
 */
#include "tests/frontend/support/DriveFeatureHarness.h"

#include <gtest/gtest.h>

#include "frontend/MorvaSSDGlobals.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Process.h"
#include "zol/core/Strings.h"

namespace vexra::test {

// The feature is handed the fakes by name, and is declared after them in the class, so they exist
// before it and outlive it.
DriveFeatureHarness::DriveFeatureHarness(const std::string& answers)
    : consoleIn(answers),
      drive(new pal::morvassd::MorvaSSDFeature(CONFIG_PATH, files, library, consoleOut, consoleIn))
{
    files.put(CONFIG_PATH, configDocument("false", "/var/log/ZOLI.log", "false"));
    // An empty file is enough, because the fake library opens whatever path it is given.
    files.put(pal::morvassd::LIBRARY_CANDIDATE_PATHS.back(), "");
}

std::unique_ptr<cli::framework::ResultBase>
DriveFeatureHarness::run(int32_t id, const cli::framework::ParsedCommand& parsed)
{
    return std::unique_ptr<cli::framework::ResultBase>(drive->run(id, parsed));
}

std::string DriveFeatureHarness::lastRequest() const
{
    return library.requests.empty() ? std::string() : markInstallFolder(library.requests.back());
}

cli::framework::ParsedCommand parsedCommand(const std::string& verb,
                                            const std::map<std::string, std::string>& targets,
                                            const std::map<std::string, std::string>& options,
                                            const std::map<std::string, std::string>& properties)
{
    cli::framework::ParsedCommand parsed;
    parsed.verb = verb;
    parsed.targets = targets;
    parsed.options = options;
    parsed.properties = properties;
    return parsed;
}

// Leaves ownership with the caller, and shows a null result as code -1.
Rendered render(cli::framework::ResultBase* result)
{
    if (result == nullptr) {
        return {-1, "<null>"};
    }
    return {result->getErrorCode(), result->output()};
}

Rendered render(const std::unique_ptr<cli::framework::ResultBase>& result)
{
    return render(result.get());
}

void expectRefusal(const RefusalCase& refusal)
{
    // A new harness per refusal, so the empty request list and console speak for this command
    // alone.
    DriveFeatureHarness drive;
    const Rendered shown = render(
        drive.run(refusal.id, parsedCommand("verb", refusal.targets, refusal.options, refusal.properties)));
    EXPECT_EQ(8, shown.code);
    EXPECT_EQ("Error: " + refusal.message, shown.text);
    EXPECT_TRUE(drive.library.requests.empty()) << "nothing is sent";
    EXPECT_EQ("", drive.consoleText()) << "nothing is asked or announced";
}

std::string markInstallFolder(std::string text)
{
    zol::core::strings::replaceAll(text, installDir(), "@INSTALL@/");
    return text;
}

} // namespace vexra::test
