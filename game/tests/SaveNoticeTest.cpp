// What the store could not keep is said on screen, in the player's language,
// once: a data folder that takes no writes (at the title), a saved game kept
// aside because it did not decode (at the title), a write that fails in play
// (over the HUD); and the quit question stops promising that the game is kept.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FreshGame.h"
#include "GameBoot.h"
#include "NoticeInfo.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "murk_b/Config.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"

namespace {

namespace fs = std::filesystem;
using namespace Quenmark::Murkhold;

// The texts of the notices open now.
std::vector<std::string> OpenNotices() {
    std::vector<std::string> texts;
    for (engine::Component* c : engine::AllComponentsInScene()) {
        auto* notice = dynamic_cast<NoticeInfo*>(c);
        if (!notice || c->gameObject().IsDestroying()) continue;
        auto* text = c->gameObject().GetComponentInChildren<engine::Text>(true);
        texts.push_back(text ? text->text : "");
    }
    return texts;
}

class SaveNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::SetAlertEcho(false);
        engine::Platform::ResetForTests();
        engine::Platform::SetSystemLanguage(engine::SystemLanguage::English);
        UserProfile::Instance() = UserProfile();
        dir_ = fs::temp_directory_path() /
               ("murkhold-notice-" + std::to_string(getpid()) + "-" +
                std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        engine::Prefs::Install(nullptr);
        UserProfile::Instance() = UserProfile();
        std::error_code ec;
        fs::remove_all(dir_, ec);
        engine::Log::SetAlertEcho(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step();
    }

    fs::path dir_;
    engine::Runtime rt;
};

TEST_F(SaveNoticeTest, TheTitleSaysOnceWhatTheStoreCannotKeep) {
    struct Case {
        const char* name;
        // Sets up the data folder; returns the boot's folder.
        std::function<fs::path(const fs::path&)> folder;
        const char* says;
    };
    const Case cases[] = {
        {"a data folder that is a file",
         [](const fs::path& dir) {
             std::ofstream(dir / "file") << "not a folder";
             return dir / "file";
         },
         "Progress cannot be saved:\n"},
        {"a saved game that does not decode",
         [](const fs::path& dir) {
             engine::Prefs::Install(engine::OpenSqliteStore(dir / "game" / UserProfile::kStoreFileName));
             engine::Prefs::Store().SetString("user_status_0", "not a saved game");
             engine::Prefs::Install(nullptr);
             return dir / "game";
         },
         "A saved game could not be read.\nA copy of it is kept: user_status_0.damaged-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::Instance() = UserProfile();
        BootOptions boot;
        boot.data_dir = c.folder(dir_);
        ASSERT_TRUE(GameBoot::Start(boot).started());
        Frames(5);
        const std::vector<std::string> notices = OpenNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].rfind(c.says, 0), 0u) << notices[0];

        // Read and closed, it does not come back.
        for (engine::Component* n : engine::AllComponentsInScene())
            if (auto* notice = dynamic_cast<NoticeInfo*>(n)) notice->OnClickOK();
        Frames(5);
        EXPECT_TRUE(OpenNotices().empty());
    }
}

// A write that fails in play: the notice shows over the HUD when it happens,
// and the quit question no longer says the game is kept.
TEST_F(SaveNoticeTest, AWriteThatFailsInPlayIsSaidWhenItHappens) {
    BootOptions boot;
    boot.data_dir = dir_;
    ASSERT_TRUE(GameBoot::Start(boot).started());
    Frames(3);
    engine::SceneManager::LoadScene(Config::MAIN_SCENE_ID);
    Frames(5);
    ASSERT_NE(engine::FindWithTag("ui"), nullptr);
    ASSERT_TRUE(OpenNotices().empty());
    {
        signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit full = saved;
        full.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &full);
        UserProfile::Instance().SetEndingAchievement(3, true);
        setrlimit(RLIMIT_FSIZE, &saved);
    }
    EXPECT_EQ(engine::Prefs::Store().Status().failed_key, "ending_achievement_3");
    Frames(2);
    const std::vector<std::string> notices = OpenNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "Progress cannot be saved:\n" + dir_.string());

    auto* ui = engine::FindWithTag("ui")->GetComponent<UIController>();
    ui->ShowQuitInfoDialog([] {}, [] {});
    engine::SceneObject* question = engine::FindWithTag(UIController::TAG_EXIT_INFO);
    ASSERT_NE(question, nullptr);
    auto* text = question->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text.find("Progress cannot be saved here"), std::string::npos) << text->text;
}

}  // namespace
