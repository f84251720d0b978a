// The rooftop stages as the player plays them: the starting rooftop's door
// and tutorial, the kitchen storage, the ladder hook at the edge, the
// alternator table under the stone, and the capsule lever beside Kako.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "AudioLoop.h"
#include "MainSceneFixture.h"
#include "engine/Animator.h"
#include "engine/Input.h"
#include "engine/SpriteRenderer.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/RF/RoofTop_4_ex.h"
#include "murk_b/RF/Rooftop_1_ex.h"
#include "murk_b/RF/Rooftop_2_ex.h"
#include "murk_b/RF/Rooftop_3_ex.h"
#include "murk_b/RF/Rooftop_5_ex.h"
#include "murk_b/SoundId.h"
#include "murk_b/StageId.h"
#include "murk_b/UI/GirlInfoController.h"
#include "murk_b/UI/InventoryController.h"

namespace murkhold_test {
namespace {

using Rooftop = MainSceneTest;

// The tutorial window has to come with the new game itself and must not come back when the player
// later returns to the same stage.
TEST_F(Rooftop, NewGameOpensTheTutorialOnlyOnItsFirstStage) {
    StartMain();
    EXPECT_EQ(StageName(), "Rooftop_3_ex");
    EXPECT_NE(engine::FindWithTag("tutorial"), nullptr);

    // The window is destroyed by hand, so one found after the round trip could only have been
    // opened by the second visit to the starting stage.
    engine::Destroy(engine::FindWithTag("tutorial"));
    Travel(StageId::ROOFTOP_CAPSULE);
    Travel(StageId::ROOFTOP_START);
    EXPECT_EQ(engine::FindWithTag("tutorial"), nullptr);
}

// Follows the door from tap to arrival: the animation is checked before Settle, because by the
// time that returns the starting rooftop has been replaced by the kitchen stage.
TEST_F(Rooftop, GrayDoorOpensOntoTheKitchenSide) {
    StartOnStage(StageId::ROOFTOP_START);
    auto* rooftop = StageScript<Rooftop_3_ex>();
    ASSERT_NE(rooftop, nullptr);
    ASSERT_TRUE(Tap("OnClickDoor"));
    // Right after the tap the trigger may still be pending, or the animator may already have used
    // it up and entered the state. Accepting both keeps the check independent of the frame on
    // which the change happens.
    EXPECT_TRUE(rooftop->goGrayDoor->GetComponent<engine::Animator>()->GetTrigger("open") ||
                rooftop->goGrayDoor->GetComponent<engine::Animator>()->IsInState("open"));
    Settle();
    EXPECT_EQ(StageName(), "Rooftop_2_ex");
    EXPECT_EQ(Status().step_count, 2);
    EXPECT_EQ(Profile().previous_stage_id, StageId::ROOFTOP_START);
}

// The storage is drawn as two leaves, index 0 closed and index 1 open, and exactly one should
// show. The flag in the status record decides which, so it must survive a new layout of the stage.
TEST_F(Rooftop, KitchenStorageStaysAsThePlayerLeftIt) {
    StartOnStage(StageId::ROOFTOP_KITCHEN);
    auto* kitchen = StageScript<Rooftop_2_ex>();
    ASSERT_NE(kitchen, nullptr);
    EXPECT_TRUE(kitchen->goKitchenTableDoor[0]->activeSelf());
    EXPECT_FALSE(kitchen->goKitchenTableDoor[1]->activeSelf());

    ASSERT_TRUE(Tap("OnClickKitchenTableDoor"));  // the closed leaf
    rt.Step();
    EXPECT_TRUE(Status().kitchen_storage_open);
    EXPECT_FALSE(kitchen->goKitchenTableDoor[0]->activeSelf());
    EXPECT_TRUE(kitchen->goKitchenTableDoor[1]->activeSelf());
    EXPECT_EQ(Plays(SoundId::KITCHEN_TABLE_DOOR), 1);

    // Travelling to the stage the player is already on lays it out afresh, so the leaves below can
    // only be right if they were set from the record. The script is looked up again, since the
    // earlier pointer belongs to the previous layout.
    Travel(StageId::ROOFTOP_KITCHEN);
    kitchen = StageScript<Rooftop_2_ex>();
    EXPECT_FALSE(kitchen->goKitchenTableDoor[0]->activeSelf());
    EXPECT_TRUE(kitchen->goKitchenTableDoor[1]->activeSelf());

    // The same handler toggles both ways: this tap lands on the leaf at index 1 and must clear the
    // flag and bring index 0 back.
    ASSERT_TRUE(Tap("OnClickKitchenTableDoor"));  // the open leaf
    EXPECT_FALSE(Status().kitchen_storage_open);
    EXPECT_TRUE(kitchen->goKitchenTableDoor[0]->activeSelf());
}

TEST_F(Rooftop, RopeLadderIsTakenFromTheKitchenStorage) {
    // The lambda edits the status record, so the storage is open from the start without a tap on
    // its door.
    StartOnStage(StageId::ROOFTOP_KITCHEN, [](UserStatus& s) { s.kitchen_storage_open = true; });
    engine::SceneObject* ladder = Stage()->Find("KitchenTable/DoorOpen/RopeLadder");
    ASSERT_NE(ladder, nullptr);
    // activeInHierarchy also needs the parents to be active, so this fails if the ladder is
    // enabled but its DoorOpen leaf is hidden.
    EXPECT_TRUE(ladder->activeInHierarchy());
    ASSERT_TRUE(TakePickup(Item::ROPE_LADDER));
    // Status 1 means held. The record and the inventory slots are separate state and must agree,
    // so both are checked.
    EXPECT_EQ(Status().item_status[Item::ROPE_LADDER], 1);
    EXPECT_TRUE(InventoryController::Instance->IsSlotIn(Item::ROPE_LADDER));

    Travel(StageId::ROOFTOP_KITCHEN);
    ladder = Stage()->Find("KitchenTable/DoorOpen/RopeLadder");
    // A taken ladder may be absent from the new layout or merely hidden. The null test comes first
    // so that a missing object is not dereferenced.
    EXPECT_TRUE(ladder == nullptr || !ladder->activeInHierarchy());
}

// Tries a wrong item, then a ladder, then a second ladder once the first is hooked. Each attempt
// needs its item selected with Hold first, because the handler acts on what the player has in
// hand.
TEST_F(Rooftop, LadderHooksOnlyWithARopeLadder) {
    StartOnStage(StageId::ROOFTOP_EDGE);
    auto* edge = StageScript<Rooftop_5_ex>();
    ASSERT_NE(edge, nullptr);
    EXPECT_FALSE(StageArrows()->enable_button_down);

    ASSERT_TRUE(Hold(Item::WEIGHT));
    ASSERT_TRUE(Tap("SetLadderHook"));
    EXPECT_FALSE(Status().set_rope_ladder_rf);
    // A refused item must not be used up: the weight keeps status 1.
    EXPECT_EQ(Status().item_status[Item::WEIGHT], 1);

    ASSERT_TRUE(Hold(Item::ROPE_LADDER_B));
    ASSERT_TRUE(Tap("SetLadderHook"));
    rt.Step();
    EXPECT_TRUE(Status().set_rope_ladder_rf);
    // Status 2 marks the ladder as spent. The weight set on the alternator table goes back to 0
    // instead, because it can be picked up again.
    EXPECT_EQ(Status().item_status[Item::ROPE_LADDER_B], 2);
    EXPECT_TRUE(StageArrows()->goArrowDown->activeSelf());
    EXPECT_TRUE(StageArrows()->enable_button_down);
    EXPECT_EQ(Plays(SoundId::ROPE_LADDER_HOOK), 1);

    // Once hooked, the hook point is gone and the way down is shown; the
    // script itself refuses a second ladder, should its handler be reached.
    Travel(StageId::ROOFTOP_EDGE);
    edge = StageScript<Rooftop_5_ex>();
    EXPECT_FALSE(edge->goLadderTarget->activeSelf());
    EXPECT_TRUE(StageArrows()->goArrowDown->activeSelf());
    ASSERT_TRUE(Hold(Item::ROPE_LADDER));
    // The handler is called directly because its tap target is hidden by now. The ladder in hand
    // must stay at status 1, which shows that the refusal happens before anything is consumed.
    edge->SetLadderHook();
    EXPECT_EQ(Status().item_status[Item::ROPE_LADDER], 1);
}

TEST_F(Rooftop, CollapsedBodyAnswersWithANotice) {
    StartOnStage(StageId::ROOFTOP_EDGE);
    ASSERT_TRUE(Tap("OnClickCollapsed"));
    rt.Step();
    EXPECT_EQ(Plays(SoundId::NOTICE), 1);
}

// ---- the alternator ----------------------------------------------------------

// Played by taps: the slot selects the weight, a tap on the table sets it,
// and after the steps a tap on the stone and yes take it back.
TEST_F(Rooftop, StoneOnTheTableDrivesTheAlternatorStepByStep) {
    StartOnStage(StageId::ROOFTOP_ALTERNATOR);
    auto* alternator = StageScript<RoofTop_4_ex>();
    ASSERT_NE(alternator, nullptr);
    // Height follows the notch as notch × 5 - 27.5, so 22.5 means that the table starts at notch
    // 10.
    EXPECT_FLOAT_EQ(alternator->goStoneTable->transform().localPosition().y, 22.5f);
    EXPECT_FALSE(alternator->goStone->activeSelf());

    ASSERT_TRUE(Hold(Item::WEIGHT));
    ASSERT_TRUE(Tap("OnClickTable"));
    rt.Step();
    EXPECT_TRUE(Status().alternator_set_stone);
    // Setting the stone takes the weight out of the inventory with status 0, not 2, which leaves
    // it free to be taken back later in this test.
    EXPECT_EQ(Status().item_status[Item::WEIGHT], 0);
    EXPECT_TRUE(alternator->goStone->activeSelf());
    EXPECT_TRUE(alternator->animGear->GetBool("on"));
    EXPECT_TRUE(AudioManager::Instance->GetAudioLoop_alternator()->IsLoopPlaying());
    EXPECT_EQ(Plays(SoundId::ALTERNATOR_STONE_SET), 1);
    auto* bar = alternator->goIndicator->GetComponent<engine::SpriteRenderer>();
    // The indicator bar is as wide as the notch number, here 10. Its own animator must be off
    // while the stone is set, and is on again once the table is empty.
    EXPECT_FLOAT_EQ(bar->size.x, 10.0f);
    EXPECT_FALSE(alternator->goIndicator->GetComponent<engine::Animator>()->enabled());

    // Every step sinks the table one notch.
    Travel(StageId::ROOFTOP_START);
    // Two stage changes with the stone in place sink the table twice, 10 to 9 to 8, which gives a
    // height of 8 × 5 - 27.5 = 12.5 and a bar 8 wide.
    Travel(StageId::ROOFTOP_ALTERNATOR);
    EXPECT_EQ(Status().alternator_table_pos, 8);
    alternator = StageScript<RoofTop_4_ex>();
    EXPECT_FLOAT_EQ(alternator->goStoneTable->transform().localPosition().y, 8 * 5 - 27.5f);
    EXPECT_FLOAT_EQ(alternator->goIndicator->GetComponent<engine::SpriteRenderer>()->size.x, 8.0f);

    // Plays counted from this mark leave out sounds made earlier, so the 1 expected below belongs
    // to the lift alone.
    const size_t mark = Mark();
    ASSERT_TRUE(TakePickup(Item::WEIGHT));
    // The lift takes time, so the table is only checked after this wait. It returns to the top
    // notch, 11, not to notch 10 where this test began.
    Wait(0.6f);
    EXPECT_FALSE(Status().alternator_set_stone);
    EXPECT_EQ(Status().alternator_table_pos, Config::ALTERNATOR_STEP_MAX);
    EXPECT_EQ(Status().item_status[Item::WEIGHT], 1);
    EXPECT_EQ(Plays(SoundId::ALTERNATOR_TABLE_RISE, mark), 1);
}

// At notch 0 the stone is still on the table but has no drop left. The gear and the sound loop
// must stay off, and the indicator is hidden by a colour with zero alpha rather than by
// deactivating it.
TEST_F(Rooftop, TableAtTheBottomShowsTheStoneButTurnsNothing) {
    StartOnStage(StageId::ROOFTOP_ALTERNATOR, [](UserStatus& s) {
        s.alternator_set_stone = true;
        s.alternator_table_pos = 0;
    });
    rt.RunFrames(5);
    auto* alternator = StageScript<RoofTop_4_ex>();
    EXPECT_TRUE(alternator->goStone->activeSelf());
    EXPECT_FALSE(alternator->animGear->GetBool("on"));
    EXPECT_FALSE(AudioManager::Instance->GetAudioLoop_alternator()->IsLoopPlaying());
    EXPECT_EQ(alternator->goIndicator->GetComponent<engine::SpriteRenderer>()->color,
              engine::Color(1, 1, 1, 0));
}

// One starting position for the lift test: the notch the table stands at with the stone on it, and
// how many rise sounds taking the stone should cause.
struct LiftCase {
    const char* name;
    int notch;
    int rise_sounds;
};
// GoogleTest finds this overload by argument lookup and prints the case name in failure messages
// instead of the bytes of the struct.
void PrintTo(const LiftCase& c, std::ostream* os) {
    *os << c.name;
}

class RooftopLift : public Rooftop, public ::testing::WithParamInterface<LiftCase> {};

// Whatever the starting notch, taking the stone must end in the same state: table at the top, gear
// and loop off, weight held. Only the number of rise sounds depends on where the table began.
TEST_P(RooftopLift, TakingTheStoneLiftsTheTableEmpty) {
    const LiftCase& c = GetParam();
    StartOnStage(StageId::ROOFTOP_ALTERNATOR, [&c](UserStatus& s) {
        s.alternator_set_stone = true;
        s.alternator_table_pos = c.notch;
    });
    auto* alternator = StageScript<RoofTop_4_ex>();
    ASSERT_TRUE(alternator->goStone->activeSelf());
    ASSERT_TRUE(TakePickup(Item::WEIGHT));
    Wait(0.6f);
    EXPECT_FALSE(Status().alternator_set_stone);
    EXPECT_EQ(Status().item_status[Item::WEIGHT], 1);
    EXPECT_FALSE(alternator->goStone->activeSelf());
    EXPECT_EQ(Status().alternator_table_pos, Config::ALTERNATOR_STEP_MAX);
    // The table rises to notch 11's height, 11 × 5 - 27.5.
    EXPECT_FLOAT_EQ(alternator->goStoneTable->transform().localPosition().y, 27.5f);
    EXPECT_EQ(Plays(SoundId::ALTERNATOR_TABLE_RISE), c.rise_sounds);
    EXPECT_FALSE(alternator->animGear->GetBool("on"));
    EXPECT_FALSE(AudioManager::Instance->GetAudioLoop_alternator()->IsLoopPlaying());
    EXPECT_TRUE(alternator->goIndicator->GetComponent<engine::Animator>()->enabled());
    // With the table empty at notch 11 the bar is 11 wide, so the indicator still follows the
    // notch when no stone is set.
    EXPECT_FLOAT_EQ(alternator->goIndicator->GetComponent<engine::SpriteRenderer>()->size.x, 11.0f);

    // Laid out again (the empty table sinks no notch), it stands where the
    // lift left it; set again, the first step sinks it one notch.
    Travel(StageId::ROOFTOP_START);
    Travel(StageId::ROOFTOP_ALTERNATOR);
    alternator = StageScript<RoofTop_4_ex>();
    EXPECT_FLOAT_EQ(alternator->goStoneTable->transform().localPosition().y, 27.5f);
    ASSERT_TRUE(Hold(Item::WEIGHT));
    ASSERT_TRUE(Tap("OnClickTable"));
    Travel(StageId::ROOFTOP_START);
    Travel(StageId::ROOFTOP_ALTERNATOR);
    // Two stage changes after setting the stone again sink it from 11 to 9, and 9 × 5 - 27.5 =
    // 17.5. The empty table's trip before that must not have cost a notch.
    EXPECT_EQ(Status().alternator_table_pos, Config::ALTERNATOR_STEP_MAX - 2);
    EXPECT_FLOAT_EQ(StageScript<RoofTop_4_ex>()->goStoneTable->transform().localPosition().y, 17.5f);
}

// From 11 there is nowhere to rise, so no sound is expected. The start at -1 lies below the 0 used
// in the bottom test and must still end at 11.
INSTANTIATE_TEST_SUITE_P(Rooftop, RooftopLift,
                         ::testing::Values(LiftCase{"from_the_top_silently", 11, 0},
                                           LiftCase{"from_notch_10", 10, 1},
                                           LiftCase{"from_the_bottom", -1, 1}),
                         [](const ::testing::TestParamInfo<LiftCase>& info) {
                             // The returned text becomes part of the test name, so case names must
                             // be unique and use only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// ---- the capsule lift and Kako ----------------------------------------------------

TEST_F(Rooftop, LeverRaisesTheCapsuleOnceAndKakoTurnsToHerPrey) {
    StartOnStage(StageId::ROOFTOP_CAPSULE);
    auto* lift = StageScript<Rooftop_1_ex>();
    ASSERT_NE(lift, nullptr);
    EXPECT_FLOAT_EQ(lift->goCapsuleEV->transform().position().y, Rooftop_1_ex::EV_HEIGHT_SINK);
    EXPECT_TRUE(lift->goAgatsuma->activeSelf());

    ASSERT_TRUE(Tap("OnClickCapsuleEVLever"));
    // The level is recorded at the tap, while the capsule itself moves later. The record therefore
    // holds the result even before the animation has run.
    EXPECT_EQ(Status().zombie_capsule_ev_level, 1);
    EXPECT_TRUE(lift->goLever_led_red->activeSelf());
    // The two short runs bracket the start of the lift: no sound at 0.4 s after the pull, one by
    // 0.6 s. The capsule indicator is dark from then until the capsule has arrived.
    rt.RunFor(0.4f);
    EXPECT_EQ(Plays(SoundId::CAPSULE_LIFT), 0);
    rt.RunFor(0.2f);
    EXPECT_EQ(Plays(SoundId::CAPSULE_LIFT), 1);
    EXPECT_FALSE(lift->goCapsuleIndicator->activeSelf());
    // By 3.7 s after the pull (0.4 + 0.2 + 3.1) the capsule must stand at its upper height.
    rt.RunFor(3.1f);
    EXPECT_FLOAT_EQ(lift->goCapsuleEV->transform().position().y, Rooftop_1_ex::EV_HEIGHT_HERE);
    EXPECT_TRUE(lift->goCapsuleIndicator->activeSelf());
    auto* kako = lift->goKako_binded->GetComponent<engine::Animator>();
    // Either state passes, as the turning animation may or may not have finished by now.
    EXPECT_TRUE(kako->IsInState("turn") || kako->IsInState("turned"));

    // A second pull does nothing until the fourth floor brings it down.
    ASSERT_TRUE(Tap("OnClickCapsuleEVLever"));
    rt.RunFor(1.0f);
    // The count covers the whole test, so 1 here means that the second pull added no sound to the
    // first.
    EXPECT_EQ(Plays(SoundId::CAPSULE_LIFT), 1);

    // Leaving the rooftop is the step at which Kako feeds.
    Travel(StageId::ROOFTOP_START);
    EXPECT_TRUE(Status().girl_dead[Girl::AGATSUMA]);
    // On the return visit the stage must be built from the record alone: the capsule stays up and
    // each figure or prop is swapped for its aftermath version, with the earlier Agatsuma and
    // bound Kako hidden.
    Travel(StageId::ROOFTOP_CAPSULE);
    lift = StageScript<Rooftop_1_ex>();
    EXPECT_FLOAT_EQ(lift->goCapsuleEV->transform().position().y, Rooftop_1_ex::EV_HEIGHT_HERE);
    EXPECT_TRUE(lift->goAgatsuma_empty->activeSelf());
    EXPECT_FALSE(lift->goAgatsuma->activeSelf());
    EXPECT_TRUE(lift->goGlassGlass_crack->activeSelf());
    EXPECT_FALSE(lift->goKako_binded->activeSelf());
    EXPECT_TRUE(lift->goKako_satisfied->activeSelf());
    EXPECT_TRUE(lift->goChainWithUncle_tearoff->activeSelf());
}

// The tap alone only opens a question. The rescue is recorded, and Kako and her chain are hidden,
// once the question is answered with yes.
TEST_F(Rooftop, KakoRescuedOnConfirmation) {
    StartOnStage(StageId::ROOFTOP_CAPSULE);
    auto* lift = StageScript<Rooftop_1_ex>();
    ASSERT_TRUE(Tap("OnClickGirl_Kako"));
    rt.Step();
    EXPECT_EQ(Plays(SoundId::KAKO_VOICE), 1);
    auto* question = engine::FindObjectOfType<GirlInfoController>();
    ASSERT_NE(question, nullptr);
    // The question window carries the id of the girl it was opened for, so a window wired to
    // another girl fails here before it is answered.
    EXPECT_EQ(question->girl_id, Girl::KAKO);
    ASSERT_TRUE(Answer("yes"));
    EXPECT_TRUE(Status().girl_rescued[Girl::KAKO]);
    EXPECT_FALSE(lift->goKako_binded->activeSelf());
    EXPECT_FALSE(lift->goChainWithUncle->activeSelf());

    Travel(StageId::ROOFTOP_CAPSULE);
    EXPECT_FALSE(StageScript<Rooftop_1_ex>()->goKako_binded->activeSelf());
}

// The bolt cutter earns a notice where the weight gets no response at all, and in neither case
// does the chain give way.
TEST_F(Rooftop, StudChainRefusesTheBoltCutter) {
    StartOnStage(StageId::ROOFTOP_CAPSULE);
    auto* lift = StageScript<Rooftop_1_ex>();
    ASSERT_TRUE(Hold(Item::WEIGHT));
    ASSERT_TRUE(Tap("OnClickStudChain"));
    rt.Step();
    EXPECT_EQ(Plays(SoundId::NOTICE), 0);
    ASSERT_TRUE(Hold(Item::BOLT_CUTTER));
    ASSERT_TRUE(Tap("OnClickStudChain"));
    rt.Step();
    // The total stays at 1 over both taps, so the notice comes from the bolt cutter alone.
    EXPECT_EQ(Plays(SoundId::NOTICE), 1);
    EXPECT_TRUE(lift->goStudChain->activeSelf());
}

// ---- what the player can tap -------------------------------------------------------

using TapCase = StageTapCase;

// Joins the main-scene fixture with a case parameter, which TEST_P needs in order to run once per
// stage layout.
class RooftopTaps : public Rooftop, public ::testing::WithParamInterface<TapCase> {};

// Every tap target the stage shows is one the player can reach: none is
// missing from what can be tapped because something is drawn over it.
TEST_P(RooftopTaps, EveryTargetShownCanBeTapped) {
    const TapCase& c = GetParam();
    StartOnStage(c.stage_id, c.setup);
    rt.RunFor(3.0f);  // the stage's own animations have run a while
    // The whole list is compared, so an unexpected extra handler fails the case just as a missing
    // one does.
    EXPECT_EQ(StageHandlers(), c.handlers);
}

// Each case names a stage, the record changes that select its layout, and the handlers expected
// there. A new tappable object on one of these stages needs its handler added to every case that
// shows it.
INSTANTIATE_TEST_SUITE_P(
    Rooftop, RooftopTaps,
    ::testing::Values(
        TapCase{"start",
                StageId::ROOFTOP_START,
                [](UserStatus&) {},
                {"OnClickDoor", "OnClickWayPoint_Left", "OnClickWayPoint_Right"}},
        TapCase{"capsule_down",
                StageId::ROOFTOP_CAPSULE,
                [](UserStatus&) {},
                {"OnClickBrokenLever", "OnClickCapsuleEVLever", "OnClickGirl_Kako", "OnClickStudChain",
                 "OnClickWayPoint_Right"}},
        TapCase{"capsule_up_kako_fed",
                StageId::ROOFTOP_CAPSULE,
                [](UserStatus& s) {
                    // Both fields are written directly to reach this layout without pulling the
                    // lever and leaving the stage. Compared with capsule_down, the stud chain is
                    // no longer among the targets.
                    s.zombie_capsule_ev_level = 1;
                    s.kako_prey_step = 0;
                },
                {"OnClickBrokenLever", "OnClickCapsuleEVLever", "OnClickGirl_Kako", "OnClickWayPoint_Right"}},
        TapCase{"alternator_empty",
                StageId::ROOFTOP_ALTERNATOR,
                [](UserStatus&) {},
                {"OnClickTable", "OnClickWayPoint_Left"}},
        TapCase{"alternator_with_stone",
                StageId::ROOFTOP_ALTERNATOR,
                [](UserStatus& s) { s.alternator_set_stone = true; },
                {"ClickItem", "OnClickTable", "OnClickWayPoint_Left"}},
        TapCase{"kitchen_closed",
                StageId::ROOFTOP_KITCHEN,
                [](UserStatus&) {},
                {"OnClickDoor", "OnClickKitchenTableDoor", "OnClickWayPoint_Left", "OnClickWayPoint_Right"}},
        // The ladder lies in the open storage beside the door leaf.
        TapCase{"kitchen_open",
                StageId::ROOFTOP_KITCHEN,
                [](UserStatus& s) { s.kitchen_storage_open = true; },
                {"ClickItem", "OnClickDoor", "OnClickKitchenTableDoor", "OnClickWayPoint_Left",
                 "OnClickWayPoint_Right"}},
        TapCase{"edge",
                StageId::ROOFTOP_EDGE,
                [](UserStatus&) {},
                {"OnClickCollapsed", "OnClickWayPoint_Right", "SetLadderHook"}},
        TapCase{"edge_ladder_hooked",
                StageId::ROOFTOP_EDGE,
                [](UserStatus& s) { s.set_rope_ladder_rf = true; },
                {"OnClickCollapsed", "OnClickWayPoint_Down", "OnClickWayPoint_Right"}}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

// Kako's drooling animation keeps her where the stage puts her: the chained
// figure stays on the spot where the fed one is shown.
TEST_F(Rooftop, KakoDroolsInHerPlace) {
    StartOnStage(StageId::ROOFTOP_CAPSULE);
    auto* lift = StageScript<Rooftop_1_ex>();
    ASSERT_NE(lift, nullptr);
    auto* kako = lift->goKako_binded->GetComponent<engine::Animator>();
    rt.RunFor(1.0f);
    EXPECT_TRUE(kako->IsInState("yodare"));
    // The fed figure's local position serves as the reference, so moving only one of the two
    // figures in the stage makes this test fail.
    const engine::Vec3 place = lift->goKako_satisfied->transform().localPosition();
    // Samples the position at 1.5, 2.0, 2.5 and 3.0 s, so a drift that shows only in part of the
    // animation has several chances to be caught.
    for (int i = 0; i < 4; ++i) {
        rt.RunFor(0.5f);
        EXPECT_EQ(lift->goKako_binded->transform().localPosition(), place)
            << "after " << 1.0f + 0.5f * (i + 1) << " s";
    }
}

}  // namespace
}  // namespace murkhold_test
