#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "frontend/MorvaSSDFeature.h"
#include "tests/frontend/support/FakeFeatureLibrary.h"
#include "tests/support/MemoryFileAccess.h"
#include "zol/interfaces/cli/cliframework/ParsedCommand.h"
#include "zol/interfaces/cli/cliframework/ResultBase.h"

namespace vexra::test {

// A drive feature wired to in-process fakes, for handler, dispatch and loading tests: the
// configuration file in memory (every switch off), the fake library present at the
// install-folder candidate, and a console whose output the test reads and whose answers it types
// in advance. A test changes any of them before the feature loads the library.
class DriveFeatureHarness {
public:
    static constexpr const char* CONFIG_PATH = "/memory/vexra_config.xml";

    explicit DriveFeatureHarness(const std::string& answers = "");

    // Runs one command id through the feature's run, loading included.
    std::unique_ptr<cli::framework::ResultBase> run(int32_t id, const cli::framework::ParsedCommand& parsed);
    // Loads the library and calls one handler directly.
    template <typename Call> std::unique_ptr<cli::framework::ResultBase> loadedCall(Call call)
    {
        std::unique_ptr<cli::framework::ResultBase> failure(drive->loadLibrary());
        if (failure) {
            return failure;
        }
        return std::unique_ptr<cli::framework::ResultBase>(call(*drive));
    }
    // The last request the library received, the install folder written as "@INSTALL@/".
    std::string lastRequest() const;
    std::string consoleText() const { return consoleOut.str(); }
    // Destroys the feature, as the framework does before main prints.
    void destroyFeature() { drive.reset(); }

    pal::morvassd::MorvaSSDFeature& feature() { return *drive; }

    MemoryFileAccess files;
    FakeFeatureLibrary library;
    std::ostringstream consoleOut;
    std::istringstream consoleIn;

private:
    std::unique_ptr<pal::morvassd::MorvaSSDFeature> drive;
};

// A parsed command line, as the engine hands it to the feature.
cli::framework::ParsedCommand parsedCommand(const std::string& verb,
                                            const std::map<std::string, std::string>& targets,
                                            const std::map<std::string, std::string>& options = {},
                                            const std::map<std::string, std::string>& properties = {});

// The text of a result, and its code.
struct Rendered {
    int32_t code;
    std::string text;
};
Rendered render(cli::framework::ResultBase* result);
Rendered render(const std::unique_ptr<cli::framework::ResultBase>& result);

// text with the test build's install folder written as "@INSTALL@/", so request goldens hold
// no temporary path.
std::string markInstallFolder(std::string text);

// A command the drive feature must refuse with code 8 and message before it asks, prints or
// sends anything.
struct RefusalCase {
    const char* name;
    int32_t id;
    std::map<std::string, std::string> targets;
    std::string message;
    std::map<std::string, std::string> properties = {};
    std::map<std::string, std::string> options = {};
};
// Runs the refusal's command through a fresh harness and checks all of that.
void expectRefusal(const RefusalCase& refusal);

} // namespace vexra::test
