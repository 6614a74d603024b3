#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/Golden.h"
#include "tests/support/Validate.h"
#include "zol/interfaces/cli/cliframework/ResultBase.h"

namespace vexra::test {

// Renders `result` in all six output types through `output`, compares each with its
// golden file tests/golden/<base>.<type> and checks that every JSON rendering parses as
// JSON and every NVM-XML and esxcli one as XML. The result keeps its output type Text.
inline void expectAllRenderings(cli::framework::ResultBase& result, const std::string& base)
{
    using cli::framework::OutputType;
    struct Form {
        OutputType type;
        const char* suffix;
    };
    const Form forms[] = {{cli::framework::Text, "text.txt"},     {cli::framework::TextTable, "table.txt"},
                          {cli::framework::NvmXml, "nvmxml.xml"}, {cli::framework::EsxXml, "esx.xml"},
                          {cli::framework::Json, "json"},         {cli::framework::Csv, "csv"}};
    for (const Form& form : forms) {
        SCOPED_TRACE(base + "." + form.suffix);
        result.setOutputType(form.type);
        const std::string text = result.output();
        expectGolden(base + "." + form.suffix, text);
        std::string why;
        if (form.type == cli::framework::Json) {
            EXPECT_TRUE(isValidJson(text, &why)) << why << text;
        } else if (form.type == cli::framework::NvmXml || form.type == cli::framework::EsxXml) {
            EXPECT_TRUE(isWellFormedXml(text, &why)) << why << text;
        }
    }
    result.setOutputType(cli::framework::Text);
}

} // namespace vexra::test
