// Feeds arbitrary bytes to the system feature as its configuration file, then shows every
// setting and sets the log file, as "show -all -system" and "set -system LogFile=..." do.
// Bytes after the first zero byte, which no command-line word can hold, are the value
// set; without them a plain path is set, as the engine lets no empty value through. A set that reports
// success must leave a file that the next start takes as valid, with the value in it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "frontend/SystemFeature.h"
#include "fuzz/FuzzLog.h"
#include "tests/support/MemoryFileAccess.h"
#include "zol/interfaces/cli/cliframework/ResultBase.h"

namespace {

const std::string PATH = "/fuzz/vexra_config.xml";
const int32_t ID_SET_LOG_FILE = 1;
const int32_t ID_SHOW_SYSTEM = 2;

void renderEveryWay(cli::framework::ResultBase* result)
{
    const std::unique_ptr<cli::framework::ResultBase> owned(result);
    for (const char* format : {"text", "nvmxml", "esx", "json", "csv"}) {
        owned->setOutputOption({{"-output", format}});
        (void)owned->output();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vexra::fuzz::quietToolkitLog();

    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string::size_type zero = input.find('\0');
    const std::string file = input.substr(0, zero);
    const std::string typed = zero == std::string::npos ? std::string() : input.substr(zero + 1);
    const std::string value = typed.empty() ? "/tmp/fuzz.log" : typed;

    vexra::test::MemoryFileAccess files;
    files.put(PATH, file);
    pal::system::SystemFeature feature(PATH, files);

    cli::framework::ParsedCommand show;
    show.verb = "show";
    show.options["-all"] = "";
    show.targets["-system"] = "";
    renderEveryWay(feature.run(ID_SHOW_SYSTEM, show));

    cli::framework::ParsedCommand set;
    set.verb = "set";
    set.targets["-system"] = "";
    set.properties["LogFile"] = value;
    const std::unique_ptr<cli::framework::ResultBase> result(feature.run(ID_SET_LOG_FILE, set));
    if (result->getErrorCode() == 0) {
        const int32_t writes = files.replaceCount();
        const pal::system::SystemFeature next(PATH, files);
        const auto logFile = next.getConfig().find("LogFile");
        if (files.replaceCount() != writes || logFile == next.getConfig().end() ||
            pal::system::configValueText(logFile->second) != value) {
            __builtin_trap();
        }
    }
    (void)result->output();
    return 0;
}
