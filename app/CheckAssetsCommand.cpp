// `murkhold check-assets [DIR]`: the check every launch makes before it
// starts, over every asset under DIR (default: the game's own asset folder),
// printed: each problem names its file and what is wrong. Exit status 0 when
// everything loads, 1 otherwise.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "AssetCheck.h"
#include "Commands.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace murkhold_app {

int RunCheckAssetsCommand(const std::vector<std::string>& args) {
    if (args.size() > 1 || (!args.empty() && (args[0].empty() || args[0][0] == '-'))) {
        std::fprintf(stderr, "usage: murkhold check-assets [DIR]   (DIR holds the murkhold/ asset folder)\n");
        return 2;
    }
    if (!args.empty()) engine::Resources::SetRoot(args[0]);
    engine::Log::SetEcho(false);
    engine::Runtime runtime;
    const std::vector<std::string> problems = Quenmark::Murkhold::AssetCheck::Run();
    const std::string root = engine::Resources::Root().string();
    for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    if (!problems.empty()) {
        std::fprintf(stderr, "murkhold check-assets: %zu problem(s) under %s\n", problems.size(),
                     root.c_str());
        return 1;
    }
    std::printf("murkhold check-assets: every asset under %s loads\n", root.c_str());
    return 0;
}

}  // namespace murkhold_app
