/*
 * Feeds a text to an outside parser on standard input and takes exit status 0 as the verdict that
 * it is well formed.
 */
#include "tests/support/Validate.h"

#include "tests/support/Process.h"

namespace vexra::test {

namespace {

bool check(const std::string& program, const std::vector<std::string>& args, const std::string& text,
           std::string* why)
{
    const ProcessResult r = runProcess(program, args, text);
    // Overwritten on success too, with whatever the parser wrote to standard error.
    if (why != nullptr) {
        *why = r.err;
    }
    return r.exitCode == 0;
}

}  // namespace

bool isValidJson(const std::string& text, std::string* why)
{
    return check("/usr/bin/python3", {"-c", "import json,sys; json.loads(sys.stdin.read())"}, text, why);
}

bool isWellFormedXml(const std::string& text, std::string* why)
{
    return check("/usr/bin/xmllint", {"--noout", "-"}, text, why);
}

}  // namespace vexra::test
