// Feeds arbitrary text to the drive feature's reply conversion, as a feature library's reply
// would arrive, and renders the result in every output format.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "frontend/MorvaSSDFeature.h"
#include "tests/frontend/support/FakeFeatureLibrary.h"
#include "tests/support/MemoryFileAccess.h"
#include "zol/core/GlobalLogging.h"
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
    return 0;
}
