/*
 * Supplies test input: rows split out of tab-separated files in the source tree, and the text of a
 * configuration document built from three values.
 */
#include "tests/support/Fixtures.h"

#include "tests/support/Process.h"

namespace vexra::test {

std::vector<std::vector<std::string>> readTsv(const std::string& relativePath)
{
    const std::string text = readFile(std::string(VEXRA_SOURCE_DIR) + "/" + relativePath);
    std::vector<std::vector<std::string>> rows;
    std::string::size_type start = 0;
    while (start < text.size()) {
        std::string::size_type end = text.find('\n', start);
        // A last line without a newline ends at the end of the text; start then lands one past it
        // and the loop stops.
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::string::size_type fieldStart = 0;
        // Each tab ends a field and the rest of the line is always one more, so "a", two tabs,
        // "b", tab gives four fields: "a", empty, "b", empty.
        for (;;) {
            const std::string::size_type tab = line.find('\t', fieldStart);
            if (tab == std::string::npos) {
                fields.push_back(line.substr(fieldStart));
                break;
            }
            fields.push_back(line.substr(fieldStart, tab - fieldStart));
            fieldStart = tab + 1;
        }
        rows.push_back(fields);
    }
    return rows;
}

std::string configDocument(const std::string& enableLog, const std::string& logFile,
                           const std::string& enableLSIAdapter)
{
    const auto property = [](const std::string& name, const std::string& value) {
        return "<Property category=\"attribute\" displayName=\"" + name + "\" name=\"" + name + "\" size=\"" +
               std::to_string(value.size() + 1) + "\" type=\"string\" value=\"" + value + "\"/>";
    };
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object category=\"attributeList\" name=\"VEXRA "
           "Config\">" +
           property("EnableLog", enableLog) + property("LogFile", logFile) +
           property("EnableLSIAdapter", enableLSIAdapter) + "</Object>";
}

} // namespace vexra::test
