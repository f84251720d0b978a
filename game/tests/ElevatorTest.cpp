// The building's elevator as the player meets it in its four halls: the
// shutter that calls the car and opens onto its floor buttons, the car where
// the record puts it, the bolt cutter jamming it, Yagami on the car's roof
// (rescued from the second floor's broken shutter, or crushed by a ride to
// the fourth), her body and her blood on the shutters. Also the table test
// of the tap targets the floors' stages show (FloorTaps).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FloorFixture.h"
#include "engine/BoxCollider2D.h"
#include "engine/Input.h"
#include "engine/SpriteRenderer.h"
#include "murk_b/2F/Ev_2f_ex.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/StageId.h"
#include "murk_b/common/EVCargoController.h"
#include "murk_b/common/EvShutterController.h"

namespace murkhold_test {

// ---- every target a stage shows can be tapped ------------------------------------

TEST_P(FloorTaps, EveryTargetShownCanBeTapped) {
    const FloorTapCase& c = GetParam();
    StartOnStage(c.stage_id, c.setup);
    rt.RunFor(3.0f);  // the stage's own animations have run a while
    // A target belongs to the stage when its path starts with the stage's name and a slash.
    // Comparing the result of rfind with 0 accepts a match at the very start alone, so the HUD and
    // objects beside the stage stay out of the list.
    const std::string prefix = StageName() + "/";
    std::vector<std::string> handlers;
    for (const engine::TapTargetInfo& t : engine::Input::TapTargets()) {
        if (t.ui || t.path.rfind(prefix, 0) != 0) continue;
        handlers.push_back(t.method);
        EXPECT_FALSE(t.covered) << t.path << " (" << t.method << ") is covered";
    }
    // The order in which targets are listed is not under test, so the names are sorted, and the
    // expected lists in the table must be in alphabetical order too. Duplicates are kept: a stage
    // with two items to tap has to list ClickItem twice.
    std::sort(handlers.begin(), handlers.end());
    EXPECT_EQ(handlers, c.handlers);
}

namespace {

// Fixture for the hall tests. The helpers look the elevator up on the stage that is up at the
// moment of the call, so they stay right after Travel, while a pointer kept from before a change
// of hall does not.
class Elevator : public FloorTest {
protected:
    // A game with the elevator free, the car on `ev_level`, on the hall.
    void StartInHall(int hall, int ev_level, const std::function<void(UserStatus&)>& more = {}) {
        // The jam and the car's floor are set first and `more` runs last, so a test can override
        // either. An empty `more` has to be skipped, because calling an empty std::function
        // throws.
        StartOnStage(hall, [&](UserStatus& s) {
            s.item_jammed_ev = false;
            s.ev_level = ev_level;
            if (more) more(s);
        });
    }
    static engine::SceneObject* Part() { return Stage() ? Stage()->Find("Elevator") : nullptr; }
    static EvShutterController* Shutter() {
        return Part() ? Part()->GetComponent<EvShutterController>() : nullptr;
    }
    static EVCargoController* Cargo() { return Shutter() ? Shutter()->scCargo.get() : nullptr; }
    // A stage without a car yields -9999, so the comparison reports a failure where a null
    // dereference would end the whole run.
    static float CarY() { return Cargo() ? Cargo()->transform().position().y : -9999; }
    static engine::Ref<engine::SceneObject> PartObject(const char* path) {
        return engine::Ref<engine::SceneObject>(Part() ? Part()->Find(path) : nullptr);
    }
};

TEST_F(Elevator, EachHallKnowsItsFloor) {
    struct Case {
        int stage, floor;
    };
    for (const Case& c : {Case{StageId::EV_1F, 1}, Case{StageId::EV_2F, 2}, Case{StageId::EV_3F, 3},
                          Case{StageId::EV_4F, 4}, Case{StageId::BATHROOM, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(EvShutterController::StageToFloor(c.stage), c.floor);
    }
    // The round starts in the first hall and ends there, so each of the four halls is checked
    // after being entered by Travel, with floor_level taken from the hall that is up.
    StartInHall(StageId::EV_1F, 1);
    for (int hall : {StageId::EV_2F, StageId::EV_3F, StageId::EV_4F, StageId::EV_1F}) {
        Travel(hall);
        ASSERT_NE(Shutter(), nullptr) << hall;
        EXPECT_EQ(Shutter()->floor_level, EvShutterController::StageToFloor(hall));
    }
}

// The car stands where the record says: in the doorway, its floor or its
// roof in view one floor away, out of sight further off.
TEST_F(Elevator, TheCarStandsWhereTheRecordPutsIt) {
    struct Case {
        int hall, ev_level;
        float y;
        bool rib_spreader, yagami;
    };
    // For example, from the second hall a car on 3 is one floor up, so its floor shows with the
    // rib spreader; on 1 it is one floor down, so its roof shows with Yagami. From the first hall,
    // cars on 3 and 4 are two and three floors up and share the same far position.
    const Case cases[] = {
        {StageId::EV_2F, 3, EVCargoController::cargo_pos_above, true, false},
        {StageId::EV_2F, 2, EVCargoController::cargo_pos_normal, false, false},
        {StageId::EV_2F, 1, EVCargoController::cargo_pos_below, false, true},
        {StageId::EV_1F, 3, EVCargoController::CARGO_POS_FAR_ABOVE, false, false},
        {StageId::EV_1F, 4, EVCargoController::CARGO_POS_FAR_ABOVE, false, false},
        {StageId::EV_4F, 1, EVCargoController::CARGO_POS_FAR_BELOW, false, false},
        {StageId::EV_4F, 3, EVCargoController::cargo_pos_below, false, true},
    };
    // The third hall is in none of the rows, so the first Travel is a real change of stage.
    StartInHall(StageId::EV_3F, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hall) + " with the car on " + std::to_string(c.ev_level));
        // The record is changed before the journey, so the hall is entered with the car already on
        // its new floor. Three rows in a row use the second hall, so Travel has to lay a hall out
        // again even when it is the one already up.
        Status().ev_level = c.ev_level;
        Travel(c.hall);
        EXPECT_FLOAT_EQ(CarY(), c.y);
        EXPECT_EQ(Shown(Cargo()->goItemRibOpener), c.rib_spreader);
        EXPECT_EQ(Shown(Cargo()->goYagami), c.yagami);
    }
}

TEST_F(Elevator, TheShutterCallsTheCarAndOpensOntoItsButtons) {
    StartInHall(StageId::EV_1F, 3);
    EXPECT_FALSE(Shown(Shutter()->goArrow));
    ASSERT_TRUE(Tap("OnClickEvShutter"));
    // The record moves to this floor at the tap, while the car in view needs up to 0.6 s more to
    // arrive. It comes from two floors up, yet its ride starts at the near position above the
    // doorway, not at the far one.
    EXPECT_EQ(Status().ev_level, 1);
    EXPECT_FLOAT_EQ(CarY(), EVCargoController::cargo_pos_above) << "it comes down from above";
    rt.RunFor(0.6f);
    EXPECT_FLOAT_EQ(CarY(), EVCargoController::cargo_pos_normal);
    EXPECT_EQ(StateOf(engine::Ref<engine::SceneObject>(Part())), "open");
    EXPECT_EQ(Plays(SoundId::SHUTTER_OPEN), 1);
    EXPECT_TRUE(Shown(Shutter()->goArrow));
    EXPECT_EQ(StateOf(Shutter()->goIndicator), "up");

    // The buttons ride to another hall, a step.
    const int steps = Status().step_count;
    // The step count was read after the car had been called, so the one step added here belongs to
    // the ride alone.
    ASSERT_TRUE(Tap("MoveFloor", "Floor3"));
    Settle();
    EXPECT_EQ(StageName(), "Ev_3f_ex");
    EXPECT_EQ(Status().ev_level, 3);
    EXPECT_EQ(Status().step_count, steps + 1);
    EXPECT_FLOAT_EQ(CarY(), EVCargoController::cargo_pos_normal);
    EXPECT_FALSE(Shown(Shutter()->goArrow)) << "a hall is entered with its shutter shut";
}

TEST_F(Elevator, TheBoltCutterJamsTheElevatorUntilItIsPulledOut) {
    // StartInHall would clear the jam, so this test starts the stage directly and keeps the new
    // record's own jam, which the next line confirms.
    StartOnStage(StageId::EV_3F, [](UserStatus& s) { s.ev_level = 1; });
    EXPECT_TRUE(Status().item_jammed_ev);
    rt.RunFor(0.5f);
    EXPECT_EQ(StateOf(engine::Ref<engine::SceneObject>(Part())), "jammed");
    EXPECT_EQ(Plays(SoundId::SHUTTER_JAMMED), 1);
    EXPECT_EQ(StateOf(Shutter()->goIndicator), "error");
    ASSERT_TRUE(Tap("OnClickEvShutter"));
    // A called car is in the doorway after 0.6 s, so by now a ride started by mistake would show
    // in the record and in the arrow.
    rt.RunFor(0.6f);
    EXPECT_EQ(Status().ev_level, 1) << "a jammed elevator ignores the shutter";
    EXPECT_FALSE(Shown(Shutter()->goArrow));

    ASSERT_TRUE(TakePickup(Item::BOLT_CUTTER));
    // Taking the bolt cutter does three things at once: it clears the jam, puts the cutter in its
    // slot and hides the error indicator. The shutter's animation needs some frames more to get
    // from jammed to closed.
    EXPECT_FALSE(Status().item_jammed_ev);
    EXPECT_EQ(Status().chain_cutter_place, Config::CHAINCUTTER_PLACE_SLOT);
    EXPECT_FALSE(Shown(Shutter()->goIndicator));
    rt.RunFor(0.5f);
    EXPECT_EQ(StateOf(engine::Ref<engine::SceneObject>(Part())), "closed");

    ASSERT_TRUE(Tap("OnClickEvShutter"));
    EXPECT_EQ(Status().ev_level, 3);
    EXPECT_TRUE(Triggered(Shutter()->goIndicator, "both", "both"));
}

// While the rib spreader lies in view on the car's floor, taps go to it and
// not to the shutter behind it.
TEST_F(Elevator, TheRibSpreaderLiesOnTheCarFloorOneFloorUp) {
    StartInHall(StageId::EV_2F, 3);
    // The pointer is kept for the whole test, which is valid because the stage does not change.
    // The shutter's collider is off while the item lies there and comes back on in the frame the
    // item is taken.
    auto* shutter_tap = PartObject("Shutter")->GetComponent<engine::BoxCollider2D>();
    EXPECT_FALSE(shutter_tap->enabled());
    EXPECT_TRUE(TargetsFor("OnClickEvShutter", Stage()).empty());
    ASSERT_TRUE(TakePickup(Item::RIB_SPREADER));
    EXPECT_TRUE(shutter_tap->enabled());
    ASSERT_TRUE(Tap("OnClickEvShutter"));
    EXPECT_EQ(Status().ev_level, 2);
}

TEST_F(Elevator, YagamiIsRescuedBehindTheBrokenShutter) {
    StartInHall(StageId::EV_2F, 1);
    auto* hall = StageScript<Ev_2f_ex>();
    ASSERT_NE(hall, nullptr);
    // The hall's script and the car must refer to the same Yagami, or the rescue would hide one
    // figure and leave another standing.
    EXPECT_EQ(hall->goYagami.get(), Cargo()->goYagami.get());
    rt.RunFor(1.0f);
    EXPECT_EQ(StateOf(hall->goYagami), "jumping");
    EXPECT_FALSE(Cargo()->is_shake) << "she cannot rattle a broken shutter";

    ASSERT_TRUE(Tap("OnClickGirl_yagami"));
    EXPECT_EQ(Plays(SoundId::YAGAMI_CALL), 1);
    // One frame passes between the tap and the answer so that the question can come up. Answering
    // no leaves the record alone and she can be tapped again.
    rt.Step();
    ASSERT_TRUE(Answer("no"));
    EXPECT_FALSE(Status().girl_rescued[Girl::YAGAMI]);
    ASSERT_TRUE(Tap("OnClickGirl_yagami"));
    rt.Step();
    ASSERT_TRUE(Answer("yes"));
    EXPECT_TRUE(Status().girl_rescued[Girl::YAGAMI]);
    EXPECT_FALSE(Status().girl_on_evcargo);
    EXPECT_FALSE(Shown(hall->goYagami));

    // The hall is entered again with the car still on the first floor, where she would be in view
    // if unrescued. This proves that the record keeps her away, not just the object hidden a
    // moment ago.
    Travel(StageId::EV_2F);
    EXPECT_FALSE(Shown(Cargo()->goYagami));
}

// Behind a whole shutter she rattles it now and then, and calls for help.
TEST_F(Elevator, YagamiRattlesAWholeShutterAndCalls) {
    StartInHall(StageId::EV_4F, 3);
    EXPECT_TRUE(Cargo()->is_shake);
    EXPECT_TRUE(TargetsFor("OnClickGirl_yagami", Stage()).empty()) << "she cannot be reached here";
    rt.RunFor(2.2f);
    EXPECT_GE(Plays(SoundId::SHUTTER_RATTLE), 1);
    // Which of the three calls is heard may vary, so their sum is checked: exactly one call within
    // 2.2 s.
    EXPECT_EQ(Plays(SoundId::YAGAMI_HELP_1) + Plays(SoundId::YAGAMI_HELP_2) + Plays(SoundId::YAGAMI_HELP_3),
              1);
}

TEST_F(Elevator, CallingTheCarUpToTheFourthFloorCrushesHer) {
    StartInHall(StageId::EV_4F, 3);
    ASSERT_TRUE(Tap("OnClickEvShutter"));
    // Her death is recorded at the tap, but the crush and the cry are heard only once the car has
    // had time to rise, within 0.3 s.
    EXPECT_TRUE(Status().girl_dead[Girl::YAGAMI]);
    EXPECT_EQ(Plays(SoundId::ELEVATOR_CRUSH), 0);
    rt.RunFor(0.3f);
    EXPECT_EQ(Plays(SoundId::ELEVATOR_CRUSH), 1);
    EXPECT_EQ(Plays(SoundId::CRY_YAGAMI), 1);
    EXPECT_FALSE(Cargo()->is_shake);
    // Together with the 0.3 s above this runs past the 2.2 s in which a whole shutter is rattled
    // at least once, so a shake still going would be heard.
    rt.RunFor(2.0f);
    EXPECT_EQ(Plays(SoundId::SHUTTER_RATTLE), 0) << "the shutter stays open, no longer shaken";
}

TEST_F(Elevator, RidingToTheFourthFloorCrushesHerAtOnceAndShakesTheHall) {
    // Calling the car from 2 to 3 leaves her alive. It is the next ride, from 3 to 4, that crushes
    // her.
    StartInHall(StageId::EV_3F, 2);
    ASSERT_TRUE(Tap("OnClickEvShutter"));
    rt.RunFor(0.6f);
    EXPECT_FALSE(Status().girl_dead[Girl::YAGAMI]) << "the car came up to the third floor";
    ASSERT_TRUE(Tap("MoveFloor", "Floor4"));
    EXPECT_TRUE(Status().girl_dead[Girl::YAGAMI]);
    // Unlike the call from the fourth hall, the ride plays the crush at once, before the fade to
    // the new hall is over.
    EXPECT_EQ(Plays(SoundId::ELEVATOR_CRUSH), 1);
    FinishFade();
    rt.Step();
    EXPECT_EQ(StageName(), "Ev_4f_ex");
    // The ride leaves this flag for the next hall, which has used it up by its first frame, so a
    // later visit does not shake again. The picture must be looked at early, as it is back at rest
    // 0.6 s later.
    EXPECT_FALSE(Status().standby_stage_shake);
    const engine::Vec3 rest{};  // where the template puts the picture
    EXPECT_NE(Stage()->Find("Base")->transform().localPosition(), rest) << "the hall shakes";
    rt.RunFor(0.6f);
    EXPECT_EQ(Stage()->Find("Base")->transform().localPosition(), rest);

    // Safe rides shake nothing.
    ASSERT_TRUE(Tap("OnClickEvShutter"));
    ASSERT_TRUE(Tap("MoveFloor", "Floor1"));
    Settle();
    EXPECT_EQ(StageName(), "Ev_1f_ex");
    EXPECT_EQ(Status().ev_level, 1);
}

TEST_F(Elevator, HerBodyTwitchesAndHerBloodReachesTheShuttersTwoStepsLater) {
    StartInHall(StageId::EV_2F, 1, [](UserStatus& s) { s.girl_dead[Girl::YAGAMI] = true; });
    EXPECT_FALSE(Shown(Cargo()->goYagami));
    EXPECT_TRUE(Shown(Cargo()->goYagami_body));
    rt.RunFor(3.1f);
    EXPECT_GE(Plays(SoundId::YAGAMI_TWITCH), 1);
    // Kept to compare across halls: the first hall's shutter has to show this same sprite while
    // the blood is still a step away.
    const engine::SpriteRef clean = Shutter()->srShutter[0]->sprite;
    EXPECT_NE(clean, Shutter()->spShutterBlood[0]);
    Travel(StageId::EV_1F);  // blood_paste_ev_step 2 -> 1
    EXPECT_EQ(Shutter()->srShutter[0]->sprite, clean);
    Travel(StageId::EV_2F);  // 1 -> 0
    EXPECT_EQ(Status().blood_paste_ev_step, 0);
    // The shutter is drawn in four pieces, each with its own blood picture at the same index, so
    // all four must have been swapped.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Shutter()->srShutter[i]->sprite, Shutter()->spShutterBlood[i]) << i;
}

// Each row gives a test name, a stage, a change to the new record and the sorted handlers. The rib
// spreader row lists no OnClickEvShutter, because the item in view switches the shutter's collider
// off. The fourth hall lists no OnClickGirl_yagami, because she is out of reach behind a whole
// shutter.
INSTANTIATE_TEST_SUITE_P(
    Elevator, FloorTaps,
    ::testing::Values(FloorTapCase{"hall_1_car_far",
                                   StageId::EV_1F,
                                   [](UserStatus&) {},
                                   {"OnClickEvShutter", "OnClickWayPoint_Left", "OnClickWayPoint_Right",
                                    "OnClickWayPoint_Up"}},
                      FloorTapCase{"hall_2_rib_spreader",
                                   StageId::EV_2F,
                                   [](UserStatus&) {},
                                   {"ClickItem", "OnClickWayPoint_Down", "OnClickWayPoint_Left",
                                    "OnClickWayPoint_Right", "OnClickWayPoint_Up"}},
                      FloorTapCase{"hall_2_yagami",
                                   StageId::EV_2F,
                                   [](UserStatus& s) { s.ev_level = 1; },
                                   {"OnClickEvShutter", "OnClickGirl_yagami", "OnClickWayPoint_Down",
                                    "OnClickWayPoint_Left", "OnClickWayPoint_Right", "OnClickWayPoint_Up"}},
                      FloorTapCase{
                          "hall_3_jammed",
                          StageId::EV_3F,
                          [](UserStatus& s) { s.cracked_vase_pos = Config::VASE_3F_EV; },
                          {"ClickItem", "ClickItem", "OnClickArrow", "OnClickEvShutter", "OnClickPedestal",
                           "OnClickWayPoint_Down", "OnClickWayPoint_Left", "OnClickWayPoint_Right"}},
                      FloorTapCase{"hall_4_yagami_behind_the_shutter",
                                   StageId::EV_4F,
                                   [](UserStatus& s) { s.item_jammed_ev = false; },
                                   {"OnClickEvShutter", "OnClickWayPoint_Left", "OnClickWayPoint_Right"}}),
    FloorTapName);

}  // namespace
}  // namespace murkhold_test
