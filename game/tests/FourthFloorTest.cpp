// The fourth floor as the player plays it: the capsule room (its shutter,
// the capsule lift's lower lever, Agatsuma's rescue and the bait), the
// screw-key box, J. Blair on the outside wall and the cocklebur that really
// flies into her, and the rooms' wooden doors.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/SpriteRenderer.h"
#include "murk_b/4F/GirlInCapsule.h"
#include "murk_b/4F/JackClining.h"
#include "murk_b/4F/Room_4f_1_ex.h"
#include "murk_b/4F/Room_4f_2_ex.h"
#include "murk_b/4F/ScrewKeyBox.h"
#include "murk_b/4F/_4f_outside_r_ex.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/StageId.h"
#include "murk_b/UI/GirlInfoController.h"

namespace murkhold_test {
namespace {

constexpr int CAPSULE_ROOM = 28;
constexpr int ROOM_4F_2 = 29;
constexpr int ROOM_4F_3 = 31;

using FourthFloor = MainSceneTest;

// Reads the world position, not the local one, so the result can be compared with the room's
// height constants whatever the object's parent is. The Ref is dereferenced unchecked and must not
// be null.
float WorldY(const engine::Ref<engine::SceneObject>& object) {
    return object->transform().position().y;
}

// ---- the capsule room ------------------------------------------------------------

TEST_F(FourthFloor, ShutterOpensOnAgatsumaWhoIsRescuedAndTheEmptyCapsuleTakesTheBait) {
    // No setup is passed, so the default status applies: the capsule is down, its shutter is shut
    // and Agatsuma is inside. The checks below confirm each of these before anything is tapped.
    StartOnStage(CAPSULE_ROOM);
    auto* room = StageScript<Room_4f_1_ex>();
    ASSERT_NE(room, nullptr);
    EXPECT_FLOAT_EQ(WorldY(room->goCapsuleEV), Room_4f_1_ex::EV_HEIGHT_HERE);
    EXPECT_TRUE(room->goCapsuleIndicator->activeSelf());
    EXPECT_TRUE(room->goLever_led_red->activeSelf());
    ASSERT_TRUE(room->goAgatsuma->activeSelf());
    // Behind the shut shutter she pounds on the glass, blow after blow.
    Wait(2.0f);
    EXPECT_TRUE(InState(room->goAgatsuma, "don"));
    // A lower bound rather than an exact count, as the number of blows in two seconds depends on
    // where the animation stands.
    EXPECT_GE(Plays(SoundId::CAPSULE_GLASS_POUND), 2);
    EXPECT_EQ(StageHandlers(), (std::vector<std::string>{"OnClickCapsuleEVLever", "OnClickDishPlate",
                                                         "OnClickLever", "OnClickWayPoint_Right"}));

    // Plays with a mark counts the sounds since that mark, so the earlier pounding and later lever
    // pulls do not mix into one total.
    size_t mark = Mark();
    ASSERT_TRUE(Tap("OnClickLever"));
    EXPECT_TRUE(Status().capsule_shutter_open_4f);
    EXPECT_TRUE(room->goLever->GetComponent<engine::SpriteRenderer>()->flipY);
    EXPECT_EQ(Plays(SoundId::ZOMBIE_CAPSULE_LEVER, mark), 1);
    EXPECT_EQ(Plays(SoundId::CAPSULE_SHUTTER_MOVE, mark), 1);
    // The status flips with the tap, but the shutter still has to slide; 1.6 seconds lets it reach
    // its open height before the exact comparison.
    Wait(1.6f);
    EXPECT_FLOAT_EQ(WorldY(room->goShutter), Room_4f_1_ex::CAPSULE_SHUTTER_OPEN);
    EXPECT_TRUE(InState(room->goAgatsuma, "smile"));

    // The bait has no room while she is inside.
    ASSERT_TRUE(Hold(Item::SOMEONE));
    // The tap itself must land, since the plate is reachable now. The refusal shows in the
    // occupant staying Agatsuma.
    ASSERT_TRUE(Tap("OnClickDishPlate"));
    EXPECT_EQ(Status().who_zombie_capsule_inside, Config::CAPSULE_INSIDE_AGATSUMA);

    mark = Mark();
    ASSERT_TRUE(Tap("OnClickAgatsuma"));
    rt.Step();
    EXPECT_EQ(Plays(SoundId::AGATSUMA_CALL, mark), 1);
    auto* question = engine::FindObjectOfType<GirlInfoController>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->girl_id, Girl::AGATSUMA);
    ASSERT_TRUE(Answer("yes"));
    EXPECT_TRUE(Status().girl_rescued[Girl::AGATSUMA]);
    EXPECT_FALSE(room->goAgatsuma->activeSelf());
    // The rescue also has to clear the occupant, because the plate takes the bait only into an
    // empty capsule, as the next steps do.
    EXPECT_EQ(Status().who_zombie_capsule_inside, Config::CAPSULE_INSIDE_EMPTY);

