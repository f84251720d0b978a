#pragma once
// The command language of the headless runner and the text mode: one command
// per line, `#` starts a comment, blank lines are skipped. The commands are
// listed once, in CommandTable.cpp, and the paths of `expect` and `set` in
// ExpectPathTable.cpp; ScriptUsage prints both (`murkhold --help`).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Reflect.h"

namespace murkhold_app {

// A handler name with the argument the script gave (none when it gave none).
struct HandlerRef {
    std::string method;
    engine::MethodArg arg;
    bool has_arg = false;
    // "OnClickDial(2)", as the script wrote it in canonical form.
    std::string ToString() const;
    // Whether a bound handler matches: the same method, and when the script
    // gave an argument, an equal one (an int matches an equal float).
    bool Matches(const std::string& bound_method, const engine::MethodArg& bound_arg) const;
};

// The value side of an `expect` or a `set`.
struct ExpectValue {
    enum class Kind { Int, Bool, String, List };
    Kind kind = Kind::Int;
    long long number = 0;         // Int, and Bool as 0 / 1
    std::string text;             // String
    std::vector<long long> list;  // List
    std::string ToString() const;
};

enum class CompareOp { Eq, Ne, Lt, Le, Gt, Ge };
const char* ToString(CompareOp op);

struct ScriptCommand {
    enum class Kind {
        NewGame,
        Continue,
        Tap,
        Pick,
        Use,
        Select,
        Deselect,
        Answer,
        Arrow,
        Travel,
        Wait,
        WaitUntil,
        Frames,
        Back,
        Restart,
        CloseAd,
        Set,
        Expect,
        Dump,
        Play,
        Shot,
        Film,
    };
    Kind kind = Kind::Dump;
    std::string file;
    int line = 0;
    std::string source;  // the line as written, without its comment

    HandlerRef handler;  // Tap, Use; Expect: the handler of targets(...)
    // Tap, Use: which of several targets bound to the handler, by its
    // object's name or the end of its path ("DialL", "Dials/DialL"); empty
    // for the one visible target.
    std::string on;
    int item = 0;       // Pick, Use: the item id
    int number = 0;     // Select (slot 1..4), Travel (stage id; 0 for a class), Frames (count)
    float seconds = 0;  // Wait; WaitUntil: the most it waits; Film: the time between pictures
    // Answer: yes / no / ok; Arrow: left / right / up / down; Travel: the class
    // name; Play: the script file as written; Shot, Film: the picture file or
    // prefix ("off" stops a film).
    std::string word;

    // Expect, WaitUntil, Set: the path, split into its root ("status", "stage", "played"),
    // the field name after a dot, the index in brackets (-1 for none) and the
    // argument in parentheses.
    std::string path;
    std::string path_root;
    std::string path_field;
    int path_index = -1;
    std::string path_arg;
    CompareOp op = CompareOp::Eq;  // Expect, WaitUntil
    ExpectValue value;             // Expect, WaitUntil, Set

    // "FILE:LINE", for messages.
    std::string Where() const;
};

struct Script {
    std::string file;
    std::vector<ScriptCommand> commands;
};

// The most a script may hold, and the longest line: a command is a short
// line, so anything beyond these is not a script (a device, a stray binary).
constexpr size_t kMaxScriptBytes = 4u << 20;
constexpr size_t kMaxLineBytes = 4096;

// One line. Returns false with "FILE:LINE: message" in `error` when the line
// is not a command (or is longer than kMaxLineBytes); a blank or
// comment-only line gives no command (nullopt).
bool ParseLine(std::string_view text, const std::string& file, int line, std::optional<ScriptCommand>& out,
               std::string* error);
// A whole script. Stops at the first bad line.
bool ParseScript(std::string_view text, const std::string& file, Script& out, std::string* error);
// Reads and parses a file; a file that cannot be read, is not a regular
// file or is larger than kMaxScriptBytes is an error naming it.
// Each `play FILE` line is replaced by the commands of that file (a path from
// the folder of the file that plays it), which keep their own file and line
// for messages; a file played inside itself is an error.
bool LoadScript(const std::string& path, Script& out, std::string* error);

// The item id of a name ("MATTRESS", as the Item constants spell it) or of a
// number; 0 when it names no item.
int ParseItemName(std::string_view name);
// The name of an item id ("MATTRESS"), or its number when it has none.
std::string ItemConstantName(int item_id);

}  // namespace murkhold_app
