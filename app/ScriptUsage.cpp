/*
 * Builds the help text for scripts from the command and path tables, so an entry added to either
 * table shows up without an edit here. Each table row goes through Line, which lays it out in two
 * columns. Text joins the commands, paths and notes into one string, relying on every piece ending
 * in a newline.
 */
#include "ScriptUsage.h"

#include <algorithm>
#include <string_view>

#include "CommandTable.h"
#include "ExpectPathTable.h"

namespace murkhold_app {

namespace {

constexpr size_t kSyntaxColumn = 28;
constexpr size_t kLineWidth = 100;

}  // namespace

std::string ScriptUsage::Line(std::string_view syntax, std::string_view description) {
    std::string line = "  " + std::string(syntax);
    // A long syntax pushes its own description right: 30 characters plus the indent make 32, so
    // the text starts at column 34 instead of 28, wrapped lines included.
    const size_t column = std::max(kSyntaxColumn, line.size() + 2);
    line.resize(column, ' ');
    std::string out;
    size_t width = line.size();
    size_t pos = 0;
    while (pos < description.size()) {
        size_t end = description.find(' ', pos);
        if (end == std::string_view::npos) end = description.size();
        const std::string_view word = description.substr(pos, end - pos);
        // The second test keeps a word too long for the column on the current line; without it a
        // blank row would come first.
        if (width + word.size() > kLineWidth && width > column) {
            out += line + "\n";
            line.assign(column, ' ');
            width = column;
        }
        if (width > column) {
            line += ' ';
            ++width;
        }
        line += word;
        width += word.size();
        pos = end + 1;
    }
    return out + line + "\n";
}

std::string ScriptUsage::Commands(bool for_console) {
    std::string out;
    for (const CommandInfo& c : CommandTable::All())
        if (!(for_console && c.scripts_only)) out += Line(c.syntax, c.description);
    return out;
}

std::string ScriptUsage::Paths() {
    std::string out;
    for (const ExpectPath& p : ExpectPathTable::All()) out += Line(p.syntax, p.description);
    return out;
}

std::string ScriptUsage::Notes() {
    return "ITEM is an item id or the name of an Item constant (MATTRESS). ARG is an int, a float,\n"
           "true / false, or a string (quoted, or a bare word). VALUE is an int, true / false, a list\n"
           "([8,0,0,0]) or a string (quoted with \\n \\\" \\\\ escapes, or a bare word).\n";
}

std::string ScriptUsage::Text() {
    std::string settable;
    // Names the settable paths inside the heading, separated by commas; Paths still lists them
    // with the rest.
    for (const ExpectPath& p : ExpectPathTable::All())
        if (p.settable) settable += (settable.empty() ? "" : ", ") + std::string(p.syntax);
    return "A script has one command per line; `#` starts a comment:\n" + Commands(false) +
           "PATH, what expect reads (set writes " + settable + "):\n" + Paths() + Notes();
}

}  // namespace murkhold_app
