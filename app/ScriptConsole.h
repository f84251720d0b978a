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

// Plays until `quit`, the end of the input, a signal (SIGTERM, SIGINT), or the
// game quitting itself; every way out stores the game in play first, as the
// quit question's yes does. Returns the exit status: 0; 1 when the game did
// not start or the store did not keep a write of the session; 128 + the
// signal after one.
int RunTextMode(ScriptRunnerOptions options, std::istream& in, std::ostream& out);

}  // namespace murkhold_app
