#include "GameBoot.h"

#include <mutex>

#include "GameComponents.h"
#include "murk_b/UserProfile.h"
#include "engine/KeyValueStore.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Reflect.h"
#include "engine/SceneManager.h"

namespace Quenmark::Murkhold {

void GameBoot::Start(const BootOptions& options) {
    static std::once_flag registered;
    std::call_once(registered, [] { RegisterGameComponents(engine::ComponentRegistry::Instance()); });

    if (options.memory_store) {
        engine::Prefs::Install(engine::MakeMemoryStore());
    } else {
        engine::Prefs::Install(engine::OpenSqliteStore(UserProfile::StoreFile(options.data_dir)));
    }
    if (options.lang == "ja") engine::Platform::SetSystemLanguage(engine::SystemLanguage::Japanese);
    if (options.lang == "en") engine::Platform::SetSystemLanguage(engine::SystemLanguage::English);
    if (options.has_seed) engine::Random::InitState(options.seed);

    engine::SceneManager::SetSceneTemplate(0, kTitleScene);
    engine::SceneManager::SetSceneTemplate(1, kMainScene);
    engine::SceneManager::LoadScene(0);
}

}  // namespace Quenmark::Murkhold
