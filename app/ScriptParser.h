#pragma once
// The command language of the headless runner and the text mode: one command
// per line, `#` starts a comment, blank lines are skipped.
//
//   new-game | continue              through the title into the main scene
//   tap HANDLER | tap HANDLER(ARG)   the one visible target bound to it
//   pick ITEM                        tap the item's pickup and answer yes
//   use ITEM HANDLER[(ARG)]          select the slot holding ITEM, then tap
//   select SLOT | deselect           slot 1 to 4, as the HUD numbers them
//   answer yes|no|ok                 answer the open dialog
//   arrow left|right|up|down         tap one of the stage's arrows
//   travel STAGE                     walk the shortest way there over arrows and doors
//   wait SECONDS | frames N          let exactly that much game time pass
//   back                             the back key (Escape)
//   restart                          quit and launch the game again on the same store
//   expect PATH OP VALUE             check; OP one of == != < <= > >=
//   dump                             the state as JSON
//
// ITEM is an item id or the name of an Item constant (MATTRESS). An ARG is an
// int, a float, true / false, or a string (quoted, or a bare word).
// Expectation paths: status.FIELD, status.FIELD[I], config.FIELD,
// config.FIELD[I], stage, scene, slots, selected, quicksaves, dialog,
// windows, ended, heart[GIRL], played(SOUND_ID), log(TEXT),
// targets(HANDLER[(ARG)]). A VALUE is an int, true / false, a list
// ([8,0,0,0]) or a string (quoted with \n \" \\ escapes, or a bare word).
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

// The value side of an `expect`.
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
        Frames,
        Back,
        Restart,
        Expect,
        Dump,
    };
    Kind kind = Kind::Dump;
    std::string file;
    int line = 0;
    std::string source;  // the line as written, without its comment

    HandlerRef handler;  // Tap, Use
    int item = 0;        // Pick, Use: the item id
    int number = 0;      // Select (slot 1..4), Travel (stage id), Frames (count)
    float seconds = 0;   // Wait
    std::string word;    // Answer: yes / no / ok; Arrow: left / right / up / down

    // Expect: the path, split into its root ("status", "stage", "played"),
    // the field name after a dot, the index in brackets (-1 for none) and the
    // argument in parentheses.
    std::string path;
    std::string path_root;
    std::string path_field;
    int path_index = -1;
    std::string path_arg;
    CompareOp op = CompareOp::Eq;
    ExpectValue value;

    // "FILE:LINE", for messages.
    std::string Where() const;
};

struct Script {
    std::string file;
    std::vector<ScriptCommand> commands;
};

// One line. Returns false with "FILE:LINE: message" in `error` when the line
// is not a command; a blank or comment-only line gives no command (nullopt).
bool ParseLine(std::string_view text, const std::string& file, int line, std::optional<ScriptCommand>& out,
               std::string* error);
// A whole script. Stops at the first bad line.
bool ParseScript(std::string_view text, const std::string& file, Script& out, std::string* error);
// Reads and parses a file; a file that cannot be read is an error naming it.
bool LoadScript(const std::string& path, Script& out, std::string* error);

// The item id of a name ("MATTRESS", as the Item constants spell it) or of a
// number; 0 when it names no item.
int ParseItemName(std::string_view name);
// The name of an item id ("MATTRESS"), or its number when it has none.
std::string ItemConstantName(int item_id);

}  // namespace murkhold_app
