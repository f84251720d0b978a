// The title scene as the player meets it, on the real scene template after a
// headless boot: the start-up order, the splash wait, the caution screen once
// per run, the title of the player's language, Continue only with a stored
// game, Start and Continue fading out into the background load of the main
// scene, the mute button, and the animated picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "FakeAdsSdk.h"
#include "FreshGame.h"
#include "GameBoot.h"
#include "engine/Animator.h"
#include "engine/AudioListener.h"
#include "engine/AudioSource.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "murk_b/Config.h"
#include "murk_b/Girl.h"
#include "murk_b/UserProfile.h"
#include "murk_b/misc/SystemLang.h"
#include "murk_b/misc/Util.h"
#include "title/TitleController.h"
#include "title/TitleManager.h"
#include "title/TitleUI.h"

namespace {

using namespace Quenmark::Murkhold;
using Screen = TitleManager::SCREEN_ID;

constexpr float kFrame = 1.0f / 60.0f;

class Title : public ::testing::Test {
protected:
    void SetUp() override {
        BootFreshGame();
        Store().SetInt("language_code", Util::LANG_ENGLISH);
    }
    void TearDown() override { UserProfile::Instance() = UserProfile(); }

    static engine::KeyValueStore& Store() { return engine::Prefs::Store(); }
    // A current game in the store, as SaveCurrentStatus leaves it.
    static void StoreGame(int step_count, std::vector<int> rescued = {}) {
        UserStatus status;
        status.step_count = step_count;
        status.current_stage_id = 33;
        for (int id : rescued) status.girl_rescued[id] = true;
        Store().SetString("user_status_0", UserProfile::EncodeUserStatus(status));
    }

    // The first frame lays the scene out (creation), the second starts it.
    void Boot() {
        rt.Step();
        rt.Step();
    }
    void Run(float seconds) { rt.RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }
    // Past the fade-in, the caution's 4 s and its fade.
    void ToTitleScreen() { Run(TitleManager::CAUTION_TIME + TitleManager::CAUTION_FADE_TIME + 0.1f); }

    // A real tap on whatever the player could tap that calls `method`; false
    // when nothing offers it or something covers it.
    static bool Tap(const std::string& method) {
        for (const engine::TapTargetInfo& t : engine::Input::TapTargets())
            if (t.method == method) return engine::Input::TapOn(t);
        return false;
    }
    static bool Offered(const std::string& method) {
        for (const engine::TapTargetInfo& t : engine::Input::TapTargets())
            if (t.method == method && !t.covered) return true;
        return false;
    }

    static TitleManager* Manager() { return engine::FindObjectOfType<TitleManager>(); }
    static TitleUI* Buttons() { return engine::FindObjectOfType<TitleUI>(); }
    static TitleController* Picture() { return engine::FindObjectOfType<TitleController>(); }
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
    static std::vector<std::string> LinesFrom(const engine::Log::Capture& log,
                                              const std::vector<std::string>& wanted) {
        std::vector<std::string> out;
        for (const engine::LogLine& l : log.Lines())
            if (std::find(wanted.begin(), wanted.end(), l.text) != wanted.end()) out.push_back(l.text);
        return out;
    }

    engine::Runtime rt;
};

// ---- start-up ---------------------------------------------------------------

TEST_F(Title, StartUpRunsInOrderAndWaitsForTheSplash) {
    Store().SetInt("master_volume", 3);
    engine::Platform::SetVSyncCount(1);
    engine::Platform::SetTargetFrameRate(30);
    engine::Platform::SetSplashFinished(false);  // the desktop's splash is up
    fake_ads::ScopedFakeAds ads;
    engine::Log::Capture log;
    Boot();

    EXPECT_EQ(engine::Platform::VSyncCount(), 0);
    EXPECT_EQ(engine::Platform::TargetFrameRate(), Config::SCREEN_FRAME_RATE);
    EXPECT_FALSE(engine::Platform::MultiTouchEnabled());
    EXPECT_NE(SystemLang::Instance().xmldoc, nullptr);
    EXPECT_FALSE(SystemLang::Instance().GetSystemText("dialog_quit", "en").empty());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.6f);

    const std::vector<std::string> order = {"UserProfile.InitialLoad", "AdsSdk.Initialize",
                                            "<--- Showing splash screen", "<--- Finished splash screen"};
    Run(1.0f);
    EXPECT_EQ(LinesFrom(log, order), std::vector<std::string>(order.begin(), order.begin() + 3));
    EXPECT_EQ(Manager()->screen_status, Screen::SPLASH);
    EXPECT_TRUE(Shown(Manager()->goCaution));

