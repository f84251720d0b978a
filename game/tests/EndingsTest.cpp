// The ending sequences as the game plays them: each scene laid out from its
// stage template (or its part, shown on a stage as the scene that carries it
// shows it), run on the simulated clock, and checked by what it leaves in
// the settings and progress records, the game-over screen, the sounds and
// the stage that follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AudioLoop.h"
#include "GameView.h"
#include "MainSceneFixture.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "murk_b/Girl.h"
#include "murk_b/MusicId.h"
#include "murk_b/SoundId.h"
#include "murk_b/StageId.h"
#include "murk_b/UI/GameEndController.h"
#include "murk_b/epilogue/BattleOmiyoBody.h"
#include "murk_b/epilogue/CreditA_Controller.h"
#include "murk_b/epilogue/DinnerBattle.h"
#include "murk_b/epilogue/DinnerTable.h"
#include "murk_b/epilogue/EpilogueOmiyoGun.h"
#include "murk_b/epilogue/EpilogueTelepodError.h"
#include "murk_b/epilogue/EventKumaWalk.h"
#include "murk_b/epilogue/GateBlowup.h"
#include "murk_b/epilogue/KakoPursuit.h"

namespace murkhold_test {
namespace {

using RecordSetup = std::function<void(UserStatus&)>;

// The girls rescued, as a record set-up.
RecordSetup Rescued(std::vector<int> girls) {
    // The list is captured by value because the returned function outlives the argument. Girls not
    // listed keep the state they have, so a set-up can call this first and then add its own
    // changes.
    return [girls](UserStatus& s) {
        for (int g : girls) s.girl_rescued[g] = true;
    };
}

// Fixture for the endings: helpers to enter a scene, run it on the simulated clock and read back
// what it recorded.
class Endings : public MainSceneTest {
protected:
    // Runs frames until `done` holds, for at most `seconds` of game time.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        const double until = engine::Time::time() + seconds;
        // The condition is tested before the clock, so one that already holds costs no frame, and
        // one that comes true on the first frame past the deadline still counts. The limit is game
        // time, not the time the test takes to run.
        while (!done()) {
            if (engine::Time::time() > until) return false;
            rt.Step();
        }
        return true;
    }
    static GameEndController* GameEnd() {
        UIController* ui = Hud();
        return ui && ui->goGameOver ? ui->goGameOver->GetComponent<GameEndController>() : nullptr;
    }
    static bool GameOverShown() {
        UIController* ui = Hud();
        return ui && ui->goGameOver && ui->goGameOver->activeInHierarchy();
    }
    // The title picture the game-over screen shows.
    static int GameOverTitle() {
        GameEndController* end = GameEnd();
        // The title is found by comparing the picture on screen with the list of title pictures,
        // and the index is returned. With no game-over screen, or a picture not in the list, the
        // result is -1.
        for (size_t i = 0; end && i < end->spType.size(); ++i)
            if (end->imgType->sprite == end->spType[i]) return static_cast<int>(i);
        return -1;
    }
    static int OpenShelves() {
        int n = 0;
        // The comparison yields 0 or 1, so this adds one for each shelf in any state other than
        // EX_SHELF_NONE.
        for (int s = 0; s < Config::NUMBER_OF_SHELF; ++s)
            n += Profile().GetShelfStatus(s) != Config::EX_SHELF_NONE;
        return n;
    }
    static std::vector<int> RecordedEndings() {
        std::vector<int> out;
        // The types are visited in ascending order, so expected lists must be ascending as well.
        for (int t = Config::END_TYPE_A; t < Config::NUMBER_OF_ENDING; ++t)
            if (Profile().GetEndingAchievement(t)) out.push_back(t);
        return out;
    }
    // Lays a part out on the stage up now and shows it, as the main gate
    // shows its blow-up and the telepod and the chapel their credits.
    engine::SceneObject* ShowPart(const std::string& part) {
        // The part is made a child of the stage, so it goes when the stage changes. The gate
        // blow-up test relies on this to see the rain stop.
        engine::SceneObject* o =
            engine::Instantiate(engine::Template::Load("murkhold/parts/" + part), Stage());
        if (o) o->SetActive(true);
        return o;
    }
    // The main scene laid out anew, as after the title, on a new record.
    void Reload() {
        // The stage and the game record start afresh, but the profile's achievements and shelves
        // stay. The tests of a repeated ending depend on that difference.
        engine::SceneManager::LoadScene(Config::MAIN_SCENE_ID);
        Status() = UserStatus();
    }
    // An ending scene entered as its sequence enters it: saving suspended
    // by the scene that started the ending, the stage swapped at once.
    void EnterEnding(int stage_id, const RecordSetup& setup = {}, int from_stage = StageId::ROOFTOP_START) {
        // The set-up goes into the record before the ending stage is entered, since the scene
        // reads who was rescued when it starts. The closing frame lets its scripts start, so times
        // measured after this call begin one frame in.
        StartOnStage(from_stage, setup);
        Profile().is_disable_save = true;
        Controller()->ChangeStageImmediately(stage_id);
        rt.Step();
    }
    // The plays of a sound id since the mark, at their game times.
    static std::vector<double> PlayTimes(int sound_id, size_t mark = 0) {
        std::vector<double> out;
        const auto& plays = Audio().plays();
        // The mark is an index into the list of plays, so plays before it are left out; 0 takes
        // them all.
        for (size_t i = mark; i < plays.size(); ++i)
            if (plays[i].clip == ClipOf(sound_id)) out.push_back(plays[i].game_time);
        return out;
    }
    static float SpriteAlpha(const engine::Ref<engine::SceneObject>& o) {
        auto* sr = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
        // An object without a renderer gives -1, which no real alpha between 0 and 1 can match.
        return sr ? sr->color.a : -1;
    }
};

// ---- Recording the endings --------------------------------------------------------

struct EndingCase {
    // Used as the name of the generated test, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    int stage;         // the ending stage entered, or the host of `part`
    const char* part;  // a part shown on the host stage; "" for none
    RecordSetup setup;
    int type;
    // Index of the expected title picture, as GameOverTitle returns it.
    int title;
    // An upper limit and not an exact time; the screen may come up earlier.
    float seconds;  // within which the game-over screen comes up
};

// Endings already derives from the framework's test class, so the parameter is added through the
// bare interface; TestWithParam would bring in a second test base.
class EndingRecorded : public Endings, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingRecorded, RecordsItsTypeOnceAndOpensAShelfForCToF) {
    const EndingCase& c = GetParam();
    // The capture starts before the scene does, so that the line logged when the ending is
    // recorded falls within it.
    engine::Log::Capture log;
    if (*c.part) {
        StartOnStage(c.stage, c.setup);
        // EnterEnding suspends saving itself, but a part shown on a host stage does not go through
        // it, so the flag is set by hand here.
        Profile().is_disable_save = true;
        ASSERT_NE(ShowPart(c.part), nullptr);
    } else {
        EnterEnding(c.stage, c.setup);
    }
    ASSERT_TRUE(RunUntil([] { return GameOverShown(); }, c.seconds)) << "no game-over screen";
    EXPECT_EQ(GameEnd()->nEpilogueType, c.type);
    EXPECT_EQ(GameOverTitle(), c.title);
    // Types C to F open a shelf; A, B and G record their achievement and open none.
    const bool opens_shelf = c.type >= Config::END_TYPE_C && c.type <= Config::END_TYPE_F;
    Wait(3.0f);  // nothing of the scene records it again
    EXPECT_EQ(RecordedEndings(), std::vector<int>{c.type});
    EXPECT_EQ(log.Count("Epilogue: "), 1);
    EXPECT_EQ(OpenShelves(), opens_shelf ? 1 : 0);
    // The achievement reaches the store although saving is suspended, so the suspension holds back
    // the game record and not the ending.
    EXPECT_EQ(engine::Prefs::Store().GetInt("ending_achievement_" + std::to_string(c.type), 0), 1);
}

