#pragma once
// The commands of the script language, each written once here: its word,
// how it is written, what it does. The parser finds a line's command here,
// and the usage texts (`murkhold --help`, the text mode's `help`) list the
// rows, so the list cannot drift from what the parser takes.
#include <string_view>
#include <vector>

#include "ScriptParser.h"

namespace murkhold_app {

struct CommandInfo {
    ScriptCommand::Kind kind;
    const char* word;
    const char* syntax;  // "tap HANDLER[(ARG)]"
    const char* description;
    // A line of the command, as a script writes one.
    const char* example;
    // Only scripts take it (the text mode refuses `restart`).
    bool scripts_only = false;
};

class CommandTable {
public:
    static const std::vector<CommandInfo>& All();
    // The row of a command word, null when there is none.
    static const CommandInfo* Find(std::string_view word);
};

}  // namespace murkhold_app
