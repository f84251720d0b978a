// Where the game keeps the player's store: the XDG data folder of the user,
// so saves survive reinstalls of the game and never land in the asset tree.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace engine {

namespace {

std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // A service or a stripped-down session may run without HOME; the account
    // database still knows the folder.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return entry->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path DataDirectoryPath(const std::filesystem::path& override_dir) {
    std::filesystem::path dir;
    if (!override_dir.empty()) {
        dir = override_dir;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME");
               xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules ask.
        dir = std::filesystem::path(xdg) / "murkhold";
    } else if (std::filesystem::path home = HomeDirectory(); !home.empty()) {
        dir = home / ".local" / "share" / "murkhold";
    } else {
        dir = std::filesystem::current_path() / "murkhold-data";
        Log::Error("No home folder is known; keeping game data in " + dir.string());
    }
    return dir;
}

std::filesystem::path DataDirectory(const std::filesystem::path& override_dir) {
    std::filesystem::path dir = DataDirectoryPath(override_dir);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Log::Error("Cannot create the data folder " + dir.string() + ": " + ec.message());
    return dir;
}

}  // namespace engine