// A row with a part name plays that part on the host stage; one with an empty name enters the
// stage itself. For example, last_moon enters its stage, must show title 1 within 3.5 s and, being
// type D, must open one shelf. credits_B shows its part on the rooftop, gets title 0 and opens
// none.
INSTANTIATE_TEST_SUITE_P(
    Endings, EndingRecorded,
    ::testing::Values(
        EndingCase{
            "credits_A_nobody_rescued", StageId::ROOFTOP_START, "credit_a", {}, Config::END_TYPE_A, 0, 27},
        EndingCase{"telepod_face", StageId::EP_TELEPOD_ERROR, "", Rescued({Girl::RSON}), Config::END_TYPE_A,
                   0, 9},
        EndingCase{"credits_B", StageId::ROOFTOP_START, "credit_b", Rescued({Girl::RSON}), Config::END_TYPE_B,
                   0, 26},
        EndingCase{"satellite", StageId::EP_SERVER_ROOM, "", Rescued({Girl::JBLAIR}), Config::END_TYPE_C, 1,
                   13.5f},
        EndingCase{"last_moon", StageId::EP_KAKO_LAST_MOON, "", {}, Config::END_TYPE_D, 1, 3.5f},
        EndingCase{"omiyo_gun", StageId::EP_OMIYO_GUN, "", Rescued({Girl::KAKO, Girl::RSON, Girl::OMIYO}),
                   Config::END_TYPE_E, 1, 34},
        EndingCase{"kako_with_tanaka", StageId::EP_KAKO_WITH_TANAKA, "", {}, Config::END_TYPE_F, 1, 13},
        EndingCase{"gate_blowup", 38, "gate_blowup", Rescued({Girl::RSON, Girl::YAGAMI, Girl::AGATSUMA}),
                   Config::END_TYPE_G, 0, 8}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

TEST_F(Endings, AnEndingReachedAgainRecordsNothingNewAndTheNextOneOpensTheNextShelf) {
    // One capture spans all the visits below, so the count of one further down covers the first
    // ending and its repeat together.
    engine::Log::Capture log;
    EnterEnding(StageId::EP_KAKO_LAST_MOON);
    ASSERT_TRUE(RunUntil([] { return GameOverShown(); }, 4));
    EXPECT_EQ(OpenShelves(), 1);

    // A new visit of the main scene, as after the title.
    Reload();
    EnterEnding(StageId::EP_KAKO_LAST_MOON);
    ASSERT_TRUE(RunUntil([] { return GameOverShown(); }, 4));
    // The same ending again leaves the count at one. The different ending after the next reload
    // brings it to two, so shelves open by new endings and not by visits.
    EXPECT_EQ(OpenShelves(), 1);
    EXPECT_EQ(log.Count("Epilogue: 4"), 1);

    Reload();
    EnterEnding(StageId::EP_KAKO_WITH_TANAKA);
    ASSERT_TRUE(RunUntil([] { return GameOverShown(); }, 13));
    EXPECT_EQ(OpenShelves(), 2);
    EXPECT_EQ(RecordedEndings(), (std::vector<int>{Config::END_TYPE_D, Config::END_TYPE_F}));
}

TEST_F(Endings, AQuitInTheMiddleOfASequenceLeavesTheStoredGameAsItWas) {
    StartOnStage(StageId::ROOFTOP_START, Rescued({Girl::JBLAIR}));
    Profile().SaveCurrentStatus();
    const std::string stored = engine::Prefs::Store().GetString("user_status_0");
    // Without this check, a save that wrote nothing would let the final comparison pass on two
    // empty strings.
    ASSERT_FALSE(stored.empty());

    Profile().is_disable_save = true;  // as the bear at the terminal does
    Controller()->ChangeStageImmediately(StageId::EP_SNOW_LOAD);
    Wait(5.0f);
    // The live record has moved on to the snow by now, so a save made while quitting would store
    // something different from the rooftop record.
    EXPECT_EQ(Status().current_stage_id, StageId::EP_SNOW_LOAD);
    engine::Input::QueueKey(engine::Key::Escape);
    rt.Step();
    ASSERT_TRUE(Answer("yes"));
    EXPECT_TRUE(engine::Platform::QuitRequested());
    EXPECT_EQ(engine::Prefs::Store().GetString("user_status_0"), stored);
}

// ---- The broken telepod and credits roll A ---------------------------------------------

TEST_F(Endings, TelepodFacesAreOnlyKakoWhileTheTeacherWaitsForHer) {
    // The two waiting rows differ in girl 0 alone. With her rescued, hers is the one face shown,
    // whoever else was rescued; without her there is none, even though others were saved.
    struct Case {
        const char* name;
        RecordSetup setup;
        std::vector<std::string> keys;
    } cases[] = {
        {"nobody", {}, {}},
        {"everyone",
         Rescued({0, 1, 2, 3, 4, 5, 6, 7}),
         {"kako", "rson", "cson", "jack", "yagami", "agatsuma", "omiyo", "sensei"}},
        {"omiyo alone", Rescued({Girl::OMIYO}), {"omiyo"}},
        {"waiting, Kako rescued",
         [](UserStatus& s) {
             Rescued({0, 1, 2, 3, 4, 5, 7})(s);
             s.sensei_waiting_kako = true;
         },
         {"kako"}},
        {"waiting, Kako not rescued",
         [](UserStatus& s) {
             Rescued({1, 2, 3, 4, 5, 7})(s);
             s.sensei_waiting_kako = true;
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserStatus status;
        if (c.setup) c.setup(status);
        // Both rules are asked of a bare record, with no stage laid out, so the whole table can
        // run in one test.
        EXPECT_EQ(EpilogueTelepodError::FaceKeys(status), c.keys);
        // Credits roll A goes on to the telepod exactly when it has a face to show.
        EXPECT_EQ(CreditA_Controller::EndsHere(status), c.keys.empty());
    }
}

TEST_F(Endings, TelepodShowsTheFaceTwoSecondsInAndWithNobodyRecordsNothing) {
    EnterEnding(StageId::EP_TELEPOD_ERROR, Rescued({Girl::CSON}));
    auto* scene = StageScript<EpilogueTelepodError>();
    ASSERT_NE(scene, nullptr);
    engine::SceneObject* face = scene->goTelepodFace->Find("Cson");
    // The waits of 1.9 s and 0.3 s bracket the moment: the face is still hidden just before two
    // seconds and shown by 2.2 s, with the fade already clear.
    Wait(1.9f);
    EXPECT_FALSE(face->activeSelf());
    Wait(0.3f);
    EXPECT_TRUE(face->activeSelf());
    EXPECT_NEAR(SpriteAlpha(scene->goFade), 0, 0.01);

    Reload();
    EnterEnding(StageId::EP_TELEPOD_ERROR);
    // With somebody rescued the game-over screen is up within 9 s, so 12 s without one shows that
    // none is on its way.
    Wait(12.0f);
    EXPECT_FALSE(GameOverShown());
    EXPECT_TRUE(RecordedEndings().empty());
}

TEST_F(Endings, CreditsAGoOnToTheBrokenTelepodAfterATwoSecondFade) {
    struct Case {
        const char* name;
        RecordSetup setup;
    } cases[] = {
        {"Omiyo alone counts", Rescued({Girl::OMIYO})},
        {"waiting, Kako rescued",
         [](UserStatus& s) {
             Rescued({0, 1, 2, 3, 4, 5, 7})(s);
             s.sensei_waiting_kako = true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new record, or the girls rescued in the first would still count in the
        // second.
        Reload();
        StartOnStage(StageId::ROOFTOP_START, c.setup);
        ASSERT_NE(ShowPart("credit_a"), nullptr);
        rt.Step();
        const std::vector<std::string> clips = PlayedClips();
        EXPECT_NE(
            std::find(clips.begin(), clips.end(), AudioManager::Instance->acMusic[MusicId::CREDITS]->name),
            clips.end());
        // The roll is still on the rooftop at 25 s, and 2.1 s later the stage has changed. No
        // game-over screen may show yet, because here the telepod scene records the ending in
        // place of the credits.
        Wait(25.0f);
        EXPECT_EQ(StageName(), "Rooftop_3_ex");
        Wait(2.1f);
        EXPECT_EQ(Status().current_stage_id, StageId::EP_TELEPOD_ERROR);
        EXPECT_FALSE(GameOverShown());
    }
}

TEST_F(Endings, CreditsAWithTheTeacherWaitingAndKakoNotRescuedRecordA) {
    StartOnStage(StageId::ROOFTOP_START, [](UserStatus& s) {
        Rescued({1, 2, 3, 4, 5, 7})(s);
        s.sensei_waiting_kako = true;
    });
    ShowPart("credit_a");
    // The counterpart of the test above: with no face for the telepod to show, the credits end the
    // game themselves and the rooftop stays up.
    ASSERT_TRUE(RunUntil([] { return GameOverShown(); }, 26));
    EXPECT_EQ(GameEnd()->nEpilogueType, Config::END_TYPE_A);
    EXPECT_EQ(StageName(), "Rooftop_3_ex");
}

// ---- The other credits rolls' ends ---------------------------------------------------------

TEST_F(Endings, CreditsRollsLeadOnToTheirNextScene) {
    struct Case {
        const char* name;
        int stage;
        float shown_at;  // when the scene shows its roll
        // Each time is written as the sum of its steps, counted from the scene's entry: 8.5 + 52.5
        // + 2 = 63 s for C, 5 + 21 + 4 = 30 s for D and 5.5 + 38 = 43.5 s for F.
        float changes_at;
        int next;
    } cases[] = {
        {"C in the battle, 2 s after its roll", StageId::EP_DINNER_BATTLE, 8.5f, 8.5f + 52.5f + 2, 84},
        {"D on the bridge, after a 4 s fade", StageId::EP_KAKO_BRIDGE, 5.0f, 5.0f + 21 + 4, 86},
        {"F at the snow end, at the end of its roll", StageId::EP_SNOW_END, 5.5f, 5.5f + 38, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reload();
        EnterEnding(c.stage);
        const double start = engine::Time::time();
        // The extra second lets a late change still be reached and then measured below, where the
        // tolerance is 0.1 s. That line also catches a change that comes too early.
        ASSERT_TRUE(RunUntil([&] { return Status().current_stage_id == c.next; }, c.changes_at + 1));
        EXPECT_NEAR(engine::Time::time() - start, c.changes_at, 0.1);
        EXPECT_FALSE(GameOverShown());
    }
}

TEST_F(Endings, CreditsFChangeStageOnTheirOwnClockWhateverHappensToTheScroll) {
    EnterEnding(StageId::EP_SNOW_END);
    Wait(6.0f);
    engine::SceneObject* roll = Stage()->Find("Credit");
    ASSERT_TRUE(roll && roll->activeSelf());
    engine::Tweens::KillTarget(roll);  // the scroll stops where it is
    // The roll is shown at 5.5 s and lasts 38 s, so the change is due at 43.5 s. At 6 + 37 = 43 s
    // the stage must still be up, and at 43.6 s it must have changed, although the scroll was
    // stopped long before.
    Wait(37.0f);
    EXPECT_EQ(Status().current_stage_id, StageId::EP_SNOW_END);
    Wait(0.6f);
    EXPECT_EQ(Status().current_stage_id, StageId::EP_SERVER_ROOM);
}

// ---- The gate blow-up ----------------------------------------------------------------------

TEST_F(Endings, GateBlowupDropsKakoAndTheRescuedAndBurstsRson) {
    StartOnStage(38, Rescued({Girl::RSON, Girl::AGATSUMA, Girl::JBLAIR}));
    auto* scene = ShowPart("gate_blowup")->GetComponent<GateBlowup>();
    // The record is marked in the scene's first frame, before anyone has visibly fallen.
    rt.Step();
    UserStatus& s = Status();
    EXPECT_TRUE(s.girl_void[Girl::KAKO]);  // not rescued, gone all the same
    EXPECT_TRUE(s.girl_void[Girl::AGATSUMA]);
    EXPECT_TRUE(s.girl_void[Girl::JBLAIR]);
    // Apart from Kako, a girl who was not rescued is not on the gate and so is not marked.
    EXPECT_FALSE(s.girl_void[Girl::YAGAMI]);
    EXPECT_FALSE(s.girl_void[Girl::SENSEI]);
    EXPECT_FLOAT_EQ(SpriteAlpha(scene->goRson), 0);

    Wait(3.5f);  // every fall is over
    // (within the swing of the scene's punch)
    EXPECT_NEAR(scene->goGirls[2]->transform().position().y, -120, 1.5);  // Kako
    EXPECT_NEAR(scene->goGirls[0]->transform().position().y, 300, 1.5);   // Yagami stays
    EXPECT_TRUE(scene->goSandSmokeL[3]->activeSelf());
    EXPECT_FALSE(scene->goSandSmokeL[1]->activeSelf());
    // The fall sounds differ by girl, and the three together account for everyone who fell.
    EXPECT_EQ(Plays(SoundId::FALL_HEAVY), 2);  // Kako and J. Blair
    EXPECT_EQ(Plays(SoundId::FALL_LIGHT), 1);  // Agatsuma
    EXPECT_EQ(murkhold_app::GameView::HeartState(Girl::AGATSUMA), "void");
    // Kako carries the void flag as well, yet her heart must not read void, so the flag alone does
    // not decide what a heart shows.
    EXPECT_NE(murkhold_app::GameView::HeartState(Girl::KAKO), "void");
    EXPECT_FALSE(s.girl_dead[Girl::RSON]);

    // This reaches 6.5 s after the scene's start. The burst came at 5.7 s and the game-over screen
    // is due at 5.5 + 1.5 = 7 s, so it is still absent here and must come within the next 0.6 s.
    Wait(3.0f);  // Rson stopped at 5.5 s, burst 0.2 s later, and the blood rains
    EXPECT_TRUE(s.girl_dead[Girl::RSON]);
    EXPECT_EQ(Plays(SoundId::RSON_SWELL), 1);
    // The swelling sound takes the place of her usual death cry, which must not be heard as well.
    EXPECT_EQ(Plays(GameController::DeathCrySound(Girl::RSON)), 0);
    EXPECT_TRUE(scene->goRson_burst->activeSelf());
    EXPECT_TRUE(scene->goBloodRain->activeSelf());
    EXPECT_TRUE(AudioManager::Instance->GetAudioLoop_bloodrain()->IsLoopPlaying());
    EXPECT_FALSE(GameOverShown());
    ASSERT_TRUE(RunUntil([] { return GameOverShown(); }, 0.6f));  // 1.5 s after she stopped

    // The scene going stops the rain.
    Controller()->ChangeStageImmediately(StageId::ROOFTOP_START);
    rt.Step();
    EXPECT_FALSE(AudioManager::Instance->GetAudioLoop_bloodrain()->IsLoopPlaying());
}

// ---- Omiyo's gun ---------------------------------------------------------------------------

TEST_F(Endings, OmiyosGunKillsTheRescuedFromTheTeacherDownButNeverKako) {
    EnterEnding(StageId::EP_OMIYO_GUN, Rescued({Girl::KAKO, Girl::RSON, Girl::AGATSUMA, Girl::SENSEI}));
    auto* scene = StageScript<EpilogueOmiyoGun>();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->goGirlEscape[Girl::SENSEI]->activeSelf());  // the highest rescued one runs
    EXPECT_FALSE(scene->goGirlEscape[Girl::AGATSUMA]->activeSelf());
    const double start = engine::Time::time();

    // Glide 1.5 s, walk 1.5 s, aim; the gun fires 1 s later.
    ASSERT_TRUE(RunUntil([&] { return Status().girl_dead[Girl::SENSEI]; }, 4.5f));
    const double fired = engine::Time::time();
    // Gliding for 1.5 s, walking for 1.5 s and aiming for 1 s add up to 4 s.
    EXPECT_NEAR(fired - start, 4.0, 0.05);
    // All the deaths are recorded in the same frame as the shot, with no step between these
    // checks; it is the cries that are spread out in time.
    EXPECT_TRUE(Status().girl_dead[Girl::AGATSUMA]);
    EXPECT_TRUE(Status().girl_dead[Girl::RSON]);
    EXPECT_TRUE(Status().girl_rescued[Girl::KAKO]);
    EXPECT_FALSE(Status().girl_dead[Girl::KAKO]);
    // Long enough for the last cry, which is due 0.3 + 2 × 0.2 = 0.7 s after the shot.
    Wait(1.0f);
    // The cries, the teacher first, 0.3 s after the shot and 0.2 s apart.
    const int cries[] = {Girl::SENSEI, Girl::AGATSUMA, Girl::RSON};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cries[i]);
        const std::vector<double> at = PlayTimes(GameController::DeathCrySound(cries[i]));
        ASSERT_EQ(at.size(), 1u);
        // The expected delays are 0.3, 0.5 and 0.7 s; the small tolerance allows for a sound
        // starting on a whole frame.
        EXPECT_NEAR(at[0] - fired, 0.3 + 0.2 * i, 0.03);
    }
    EXPECT_EQ(murkhold_app::GameView::HeartState(Girl::RSON), "dead");
    EXPECT_EQ(Plays(SoundId::GUN_LANDS), 1);
    EXPECT_EQ(Plays(SoundId::GUN_COCK), 1);
    EXPECT_TRUE(scene->goGunEfx[0]->activeSelf());
    // It is now 2 s after she took aim, one second of aiming and one since the shot. The credits
    // are due at 3 s, so they are still hidden here and shown after the next 1.1 s.
    EXPECT_FALSE(scene->goCredit->activeSelf());
    Wait(1.1f);  // 3 s after she took aim
    EXPECT_TRUE(scene->goCredit->activeSelf());
}

// ---- The snow, the satellite ----------------------------------------------------------------

TEST_F(Endings, SnowRoadTrailStopsGrowingAtItsFullLengthAndTheSneezeLeadsOn) {
    EnterEnding(StageId::EP_SNOW_LOAD, Rescued({Girl::JBLAIR}));
    auto* walk = Stage()->Find("KumaWalk/Kuma")->GetComponent<EventKumaWalk>();
    ASSERT_NE(walk, nullptr);
    // The footfall handler is called directly, more often than the road needs, to reach the limit.
    // The trail then stays at 202, and the sprite's width has to match the value the script keeps.
    for (int i = 0; i < 25; ++i) walk->OnFootStep_2();
    EXPECT_FLOAT_EQ(walk->width, 202);
    EXPECT_FLOAT_EQ(walk->goFootstep->GetComponent<engine::SpriteRenderer>()->size.x, 202);

    // The animations' footfalls and sneeze, as they play.
    Reload();
    EnterEnding(StageId::EP_SNOW_LOAD, Rescued({Girl::JBLAIR}));
    // The reload has replaced the stage, so the earlier pointer must not be used any more and the
    // component is looked up again.
    walk = Stage()->Find("KumaWalk/Kuma")->GetComponent<EventKumaWalk>();
    Wait(9.5f);
    EXPECT_GT(walk->width, 150);
    EXPECT_GT(Plays(SoundId::SNOW_FOOTSTEP), 5);
    EXPECT_EQ(Plays(SoundId::SNEEZE), 0);
    // The sneeze falls between 9.5 s and 10.5 s. By then the footfalls of the animation have
    // brought the trail to the same full length as the direct calls did.
    Wait(1.0f);
    EXPECT_EQ(Plays(SoundId::SNEEZE), 1);
    EXPECT_FLOAT_EQ(walk->width, 202);
    // Marked after the sneeze, so the music found below must have started since then.
    const size_t mark = Mark();
    ASSERT_TRUE(RunUntil([] { return Status().current_stage_id == StageId::EP_SNOW_END; }, 3.5f));
    rt.Step();
    // The end of the snow starts its music.
    const std::vector<std::string> clips = PlayedSince(mark);
    EXPECT_NE(std::find(clips.begin(), clips.end(), AudioManager::Instance->acMusic[MusicId::SNOW_END]->name),
              clips.end());
}

TEST_F(Endings, SatelliteRisesOpensAndFiresBeforeTheScreenFades) {
    EnterEnding(StageId::EP_SERVER_ROOM, Rescued({Girl::JBLAIR}));
    Wait(6.7f);
    EXPECT_EQ(Plays(SoundId::WIND_HOWL), 1);
    EXPECT_EQ(Plays(SoundId::HATCH_OPEN), 1);
    engine::SceneObject* laser = Stage()->Find("Satellite/Nozzle/Laser");
    // The laser is in the scene from the start and is merely inactive, so Find returns it before
    // it has fired.
    EXPECT_FALSE(laser->activeSelf());
    Wait(2.0f);
    EXPECT_EQ(Plays(SoundId::NOZZLE_FIRE), 1);
    EXPECT_TRUE(Stage()->Find("Satellite/Nozzle/EnergySpark")->activeSelf());
    EXPECT_TRUE(laser->activeSelf());
    // The stars keep flowing while the beam fires, at a quarter of normal speed; they are slowed,
    // not stopped.
    EXPECT_TRUE(Stage()->Find("StarFlow")->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_FLOAT_EQ(Stage()->Find("StarFlow")->GetComponent<engine::ParticleSystem>()->simulationSpeed,
                    0.25f);
    EXPECT_FALSE(GameOverShown());
}

// ---- The dinner table and the battle ------------------------------------------------------

TEST_F(Endings, DinnerTableLeavesThePlatesWhereTheyWereSetAndFadesToTheBattle) {
    EnterEnding(StageId::EP_DINNER_TABLE);
    auto* table = StageScript<DinnerTable>();
    ASSERT_NE(table, nullptr);
    EXPECT_FLOAT_EQ(SpriteAlpha(table->goSensei[0]), 0);
    // The terms add up to 12.1 s.
    Wait(1.0f + 8.0f + 2.0f + 1.1f);  // the last entrance has moved the chair
    const engine::Vec3 plates[] = {{-21, -12.5f, 0}, {-21, -6, 0}, {-3.5f, -9.5f, 0}, {13, -7.5f, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Each plate is a child of the figure who sets it, so its own world position and alpha are
        // checked, to show that it stays in place and fully visible once the entrances are over.
        engine::SceneObject* plate = table->goSensei[i]->Find("plate");
        EXPECT_NEAR(plate->transform().position().x, plates[i].x, 0.01);
        EXPECT_NEAR(plate->transform().position().y, plates[i].y, 0.01);
        EXPECT_FLOAT_EQ(plate->GetComponent<engine::SpriteRenderer>()->color.a, 1);
    }
    EXPECT_NEAR(table->goChair->transform().position().y, 16, 0.5);
    // Four plates are set with two sounds, each heard twice.
    EXPECT_EQ(Plays(SoundId::PLATE_SET_1), 2);
    EXPECT_EQ(Plays(SoundId::PLATE_SET_2), 2);
    EXPECT_EQ(Plays(SoundId::CHAIR_SCRAPE), 1);
    // Kako: in at 14 s, checks 6.5 s, off to -60 by 24.5 s, looks back 1 s, gone at 29.5 s.
    const double start = engine::Time::time() - 12.1;
    ASSERT_TRUE(RunUntil([] { return Status().current_stage_id == StageId::EP_DINNER_BATTLE; }, 20));
    EXPECT_NEAR(engine::Time::time() - start, 29.5, 0.1);
}

// Fixture that starts each test at the first frame of the battle. The battle pointer belongs to
// that stage, so a test that runs on to a later stage must not use it from then on.
class Battle : public Endings {
protected:
    void SetUp() override {
        Endings::SetUp();
        EnterEnding(StageId::EP_DINNER_BATTLE);
        battle = StageScript<DinnerBattle>();
        // A fatal failure here makes the framework skip the test body, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(battle, nullptr);
    }
    bool InPhase(int phase, float seconds) {
        return RunUntil([this, phase] { return battle->phase == phase; }, seconds);
    }
    // Waits for the special pose and taps SPECIAL in it; false when it did
    // not come within the introduction, one charge and a turn.
    bool HitInTheWindow() {
        // Sixteen seconds cover the introduction, a full charge and a turn, so the helper works
        // from the start of the battle as well as after an earlier hit.
        if (!InPhase(DinnerBattle::PHASE_WINDOW, 16)) return false;
        return Tap("OnClickSpecial");
    }
    DinnerBattle* battle = nullptr;
};

TEST_F(Battle, SpecialOutsideTheWindowThrowsTheChargeAway) {
    engine::ParticleSystem* discard = battle->psPowerDiscard.get();
    ASSERT_TRUE(Tap("OnClickSpecial"));  // in the introduction: nothing charged
    // Nothing had been charged in the introduction, so the tap throws away zero particles and
    // leaves the charge time at its full value.
    EXPECT_EQ(discard->maxParticles, 0);
    EXPECT_FLOAT_EQ(battle->time_to_waza, DinnerBattle::WAZA_CHARGE_TIME);

    ASSERT_TRUE(InPhase(DinnerBattle::PHASE_FIGHT, 7));
    Wait(4.0f);
    const float left = battle->time_to_waza;
    // Makes sure that the window is still well away, so the tap below counts as outside it.
    ASSERT_GT(left, 2.5f);
    ASSERT_TRUE(Tap("OnClickSpecial"));
    // Three particles fly off for each second charged, and the fraction is dropped: 4.1 s of
    // charge would give 12.3 and so 12 particles.
    EXPECT_EQ(discard->maxParticles, static_cast<int>((DinnerBattle::WAZA_CHARGE_TIME - left) * 3));
    EXPECT_TRUE(discard->isPlaying());
    EXPECT_FLOAT_EQ(battle->time_to_waza, DinnerBattle::WAZA_CHARGE_TIME);
    EXPECT_FLOAT_EQ(battle->psSwordPower->emissionRate, 0);
    EXPECT_EQ(battle->sensei_hp, 3);
    EXPECT_EQ(battle->phase, DinnerBattle::PHASE_FIGHT);
}

TEST_F(Battle, BlowsAreTradedFromTheCatchOnAndPlayThroughTheColliders) {
    ASSERT_TRUE(InPhase(DinnerBattle::PHASE_FIGHT, 7));
    EXPECT_EQ(Plays(SoundId::SWORD_CATCH), 0);
    std::vector<double> exchanges;
    float last_turn = battle->turn_omiyo;
    const double caught = engine::Time::time();
    while (engine::Time::time() - caught < 6.5) {
        rt.Step();
        // The turn timer rising from one frame to the next marks a new exchange, so its time is
        // noted, counted from the catch.
        if (battle->turn_omiyo > last_turn) exchanges.push_back(engine::Time::time() - caught);
        last_turn = battle->turn_omiyo;
    }
    // The first exchange comes at about 0.2 s and the gaps are at most 2 s, so even the slowest
    // fight has them near 0.2, 2.2 and 4.2 s, and three fit into 6.5 s.
    ASSERT_GE(exchanges.size(), 3u);
    EXPECT_NEAR(exchanges[0], 0.2, 0.04);
    for (size_t i = 1; i < exchanges.size(); ++i) {
        // The times are seen at whole frames, so both limits of the gap, 0.75 and 2 s, get a small
        // margin.
        EXPECT_GE(exchanges[i] - exchanges[i - 1], 0.75 - 0.02);
        EXPECT_LE(exchanges[i] - exchanges[i - 1], 2.0 + 0.04);
    }
    EXPECT_EQ(Plays(SoundId::SWORD_CATCH), 1);  // the catch animation's event
    const int clashes =
        Plays(SoundId::SWORD_HIT_1) + Plays(SoundId::SWORD_HIT_2) + Plays(SoundId::SWORD_HIT_SPARK);
    // One clash fewer is allowed, because the last exchange may have begun just before the loop
    // ended and not have met yet.
    EXPECT_GE(clashes, static_cast<int>(exchanges.size()) - 1);
    EXPECT_GT(battle->psSwordPower->emissionRate, 0);
}

TEST_F(Battle, ContactsCloserThanATenthOfASecondAreIgnored) {
    ASSERT_TRUE(InPhase(DinnerBattle::PHASE_FIGHT, 7));
    auto* body = battle->goOmiyo->GetComponent<BattleOmiyoBody>();
    auto* teacher = battle->goSensei->GetComponent<engine::Collider2D>();
    Wait(0.1f);
    const size_t mark = Mark();
    // Any of the three sounds may stand for a contact, so they are counted together, from the mark
    // on.
    const auto clashes = [&] {
        return Plays(SoundId::SWORD_HIT_1, mark) + Plays(SoundId::SWORD_HIT_2, mark) +
               Plays(SoundId::SWORD_HIT_SPARK, mark);
    };
    // The last hit is put a second back, so that a real contact in the wait above cannot swallow
    // the first one made here.
    body->previous_hit_time = static_cast<float>(engine::Time::time()) - 1;
    body->OnTriggerEnter2D(*teacher);
    body->OnTriggerEnter2D(*teacher);
    EXPECT_EQ(clashes(), 1);
    Wait(0.05f);
    body->OnTriggerEnter2D(*teacher);
    EXPECT_EQ(clashes(), 1);
    Wait(0.06f);
    // This contact comes 0.11 s after the one that counted but 0.06 s after the one ignored. It is
    // accepted, so an ignored contact does not start the interval anew.
    body->OnTriggerEnter2D(*teacher);
    EXPECT_EQ(clashes(), 2);
}

TEST_F(Battle, AHitCountsAtTheTapInTheWindowAndTheDashPlaysTheDamage) {
    ASSERT_TRUE(InPhase(DinnerBattle::PHASE_WINDOW, 16));
    // The trigger may still be waiting or may already have been taken by the animator, depending
    // on the order of updates in the frame, so either is accepted.
    EXPECT_TRUE(battle->goOmiyo->GetComponent<engine::Animator>()->GetTrigger("waza") ||
                battle->goOmiyo->GetComponent<engine::Animator>()->IsInState("waza"));
    const size_t mark = Mark();
    ASSERT_TRUE(Tap("OnClickSpecial"));
    EXPECT_EQ(battle->phase, DinnerBattle::PHASE_SPECIAL);
    // The hit is counted at the tap itself, so the result does not depend on the dash reaching
    // her; the sound follows within half a second.
    EXPECT_EQ(battle->sensei_hp, 2);
    EXPECT_EQ(Plays(SoundId::SPECIAL_HIT, mark), 0);  // the dash has not reached her yet
    Wait(0.5f);
    EXPECT_EQ(Plays(SoundId::SPECIAL_HIT, mark), 1);
    EXPECT_FALSE(battle->goOmiyo->GetComponent<BattleOmiyoBody>()->is_special);
    ASSERT_TRUE(InPhase(DinnerBattle::PHASE_FIGHT, 2));
    // Once the fight goes on, the dash must have left nothing behind: she stands at her starting
    // place and her collider is on again, without which no further blow would be exchanged.
    EXPECT_NEAR(battle->goOmiyo->transform().position().x, DinnerBattle::INIT_OMIYO_X, 0.01);
    EXPECT_TRUE(battle->goOmiyo->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(Profile().winner_is_omiyo);
}

TEST_F(Battle, AMissedWindowClosesAfterHalfASecond) {
    ASSERT_TRUE(InPhase(DinnerBattle::PHASE_WINDOW, 16));
    const double opened = engine::Time::time();
    ASSERT_TRUE(InPhase(DinnerBattle::PHASE_FIGHT, 1));
    EXPECT_NEAR(engine::Time::time() - opened, DinnerBattle::WAZA_WINDOW, 0.04);
    EXPECT_EQ(battle->sensei_hp, 3);
    // A missed window costs the whole charge, so the next one needs the full time again, and the
    // teacher loses no strength.
    EXPECT_FLOAT_EQ(battle->time_to_waza, DinnerBattle::WAZA_CHARGE_TIME);
}

TEST_F(Battle, ThreeHitsInTimeMakeOmiyoTheWinnerAndTheSealBreaks) {
    for (int hit = 1; hit <= 3; ++hit) {
        SCOPED_TRACE(hit);
        ASSERT_TRUE(HitInTheWindow());
        EXPECT_EQ(battle->sensei_hp, 3 - hit);
        // The winner is set by the third hit and not before, while the battle is still on.
        EXPECT_EQ(Profile().winner_is_omiyo, hit == 3);
    }
    // The credits lead on to Kako with Tanaka, and behind its game-over
    // screen the seal breaks.
    ASSERT_TRUE(RunUntil([] { return Status().current_stage_id == StageId::EP_KAKO_WITH_TANAKA; }, 60));
    ASSERT_TRUE(RunUntil([] { return Status().current_stage_id == StageId::EP_BREAK_SEAL; }, 15));
    EXPECT_EQ(GameEnd()->nEpilogueType, Config::END_TYPE_F);
    rt.Step();
    // The same ending shows title 1 when entered without a battle, 3 when Omiyo has won and 2 when
    // she has lost.
    EXPECT_EQ(GameOverTitle(), 3);
    EXPECT_TRUE(Profile().user_config.release_ex_library);
    engine::SceneObject* chain = Stage()->Find("Seal/Chain_1");
    const size_t mark = Mark();
    // The first wait ends just before three seconds and the second just after, so the chain must
    // break in between, with its sound played once.
    Wait(2.9f);
    EXPECT_FALSE(chain->activeSelf());
    Wait(0.2f);
    EXPECT_TRUE(chain->activeSelf());
    EXPECT_FALSE(Stage()->Find("Seal/Chain_0")->activeSelf());
    EXPECT_EQ(Plays(SoundId::SEAL_BREAK, mark), 1);
}

TEST_F(Battle, FewerHitsLeaveTheTeacherTheWinnerAndOmiyoFades) {
    ASSERT_TRUE(HitInTheWindow());
    ASSERT_TRUE(HitInTheWindow());
    ASSERT_TRUE(RunUntil([] { return Status().current_stage_id == StageId::EP_KAKO_WITH_TANAKA; }, 60));
    // Two hits of the three needed leave the flag unset, and this flag picks the stage that
    // follows the ending.
    EXPECT_FALSE(Profile().winner_is_omiyo);
    ASSERT_TRUE(RunUntil([] { return Status().current_stage_id == StageId::EP_OMIYO_DIED; }, 15));
    rt.Step();
    EXPECT_EQ(GameOverTitle(), 2);
    EXPECT_FALSE(Profile().user_config.release_ex_library);
    auto* omiyo = Stage()->Find("Omiyo")->GetComponent<engine::SpriteRenderer>();
    // The two fades run one after the other: the background is gone by 3 s while Omiyo is still
    // fully visible, and she is gone by 6.1 s.
    Wait(3.0f);
    EXPECT_NEAR(Stage()->Find("Base")->GetComponent<engine::SpriteRenderer>()->color.a, 0, 0.01);
    EXPECT_FLOAT_EQ(omiyo->color.a, 1);
    Wait(3.1f);
    EXPECT_NEAR(omiyo->color.a, 0, 0.01);
    // Losing changes the title and the closing stage, but the ending recorded is still F and
    // nothing else.
    EXPECT_EQ(RecordedEndings(), std::vector<int>{Config::END_TYPE_F});
}

// ---- Kako's run without its music -------------------------------------------------------------

TEST_F(Endings, KakoPursuitRunsTheBridgeWithoutMusicOrCredits) {
    StartOnStage(StageId::ROOFTOP_START);
    engine::SceneObject* root = engine::SceneObject::Create("Pursuit");
    auto part = [root](const char* name) {
        engine::SceneObject* o = engine::SceneObject::Create(name, root);
        // The parts are plain opaque black sprites, enough for the script to move and fade without
        // the pictures of a real scene.
        o->AddComponent<engine::SpriteRenderer>()->color = {0, 0, 0, 1};
        return engine::Ref<engine::SceneObject>(o);
    };
    auto* pursuit = root->AddComponent<KakoPursuit>();
    pursuit->goFade = part("Fade");
    pursuit->goCredit = part("Credit");
    pursuit->goBridge = part("Bridge");
    pursuit->goBg = part("Bg");
    pursuit->goKako = part("Kako");
    // Hidden from the start, so that the check at the end shows that the script never brought the
    // credits up.
    pursuit->goCredit->SetActive(false);
    const size_t mark = Mark();
    Wait(2.1f);
    EXPECT_NEAR(SpriteAlpha(pursuit->goFade), 0, 0.01);
    Wait(11.0f);  // into the bridge's second run of 12 s
    EXPECT_LT(pursuit->goBridge->transform().position().x, 40);
    // The waits so far come to 13.1 s, so this one ends at 143.9 s, just short of twelve runs of
    // 12 s. Kako must still be at 0 there, and 1.3 s later she has run off to -120.
    Wait(12 * 12.0f - 13.1f - 0.1f);
    EXPECT_NEAR(pursuit->goKako->transform().position().x, 0, 0.01);
    Wait(1.3f);
    EXPECT_NEAR(pursuit->goKako->transform().position().x, -120, 0.01);
    EXPECT_NEAR(pursuit->goBg->transform().position().x, 96, 0.01);
    EXPECT_FALSE(pursuit->goCredit->activeSelf());
    EXPECT_TRUE(PlayedSince(mark).empty());
}

// ---- Checks when a template loads -------------------------------------------------------------

TEST_F(Endings, AScenesMissingReferencesAreErrorsOfItsTemplate) {
    // The three rows are a field left out, an object without the needed component, and an animator
    // whose controller has no such trigger. The message names the script and the field in each, so
    // that the template can be corrected from it.
    struct Case {
        const char* yaml;
        const char* message;
    } cases[] = {
        {"name: S\ncomponents:\n  - type: KakoLastMoon\n",
         "KakoLastMoon needs goFade, an object of its scene"},
        {"name: S\ncomponents:\n  - {type: KakoLastMoon, goFade: F}\nchildren:\n  - name: F\n",
         "KakoLastMoon needs goFade, an object with a SpriteRenderer ('F' has none)"},
        {"name: S\ncomponents:\n  - {type: EpilogueOmiyoGun, goOmiyo_Walk: W}\nchildren:\n  - name: W\n"
         "    components:\n      - {type: Animator, controller: murkhold/anim/ep_pose_on}\n",
         "EpilogueOmiyoGun needs goOmiyo_Walk, an animator with the trigger \"off\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaml);
        // The template is built in memory from the text and validated without being laid out, so
        // the errors come from the check at loading and not from a script that runs.
        auto t = std::make_shared<engine::Template>();
        t->path = "test/ending";
        std::string parse_error;
        ASSERT_TRUE(engine::Value::ParseYaml(c.yaml, "test/ending.yaml", t->root, parse_error))
            << parse_error;
        const std::vector<std::string> errors = t->Validate();
        // Other errors may stand beside the expected one, since these small scenes leave further
        // references unset, so it is enough that one of them contains the message.
        bool found = false;
        for (const std::string& e : errors) found = found || e.find(c.message) != std::string::npos;
        EXPECT_TRUE(found) << (errors.empty() ? std::string("no errors") : errors.front());
    }
}

}  // namespace
}  // namespace murkhold_test