    mark = Mark();
    ASSERT_TRUE(Hold(Item::SOMEONE));
    ASSERT_TRUE(Tap("OnClickDishPlate"));
    EXPECT_EQ(Status().who_zombie_capsule_inside, Config::CAPSULE_INSIDE_SOMEONE);
    // Someone goes back to 0, not to 2 like an item used up for good, since the bait can be picked
    // up from the capsule again.
    EXPECT_EQ(Status().item_status[Item::SOMEONE], 0);
    EXPECT_TRUE(room->goSomeone->activeSelf());
    EXPECT_EQ(Plays(SoundId::DOLL_SET, mark), 1);

    // Laid out again, Someone lies in the capsule and can be taken back out.
    Travel(CAPSULE_ROOM);
    // Travel lays the stage out anew from the status, so the script has to be looked up again; the
    // earlier pointer belongs to the previous layout.
    room = StageScript<Room_4f_1_ex>();
    EXPECT_TRUE(room->goSomeone->activeSelf());
    EXPECT_FALSE(room->goAgatsuma->activeSelf());
    EXPECT_FLOAT_EQ(WorldY(room->goShutter), Room_4f_1_ex::CAPSULE_SHUTTER_OPEN);
    ASSERT_TRUE(TakePickup(Item::SOMEONE));
    EXPECT_EQ(Status().who_zombie_capsule_inside, Config::CAPSULE_INSIDE_EMPTY);

