// `murkhold map`: the stage graph read from the stage templates, as Graphviz
// DOT on standard output (`make map` draws docs/map.svg from it). Nothing is
// laid out and no store is opened: the templates are only read.
#include <cstdio>
#include <string>
#include <vector>

#include "Commands.h"
#include "GameBoot.h"
#include "StageIndex.h"
#include "StageMap.h"
#include "WorldAreas.h"
#include "engine/Runtime.h"

namespace murkhold_app {

int RunMapCommand(const std::vector<std::string>& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "murkhold map takes no argument: it prints the stage graph as DOT\n");
        return 2;
    }
    engine::Runtime runtime;
    Quenmark::Murkhold::BootOptions boot;
    boot.memory_store = true;
    if (const auto booted = Quenmark::Murkhold::GameBoot::Start(boot); !booted.started()) {
        std::fprintf(stderr, "murkhold map: %s\n", booted.message.c_str());
        return 1;
    }
    const StageIndex index = StageIndex::FromMainScene();
    std::vector<std::string> errors = index.errors();
    WorldAreas areas;
    if (errors.empty()) WorldAreas::Load(index, areas, errors);
    if (!errors.empty()) {
        for (const std::string& e : errors) std::fprintf(stderr, "murkhold map: %s\n", e.c_str());
        return 1;
    }
    std::fputs(StageMap::Dot(index, areas).c_str(), stdout);
    return 0;
}

}  // namespace murkhold_app
