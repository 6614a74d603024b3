#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "zol/interfaces/cli/cliframework/CliConstants.h"

namespace cli {
namespace framework {

// The six renderings a result can give; the values are fixed because `output` reads the
// type as a number and renders anything above 5 as the empty text.
enum OutputType : int32_t { Text = 0, NvmXml = 1, EsxXml = 2, TextTable = 3, Json = 4, Csv = 5 };

// Error codes of the CLI core; the printed result's code becomes the exit status.
extern const int32_t RESULT_CODE_SUCCESS;
extern const int32_t RESULT_CODE_ERROR;
extern const int32_t RESULT_CODE_NOT_IMPLEMENTED;
extern const int32_t RESULT_CODE_SYNTAX_ERROR;

// Abstract base of every result: an error code (0 at construction) and the output type
// that `output` renders by (Text at construction). Results are created on the heap by
// whoever answers a command and deleted by the caller through the virtual destructor.
class ResultBase {
public:
    ResultBase();
    virtual ~ResultBase();

    virtual std::string outputText() = 0;
    virtual std::string outputXml() = 0;
    virtual std::string outputEsxXml() = 0;
    // By default the text table is the plain text.
    virtual std::string outputTextTable();
    virtual std::string outputJson() = 0;
    virtual std::string outputCSV() = 0;

    int32_t getErrorCode();
    void setErrorCode(int code);
    OutputType getOutputType();
    void setOutputType(OutputType type);

    // The rendering the output type selects; the empty text for a type outside 0 to 5.
    std::string output();

    // Sets the output type from the "-output" entry of a parsed command's option map
    // (case-insensitive "nvmxml", "text", "esx", "json", "csv"); anything else,
    // or no entry, leaves the type unchanged.
    void setOutputOption(std::map<std::string, std::string> options);

private:
    int32_t errorCode;
    OutputType outputType;
};

} // namespace framework
} // namespace cli
