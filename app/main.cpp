// murkhold: the game's one executable. With no arguments it opens the desktop
// window; `murkhold run SCRIPT` plays a script headless; `murkhold save ...`
// looks into saved games; `murkhold map` prints the stage graph.
#include <cstdio>
#include <string>
#include <vector>

#include "Commands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "save") {
        return murkhold_app::RunSaveCommand({args.begin() + 1, args.end()});
    }
    if (!args.empty() && args[0] == "map") {
        return murkhold_app::RunMapCommand({args.begin() + 1, args.end()});
    }
    return murkhold_app::RunGame(args);
}
