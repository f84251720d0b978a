// murkhold: the game's one executable. With no arguments it opens the desktop
// window; `murkhold run SCRIPT` plays a script headless; `murkhold save ...`
// looks into saved games; `murkhold map` prints the stage graph;
// `murkhold check-assets` checks the game's files; `murkhold sprites --sheet
// OUT.png` draws a contact sheet of the sprites; `murkhold sounds --render
// DIR` writes every sound, `--sheet OUT.png` draws them.
#include <cstdio>
#include <string>
#include <vector>

#include "Commands.h"
#include "engine/ExitSignals.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // From the first moment: a SIGTERM while the game plays leaves the way a
    // closed window does, saving first.
    engine::ExitSignals::Install();
    if (!args.empty() && args[0] == "save") {
        return murkhold_app::RunSaveCommand({args.begin() + 1, args.end()});
    }
    if (!args.empty() && args[0] == "map") {
        return murkhold_app::RunMapCommand({args.begin() + 1, args.end()});
    }
    if (!args.empty() && args[0] == "check-assets") {
        return murkhold_app::RunCheckAssetsCommand({args.begin() + 1, args.end()});
    }
#ifdef MURKHOLD_HAVE_DESKTOP
    if (!args.empty() && args[0] == "sprites") {
        return murkhold_app::RunSpritesCommand({args.begin() + 1, args.end()});
    }
    if (!args.empty() && args[0] == "sounds") {
        return murkhold_app::RunSoundsCommand({args.begin() + 1, args.end()});
    }
#endif
    return murkhold_app::RunGame(args);
}
