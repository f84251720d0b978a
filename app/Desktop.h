#pragma once
// The desktop front end: the game in a portrait window with pictures, text,
// sound and mouse or touch taps; or, with `offscreen`, a script played through
// ScriptRunner with every frame drawn and the last one written to a PNG.
#include <cstdint>
#include <filesystem>
#include <string>

namespace murkhold_app {

struct DesktopOptions {
    // Folder of the saved games and settings; empty: the user's data folder.
    std::filesystem::path data_dir;
    // "en" / "ja": the device language for a first start; empty: from the environment.
    std::string lang;
    // Window size in screen points (`--windowed WxH`); 0 x 0: a portrait
    // window fitted to the desktop's height.
    int window_width = 0;
    int window_height = 0;
    uint64_t seed = 0;
    bool has_seed = false;
    // `--offscreen`: no visible window and no sound device; the picture is
    // drawn with the software renderer at the window size (540 x 960 when
    // no size is given). Requires `script` and `screenshot`.
    bool offscreen = false;
    // `--script FILE`: the runner's command script to play (offscreen only).
    std::filesystem::path script;
    // `--screenshot OUT.png`: where the last frame of the script is written.
    std::filesystem::path screenshot;
    // `--verbose`: the game's log on standard error too (it always goes to
    // the log file in the data folder), library messages included.
    bool verbose = false;
};

// Runs the desktop game until the window is closed, the game quits or a
// signal (SIGTERM, SIGINT) asks it to end; every way out stores the game in
// play first, as the quit question's yes does. Returns the process exit
// status: 0 on a normal quit; 1 when a failure (no display, damaged assets,
// another game on the data folder, a write the store did not keep, a failed
// script check, an unwritable screenshot) ended it or marred it; 128 + the
// signal after one; 2 on options that cannot be used together or a script
// that cannot be read.
int RunDesktop(const DesktopOptions& options);

}  // namespace murkhold_app