    // Closed again, the shutter slides back down and the lever turns back.
    ASSERT_TRUE(Tap("OnClickLever"));
    EXPECT_FALSE(room->goLever->GetComponent<engine::SpriteRenderer>()->flipY);
    Wait(1.6f);
    EXPECT_FLOAT_EQ(WorldY(room->goShutter), Room_4f_1_ex::CAPSULE_SHUTTER_CLOSE);
}

// One state of the capsule room in which the capsule must not respond. The setup edits the status
// before the stage is laid out, and the name becomes the test's suffix.
struct UnreachableCase {
    const char* name;
    std::function<void(UserStatus&)> setup;
};
// gtest finds this overload through the argument's namespace, so it has to stay beside the struct.
// Without it a failure would print the raw bytes of the case.
void PrintTo(const UnreachableCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface is added to the fixture instead of using TestWithParam, which would bring in
// a second testing::Test base.
class FourthFloorUnreachable : public FourthFloor, public ::testing::WithParamInterface<UnreachableCase> {};

// With the shutter down or the capsule up, neither Agatsuma nor the plate
// answers, whatever the player holds.
TEST_P(FourthFloorUnreachable, CapsuleAnswersOnlyWhenDownAndOpen) {
    StartOnStage(CAPSULE_ROOM, GetParam().setup);
    auto* room = StageScript<Room_4f_1_ex>();
    ASSERT_TRUE(Hold(Item::SOMEONE));
    // The handlers are called directly, not through Tap. With the capsule up the plate is no tap
    // target at all, and a tap could not show that the handler itself refuses.
    room->OnClickDishPlate();
    room->OnClickAgatsuma();
    rt.Step();
    EXPECT_EQ(Status().who_zombie_capsule_inside, Config::CAPSULE_INSIDE_EMPTY);
    // A refused bait stays in the inventory, so its status must still be 1.
    EXPECT_EQ(Status().item_status[Item::SOMEONE], 1);
    EXPECT_EQ(engine::FindObjectOfType<GirlInfoController>(), nullptr);
    EXPECT_EQ(Plays(SoundId::AGATSUMA_CALL), 0);
    EXPECT_EQ(Plays(SoundId::DOLL_SET), 0);
}

INSTANTIATE_TEST_SUITE_P(FourthFloor, FourthFloorUnreachable,
                         ::testing::Values(UnreachableCase{"shutter_down",
                                                           [](UserStatus& s) {
                                                               // Emptied so that the shut shutter is what stops the
                                                               // bait: with Agatsuma inside, the plate would refuse
                                                               // it anyway.
                                                               s.who_zombie_capsule_inside =
                                                                   Config::CAPSULE_INSIDE_EMPTY;
                                                           }},
                                           UnreachableCase{"capsule_up",
                                                           [](UserStatus& s) {
                                                               s.who_zombie_capsule_inside =
                                                                   Config::CAPSULE_INSIDE_EMPTY;
                                                               // The shutter is opened here so that the raised
                                                               // lift, level 1, is the one thing left to keep the
                                                               // plate from answering.
                                                               s.capsule_shutter_open_4f = true;
                                                               s.zombie_capsule_ev_level = 1;
                                                           }}),
                         [](const ::testing::TestParamInfo<UnreachableCase>& info) {
                             // gtest builds the test name from this string, so the names must be
                             // unique and free of spaces.
                             return std::string(info.param.name);
                         });

TEST_F(FourthFloor, LeverBringsTheRaisedCapsuleDownOverTheWindowHandle) {
    StartOnStage(CAPSULE_ROOM, [](UserStatus& s) { s.zombie_capsule_ev_level = 1; });
    auto* room = StageScript<Room_4f_1_ex>();
    EXPECT_FLOAT_EQ(WorldY(room->goCapsuleEV), Room_4f_1_ex::EV_HEIGHT_ABOVE);
    // The handle lies beneath the raised capsule, so it shows at level 1 and is covered again once
    // the capsule has come down.
    EXPECT_TRUE(room->goItem_window_handle->activeSelf());
    EXPECT_FALSE(room->goCapsuleIndicator->activeSelf());
    EXPECT_FALSE(room->goLever_led_red->activeSelf());
    // Up in the shaft, the capsule and its occupant are out of reach: the
    // ceiling takes the taps.
    EXPECT_EQ(StageHandlers(), (std::vector<std::string>{"ClickItem", "OnClickCapsuleEVLever", "OnClickLever",
                                                         "OnClickWayPoint_Right"}));

    ASSERT_TRUE(Tap("OnClickCapsuleEVLever"));
    // The level and the red light change with the tap itself, while the capsule still hangs above;
    // the movement follows later.
    EXPECT_EQ(Status().zombie_capsule_ev_level, 0);
    EXPECT_TRUE(room->goLever_led_red->activeSelf());
    // The two waits bracket the delay before the lift starts: silent at 0.4 seconds, heard once by
    // 0.6. A change to the delay has to stay between these or move both waits.
    Wait(0.4f);
    EXPECT_EQ(Plays(SoundId::CAPSULE_LIFT), 0);
    Wait(0.2f);
    EXPECT_EQ(Plays(SoundId::CAPSULE_LIFT), 1);
    // At 0.6 seconds the lift has only just started, so the handle must still be visible. It is
    // hidden by the time the capsule has arrived.
    EXPECT_TRUE(room->goItem_window_handle->activeSelf());
    Wait(3.0f);
    EXPECT_FLOAT_EQ(WorldY(room->goCapsuleEV), Room_4f_1_ex::EV_HEIGHT_HERE);
    EXPECT_FALSE(room->goItem_window_handle->activeSelf());
    EXPECT_TRUE(room->goCapsuleIndicator->activeSelf());
    EXPECT_TRUE(InState(room->goCapsuleIndicator, "blink"));
    EXPECT_TRUE(InState(room->goAgatsuma, "don"));

    // Down already, the lever does nothing more.
    const size_t mark = Mark();
    ASSERT_TRUE(Tap("OnClickCapsuleEVLever"));
    // One second outlasts the delay of about half a second before the lift is heard, so a second
    // ride wrongly started by this tap would be caught.
    Wait(1.0f);
    EXPECT_EQ(Plays(SoundId::CAPSULE_LIFT, mark), 0);
    EXPECT_EQ(Status().zombie_capsule_ev_level, 0);
}

// The handle lies in the shaft only until it is taken: a handle in the
// inventory, or already fitted to Cson's window, does not lie there again.
TEST_F(FourthFloor, WindowHandleOnceTakenDoesNotLieInTheShaftAgain) {
    StartOnStage(CAPSULE_ROOM, [](UserStatus& s) {
        s.zombie_capsule_ev_level = 1;
        s.item_status[Item::WINDOW_HANDLE] = 1;
    });
    EXPECT_FALSE(StageScript<Room_4f_1_ex>()->goItem_window_handle->activeSelf());
    Status().item_status[Item::WINDOW_HANDLE] = 2;  // fitted to Cson's window
    // The status was edited by hand, and the stage reads it when it is laid out, hence the travel
    // to the same room.
    Travel(CAPSULE_ROOM);
    EXPECT_FALSE(StageScript<Room_4f_1_ex>()->goItem_window_handle->activeSelf());
}

TEST_F(FourthFloor, WindowHandleIsTakenFromTheShaft) {
    StartOnStage(CAPSULE_ROOM, [](UserStatus& s) { s.zombie_capsule_ev_level = 1; });
    ASSERT_TRUE(TakePickup(Item::WINDOW_HANDLE));
    Travel(CAPSULE_ROOM);
    EXPECT_FALSE(StageScript<Room_4f_1_ex>()->goItem_window_handle->activeSelf());
}

TEST_F(FourthFloor, WhatKakoLeftLiesInTheCapsule) {
    // With kako_prey_step at 0 the room shows the empty remains in place of the occupant. Which
    // remains they are still follows who_zombie_capsule_inside, here Agatsuma by default.
    StartOnStage(CAPSULE_ROOM, [](UserStatus& s) { s.kako_prey_step = 0; });
    auto* room = StageScript<Room_4f_1_ex>();
    EXPECT_TRUE(room->goAgatsuma_empty->activeSelf());
    EXPECT_FALSE(room->goAgatsuma->activeSelf());
    EXPECT_FALSE(room->goSomeone_empty->activeSelf());

    Status().who_zombie_capsule_inside = Config::CAPSULE_INSIDE_SOMEONE;
    Travel(CAPSULE_ROOM);
    room = StageScript<Room_4f_1_ex>();
    EXPECT_TRUE(room->goSomeone_empty->activeSelf());
    EXPECT_FALSE(room->goSomeone->activeSelf());
    EXPECT_FALSE(room->goAgatsuma_empty->activeSelf());
}

// ---- the screw-key box --------------------------------------------------------------

class FourthFloorScrewBox : public FourthFloor {
protected:
    // Finds the box after the stage is laid out, so it must run before any other helper. It
    // returns void because gtest's ASSERT macros need that.
    void Enter(const std::function<void(UserStatus&)>& setup = {}) {
        StartOnStage(StageId::SCREWBOX_ROOM, setup);
        box = engine::FindObjectOfType<ScrewKeyBox>();
        ASSERT_NE(box, nullptr);
    }
    // Presses the key holes, 1 to 4 as the player counts them, and lets the
    // screws spring back.
    void Press(std::initializer_list<int> holes) {
        // The handler names count from 1 while goKey counts from 0, so OnClickKeyHole_4 moves
        // goKey[3]. The holes are tapped without a wait between them.
        for (int hole : holes) ASSERT_TRUE(Tap("OnClickKeyHole_" + std::to_string(hole)));
        Wait(0.3f);
    }
    float CoverY(int half) { return box->goCover[half]->transform().position().y; }
    // Compares exactly, so both halves must have come to rest at their end positions. While the
    // cover slides, CoverOpen and CoverShut are both false.
    bool CoverOpen() {
        return CoverY(0) == ScrewKeyBox::COVER_UPPER_OPEN && CoverY(1) == ScrewKeyBox::COVER_LOWER_OPEN;
    }
    bool CoverShut() {
        return CoverY(0) == ScrewKeyBox::COVER_UPPER_CLOSE && CoverY(1) == ScrewKeyBox::COVER_LOWER_CLOSE;
    }
    // Points into the current layout and has to be fetched again after a Travel.
    ScrewKeyBox* box = nullptr;
};

TEST_F(FourthFloorScrewBox, SwitchOpensOnTheRedKeyAndTakingItShutsTheBox) {
    Enter();
    EXPECT_TRUE(CoverShut());
    ASSERT_TRUE(Tap("OnClickSwitch"));
    EXPECT_TRUE(Status().screw_cover_open);
    EXPECT_TRUE(box->goItem_RedKey->activeSelf());
    EXPECT_FALSE(box->goItem_Suture->activeSelf());
    // A short wait catches the switch in its press animation; the further 0.4 seconds let the
    // cover finish sliding.
    Wait(0.1f);
    EXPECT_TRUE(InState(box->goSwitch, "press"));
    Wait(0.4f);
    EXPECT_TRUE(CoverOpen());
    EXPECT_EQ(Plays(SoundId::SCREW_BOX_SWITCH), 1);
    EXPECT_EQ(Plays(SoundId::SCREW_COVER), 1);

    // Laid out again, the open box shows at once.
    Travel(StageId::SCREWBOX_ROOM);
    box = engine::FindObjectOfType<ScrewKeyBox>();
    EXPECT_TRUE(CoverOpen());
    ASSERT_TRUE(TakePickup(Item::RED_KEY));
    // Taking the item is what shuts the box: the open flag is cleared and the cover slides back
    // within this half second.
    Wait(0.5f);
    EXPECT_FALSE(Status().screw_cover_open);
    EXPECT_TRUE(CoverShut());
    EXPECT_FALSE(box->goItem_RedKey->activeSelf());

    // Nothing left behind the cover: the switch clicks, the cover stays shut.
    size_t mark = Mark();
    ASSERT_TRUE(Tap("OnClickSwitch"));
    Wait(0.5f);
    EXPECT_FALSE(Status().screw_cover_open);
    EXPECT_TRUE(CoverShut());
    EXPECT_EQ(Plays(SoundId::SCREW_BOX_SWITCH, mark), 1);
    EXPECT_EQ(Plays(SoundId::SCREW_COVER, mark), 0);

    // The screws 1, 4, 3, 2 open it on the suture.
    mark = Mark();
    Press({1, 4, 3});
    EXPECT_EQ(Status().screw_key_index_1, 3);
    EXPECT_FALSE(Status().screw_cover_open);
    Press({2});
    // The count runs from 0 to KEY_COUNT: three right presses leave it at 3 with the cover shut,
    // and the fourth brings it to 4 and opens the box.
    EXPECT_EQ(Status().screw_key_index_1, 4);
    EXPECT_TRUE(Status().screw_cover_open);
    EXPECT_TRUE(box->goItem_Suture->activeSelf());
    EXPECT_EQ(Plays(SoundId::SCREW_PULL, mark), 4);
    // Press has already waited 0.3 seconds, so the cover gets half a second in all, as it does
    // after the switch.
    Wait(0.2f);
    EXPECT_TRUE(CoverOpen());
    ASSERT_TRUE(TakePickup(Item::SURGICAL_SUTURE));
    Wait(0.5f);
    EXPECT_TRUE(CoverShut());

    // Empty for good: neither the switch nor the screws open it again.
    ASSERT_TRUE(Tap("OnClickSwitch"));
    Press({1, 4, 3, 2});
    EXPECT_FALSE(Status().screw_cover_open);
    EXPECT_TRUE(CoverShut());
}

TEST_F(FourthFloorScrewBox, SequenceBeforeTheRedKeyOpensOnTheSutureThenTheSwitchOffersTheKey) {
    Enter();
    // Both items are still in the box here. The screws must offer the suture and the switch the
    // red key, whichever is used first.
    Press({1, 4, 3, 2});
    EXPECT_TRUE(box->goItem_Suture->activeSelf());
    EXPECT_FALSE(box->goItem_RedKey->activeSelf());
    ASSERT_TRUE(TakePickup(Item::SURGICAL_SUTURE));
    Wait(0.5f);
    ASSERT_TRUE(Tap("OnClickSwitch"));
    Wait(0.5f);
    EXPECT_TRUE(box->goItem_RedKey->activeSelf());
    EXPECT_TRUE(CoverOpen());
}

// A run of presses and the count it must leave. The right order is 1, 4, 3, 2, and the count is
// the number of right presses in a row.
struct SequenceCase {
    const char* name;
    std::vector<int> holes;
    int index;  // screw_key_index_1 afterwards
};
void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

class FourthFloorScrewSequence : public FourthFloorScrewBox,
                                 public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(FourthFloorScrewSequence, PressesCountOnlyInTheBoxsOrder) {
    Enter();
    for (int hole : GetParam().holes) ASSERT_TRUE(Tap("OnClickKeyHole_" + std::to_string(hole)));
    Wait(0.3f);
    EXPECT_EQ(Status().screw_key_index_1, GetParam().index);
    // The cover opens only at the full count. For {4, 1, 4, 3, 2} the first press leaves 0 and the
    // rest climb to 4, so it opens. For {1, 1, 4} the count goes 1, 0, 0: the second press should
    // have been 4, and the last should have been 1.
    EXPECT_EQ(Status().screw_cover_open, GetParam().index == ScrewKeyBox::KEY_COUNT);
}

INSTANTIATE_TEST_SUITE_P(FourthFloor, FourthFloorScrewSequence,
                         ::testing::Values(SequenceCase{"first_right", {1}, 1},
                                           SequenceCase{"first_wrong", {2}, 0},
                                           // A wrong press restarts the count and is no first press itself.
                                           SequenceCase{"wrong_after_three", {1, 4, 3, 3}, 0},
                                           SequenceCase{"wrong_then_all_right", {4, 1, 4, 3, 2}, 4},
                                           SequenceCase{"wrong_first_hole_after_one", {1, 1, 4}, 0}),
                         [](const ::testing::TestParamInfo<SequenceCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FourthFloorScrewBox, ScrewsCountNothingWhileTheCoverIsOpenAndAlwaysSpringBack) {
    // With the count at 1 the next right hole is 4, the one pressed below. If presses counted
    // while the cover is open, the count would move to 2.
    Enter([](UserStatus& s) {
        s.screw_cover_open = true;
        s.screw_key_index_1 = 1;
    });
    EXPECT_TRUE(CoverOpen());
    const engine::Vec3 rest = box->goKey[3]->transform().position();
    ASSERT_TRUE(Tap("OnClickKeyHole_4"));
    ASSERT_TRUE(Tap("OnClickKeyHole_4"));  // again, in mid-spring
    Wait(0.05f);
    // Mid-spring the screw stands out to the right and below its resting place.
    const engine::Vec3 out = box->goKey[3]->transform().position();
    EXPECT_GT(out.x, rest.x);
    EXPECT_LT(out.y, rest.y);
    Wait(0.3f);
    // Exact equality guards the double press: a spring that took the displaced position as its new
    // rest would leave the screw shifted.
    EXPECT_EQ(box->goKey[3]->transform().position(), rest);
    EXPECT_EQ(Status().screw_key_index_1, 1);
    EXPECT_EQ(Plays(SoundId::SCREW_PULL), 2);
}

// ---- J. Blair on the wall -------------------------------------------------------------

class FourthFloorOutside : public FourthFloor {
protected:
    void Enter(const std::function<void(UserStatus&)>& setup = {}) {
        StartOnStage(StageId::OUTSIDE_4F_RIGHT, setup);
        outside = StageScript<_4f_outside_r_ex>();
        ASSERT_NE(outside, nullptr);
    }
    _4f_outside_r_ex* outside = nullptr;
};

// The second tap follows at once, while the first cry still plays. It must neither start another
// cry nor put the held pickaxe to use, so the item stays at 1 and she does not fall.
TEST_F(FourthFloorOutside, HerCryIsNotRestartedWhileItPlays) {
    Enter();
    ASSERT_TRUE(outside->goJack->activeSelf());
    ASSERT_TRUE(Tap("OnClickGirl"));
    ASSERT_TRUE(Hold(Item::PICKAXE));
    ASSERT_TRUE(Tap("OnClickGirl"));
    EXPECT_EQ(Plays(SoundId::JBLAIR_CRY), 1);
    EXPECT_TRUE(Stage()->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_FALSE(Status().fall_jack);
    EXPECT_EQ(Status().item_status[Item::PICKAXE], 1);
}

// The mattress is laid out or not before the throw, and dies is the fate expected from it.
struct BurrCase {
    const char* name;
    bool mattress;
    bool dies;
};
void PrintTo(const BurrCase& c, std::ostream* os) {
    *os << c.name;
}

class FourthFloorBurr : public FourthFloorOutside, public ::testing::WithParamInterface<BurrCase> {};

// The burr is a physics body thrown at her collider: she lets go when it
// strikes her, and the fall kills her only without the mattress below.
TEST_P(FourthFloorBurr, ThrownBurrKnocksHerOffTheWall) {
    const BurrCase& c = GetParam();
    Enter([&c](UserStatus& s) { s.layout_mattress = c.mattress; });
    ASSERT_TRUE(Hold(Item::COCKLEBUR));
    ASSERT_TRUE(Tap("OnClickGirl"));
    // Her fate is written to the status at the throw, before the burr reaches her; the flight and
    // the fall only play it out.
    EXPECT_TRUE(Status().fall_jack);
    EXPECT_EQ(Status().item_status[Item::COCKLEBUR], 2);
    EXPECT_EQ(Status().girl_dead[Girl::JBLAIR], c.dies);
    EXPECT_TRUE(outside->goCocklebur->activeSelf());

    // In flight: she still clings.
    Wait(0.5f);
    EXPECT_TRUE(outside->goJack->activeSelf());
    EXPECT_EQ(Plays(SoundId::BURR_HIT), 0);
    // Only loose bounds are checked, since the exact point in flight is left to the physics.
    const engine::Vec3 flying = outside->goCocklebur->transform().position();
    EXPECT_GT(flying.x, -110.0f);
    EXPECT_GT(flying.y, -50.0f);

    Wait(1.5f);
    EXPECT_FALSE(outside->goJack->activeSelf());
    // The clinging figure is switched off by now, but its component can still be read. The falling
    // figure is a separate object that takes its place.
    auto* jack = outside->goJack->GetComponent<JackClining>();
    ASSERT_NE(jack, nullptr);
    EXPECT_TRUE(jack->goJack_fall->activeSelf());
    EXPECT_EQ(Plays(SoundId::BURR_HIT), 1);
    EXPECT_EQ(Plays(SoundId::JBLAIR_FALL), 1);

    Wait(1.0f);
    // CRY_JBLAIR is the cry of her death, not the JBLAIR_CRY she gives when tapped on the wall.
    // Three seconds after the throw it has sounded once without the mattress and not at all with
    // it.
    EXPECT_EQ(Plays(SoundId::CRY_JBLAIR), c.dies ? 1 : 0);
    // Brings the time since the throw to 0.5 + 1.5 + 1 + 3 = 6 seconds, past the burr's lifetime.
    // The Ref then tests false because the object is destroyed.
    Wait(3.0f);
    EXPECT_FALSE(outside->goCocklebur);  // gone five seconds after the throw

    // She stays gone in a fresh layout in both cases, whether she died or landed on the mattress.
    Travel(StageId::OUTSIDE_4F_RIGHT);
    EXPECT_FALSE(StageScript<_4f_outside_r_ex>()->goJack->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(FourthFloor, FourthFloorBurr,
                         ::testing::Values(BurrCase{"without_the_mattress", false, true},
                                           BurrCase{"onto_the_mattress", true, false}),
                         [](const ::testing::TestParamInfo<BurrCase>& info) {
                             return std::string(info.param.name);
                         });

// Nothing but the burr's flight brings her down: moved out of its path,
// she keeps clinging.
TEST_F(FourthFloorOutside, BurrThatMissesHerLeavesHerOnTheWall) {
    Enter();
    // Moved after the layout and before the throw, so that the burr flies past. The wait below is
    // longer than the two seconds within which it strikes her in the test above.
    outside->goJack->transform().SetPosition({-150, 250, 0});
    ASSERT_TRUE(Hold(Item::COCKLEBUR));
    ASSERT_TRUE(Tap("OnClickGirl"));
    Wait(3.0f);
    EXPECT_TRUE(outside->goJack->activeSelf());
    EXPECT_EQ(Plays(SoundId::BURR_HIT), 0);
}

// ---- the wooden doors -------------------------------------------------------------------

TEST_F(FourthFloor, WoodenDoorsOpenOntoTheirRooms) {
    StartOnStage(ROOM_4F_2);
    // Each pair is a room and the stage its door leads to. Only the first names std::pair; it
    // fixes the element type for the second.
    for (auto [from, to] :
         {std::pair{ROOM_4F_2, StageId::SCREWBOX_ROOM}, {ROOM_4F_3, StageId::OUTSIDE_4F_RIGHT}}) {
        // Adds the room's id to failure messages, which would otherwise not tell the two passes
        // apart.
        SCOPED_TRACE(from);
        // The first pass already starts in its room. The second begins behind the first door and
        // has to travel.
        if (Status().current_stage_id != from) Travel(from);
        auto* room = StageScript<WoodDoorRoom>();
        ASSERT_NE(room, nullptr);
        // Read after the travel, so that the difference below measures the door alone.
        const int steps = Status().step_count;
        ASSERT_TRUE(Tap("OnClickDoor"));
        // One step shows the door opening while the room is still there; Settle then lets the
        // change of stage finish.
        rt.Step();
        EXPECT_TRUE(InState(room->goWoodDoor, "open"));
        Settle();
        EXPECT_EQ(Status().current_stage_id, to);
        EXPECT_EQ(Status().step_count, steps + 1);
    }
}

}  // namespace
}  // namespace murkhold_test
