// The way out every front end takes: the game in play is stored as the quit
// question's yes stores it, and only then.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MainSceneFixture.h"
#include "engine/KeyValueStore.h"
#include "engine/Platform.h"
#include "murk_b/StageId.h"

namespace murkhold_test {
namespace {

using GameBootExit = MainSceneTest;

TEST_F(GameBootExit, SaveOnExitStoresOnlyAGameInPlayWithSavingOn) {
    const struct {
        const char* name;
        std::function<void()> before;
        bool stored;
    } cases[] = {
        {"a game in play", [] {}, true},
        {"saving suspended, as in an ending", [] { UserProfile::Instance().is_disable_save = true; }, false},
        {"the quit question stored it and asked to quit", [] { engine::Platform::Quit(); }, false},
        {"back at the title",
         [&] {
             engine::SceneManager::LoadScene(0);
             rt.Step();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::Store().DeleteAll();
        engine::Platform::ClearQuitRequest();
        engine::SceneManager::LoadScene(Config::MAIN_SCENE_ID);
        StartOnStage(StageId::ROOFTOP_KITCHEN);
        Status().step_count = 7;
        c.before();
        GameBoot::SaveOnExit();
        EXPECT_EQ(engine::Prefs::Store().HasKey("user_status_0"), c.stored);
    }
}

}  // namespace
}  // namespace murkhold_test
