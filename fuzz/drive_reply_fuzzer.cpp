// Feeds arbitrary text to the drive feature's reply conversion, as a feature library's reply
// would arrive, and renders the result in every output format; then to the log dump's file
// writer, on an in-memory disk, where no name the reply gives may become a path that leaves
// the working folder or hides the file.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "frontend/MorvaSSDFeature.h"
#include "tests/frontend/support/FakeFeatureLibrary.h"
#include "tests/support/MemoryFileAccess.h"
#include "zol/core/GlobalLogging.h"
#include "zol/interfaces/cli/cliframework/ObjectResult.h"
#include "zol/interfaces/cli/cliframework/ResultBase.h"

namespace {

const cli::framework::OutputType FORMATS[] = {cli::framework::Text,   cli::framework::NvmXml,
                                              cli::framework::EsxXml, cli::framework::TextTable,
                                              cli::framework::Json,   cli::framework::Csv};

} // namespace

// The log's set-up switches it off, so failed parses do not flood the output.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zol::core::global_logging::initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static vexra::test::MemoryFileAccess files;
    static vexra::test::FakeFeatureLibrary library;
    static pal::morvassd::MorvaSSDFeature feature("/memory/vexra_config.xml", files, library);

    const std::string reply(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<cli::framework::ResultBase> result(feature.getOutputResult(reply));
    if (!result) {
        __builtin_trap();
    }
    for (const cli::framework::OutputType format : FORMATS) {
        result->setOutputType(format);
        (void)result->output();
    }

    // A disk of its own for each input, so the files written do not pile up over the run.
    vexra::test::MemoryFileAccess disk;
    pal::morvassd::MorvaSSDFeature dumper("/memory/vexra_config.xml", disk, library);
    std::string destination;
    std::unique_ptr<cli::framework::ObjectResult> dump(dumper.writePayloadFile(reply, destination));
    if (!dump) {
        __builtin_trap();
    }
    (void)dump->output();
    for (const std::string& path : disk.writtenPaths()) {
        if (path.empty() || path[0] == '.' || path.find('/') != std::string::npos ||
            path.find('\0') != std::string::npos) {
            __builtin_trap();
        }
    }
    return 0;
}