    engine::Platform::SetSplashFinished(true);
    rt.Step();
    EXPECT_EQ(LinesFrom(log, order), order);
    EXPECT_EQ(Manager()->screen_status, Screen::CAUTION);
    EXPECT_EQ(log.ErrorCount(), 3) << "a fresh store: the current game and both slots decode to new records";
}

struct LanguageCase {
    int language;
    int region;
    const char* caution;
    const char* start_label;
    const char* continue_label;
};

TEST_F(Title, TitleAndPicturesFollowTheLanguage) {
    const LanguageCase cases[] = {
        {Util::LANG_ENGLISH, 0, "murkhold/sprite/en/z_caution", "murkhold/sprite/title/label_start_en",
         "murkhold/sprite/title/label_continue_en"},
        {Util::LANG_JAPANESE, 1, "murkhold/sprite/ja/z_caution", "murkhold/sprite/title/label_start_ja",
         "murkhold/sprite/title/label_continue_ja"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.language);
        UserProfile::Instance() = UserProfile();
        Store().SetInt("language_code", c.language);
        engine::SceneManager::LoadScene(0);
        Boot();
        TitleManager& title = *Manager();
        EXPECT_EQ(title.goTitle, title.goTitleRegion[c.region]);
        ASSERT_NE(title.imgCaution->sprite, nullptr);
        EXPECT_EQ(title.imgCaution->sprite->name, c.caution);
        EXPECT_EQ(Buttons()->imgStartLabel->sprite->name, c.start_label);
        EXPECT_EQ(Buttons()->imgContinueLabel->sprite->name, c.continue_label);
        ToTitleScreen();
        EXPECT_TRUE(Shown(title.goTitleRegion[c.region]));
        EXPECT_FALSE(Shown(title.goTitleRegion[1 - c.region]));
    }
}

// ---- the caution screen -----------------------------------------------------

TEST_F(Title, CautionShowsFourSecondsOnlyOnTheFirstVisitOfARun) {
    Boot();
    TitleManager* title = Manager();
    EXPECT_TRUE(UserProfile::Instance().is_caution_shown);
    Run(TitleManager::CAUTION_TIME - 0.1f);
    EXPECT_EQ(title->screen_status, Screen::CAUTION);
    EXPECT_TRUE(Shown(title->goCaution));
    EXPECT_FALSE(Shown(title->goTitle));
    Run(0.2f);
    EXPECT_EQ(title->screen_status, Screen::TITLE);
    EXPECT_TRUE(Shown(title->goCaution)) << "it fades for 0.5 s first";
    Run(TitleManager::CAUTION_FADE_TIME);
    EXPECT_FALSE(Shown(title->goCaution));
    EXPECT_TRUE(Shown(title->goTitle));

    // Back to the title (after an ending, or from the menu): straight to the title screen.
    engine::SceneManager::LoadScene(0);
    Boot();
    title = Manager();
    EXPECT_EQ(title->screen_status, Screen::TITLE);
    EXPECT_FALSE(Shown(title->goCaution));
    EXPECT_TRUE(Shown(title->goTitle));
}

// A tap leaves the caution screen early; taps during its fade, and the 4 s
// call when it comes, change nothing more.
TEST_F(Title, CautionTapSkipsOnceAndLaterTapsDoNothing) {
    Boot();
    TitleManager* title = Manager();
    EXPECT_FALSE(Tap("SkipCaution")) << "the fade-in veil takes taps for its second";
    Run(1.1f);
    ASSERT_TRUE(Tap("SkipCaution"));
    EXPECT_EQ(title->screen_status, Screen::TITLE);
    Run(0.25f);
    auto* group = title->goCaution->GetComponent<engine::CanvasGroup>();
    const float alpha = group->alpha;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    title->SkipCaution();  // a second tap while it fades
    rt.Step();
    EXPECT_LT(group->alpha, alpha) << "the fade must not start again";
    Run(0.3f);
    EXPECT_FALSE(Shown(title->goCaution));
    EXPECT_TRUE(Shown(title->goTitle));
    Run(TitleManager::CAUTION_TIME);
    EXPECT_FALSE(Shown(title->goCaution));
    EXPECT_TRUE(Shown(title->goTitle));
    EXPECT_EQ(title->screen_status, Screen::TITLE);
}

TEST_F(Title, BackKeyQuits) {
    Boot();
    EXPECT_FALSE(engine::Platform::QuitRequested());
    engine::Input::QueueKey(engine::Key::Escape);
    rt.Step();
    EXPECT_TRUE(engine::Platform::QuitRequested());
}

// ---- the buttons ------------------------------------------------------------

