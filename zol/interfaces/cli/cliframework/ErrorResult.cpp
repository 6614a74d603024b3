/*
 * Holds a failure and renders it as text, XML, esxcli text, JSON or CSV. The other renderings
 * start from the sentence that outputText builds out of description, error string and message,
 * then add their own wrapping; XML, JSON and CSV also carry the numeric code. This class's
 * outputText writes to the shared logger as well, so rendering an error is not free of side
 * effects.
 */
#include "zol/interfaces/cli/cliframework/ErrorResult.h"

#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/CliText.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/cli/cliframework/Logger.h"

namespace cli {
namespace framework {

ErrorResult::ErrorResult(int code, const std::string& message, const std::string& description)
    : SimpleResult(message), description(description)
{
    FunctionTrace trace(__FILE__, "ErrorResult", __LINE__);
    setErrorCode(code);
}

// message stays empty here, so the text form for "Drive 3" is "Drive 3: Error: ".
ErrorResult::ErrorResult(const std::string& description) : SimpleResult(""), description(description)
{
    FunctionTrace trace(__FILE__, "ErrorResult", __LINE__);
    setErrorCode(RESULT_CODE_ERROR);
}

ErrorResult::~ErrorResult() {}

std::string ErrorResult::getErrorString()
{
    FunctionTrace trace(__FILE__, "getErrorString", __LINE__);
    return getErrorCode() == RESULT_CODE_SYNTAX_ERROR ? "Syntax Error" : "Error";
}

std::string ErrorResult::outputText()
{
    FunctionTrace trace(__FILE__, "outputText", __LINE__);
    const std::string errorString = getErrorString();
    std::string text;
    if (!description.empty()) {
        text = description + ": ";
    }
    text += errorString + ": " + message;

    // The level belongs to the shared logger, so it is set before the line is streamed and
    // flushed.
    logger.messageLevel = 0;
    logger.buffer << errorString << message << std::endl;
    logger.flush();
    return text;
}

std::string ErrorResult::outputXml()
{
    FunctionTrace trace(__FILE__, "outputXml", __LINE__);
    const std::string text = ErrorResult::outputText();
    // Escaping covers the whole sentence, since both description and message may hold markup
    // characters.
    return "<Error " + KEY_TYPE + "=\"" + std::to_string(getErrorCode()) + "\">" + stringEscapeXml(text) +
           "</Error>\n";
}

std::string ErrorResult::outputEsxXml()
{
    FunctionTrace trace(__FILE__, "outputEsxXml", __LINE__);
    // With message "not found", a general error code and no description this gives "ERROR: Error:
    // not found".
    return "ERROR: " + outputText();
}

std::string ErrorResult::outputJson()
{
    FunctionTrace trace(__FILE__, "outputJson", __LINE__);
    const std::string text = ErrorResult::outputText();
    return "{\n\t\"" + KEY_ERROR + "_" + KEY_TYPE + "\":" + std::to_string(getErrorCode()) + ",\n\t\"" +
           KEY_ERROR_DESCRIPTION + "\":\"" + stringEscapeJson(text) + "\"\n}\n";
}

std::string ErrorResult::outputCSV()
{
    FunctionTrace trace(__FILE__, "outputCSV", __LINE__);
    const std::string text = ErrorResult::outputText();
    return KEY_ERROR + "_" + KEY_TYPE + "," + std::to_string(getErrorCode()) + ",\n" + KEY_ERROR_DESCRIPTION +
           "," + text + ",\n";
}

} // namespace framework
} // namespace cli
