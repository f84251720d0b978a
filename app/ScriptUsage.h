#pragma once
// The usage text of the script language, made from the table of commands and
// the table of paths: `murkhold --help` prints it, the text mode's `help`
// prints its commands, so both list exactly what the parser takes.
#include <string>
#include <string_view>

namespace murkhold_app {

class ScriptUsage {
public:
    // "  tap HANDLER[(ARG)]   tap the one visible target ...", one line per
    // command; without the commands only scripts take when `for_console`.
    static std::string Commands(bool for_console);
    // The paths of `expect` (and of `set`), one line each.
    static std::string Paths();
    // What ITEM, ARG and VALUE are.
    static std::string Notes();
    // All three, headed, as `--help` shows them.
    static std::string Text();
    // One line of such a list: the syntax, then the description in its
    // column, folded at word breaks.
    static std::string Line(std::string_view syntax, std::string_view description);
};

}  // namespace murkhold_app
