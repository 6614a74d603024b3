#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zol/interfaces/cli/cliframework/CommandSpec.h"
#include "zol/interfaces/cli/cliframework/ResultBase.h"

namespace cli {
namespace framework {

// The help vocabulary: labels of the help renderings, one definition each, built before
// main and never changed.
extern const std::string HELP_INTRODUCTION;
extern const std::string HELP_LABEL_UTILITY;
extern const std::string HELP_LABEL_USAGE;
extern const std::string HELP_USAGE_SYNTAX;
extern const std::string HELP_LABEL_HELP;
extern const std::string HELP_LABEL_COMMAND;
extern const std::string HELP_LABEL_COMMANDS;
extern const std::string HELP_LABEL_NAME;
extern const std::string HELP_LABEL_DESCRIPTION;
extern const std::string HELP_LABEL_SYNOPSIS;
extern const std::string HELP_LABEL_VERB;
extern const std::string HELP_LABEL_OPTIONS;
extern const std::string HELP_LABEL_OPTION;
extern const std::string HELP_LABEL_TARGETS;
extern const std::string HELP_LABEL_TARGET;
extern const std::string HELP_LABEL_PROPERTIES;
extern const std::string HELP_LABEL_PROPERTY;
extern const std::string HELP_LABEL_REQUIRED;
extern const std::string HELP_LABEL_VALUE;
extern const std::string HELP_LABEL_VALUE_REQUIRED;
extern const std::string HELP_LABEL_TRUE;
extern const std::string HELP_LABEL_FALSE;
extern const std::string HELP_NO_COMMANDS;

// Size of the terminal on standard input, in character cells.
struct TerminalSize {
    int32_t columns;
    int32_t rows;
};

// Reads the window size of standard input: 0 on success, -1 (both fields 0) when
// standard input is no terminal or the query fails.
int32_t getTerminalSize(TerminalSize& size);

// What the help feature returns: copies of the command specifications to show, in
// order. The text form has three layouts chosen by the number of commands (none, the
// full help of one, the usage line with the command list) and is word-wrapped to the
// width of the terminal on standard input; the structured forms show every command in
// full and never wrap. The usage line reads the program name from the framework
// singleton, so render before the framework is torn down.
class HelpResult : public ResultBase {
public:
    HelpResult();
    ~HelpResult() override;

    void push_back(const CommandSpec& command);
    int getCount();
    void setShowFull(bool value);
    void setShouldWrap(bool value);
    bool getShowFull();
    // Every command in the full layout, one after another, whatever their number: the help
    // of a command line given with "-help", which several commands may match.
    void setEachInFull(bool value);

    std::string outputText() override;
    std::string outputXml() override;
    std::string outputEsxXml() override;
    std::string outputJson() override;
    std::string outputCSV() override;

    // The next line to print of `text`: whole when it fits in `width`, else cut at the
    // last blank within the first `width` characters, or hard at `width`.
    std::string cutLine(const std::string& text, uint32_t width);
    // `text` as indented lines of at most `width` characters after the indent; a width of
    // 0, or wrapping switched off, gives the text unchanged on one line without indent.
    std::string wrapText(uint32_t indent, uint32_t width, const std::string& text);
    // One help line of a part: its syntax, then " -- " and its description.
    std::string partToString(const CommandSpecPart& part, bool propertyForm);
    std::string listToString(const CommandSpec::PartList& parts, bool propertyForm, uint32_t indent,
                             uint32_t width);

    std::string listToXml(const std::string& listName, const std::string& itemName,
                          const CommandSpec::PartList& parts);
    std::string listToJson(const std::string& listName, const CommandSpec::PartList& parts);
    std::string listToCSV(const std::string& listName, const CommandSpec::PartList& parts);

private:
    std::string fullText(const CommandSpec& command, uint32_t width);

    std::vector<CommandSpec> commands;
    bool showFull;
    bool shouldWrap;
    bool eachInFull;
};

} // namespace framework
} // namespace cli
