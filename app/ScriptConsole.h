#pragma once
// The text mode (`murkhold --text`): the real game played in a terminal. The
// stage, its tap targets and the HUD are printed as text after every
// command; commands are the runner's script language typed at a prompt
// (ScriptParser.h), plus `look`, `help` and `quit`. A failed command prints
// its reason and play goes on.
#include <istream>
#include <ostream>

#include "ScriptRunner.h"

namespace murkhold_app {

// Plays until `quit`, the end of the input, or the game quitting itself.
// Returns the exit status: 0, or 1 when the game did not start.
int RunTextMode(ScriptRunnerOptions options, std::istream& in, std::ostream& out);

}  // namespace murkhold_app
