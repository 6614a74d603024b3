#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/support/Golden.h"
#include "tests/support/Validate.h"
#include "zol/interfaces/cli/cliframework/ResultBase.h"

namespace vexra::test {

// How a golden file of a rendering is named: the base name, then this suffix for the
// output type, so the structured forms carry their file type (".nvmxml.xml", ".json").
inline std::string goldenSuffix(cli::framework::OutputType type)
{
    using namespace cli::framework;
    const std::pair<OutputType, const char*> suffixes[] = {{Text, ".txt"},          {TextTable, ".table.txt"},
                                                           {NvmXml, ".nvmxml.xml"}, {EsxXml, ".esx.xml"},
                                                           {Json, ".json"},         {Csv, ".csv"}};
    for (const auto& entry : suffixes) {
        if (entry.first == type) {
            return entry.second;
        }
    }
    return ".unknown";
}

// Renders `result` in all six output types through `output`, compares each with its
// golden file tests/golden/<base><suffix> and checks that every JSON rendering parses as
// JSON and every NVM-XML and esxcli one as XML. The result keeps its output type Text.
inline void expectAllRenderings(cli::framework::ResultBase& result, const std::string& base)
{
    using cli::framework::OutputType;
    const OutputType types[] = {cli::framework::Text,   cli::framework::TextTable, cli::framework::NvmXml,
                                cli::framework::EsxXml, cli::framework::Json,      cli::framework::Csv};
    for (const OutputType type : types) {
        const std::string name = base + goldenSuffix(type);
        SCOPED_TRACE(name);
        result.setOutputType(type);
        const std::string text = result.output();
        expectGolden(name, text);
        std::string why;
        if (type == cli::framework::Json) {
            EXPECT_TRUE(isValidJson(text, &why)) << why << text;
        } else if (type == cli::framework::NvmXml || type == cli::framework::EsxXml) {
            EXPECT_TRUE(isWellFormedXml(text, &why)) << why << text;
        }
    }
    result.setOutputType(cli::framework::Text);
}

} // namespace vexra::test
