#pragma once
// The members of the live progress record (status.FIELD) and of the settings
// record (config.FIELD) by name: `expect` reads them, `set` writes them. A
// member is an int or a bool, or a list of either; FIELD[I] is one element.
// Writing changes the record in memory only: the game reads it where it
// always does (the next stage laid out), and stores it when it saves.
#include <string>

#include "ScriptParser.h"

namespace murkhold_app {

class RecordFields {
public:
    // The member the command's path names (root "status" or "config"), or
    // the element its index names. False with a message naming the path.
    static bool Read(const ScriptCommand& command, ExpectValue& out, std::string& message);
    // Writes the command's value there: true / false to a bool, an int to an
    // int, a list as long as the member to a whole list (0 / 1 for bools).
    static bool Write(const ScriptCommand& command, std::string& message);
};

}  // namespace murkhold_app