TEST_F(Title, ContinueIsOfferedOnlyWithAStoredGame) {
    struct Case {
        const char* name;
        int stored_steps;  // -1: nothing stored
        bool offered;
    };
    const Case cases[] = {
        {"fresh install", -1, false}, {"a game of 0 steps", 0, false}, {"a game of 7 steps", 7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::Instance() = UserProfile();
        Store().DeleteKey("user_status_0");
        if (c.stored_steps >= 0) StoreGame(c.stored_steps);
        engine::SceneManager::LoadScene(0);
        Boot();
        ToTitleScreen();
        EXPECT_TRUE(Offered("OnClickStart"));
        EXPECT_EQ(Offered("OnClickContinue"), c.offered);
        EXPECT_EQ(Shown(Buttons()->goContinue), c.offered);
    }
}

struct LeaveCase {
    const char* button;
    int stored_steps;
    int steps_after_tap;  // Start begins a new record, Continue keeps the loaded one
};

TEST_F(Title, StartAndContinueFadeOutAndLoadTheMainScene) {
    const LeaveCase cases[] = {{"OnClickStart", 7, 0}, {"OnClickContinue", 7, 7}};
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.button);
        UserProfile::Instance() = UserProfile();
        StoreGame(c.stored_steps, {Girl::RSON});
        engine::SceneManager::LoadScene(0);
        Boot();
        ToTitleScreen();
        TitleUI* ui = Buttons();
        auto* music = ui->gameObject().GetComponent<engine::AudioSource>();
        ASSERT_TRUE(music->isPlaying());

        engine::Log::Capture log;
        ASSERT_TRUE(Tap(c.button));
        EXPECT_EQ(UserProfile::Instance().user_status.step_count, c.steps_after_tap);
        engine::SceneObject* button =
            c.button == std::string("OnClickStart") ? ui->goStart.get() : ui->goContinue.get();
        Run(TitleUI::FADE_TIME / 2);
        EXPECT_TRUE(button->GetComponent<engine::Animator>()->IsInState("press"));
        auto* veil = ui->goFade->GetComponent<engine::Image>();
        EXPECT_TRUE(Shown(ui->goFade));
        EXPECT_NEAR(veil->color.a, 0.5f, 0.25f);
        EXPECT_NEAR(music->volume, 0.5f, 0.25f);
        EXPECT_FALSE(Tap("OnClickStart")) << "the veil takes every tap while the title leaves";
        EXPECT_EQ(log.Count("Loading progress: "), 0);

        Run(TitleUI::FADE_TIME / 2 + 2 * kFrame);
        EXPECT_FLOAT_EQ(veil->color.a, 1.0f);
        EXPECT_FLOAT_EQ(music->volume, 0.0f);
        EXPECT_TRUE(Shown(ui->goLoading));
        for (int i = 0; i < 30 && engine::SceneManager::ActiveSceneIndex() != Config::MAIN_SCENE_ID; ++i)
            rt.Step();
        EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), Config::MAIN_SCENE_ID);
        EXPECT_EQ(Manager(), nullptr);

        std::vector<float> progress;
        for (const engine::LogLine& l : log.Lines())
            if (l.text.rfind("Loading progress: ", 0) == 0) progress.push_back(std::stof(l.text.substr(18)));
        ASSERT_GE(progress.size(), 2u);
        EXPECT_FLOAT_EQ(progress.front(), 0.0f);
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_LE(progress.back(), 0.9f);
    }
}

// Pausing the title music changes nothing stored and no volume.
TEST_F(Title, MuteButtonPausesAndResumesTheMusic) {
    Store().SetInt("master_volume", 4);
    Boot();
    ToTitleScreen();
    TitleUI* ui = Buttons();
    auto* music = ui->gameObject().GetComponent<engine::AudioSource>();
    ASSERT_TRUE(music->isPlaying());
    ASSERT_TRUE(Tap("OnButtonMute"));
    EXPECT_TRUE(music->isPaused());
    EXPECT_EQ(ui->imageMuteButton->sprite, ui->spButtonMute[0]);
    ASSERT_TRUE(Tap("OnButtonMute"));
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(ui->imageMuteButton->sprite, ui->spButtonMute[1]);
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.8f);
    EXPECT_EQ(Store().GetInt("master_volume"), 4);
}

// ---- the picture ------------------------------------------------------------

