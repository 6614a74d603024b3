/*
 * Keeps the error code and output type shared by all results and turns that type into a call to
 * the matching virtual renderer. A command's options can select the type through
 * `setOutputOption`, which has to run before `output` to affect it. Derived classes supply the
 * renderings, while `output` itself is not virtual, so the choice of format is made in one place.
 */
#include "zol/interfaces/cli/cliframework/ResultBase.h"

#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/CliText.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"

namespace cli {
namespace framework {

// A namespace-level const is private to its unit by default; the extern declarations in the header
// give these four external linkage.
const int32_t RESULT_CODE_SUCCESS = 0;
const int32_t RESULT_CODE_ERROR = 1;
const int32_t RESULT_CODE_NOT_IMPLEMENTED = 3;
const int32_t RESULT_CODE_SYNTAX_ERROR = 201;

ResultBase::ResultBase() : errorCode(0), outputType(Text)
{
    FunctionTrace trace(__FILE__, "ResultBase", __LINE__);
}

ResultBase::~ResultBase() {}

std::string ResultBase::outputTextTable()
{
    // A virtual call, so a derived class that overrides only `outputText` changes its table form
    // as well.
    return outputText();
}

int32_t ResultBase::getErrorCode()
{
    FunctionTrace trace(__FILE__, "getErrorCode", __LINE__);
    return errorCode;
}

void ResultBase::setErrorCode(int code)
{
    FunctionTrace trace(__FILE__, "setErrorCode", __LINE__);
    errorCode = code;
}

OutputType ResultBase::getOutputType()
{
    FunctionTrace trace(__FILE__, "getOutputType", __LINE__);
    return outputType;
}

void ResultBase::setOutputType(OutputType type)
{
    FunctionTrace trace(__FILE__, "setOutputType", __LINE__);
    outputType = type;
}

std::string ResultBase::output()
{
    FunctionTrace trace(__FILE__, "output", __LINE__);
    // Read as unsigned so that a negative type falls out with the large ones.
    switch (static_cast<uint32_t>(outputType)) {
    case Text:
        return outputText();
    case NvmXml:
        return outputXml();
    case EsxXml:
        return outputEsxXml();
    case TextTable:
        return outputTextTable();
    case Json:
        return outputJson();
    case Csv:
        return outputCSV();
    default:
        return std::string();
    }
}

void ResultBase::setOutputOption(std::map<std::string, std::string> options)
{
    FunctionTrace trace(__FILE__, "setOutputOption", __LINE__);
    // The option name must match the map key exactly; only the value is compared without regard to
    // case.
    const std::map<std::string, std::string>::const_iterator entry = options.find(OPTION_OUTPUT.name);
    if (entry == options.end()) {
        return;
    }
    const std::string& value = entry->second;
    // No name here selects TextTable, so that type is reached only through `setOutputType`.
    if (stringsIEqual(value, OUTPUT_NAME_NVMXML)) {
        setOutputType(NvmXml);
    } else if (stringsIEqual(value, OUTPUT_NAME_TEXT)) {
        setOutputType(Text);
    } else if (stringsIEqual(value, OUTPUT_NAME_ESX)) {
        setOutputType(EsxXml);
    } else if (stringsIEqual(value, OUTPUT_NAME_JSON)) {
        setOutputType(Json);
    } else if (stringsIEqual(value, OUTPUT_NAME_CSV)) {
        setOutputType(Csv);
    }
}

} // namespace framework
} // namespace cli
