/*
 * Turns a token kind into its printable name for messages, with one switch over the enum.
 */
#include "zol/interfaces/cli/cliframework/Token.h"

namespace cli {
namespace framework {

std::string tokenTypeToString(TokenType type)
{
    // There is no default branch, so compilers can warn about an enumerator without a case.
    switch (type) {
    case UNKNOWN:
        return "UNKNOWN";
    case Value:
        return "Value";
    case Verb:
        return "Verb";
    case Option:
        return "Option";
    case Target:
        return "Target";
    case Property:
        return "Property";
    case Equal:
        return "Equal";
    case Comma:
        return "Comma";
    }
    return "";
}

} // namespace framework
} // namespace cli
