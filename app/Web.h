#pragma once
// The web front end: the game in a browser page (built with Emscripten). The
// page's canvas is the window; touches and clicks are taps, Escape and the
// browser's back gesture the back key; the saved games live in the browser's
// lasting storage, copied there after every write. With a script (the page's
// `script` query parameter) it plays the runner's commands instead, one
// command per animation frame, for the browser tests.
#include <filesystem>
#include <string>

namespace murkhold_app {

struct WebOptions {
    // The runner's command script to play; empty: the game, played by hand.
    std::filesystem::path script;
    // "en" / "ja": the device language for a first start; empty: the browser's.
    std::string lang;
    // The game's log on the browser's console.
    bool verbose = false;
};

// Starts the game and hands the frames to the browser's animation frames;
// returns at once (0), or 1 when the game cannot start (the page says why).
int RunWeb(const WebOptions& options);

}  // namespace murkhold_app
