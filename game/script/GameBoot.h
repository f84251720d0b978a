#pragma once
// Starting the game on a runtime: what every front end (desktop window, text
// mode, headless runner) does before the first frame, and what each does on
// its way out.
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

// Why a game did not start. The front end shows `message` (on the terminal,
// and in the window when it has one) and exits with status 1.
struct BootResult {
    enum class Outcome {
        Started,
        // Another game holds the data folder; its store was not touched.
        AlreadyRunning,
        // A file the game needs is missing or does not load.
        DamagedAssets,
    };
    Outcome outcome = Outcome::Started;
    std::string message;
    // For the screen, in the player's language where the game has the text.
    std::string screen_text;
    bool started() const { return outcome == Outcome::Started; }
};

class GameBoot {
public:
    // Checks the assets (once per process), takes the data folder's lock,
    // registers the game's classes, names the two scenes' templates, installs
    // the store, seeds the random numbers and requests the title scene; the
    // first frame of the current runtime lays it out. Nothing of this
    // happens when the assets are damaged or another game holds the folder.
    static BootResult Start(const BootOptions& options);
    // Every way out of the game ends here (the window closed, a signal, the
    // end of the terminal's input, the end of a script played offscreen):
    // the game in play is stored as the quit question's yes stores it, so no
    // way out loses the session. Nothing when the question already did, or
    // outside the main scene, or while saving is suspended (an ending).
    static void SaveOnExit();
    // The game's component classes, registered once per process.
    static void RegisterClasses();

    // The templates of scene 0 (the title) and scene 1 (the main game).
    static constexpr const char* kTitleScene = "murkhold/scenes/title";
    static constexpr const char* kMainScene = "murkhold/scenes/main";
    // The log of a window's play, in the data folder.
    static constexpr const char* kLogFileName = "murkhold.log";
};

}  // namespace Quenmark::Murkhold
