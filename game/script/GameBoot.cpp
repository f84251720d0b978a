#include "GameBoot.h"

#include <memory>
#include <mutex>

#include "AssetCheck.h"
#include "GameComponents.h"
#include "SaveNotice.h"
#include "engine/DataFolderLock.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Reflect.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "murk_b/Config.h"
#include "murk_b/UserProfile.h"
#include "murk_b/misc/SystemLang.h"
#include "murk_b/misc/Util.h"

namespace Quenmark::Murkhold {

namespace {

// The lock of the data folder the store lives in, held until the process
// ends or boots on another folder.
struct HeldLock {
    std::filesystem::path folder;
    std::unique_ptr<engine::DataFolderLock> lock;
};

HeldLock& Held() {
    static HeldLock held;
    return held;
}

// False with the message when another game holds `folder`.
bool LockFolder(const std::filesystem::path& folder, std::string& message) {
    HeldLock& held = Held();
    if (held.lock && held.folder == folder) return true;
    held.lock.reset();
    engine::DataFolderLock::Outcome outcome;
    held.lock = engine::DataFolderLock::Take(folder, outcome, message);
    held.folder = folder;
    if (outcome == engine::DataFolderLock::Outcome::HeldElsewhere) return false;
    // A folder that cannot be locked cannot hold a store either; the store
    // says so when it opens.
    if (outcome == engine::DataFolderLock::Outcome::Unavailable) engine::Log::Error("No lock: " + message);
    return true;
}

std::string AssetMessage(const std::vector<std::string>& problems) {
    std::string text =
        "The game's files are damaged; it cannot start (" + engine::Resources::Root().string() + "):";
    constexpr size_t kShown = 10;
    for (size_t i = 0; i < problems.size() && i < kShown; ++i) text += "\n  " + problems[i];
    if (problems.size() > kShown) text += "\n  (" + std::to_string(problems.size() - kShown) + " more)";
    return text;
}

// In the device's language: the store that knows the player's is not ours to open.
std::string AlreadyRunningText(const std::filesystem::path& folder) {
    if (!SystemLang::Instance().xmldoc) SystemLang::Instance().LoadText("murkhold");
    return SaveNotice::NoticeText("already_running", Util::GetLanguageCode(Util::GetValidLanguageID()),
                                  "folder", folder.string());
}

}  // namespace

void GameBoot::RegisterClasses() {
    static std::once_flag registered;
    std::call_once(registered, [] { RegisterGameComponents(engine::ComponentRegistry::Instance()); });
}

BootResult GameBoot::Start(const BootOptions& options) {
    RegisterClasses();
    BootResult result;
    if (const std::vector<std::string>& problems = AssetCheck::AtStart(); !problems.empty()) {
        result.outcome = BootResult::Outcome::DamagedAssets;
        result.message = AssetMessage(problems);
        result.screen_text = result.message;
        return result;
    }
    if (options.lang == "ja") engine::Platform::SetSystemLanguage(engine::SystemLanguage::Japanese);
    if (options.lang == "en") engine::Platform::SetSystemLanguage(engine::SystemLanguage::English);

    if (options.memory_store) {
        engine::Prefs::Install(engine::MakeMemoryStore());
    } else {
        const std::filesystem::path file = UserProfile::StoreFile(options.data_dir);
        std::string message;
        if (!LockFolder(file.parent_path(), message)) {
            result.outcome = BootResult::Outcome::AlreadyRunning;
            result.message = message;
            result.screen_text = AlreadyRunningText(file.parent_path());
            return result;
        }
        engine::Prefs::Install(engine::OpenSqliteStore(file));
    }
    if (options.has_seed) engine::Random::InitState(options.seed);

    SaveNotice::Install();
    engine::SceneManager::SetSceneTemplate(0, kTitleScene);
    engine::SceneManager::SetSceneTemplate(1, kMainScene);
    engine::SceneManager::LoadScene(0);
    return result;
}

void GameBoot::SaveOnExit() {
    // The quit question's yes stored the game before it asked to quit.
    if (engine::Platform::QuitRequested()) return;
    if (engine::SceneManager::ActiveSceneIndex() != Config::MAIN_SCENE_ID) return;
    UserProfile::Instance().SaveCurrentStatus();
    engine::Log::Info("Stored the game on the way out");
}

}  // namespace Quenmark::Murkhold
