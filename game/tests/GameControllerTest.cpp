// The game controller on the real main scene: the start of a new or a
// continued game, the faded stage change and its veil, the step countdowns,
// deaths and rescues, and the back key.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ConfirmEvent.h"
#include "FakeAdsSdk.h"
#include "MainSceneFixture.h"
#include "engine/AudioListener.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/StageId.h"
#include "murk_b/UI/GirlHeartController.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UI/UIController.h"

namespace murkhold_test {
namespace {

using GameFlow = MainSceneTest;

// Null when nothing carries the tag, and also when the tagged object has no UIController. The
// object is looked up on each call, so no pointer outlives a scene reload; the tests of the girls'
// hearts dereference the result directly and so need a started main scene.
UIController* Hud() {
    engine::SceneObject* hud = engine::FindWithTag("ui");
    return hud ? hud->GetComponent<UIController>() : nullptr;
}

// The veil the fade puts on a stage root: the sprite renderer drawn at the
// fade's sorting order.
engine::SpriteRenderer* Veil(engine::SceneObject* stage) {
    if (!stage) return nullptr;
    // A stage root may hold further sprite renderers of its own, so the sorting order is what
    // tells the veil apart. The tests read a null result as "no veil on this stage".
    for (auto* r : stage->GetComponents<engine::SpriteRenderer>())
        if (r->sortingOrder == GameController::TRANSITION_SORTING_ORDER) return r;
    return nullptr;
}

// Rounds to the nearest step instead of cutting off, so an alpha set as n / 255.0f reads back as n
// even if the product lands a hair below it.
int Alpha8(const engine::SpriteRenderer& r) {
    return static_cast<int>(std::lround(r.color.a * 255.0f));
}

// The offer is read from the picture's tint: only opaque, untinted white counts. A missing HUD or
// picture reads as no offer.
bool QuickLoadOffered() {
    UIController* hud = Hud();
    return hud && hud->imgQuickLoad && hud->imgQuickLoad->color == engine::Color(1, 1, 1, 1);
}

// ---- the start of the main scene -------------------------------------------

struct StartCase {
    // Becomes the last part of the test's name, so it must be unique in the table and keep to
    // letters, digits and underscores.
    const char* name;
    int step_count;
    int current_stage_id;
    int expected_stage_id;
    const char* expected_stage;
    // In each row this equals the id the record named before the start, even when the start goes
    // elsewhere: a saved 200 stays here while the current stage becomes the rooftop.
    int expected_previous;
    // Zero for a record at step 0, one for a record that already has steps.
    size_t expected_snapshots;
};

// TEST_P needs a fixture with the parameter interface, so these cases get a suite of their own on
// top of the same main scene fixture.
class GameFlowStart : public MainSceneTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(GameFlowStart, StageAndSnapshotsFollowTheRecord) {
    const StartCase& c = GetParam();
    // The record has to be complete before StartMain, which picks the stage from it. The step
    // count decides between a new and a continued game; the stage id counts only for the latter.
    Status().step_count = c.step_count;
    Status().current_stage_id = c.current_stage_id;
    // The start has to carry the saved level over to the audio listener: a stored 3 is expected
    // there as 0.6, which is 3 / 5.
    Profile().user_config.master_volume = 3;
    // Opened before the start, since the line looked for below is written during it.
    engine::Log::Capture log;
    StartMain();

