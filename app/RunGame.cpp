// The game front ends: desktop window, text mode and the headless runner.
#include <cstdio>

#include "Commands.h"

namespace murkhold_app {

int RunGame(const std::vector<std::string>& args) {
    std::fprintf(stderr, "usage: murkhold save decode|encode|show [--data-dir DIR]\n");
    return 2;
}

}  // namespace murkhold_app
