// Feeds arbitrary command lines to the whole engine with the three features, as a user or a
// script would type them: parse, filter, validate, run and render in every output format. The
// input's lines are the words; after an empty line, the rest is the reply every drive job gets.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/MorvaSSDFeature.h"
#include "frontend/MorvaSSDGlobals.h"
#include "frontend/SystemFeature.h"
#include "frontend/VersionFeature.h"
#include "tests/frontend/support/FakeFeatureLibrary.h"
#include "tests/support/MemoryFileAccess.h"
#include "zol/core/GlobalLogging.h"
#include "zol/interfaces/cli/cliframework/Framework.h"
#include "zol/interfaces/cli/cliframework/ResultBase.h"

namespace {

const char CONFIG_PATH[] = "/memory/vexra_config.xml";
const char DEFAULT_REPLY[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object name=\"MorvaSSD\"><Object category=\"status\">"
    "<Property name=\"Code\" value=\"0\"/></Object><Object category=\"output\"><Object key=\"SN1\" "
    "name=\"Morva SSD\"><Property name=\"ModelNumber\" value=\"M\"/><Object category=\"attributeList\" "
    "key=\"L\"><Property category=\"attribute\" name=\"B\" type=\"uint8\" value=\"2\"/></Object></Object>"
    "</Object></Object>";

const cli::framework::OutputType FORMATS[] = {cli::framework::Text,   cli::framework::NvmXml,
                                              cli::framework::EsxXml, cli::framework::TextTable,
                                              cli::framework::Json,   cli::framework::Csv};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> words;
    std::string reply = DEFAULT_REPLY;
    std::string::size_type start = 0;
    while (start <= input.size()) {
        std::string::size_type end = input.find('\n', start);
        if (end == std::string::npos) {
            end = input.size();
        }
        if (end == start && end < input.size()) {
            reply = input.substr(end + 1);
            break;
        }
        words.push_back(input.substr(start, end - start));
        start = end + 1;
    }

    vexra::test::MemoryFileAccess files;
    vexra::test::FakeFeatureLibrary library;
    library.reply = reply;
    files.put(pal::morvassd::LIBRARY_CANDIDATE_PATHS.back(), "");
    cli::framework::Framework* framework = cli::framework::Framework::getInstance();
    // Every confirmation is answered yes from memory, so a run never waits on the fuzzer's own
    // standard input and goes on past the question.
    std::ostringstream console;
    std::istringstream answers("y\ny\n");
    framework->addFeature("MorvaSSD",
                          new pal::morvassd::MorvaSSDFeature(CONFIG_PATH, files, library, console, answers));
    framework->addFeature("Version", new cli::version::VersionFeature());
    framework->addFeature("System", new pal::system::SystemFeature(CONFIG_PATH, files));
    framework->programName = "vexra";

    std::unique_ptr<cli::framework::ResultBase> result(framework->execute(words));
    if (result) {
        for (const cli::framework::OutputType format : FORMATS) {
            result->setOutputType(format);
            (void)result->output();
        }
    }
    delete framework;
    // The library's set-up, run by each drive command, leaves the log off.
    zol::core::global_logging::disableLogging();
    return 0;
}
