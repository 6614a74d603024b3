/*
 * Renders one stored message in each output format, wrapping it in that format's fixed markup. The
 * message itself is never altered: escaping and line-feed removal work on copies, so one result
 * can be rendered repeatedly in different formats.
 */
#include "zol/interfaces/cli/cliframework/SimpleResult.h"

#include <algorithm>

#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/CliText.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"

namespace cli {
namespace framework {

namespace {

// The JSON and CSV forms keep a message on one line.
std::string withoutLineFeeds(const std::string& text)
{
    std::string result(text);
    // One space replaces each line feed, so the length stays the same: "a\nb" becomes "a b", and
    // two line feeds in a row become two spaces.
    std::replace(result.begin(), result.end(), '\n', ' ');
    return result;
}

} // namespace

SimpleResult::SimpleResult(const std::string& message) : ResultBase(), message(message) {}

SimpleResult::~SimpleResult() {}

std::string SimpleResult::outputText()
{
    FunctionTrace trace(__FILE__, "outputText", __LINE__);
    return message;
}

std::string SimpleResult::outputXml()
{
    FunctionTrace trace(__FILE__, "outputXml", __LINE__);
    return "<" + KEY_RESULT + ">" + stringEscapeXml(message) + "</" + KEY_RESULT + ">\n";
}

std::string SimpleResult::outputEsxXml()
{
    FunctionTrace trace(__FILE__, "outputEsxXml", __LINE__);
    return ESX_XML_HEADER + ESX_XML_STRING + stringEscapeXml(message) + ESX_XML_STRING_END + ESX_XML_FOOTER;
}

std::string SimpleResult::outputJson()
{
    FunctionTrace trace(__FILE__, "outputJson", __LINE__);
    // Line feeds are replaced before escaping, so they show up as spaces in the JSON string and
    // not as escape sequences.
    return "{\n\t\"" + KEY_RESULT + "\":\"" + stringEscapeJson(withoutLineFeeds(message)) + "\"\n}";
}

std::string SimpleResult::outputCSV()
{
    FunctionTrace trace(__FILE__, "outputCSV", __LINE__);
    return KEY_RESULT + "," + withoutLineFeeds(message) + ",\n";
}

} // namespace framework
} // namespace cli
