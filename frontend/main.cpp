#include <cstdio>
#include <string>
#include <vector>

#include "frontend/ExitStatus.h"
#include "frontend/FeatureLibrary.h"
#include "frontend/MorvaSSDFeature.h"
#include "frontend/ResultOutput.h"
#include "frontend/SystemFeature.h"
#include "frontend/VersionFeature.h"
#include "zol/core/FileAccess.h"
#include "zol/interfaces/cli/cliframework/Framework.h"
#include "zol/interfaces/cli/cliframework/ResultBase.h"

// One invocation, one command, one result: set up the engine with the three features,
// run the words, print the result and exit with its code. Nothing is caught here.
int main(int argc, char* argv[])
{
    // Declared first, so they outlive the framework and the features that hold them.
    const zol::core::secure_file::DiskFileAccess files;
    pal::morvassd::DllFeatureLibrary library;
    const std::string configPath = pal::system::SystemFeature::getConfigFilePath();
    cli::framework::Framework* framework = cli::framework::Framework::getInstance();

    // The system feature reads (and may rewrite) the configuration file in its
    // constructor, so that happens on every run before the command is parsed.
    pal::morvassd::MorvaSSDFeature* drive = new pal::morvassd::MorvaSSDFeature(configPath, files, library);
    cli::version::VersionFeature* version = new cli::version::VersionFeature();
    pal::system::SystemFeature* system = new pal::system::SystemFeature(configPath, files);
    framework->addFeature("MorvaSSD", drive);
    framework->addFeature("Version", version);
    framework->addFeature("System", system);

    // An empty argument vector or a null program name leaves the name empty.
    const bool haveProgramName = argc > 0 && argv != nullptr && argv[0] != nullptr;
    const std::string programName = haveProgramName ? argv[0] : "";
    framework->programName = programName;

    std::vector<std::string> words;
    for (int i = 1; i < argc && argv != nullptr && argv[i] != nullptr; ++i) {
        words.push_back(argv[i]);
    }

    cli::framework::ResultBase* result = framework->execute(words);

    // Render while the framework lives: the help's usage line reads the program name.
    int32_t errorCode = 0;
    std::string text;
    if (result != nullptr) {
        errorCode = result->getErrorCode();
        text = result->output();
    }

    // The drive feature unloads the feature library when the framework deletes it, and
    // that must happen before anything is printed.
    delete framework;

    if (result == nullptr) {
        return 0;
    }
    // Output that cannot be written must not pass for success.
    const int status = pal::printResult(stdout, stderr, programName, text, pal::exitStatusFor(errorCode));
    delete result;
    return status;
}