// Only the girls rescued in the stored game walk; each walk ends at one of
// the two ends, facing the way she went.
TEST_F(Title, OnlyRescuedGirlsWalk) {
    struct Case {
        const char* name;
        int stored_steps;
        std::vector<int> rescued;
    };
    const Case cases[] = {
        {"two rescued", 12, {Girl::YAGAMI, Girl::RSON}},
        {"none rescued", 12, {}},
        {"no game running", 0, {Girl::CSON}},
    };
    engine::Random::InitState(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserProfile::Instance() = UserProfile();
        StoreGame(c.stored_steps, c.rescued);
        engine::SceneManager::LoadScene(0);
        Boot();
        TitleController& picture = *Picture();
        std::vector<int> walkers = c.stored_steps > 0 ? c.rescued : std::vector<int>{};
        std::sort(walkers.begin(), walkers.end());
        EXPECT_EQ(picture.walking_girls, walkers);

        std::vector<float> start_x;
        for (const auto& girl : picture.goGirls) start_x.push_back(girl->transform().localPosition().x);
        std::vector<bool> moved(8, false);
        // Each walk picks a girl and an end at random: over 30 s (some twenty
        // walks) every walker is sent to the end she is not at.
        for (int frame = 0; frame < 30 * 60; ++frame) {
            rt.Step();
            for (int id = 0; id < 8; ++id) {
                const float x = picture.goGirls[id]->transform().localPosition().x;
                if (x != start_x[id]) moved[id] = true;
                ASSERT_LE(std::fabs(x), TitleController::WALK_TO_X + 1e-3f) << "girl " << id;
            }
        }
        for (int id = 0; id < 8; ++id) {
            const bool walks = std::find(walkers.begin(), walkers.end(), id) != walkers.end();
            EXPECT_EQ(moved[id], walks) << "girl " << id;
        }
        // Let every walk end: a girl stands at an end, facing the end she reached.
        picture.walking_girls.clear();
        Run(5.0f);
        for (int id : walkers) {
            const engine::Transform& t = picture.goGirls[id]->transform();
            EXPECT_NEAR(std::fabs(t.localPosition().x), TitleController::WALK_TO_X, 1e-3f) << "girl " << id;
            const bool faces_left = t.localScale().x > 0;
            EXPECT_EQ(faces_left, t.localPosition().x < 0) << "girl " << id;
        }
    }
}

// The saw first turns after 5 s and then every 5 to 7 s, each time by a
// whole number of degrees from 30 to 359, the long way if need be, with a
// spatter of blood.
TEST_F(Title, SawTurnsAndBleedsEveryFewSeconds) {
    Boot();
    TitleController& picture = *Picture();
    engine::Transform& saw = picture.goSaw->transform();
    std::vector<float> turn_starts;
    std::vector<float> turns;
    float last = saw.localEulerZ();
    float turn_from = last;
    bool turning = false;
    for (int frame = 1; frame <= 40 * 60; ++frame) {
        rt.Step();
        const float z = saw.localEulerZ();
        if (!turning && z != last) {
            turning = true;
            turn_from = last;
            turn_starts.push_back(frame * kFrame);
            EXPECT_TRUE(picture.psBlood->IsAlive()) << "blood with every turn";
        } else if (turning && z == last) {
            turning = false;
            turns.push_back(last - turn_from);
        }
        last = z;
    }
    ASSERT_GE(turn_starts.size(), 5u);
    EXPECT_NEAR(turn_starts[0], TitleController::FIRST_GEAR_DELAY, 3 * kFrame);
    for (size_t i = 1; i < turn_starts.size(); ++i) {
        const float gap = turn_starts[i] - turn_starts[i - 1];
        EXPECT_GE(gap, 5.0f - 2 * kFrame);
        EXPECT_LE(gap, 7.0f + 2 * kFrame);
    }
    for (float turn : turns) {
        EXPECT_LE(turn, -30.0f + 1e-2f);
        EXPECT_GE(turn, -359.0f - 1e-2f);
        EXPECT_NEAR(turn, std::round(turn), 1e-2f) << "whole degrees";
    }
}

// The picture's own animation starts the head shaking once; it then shakes
// every 3 or 4 s, and a tap shakes it too.
TEST_F(Title, TeacherHeadShakesByItselfAndWhenTapped) {
    Boot();
    engine::Animator& head = *Picture()->animSenseiHead;
    std::vector<float> shakes;
    bool shaking = false;
    for (int frame = 1; frame <= 20 * 60; ++frame) {
        rt.Step();
        const bool now = head.IsInState("shake");
        if (now && !shaking) shakes.push_back(frame * kFrame);
        shaking = now;
    }
    ASSERT_GE(shakes.size(), 4u);
    EXPECT_NEAR(shakes[0], 3.0f, 3 * kFrame);
    for (size_t i = 1; i < shakes.size(); ++i) {
        const float gap = shakes[i] - shakes[i - 1];
        EXPECT_GE(gap, 3.0f - 2 * kFrame);
        EXPECT_LE(gap, 4.0f + 2 * kFrame);
    }

    Run(0.7f);  // past any shake still playing
    if (head.IsInState("shake")) Run(0.7f);
    ASSERT_FALSE(head.IsInState("shake"));
    ASSERT_TRUE(Tap("OnClickSenseiHead"));
    rt.Step();
    EXPECT_TRUE(head.IsInState("shake"));
}

}  // namespace