    EXPECT_TRUE(log.Contains("GameController - Start"));
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.6f);
    EXPECT_FALSE(engine::Platform::MultiTouchEnabled());
    EXPECT_EQ(StageName(), c.expected_stage);
    EXPECT_EQ(Status().current_stage_id, c.expected_stage_id);
    EXPECT_EQ(Profile().previous_stage_id, c.expected_previous);
    EXPECT_EQ(Status().step_count, c.step_count);
    EXPECT_EQ(Profile().list_quick_status.size(), c.expected_snapshots);
    EXPECT_EQ(engine::FindGameObjectsWithTag("stage").size(), 1u);
}

// The lambda at the end names each case after its row, so a failure reads
// GameFlow/GameFlowStart.StageAndSnapshotsFollowTheRecord/continued.
INSTANTIATE_TEST_SUITE_P(
    GameFlow, GameFlowStart,
    ::testing::Values(
        // A new record always begins on the rooftop, whatever stage it names.
        StartCase{"new_record", 0, 0, StageId::ROOFTOP_START, "Rooftop_3_ex", 0, 0},
        StartCase{"new_record_naming_a_stage", 0, StageId::ROOFTOP_ALTERNATOR, StageId::ROOFTOP_START,
                  "Rooftop_3_ex", StageId::ROOFTOP_ALTERNATOR, 0},
        // A continued game comes back where it was, with its first snapshot.
        StartCase{"continued", 5, StageId::ROOFTOP_ALTERNATOR, StageId::ROOFTOP_ALTERNATOR, "RoofTop_4_ex",
                  StageId::ROOFTOP_ALTERNATOR, 1},
        // A saved stage without a template resumes on the rooftop (logged).
        StartCase{"continued_on_a_stage_not_built", 5, 200, StageId::ROOFTOP_START, "Rooftop_3_ex", 200, 1}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// The title's pictures are no longer kept once the game scene is created:
// a picture still held elsewhere is read afresh when asked for again.
TEST_F(GameFlow, StartReleasesPicturesNoLongerUsed) {
    const std::string title_picture = "murkhold/sprite/title/saw";
    // Held to the end of the test, so the first sprite stays alive and a fresh one cannot compare
    // equal by landing at the same address.
    engine::SpriteRef held = engine::Resources::LoadSprite(title_picture);
    ASSERT_NE(held, nullptr);
    // The baseline: without a scene start in between, a second request gives the same sprite. Only
    // with this settled does the inequality at the end show that the start released it.
    ASSERT_EQ(engine::Resources::LoadSprite(title_picture), held);
    StartMain();
    engine::SpriteRef again = engine::Resources::LoadSprite(title_picture);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, held);
}

TEST_F(GameFlow, NewGameOffersTheQuickLoadOnlyOnceTenSnapshotsExist) {
    StartMain();
    ASSERT_EQ(StageName(), "Rooftop_3_ex");
    engine::Destroy(engine::FindWithTag("tutorial"));
    EXPECT_FALSE(QuickLoadOffered());
    // A step asks for the offer before it takes its own snapshot: the step
    // that finds ten snapshots is the first to offer the quick load.
    for (int step = 1; step <= Config::QUICK_SAVE_STEP + 1; ++step) {
        // Taken before the trip, because that is the count the offer goes by. With a limit of ten,
        // step 10 finds nine snapshots and offers nothing, while step 11 finds ten and offers the
        // quick load.
        size_t snapshots_before = Profile().list_quick_status.size();
        // Odd steps go to the capsule and even ones back to the start, so each trip leads to a
        // stage other than the present one.
        Travel(step % 2 ? StageId::ROOFTOP_CAPSULE : StageId::ROOFTOP_START);
        ASSERT_EQ(Status().step_count, step);
        EXPECT_EQ(Profile().list_quick_status.size(), static_cast<size_t>(step));
        EXPECT_EQ(QuickLoadOffered(), snapshots_before >= static_cast<size_t>(Config::QUICK_SAVE_STEP))
            << "after step " << step;
    }
    EXPECT_TRUE(QuickLoadOffered());
}

TEST_F(GameFlow, ContinuedGameRefillsTheSavedSlots) {
    Status().step_count = 4;
    Status().current_stage_id = StageId::ROOFTOP_START;
    // The refill closes the gaps and keeps the order: {0, WEIGHT, 0, ROPE_LADDER} comes back as
    // {WEIGHT, ROPE_LADDER, 0, 0}, as the snapshot check below shows.
    Status().set_slot_items = {0, Item::WEIGHT, 0, Item::ROPE_LADDER};
    Status().item_status[Item::WEIGHT] = 1;
    Status().item_status[Item::ROPE_LADDER] = 1;
    StartMain();
    InventoryController* inventory = InventoryController::Instance.get();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->GetOwnItemList(), (std::vector<int>{Item::WEIGHT, Item::ROPE_LADDER}));
    // The first snapshot already holds the refilled slots.
    ASSERT_EQ(Profile().list_quick_status.size(), 1u);
    EXPECT_EQ(Profile().list_quick_status[0].set_slot_items,
              (std::array<int, 4>{Item::WEIGHT, Item::ROPE_LADDER, 0, 0}));
}

TEST_F(GameFlow, OnlyLaterMainSceneStartsShowAnInterstitial) {
    // Has to be in place before StartMain, because the first start already asks for an ad.
    fake_ads::ScopedFakeAds ads;
    engine::Log::Capture log;
    StartMain();
    // Asked(true) counts the requests for app-open ads, Asked(false) those for interstitials.
    EXPECT_EQ(ads->Asked(true), 1) << "the app-open ad starts loading";
    EXPECT_EQ(ads->Asked(false), 0) << "no interstitial at the first start";
    // The first start leaves this flag down; the next start, further below, is the one that asks
    // for an interstitial.
    EXPECT_FALSE(Profile().first_interstitial_skip);

    // Back in the game scene (after the title, a slot load or a quick load),
    // past the wait after launch.
    rt.RunFor(AdMob::WAIT_TO_ADS);
    engine::SceneManager::LoadScene(Config::MAIN_SCENE_ID);
    StartMain();
    EXPECT_EQ(ads->Asked(false), 1) << "a later start asks for the interstitial it has none of";
    EXPECT_EQ(ads->Asked(true), 1) << "the app-open ads are set up once a run";
    EXPECT_EQ(log.Count("GameController - Start"), 2);
}

// ---- stage changes -----------------------------------------------------------

TEST_F(GameFlow, FadeVeilsTheOldStageOutAndTheNewOneIn) {
    // Any step count above zero makes this a continued game, so the start honours the stage id set
    // on the next line.
    Status().step_count = 1;
    Status().current_stage_id = StageId::ROOFTOP_START;
    StartMain();
    // Good only while the old stage exists. The fade destroys that root midway, so the pointer is
    // used before the frame loop and the loop asks for Stage() anew.
    engine::SceneObject* old_stage = Stage();
    Controller()->ChangeStage(StageId::ROOFTOP_CAPSULE);
    // ChangeStage sets up the fade within the call: the flag, the veil and its collider are all
    // checked before a single frame has run.
    ASSERT_TRUE(Controller()->is_scene_transition);

    engine::SpriteRenderer* veil = Veil(old_stage);
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(veil->sprite, Controller()->spFade);
    // The veil starts as a dark grey with alpha 0, so it is present and takes taps before it can
    // be seen.
    EXPECT_EQ(veil->color, engine::Color(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 0));
    auto* collider = old_stage->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    // The collider matches the drawn veil, so whatever the veil covers is also shielded from taps.
    EXPECT_EQ(collider->size, veil->DrawnSize());
    // The veil takes a tap on the door beneath it.
    engine::Vec2 door =
        engine::Camera::main()->WorldToScreenPoint(old_stage->Find("GrayDoor")->transform().position().xy());
    // The tap lands on the stage root, which wears the veil's collider, and finds no receiver. The
    // door under it therefore cannot start a second change.
    engine::TapResult probe = engine::Input::Probe(door);
    EXPECT_EQ(probe.hit.get(), old_stage);
    EXPECT_EQ(probe.receiver.get(), nullptr);

    // Each frame: which stage wears the veil and its 8-bit alpha.
    std::vector<std::pair<std::string, int>> frames;
    // The cap of 40 frames, well above the 13 expected, turns a fade that never ends into a failed
    // comparison instead of an endless loop.
    while (Controller()->is_scene_transition && frames.size() < 40) {
        rt.Step();
        // The frame that ends the transition is left out, so the list holds only frames in which
        // the fade was still running.
        if (!Controller()->is_scene_transition) break;
        engine::SpriteRenderer* v = Veil(Stage());
        // A missing veil is noted as -1, which keeps it apart from a veil that is there with alpha
        // 0.
        frames.emplace_back(StageName(), v ? Alpha8(*v) : -1);
    }
    // Each frame moves the alpha by a sixth of 255, that is 42.5, and the fraction is dropped: 0,
    // 42, 85, 127, 170, 212. The seventh frame reaches 255 and already shows the new stage, the
    // full veil lasts one frame more, and the way down mirrors the way up.
    const std::vector<std::pair<std::string, int>> expected = {
        {"Rooftop_3_ex", 0},   {"Rooftop_3_ex", 42},  {"Rooftop_3_ex", 85},  {"Rooftop_3_ex", 127},
        {"Rooftop_3_ex", 170}, {"Rooftop_3_ex", 212}, {"Rooftop_1_ex", 255}, {"Rooftop_1_ex", 255},
        {"Rooftop_1_ex", 212}, {"Rooftop_1_ex", 170}, {"Rooftop_1_ex", 127}, {"Rooftop_1_ex", 85},
        {"Rooftop_1_ex", 42},
    };
    EXPECT_EQ(frames, expected);
    // The stage is the old one until the step frame: the old stage goes at
    // the end of that frame, the new one is there from then on.
    rt.Step();
    // The veil and its collider must both go from the new stage. A collider left behind would go
    // on swallowing taps with nothing to be seen.
    EXPECT_EQ(Veil(Stage()), nullptr);
    EXPECT_EQ(Stage()->GetComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_EQ(engine::FindGameObjectsWithTag("stage").size(), 1u);
}

TEST_F(GameFlow, ChangeDuringAFadeChangesNothing) {
    StartMain();
    Controller()->ChangeStage(StageId::ROOFTOP_CAPSULE);
    // Three frames in, the veil is still darkening over the old stage, yet the record already
    // names the target, as the check after the refused call shows.
    rt.RunFrames(3);
    Controller()->ChangeStage(StageId::EV_2F);
    EXPECT_EQ(Status().current_stage_id, StageId::ROOFTOP_CAPSULE);
    EXPECT_EQ(Profile().previous_stage_id, StageId::ROOFTOP_START);
    FinishFade();
    rt.Step();
    EXPECT_EQ(StageName(), "Rooftop_1_ex");
    // Two calls were made, but only the fade that ran counts a step.
    EXPECT_EQ(Status().step_count, 1);
}

// A scripted swap while the player's faded change runs: the swap wins, and
// the fade's step counts only if the fade had already reached it.
TEST_F(GameFlow, ImmediateChangeDuringAFadeEndsTheFade) {
    // The fade swaps stages on its seventh frame. Cut off after 3 frames it has not counted its
    // step and the total stays at 1; after 9 frames the step is already in, so 1 becomes 2.
    for (auto [frames_into_fade, steps] : {std::pair{3, 1}, std::pair{9, 2}}) {
        // Each pass needs a new profile and a reloaded scene, in this order: replacing the profile
        // later would wipe the fields set below, and StartMain must find them filled in.
        UserProfile::Instance() = UserProfile();
        Status().step_count = 1;
        Status().current_stage_id = StageId::ROOFTOP_START;
        engine::SceneManager::LoadScene(Config::MAIN_SCENE_ID);
        StartMain();
        Controller()->ChangeStage(StageId::ROOFTOP_CAPSULE);
        rt.RunFrames(frames_into_fade);
        Controller()->ChangeStageImmediately(StageId::ROOFTOP_KITCHEN);
        // Checked before any frame runs: the immediate change ends the transition within its own
        // call.
        EXPECT_FALSE(Controller()->is_scene_transition);
        // Longer than a whole fade, so one that had survived the swap would show up by now in the
        // stage, the veil or the step count.
        rt.RunFrames(20);
        EXPECT_EQ(engine::FindGameObjectsWithTag("stage").size(), 1u) << frames_into_fade;
        EXPECT_EQ(StageName(), "Rooftop_2_ex") << frames_into_fade;
        EXPECT_EQ(Veil(Stage()), nullptr) << frames_into_fade;
        EXPECT_EQ(Status().current_stage_id, StageId::ROOFTOP_KITCHEN);
        EXPECT_EQ(Status().step_count, steps) << frames_into_fade;
    }
}

TEST_F(GameFlow, FadedChangesCountOneStepEachImmediateOnesNone) {
    StartMain();
    Travel(StageId::ROOFTOP_ALTERNATOR);
    EXPECT_EQ(Status().step_count, 1);
    EXPECT_EQ(Profile().previous_stage_id, StageId::ROOFTOP_START);
    Travel(StageId::ROOFTOP_START);
    EXPECT_EQ(Status().step_count, 2);

    Controller()->ChangeStageImmediately(StageId::ROOFTOP_KITCHEN);
    EXPECT_FALSE(Controller()->is_scene_transition);
    rt.Step();
    EXPECT_EQ(StageName(), "Rooftop_2_ex");
    // The immediate change moves the current and the previous stage id just as a faded one does,
    // but adds neither a step nor a snapshot. Both counts stay at the 2 left by the two trips.
    EXPECT_EQ(Status().step_count, 2);
    EXPECT_EQ(Status().current_stage_id, StageId::ROOFTOP_KITCHEN);
    EXPECT_EQ(Profile().previous_stage_id, StageId::ROOFTOP_START);
    EXPECT_EQ(Profile().list_quick_status.size(), 2u);
    EXPECT_EQ(engine::FindGameObjectsWithTag("stage").size(), 1u);
}

// An id the world map leaves without a stage.
constexpr int kUnusedStageId = 89;

TEST_F(GameFlow, WayToAStageNotBuiltIsRefused) {
    StartMain();
    engine::SceneObject* stage = Stage();
    engine::Log::Capture log;
    Controller()->ChangeStage(kUnusedStageId);
    EXPECT_FALSE(Controller()->is_scene_transition);
    // Stage id 0 is refused in the same way, and by the immediate change as well as by the faded
    // one; each refusal logs one line.
    Controller()->ChangeStageImmediately(0);
    rt.RunFrames(20);
    EXPECT_EQ(log.Count("no stage template for stage id"), 2);
    // The same object, not merely a stage of the same name: a refused change must not rebuild the
    // stage in play.
    EXPECT_EQ(Stage(), stage);
    EXPECT_EQ(Status().current_stage_id, StageId::ROOFTOP_START);
    EXPECT_EQ(Profile().previous_stage_id, 0);
    EXPECT_EQ(Status().step_count, 0);
}

// ---- the step countdowns -------------------------------------------------------

struct StepCase {
    const char* name;
    // Edits the record of the running game just before the step; the matching check gets the
    // record a few frames after the trip.
    std::function<void(UserStatus&)> before;
    std::function<void(const UserStatus&)> after;
    std::vector<int> sounds;  // in the order played, over the step and the frames after it
};

class GameFlowStep : public MainSceneTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(GameFlowStep, OneStepRunsTheCountdowns) {
    const StepCase& c = GetParam();
    // The game starts first and the case edits its record afterwards, so the handling of the
    // record at the start cannot alter the fields a case sets up.
    StartMain();
    c.before(Status());
    // Drops what the start has played, so that only sounds from the trip onward are compared.
    Audio().Clear();
    Travel(StageId::ROOFTOP_ALTERNATOR);
    // A cry can come a frame after the step that causes it, so a few more frames run before the
    // sounds are gathered.
    rt.RunFrames(3);
    EXPECT_EQ(Status().step_count, 1);
    c.after(Status());
    std::vector<std::string> played;
    // Keeps only the four sounds the countdowns can cause, in the order played. Repeats are kept
    // too, so a cry played twice fails the case.
    for (const std::string& clip : PlayedClips())
        for (int id :
             {SoundId::KAKO_DEVOURS, SoundId::BATH_COVER_DROP, SoundId::CRY_RSON, SoundId::CRY_AGATSUMA})
            if (clip == ClipOf(id)) played.push_back(clip);
    EXPECT_EQ(played, ClipsOf(c.sounds));
}

// Fields a row leaves alone keep a new game's values, and some checks rest on them: kako_prey_step
// starts at 1, blood_paste_ev_step at 2 and alternator_table_pos at 10.
INSTANTIATE_TEST_SUITE_P(
    GameFlow, GameFlowStep,
    ::testing::Values(StepCase{"rson_bleeds_out",
                               [](UserStatus& s) {
                                   s.buzzsaw_cut_body = true;
                                   s.girl_rson_hp = 1;
                                   // A rescue does not stop the bleeding, and the death takes the
                                   // rescue back: the two flags must not both stay set.
                                   s.girl_rescued[Girl::RSON] = true;
                               },
                               [](const UserStatus& s) {
                                   EXPECT_EQ(s.girl_rson_hp, 0);
                                   EXPECT_TRUE(s.girl_dead[Girl::RSON]);
                                   EXPECT_FALSE(s.girl_rescued[Girl::RSON]);
                               },
                               {SoundId::CRY_RSON}},
                      StepCase{"rson_countdown_stays_at_zero",
                               [](UserStatus& s) {
                                   s.buzzsaw_cut_body = true;
                                   // Death belongs to the fall from 1 to 0. A count already at
                                   // zero neither goes negative nor brings another death or cry.
                                   s.girl_rson_hp = 0;
                               },
                               [](const UserStatus& s) {
                                   EXPECT_EQ(s.girl_rson_hp, 0);
                                   EXPECT_FALSE(s.girl_dead[Girl::RSON]);
                               },
                               {}},
                      StepCase{"rson_sewn_stops_bleeding",
                               [](UserStatus& s) {
                                   s.buzzsaw_cut_body = true;
                                   // The repair holds the count at 1 although the cut is still
                                   // recorded.
                                   s.girl_rson_repair = true;
                                   s.girl_rson_hp = 1;
                               },
                               [](const UserStatus& s) { EXPECT_EQ(s.girl_rson_hp, 1); },
                               {}},
                      StepCase{"kako_eats_agatsuma",
                               [](UserStatus& s) {
                                   // The capsule level starts the countdown: with the same prey
                                   // step of 1 but no level set, the waiting case further down
                                   // does not move.
                                   s.zombie_capsule_ev_level = 1;
                                   s.who_zombie_capsule_inside = Config::CAPSULE_INSIDE_AGATSUMA;
                                   s.kako_prey_step = 1;
                               },
                               [](const UserStatus& s) {
                                   EXPECT_EQ(s.kako_prey_step, 0);
                                   EXPECT_TRUE(s.girl_dead[Girl::AGATSUMA]);
                                   // The record goes on naming her as the one inside; her death
                                   // shows only in girl_dead.
                                   EXPECT_EQ(s.who_zombie_capsule_inside, Config::CAPSULE_INSIDE_AGATSUMA);
                               },
                               {SoundId::KAKO_DEVOURS, SoundId::CRY_AGATSUMA}},
                      StepCase{"kako_eats_someone",
                               [](UserStatus& s) {
                                   s.zombie_capsule_ev_level = 1;
                                   s.who_zombie_capsule_inside = Config::CAPSULE_INSIDE_SOMEONE;
                                   s.kako_prey_step = 1;
                               },
                               [](const UserStatus& s) {
                                   // This occupant has a flag of its own in place of an entry in
                                   // girl_dead.
                                   EXPECT_TRUE(s.someone_eaten_by_kako);
                                   EXPECT_FALSE(s.girl_dead[Girl::AGATSUMA]);
                               },
                               {SoundId::KAKO_DEVOURS}},
                      StepCase{"kako_waits_while_the_capsule_is_down",
                               [](UserStatus& s) { s.kako_prey_step = 1; },
                               [](const UserStatus& s) { EXPECT_EQ(s.kako_prey_step, 1); },
                               {}},
                      StepCase{"rescued_kako_does_not_feed",
                               [](UserStatus& s) {
                                   s.zombie_capsule_ev_level = 1;
                                   // The capsule level alone would let the count run, so it is the
                                   // rescue that holds it at 1.
                                   s.girl_rescued[Girl::KAKO] = true;
                               },
                               [](const UserStatus& s) {
                                   EXPECT_EQ(s.kako_prey_step, 1);
                                   EXPECT_FALSE(s.girl_dead[Girl::AGATSUMA]);
                               },
                               {}},
                      StepCase{"table_reaches_zero_and_drops_the_cover",
                               [](UserStatus& s) {
                                   s.alternator_set_stone = true;
                                   // One above the point where the cover falls: this step takes 1
                                   // to 0, and arriving at 0 is what drops it.
                                   s.alternator_table_pos = 1;
                                   s.bathcover_lift = true;
                               },
                               [](const UserStatus& s) {
                                   EXPECT_EQ(s.alternator_table_pos, 0);
                                   EXPECT_FALSE(s.bathcover_lift);
                               },
                               {SoundId::BATH_COVER_DROP}},
                      StepCase{"table_at_zero_sinks_to_rest_cover_stays",
                               [](UserStatus& s) {
                                   s.alternator_set_stone = true;
                                   // Leaving 0 for -1 does not drop the cover again; only the
                                   // arrival at 0 does.
                                   s.alternator_table_pos = 0;
                                   s.bathcover_lift = true;
                               },
                               [](const UserStatus& s) {
                                   EXPECT_EQ(s.alternator_table_pos, -1);
                                   EXPECT_TRUE(s.bathcover_lift);
                               },
                               {}},
                      StepCase{"table_at_rest_stays",
                               [](UserStatus& s) {
                                   s.alternator_set_stone = true;
                                   // -1 is the lowest position. Further steps leave both the table
                                   // and the cover as they are.
                                   s.alternator_table_pos = -1;
                                   s.bathcover_lift = true;
                               },
                               [](const UserStatus& s) {
                                   EXPECT_EQ(s.alternator_table_pos, -1);
                                   EXPECT_TRUE(s.bathcover_lift);
                               },
                               {}},
                      StepCase{"cover_falls_without_the_stone",
                               [](UserStatus& s) { s.bathcover_lift = true; },
                               [](const UserStatus& s) {
                                   // With no stone set, a raised cover falls at the very next
                                   // step, and the table stays at its starting 10.
                                   EXPECT_FALSE(s.bathcover_lift);
                                   EXPECT_EQ(s.alternator_table_pos, 10);
                               },
                               {SoundId::BATH_COVER_DROP}},
                      StepCase{"blood_paste_counts_after_yagamis_death",
                               [](UserStatus& s) { s.girl_dead[Girl::YAGAMI] = true; },
                               [](const UserStatus& s) { EXPECT_EQ(s.blood_paste_ev_step, 1); },
                               {}},
                      StepCase{"blood_paste_waits_while_yagami_lives",
                               [](UserStatus&) {},
                               [](const UserStatus& s) { EXPECT_EQ(s.blood_paste_ev_step, 2); },
                               {}},
                      StepCase{"someone_leaves_the_open_gate",
                               [](UserStatus& s) {
                                   s.sensei_waiting_kako = true;
                                   s.main_gate_open = true;
                               },
                               [](const UserStatus& s) { EXPECT_TRUE(s.someone_empty_gate); },
                               {}},
                      StepCase{"someone_carried_stays",
                               [](UserStatus& s) {
                                   s.sensei_waiting_kako = true;
                                   s.main_gate_open = true;
                                   // The gate and waiting flags match the case before, so this
                                   // status alone keeps her from leaving.
                                   s.item_status[Item::SOMEONE] = 2;
                               },
                               [](const UserStatus& s) { EXPECT_FALSE(s.someone_empty_gate); },
                               {}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(GameFlow, RsonDiesAtOnceHerCryComesTheNextFrame) {
    StartMain();
    Status().buzzsaw_cut_body = true;
    Status().girl_rson_hp = 1;
    Controller()->ChangeStage(StageId::ROOFTOP_ALTERNATOR);
    // Run up to the frame of the step.
    while (Status().step_count == 0) rt.Step();
    EXPECT_TRUE(Status().girl_dead[Girl::RSON]);
    // The record changes in the frame of the step, but the sound is only due in the next one. Code
    // that reads the flag must not take it to mean the cry has been played.
    EXPECT_EQ(Audio().CountPlays(ClipOf(SoundId::CRY_RSON)), 0);
    rt.Step();
    EXPECT_EQ(Audio().CountPlays(ClipOf(SoundId::CRY_RSON)), 1);
    // The fade has to end first, as a change asked for while one is running is ignored.
    FinishFade();
    Travel(StageId::ROOFTOP_START);
    EXPECT_EQ(Status().girl_rson_hp, 0);
    // Still one cry after a second step: the count rests at zero and the death is not reported
    // again.
    EXPECT_EQ(Audio().CountPlays(ClipOf(SoundId::CRY_RSON)), 1);
}

// ---- girls -------------------------------------------------------------------

TEST_F(GameFlow, GirlDeadOverridesARescueAndShowsAfterTheDelay) {
    StartMain();
    Controller()->GirlRescure(Girl::AGATSUMA, true);
    EXPECT_TRUE(Status().girl_rescued[Girl::AGATSUMA]);
    EXPECT_FALSE(Status().girl_dead[Girl::AGATSUMA]);

    GirlHeartController* heart = Hud()->GetGirlHeartController(Girl::AGATSUMA);
    ASSERT_NE(heart, nullptr);
    ASSERT_TRUE(heart->goDead);
    // Half a second of delay, with the cry. The record changes within the call, the rescue being
    // withdrawn for the death; only the mark on the heart and the cry wait.
    Controller()->GirlDead(Girl::AGATSUMA, 0.5f, true);
    EXPECT_TRUE(Status().girl_dead[Girl::AGATSUMA]);
    EXPECT_FALSE(Status().girl_rescued[Girl::AGATSUMA]);
    // Short of the 0.5 second delay at 0.4; the further 0.2 below brings it to 0.6, past the
    // delay.
    rt.RunFor(0.4f);
    EXPECT_FALSE(heart->goDead->activeSelf());
    EXPECT_EQ(Audio().CountPlays(ClipOf(SoundId::CRY_AGATSUMA)), 0);
    rt.RunFor(0.2f);
    EXPECT_TRUE(heart->goDead->activeSelf());
    EXPECT_EQ(Audio().CountPlays(ClipOf(SoundId::CRY_AGATSUMA)), 1);
}

TEST_F(GameFlow, DeathCriesByGirl) {
    // The ids are written out as numbers, so a renumbered sound or a girl given another's cry
    // shows up here. The lookup is static and needs no scene.
    const std::vector<std::pair<int, int>> cries = {
        {Girl::KAKO, 0},    {Girl::RSON, 74},    {Girl::CSON, 161}, {Girl::AGATSUMA, 157},
        {Girl::JBLAIR, 46}, {Girl::YAGAMI, 158}, {Girl::OMIYO, 0},  {Girl::SENSEI, 162},
    };
    for (auto [girl, sound] : cries) EXPECT_EQ(GameController::DeathCrySound(girl), sound) << "girl " << girl;
}

TEST_F(GameFlow, SilentDeathPlaysNoCry) {
    StartMain();
    Audio().Clear();
    Controller()->GirlDead(Girl::JBLAIR, 0, false);
    // Gives a late cry time to sound, so that the zero count means silence and not just an early
    // look. The heart must show the death all the same.
    rt.RunFrames(3);
    EXPECT_EQ(Audio().CountPlays(ClipOf(SoundId::CRY_JBLAIR)), 0);
    EXPECT_TRUE(Hud()->GetGirlHeartController(Girl::JBLAIR)->goDead->activeSelf());
}

// ---- the back key ----------------------------------------------------------------

TEST_F(GameFlow, BackKeyTogglesTheQuitQuestionWhoseOkSavesAndQuits) {
    Status().step_count = 3;
    Status().current_stage_id = StageId::ROOFTOP_KITCHEN;
    StartMain();
    // A queued key takes effect only in the next frame, so each press is followed by a step.
    engine::Input::QueueKey(engine::Key::Escape);
    rt.Step();
    ASSERT_NE(engine::FindWithTag("exitinfo"), nullptr);
    engine::Input::QueueKey(engine::Key::Escape);
    rt.Step();
    EXPECT_EQ(engine::FindWithTag("exitinfo"), nullptr);
    // Closing the question with the back key is not an answer: nothing has asked to quit yet.
    EXPECT_FALSE(engine::Platform::QuitRequested());

    engine::Input::QueueKey(engine::Key::Escape);
    rt.Step();
    engine::SceneObject* question = engine::FindWithTag("exitinfo");
    ASSERT_NE(question, nullptr);
    auto* confirm = question->GetComponentInChildren<ConfirmEvent>(true);
    ASSERT_NE(confirm, nullptr);
    // The handler is called directly and no frame follows, so both the save and the quit request
    // must be done when it returns.
    confirm->OnClickYes();
    EXPECT_TRUE(engine::Platform::QuitRequested());
    // Read back from slot 0 instead of from the live status, which would hold these values even if
    // nothing had been stored.
    UserStatus saved = Profile().load_status(0);
    EXPECT_EQ(saved.step_count, 3);
    EXPECT_EQ(saved.current_stage_id, StageId::ROOFTOP_KITCHEN);
}

}  // namespace
}  // namespace murkhold_test
