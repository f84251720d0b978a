#pragma once
// Starting the game on a runtime: what every front end (desktop window, text
// mode, headless runner) does before the first frame.
#include <cstdint>
#include <filesystem>
#include <string>

namespace Quenmark::Murkhold {

struct BootOptions {
    // Folder of the key–value store; empty: the user's data folder. Unused
    // when `memory_store` is set.
    std::filesystem::path data_dir;
    bool memory_store = false;
    // "en" / "ja": the device language for a first start; empty: from the environment.
    std::string lang;
    uint64_t seed = 0;
    bool has_seed = false;
};

class GameBoot {
public:
    // Registers the game's classes (once per process), names the two scenes'
    // templates, installs the store, seeds the random numbers and requests
    // the title scene; the first frame of the current runtime lays it out.
    static void Start(const BootOptions& options);
    // The templates of scene 0 (the title) and scene 1 (the main game).
    static constexpr const char* kTitleScene = "murkhold/scenes/title";
    static constexpr const char* kMainScene = "murkhold/scenes/main";
};

}  // namespace Quenmark::Murkhold
