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
#include "murk_b/ArrowController.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/ItemController.h"
#include "murk_b/RF/RoofTop_4_ex.h"
#include "murk_b/RF/Rooftop_1_ex.h"
#include "murk_b/RF/Rooftop_2_ex.h"
#include "murk_b/RF/Rooftop_3_ex.h"
#include "murk_b/RF/Rooftop_5_ex.h"
#include "murk_b/SoundId.h"
#include "murk_b/StageId.h"
#include "murk_b/UI/GirlInfoController.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UI/ItemInfoController.h"

namespace murkhold_test {
namespace {

class Rooftop : public MainSceneTest {
protected:
    // Starts a game already under way on the stage (no tutorial).
    void StartOn(int stage_id) {
        Status().step_count = 1;
        Status().current_stage_id = stage_id;
        StartMain();
        Audio().Clear();
    }
    void Enter(int stage_id) {
        Controller()->ChangeStageImmediately(stage_id);
        rt.Step();
        Audio().Clear();
    }
    static void Hold(int item_id) {
        InventoryController* inventory = InventoryController::Instance.get();
        ASSERT_NE(inventory, nullptr);
        inventory->Acquire(item_id);
        for (int slot = 0; slot < InventoryController::MAX_SLOT_COUNT; ++slot)
            if (inventory->slot_item[slot] == item_id) inventory->SelectItem(slot, true);
    }
    // Taps a pickup and answers its question with yes.
    void TakePickup(engine::SceneObject* pickup) {
        ASSERT_NE(pickup, nullptr);
        auto* item = pickup->GetComponent<ItemController>();
        ASSERT_NE(item, nullptr);
        item->ClickItem();
        auto* question = engine::FindObjectOfType<ItemInfoController>();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->item_id, item->item_id);
        question->OnClickYes();
        rt.Step();
    }
    template <class T>
    static T* Script() {
        return Stage() ? Stage()->GetComponent<T>() : nullptr;
    }
    static ArrowController* Arrows() {
        auto* script = Stage() ? Stage()->GetComponent<StageObject>() : nullptr;
        return script ? script->GetArrowController() : nullptr;
    }
    int Plays(int sound_id) { return Audio().CountPlays(ClipOf(sound_id)); }
};

TEST_F(Rooftop, NewGameOpensTheTutorialOnlyOnItsFirstStage) {
    StartMain();
    EXPECT_EQ(StageName(), "Rooftop_3_ex");
    EXPECT_NE(engine::FindWithTag("tutorial"), nullptr);

    engine::Destroy(engine::FindWithTag("tutorial"));
    Travel(StageId::ROOFTOP_CAPSULE);
    Travel(StageId::ROOFTOP_START);
    EXPECT_EQ(engine::FindWithTag("tutorial"), nullptr);
}

TEST_F(Rooftop, GrayDoorOpensOntoTheKitchenSide) {
    StartOn(StageId::ROOFTOP_START);
    auto* rooftop = Script<Rooftop_3_ex>();
    ASSERT_NE(rooftop, nullptr);
    rooftop->OnClickDoor();
    EXPECT_TRUE(rooftop->goGrayDoor->GetComponent<engine::Animator>()->GetTrigger("open") ||
                rooftop->goGrayDoor->GetComponent<engine::Animator>()->IsInState("open"));
    FinishFade();
    rt.Step();
    EXPECT_EQ(StageName(), "Rooftop_2_ex");
    EXPECT_EQ(Status().step_count, 2);
    EXPECT_EQ(Profile().previous_stage_id, StageId::ROOFTOP_START);
}

TEST_F(Rooftop, KitchenStorageStaysAsThePlayerLeftIt) {
    StartOn(StageId::ROOFTOP_KITCHEN);
    auto* kitchen = Script<Rooftop_2_ex>();
    ASSERT_NE(kitchen, nullptr);
    EXPECT_TRUE(kitchen->goKitchenTableDoor[0]->activeSelf());
    EXPECT_FALSE(kitchen->goKitchenTableDoor[1]->activeSelf());

    kitchen->OnClickKitchenTableDoor(true);
    rt.Step();
    EXPECT_TRUE(Status().kitchen_storage_open);
    EXPECT_FALSE(kitchen->goKitchenTableDoor[0]->activeSelf());
    EXPECT_TRUE(kitchen->goKitchenTableDoor[1]->activeSelf());
    EXPECT_EQ(Plays(SoundId::KITCHEN_TABLE_DOOR), 1);

    Enter(StageId::ROOFTOP_KITCHEN);
    kitchen = Script<Rooftop_2_ex>();
    EXPECT_FALSE(kitchen->goKitchenTableDoor[0]->activeSelf());
    EXPECT_TRUE(kitchen->goKitchenTableDoor[1]->activeSelf());

    kitchen->OnClickKitchenTableDoor(false);
    EXPECT_FALSE(Status().kitchen_storage_open);
    EXPECT_TRUE(kitchen->goKitchenTableDoor[0]->activeSelf());
}

TEST_F(Rooftop, RopeLadderIsTakenFromTheKitchenStorage) {
    Status().kitchen_storage_open = true;
    StartOn(StageId::ROOFTOP_KITCHEN);
    engine::SceneObject* ladder = Stage()->Find("KitchenTable/DoorOpen/RopeLadder");
    ASSERT_NE(ladder, nullptr);
    EXPECT_TRUE(ladder->activeInHierarchy());
    TakePickup(ladder);
    EXPECT_EQ(Status().item_status[Item::ROPE_LADDER], 1);
    EXPECT_TRUE(InventoryController::Instance->IsSlotIn(Item::ROPE_LADDER));

    Enter(StageId::ROOFTOP_KITCHEN);
    ladder = Stage()->Find("KitchenTable/DoorOpen/RopeLadder");
    EXPECT_TRUE(ladder == nullptr || !ladder->activeInHierarchy());
}

TEST_F(Rooftop, LadderHooksOnlyWithARopeLadder) {
    StartOn(StageId::ROOFTOP_EDGE);
    auto* edge = Script<Rooftop_5_ex>();
    ASSERT_NE(edge, nullptr);
    EXPECT_FALSE(Arrows()->enable_button_down);

    Hold(Item::WEIGHT);
    edge->SetLadderHook();
    EXPECT_FALSE(Status().set_rope_ladder_rf);
    EXPECT_EQ(Status().item_status[Item::WEIGHT], 1);

    Hold(Item::ROPE_LADDER_B);
    edge->SetLadderHook();
    rt.Step();
    EXPECT_TRUE(Status().set_rope_ladder_rf);
    EXPECT_EQ(Status().item_status[Item::ROPE_LADDER_B], 2);
    EXPECT_TRUE(Arrows()->goArrowDown->activeSelf());
    EXPECT_TRUE(Arrows()->enable_button_down);
    EXPECT_EQ(Plays(SoundId::ROPE_LADDER_HOOK), 1);

    // Once hooked, the hook point is gone and the way down is shown.
    Enter(StageId::ROOFTOP_EDGE);
    edge = Script<Rooftop_5_ex>();
    EXPECT_FALSE(edge->goLadderTarget->activeSelf());
    EXPECT_TRUE(Arrows()->goArrowDown->activeSelf());
    Hold(Item::ROPE_LADDER);
    edge->SetLadderHook();
    EXPECT_EQ(Status().item_status[Item::ROPE_LADDER], 1);
}

TEST_F(Rooftop, CollapsedBodyAnswersWithANotice) {
    StartOn(StageId::ROOFTOP_EDGE);
    Script<Rooftop_5_ex>()->OnClickCollapsed();
    rt.Step();
    EXPECT_EQ(Plays(SoundId::NOTICE), 1);
}

// ---- the alternator ----------------------------------------------------------

TEST_F(Rooftop, StoneOnTheTableDrivesTheAlternatorStepByStep) {
    StartOn(StageId::ROOFTOP_ALTERNATOR);
    auto* alternator = Script<RoofTop_4_ex>();
    ASSERT_NE(alternator, nullptr);
    EXPECT_FLOAT_EQ(alternator->goStoneTable->transform().localPosition().y, 22.5f);
    EXPECT_FALSE(alternator->goStone->activeSelf());

    Hold(Item::WEIGHT);
    alternator->OnClickTable();
    rt.Step();
    EXPECT_TRUE(Status().alternator_set_stone);
    EXPECT_EQ(Status().item_status[Item::WEIGHT], 0);
    EXPECT_TRUE(alternator->goStone->activeSelf());
    EXPECT_TRUE(alternator->animGear->GetBool("on"));
    EXPECT_TRUE(AudioManager::Instance->GetAudioLoop_alternator()->IsLoopPlaying());
    EXPECT_EQ(Plays(SoundId::ALTERNATOR_STONE_SET), 1);
    auto* bar = alternator->goIndicator->GetComponent<engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(bar->size.x, 10.0f);
    EXPECT_FALSE(alternator->goIndicator->GetComponent<engine::Animator>()->enabled());

    // Every step sinks the table one notch.
    Travel(StageId::ROOFTOP_START);
    Travel(StageId::ROOFTOP_ALTERNATOR);
    EXPECT_EQ(Status().alternator_table_pos, 8);
    alternator = Script<RoofTop_4_ex>();
    EXPECT_FLOAT_EQ(alternator->goStoneTable->transform().localPosition().y, 8 * 5 - 27.5f);
    EXPECT_FLOAT_EQ(alternator->goIndicator->GetComponent<engine::SpriteRenderer>()->size.x, 8.0f);
}

TEST_F(Rooftop, TableAtTheBottomShowsTheStoneButTurnsNothing) {
    Status().alternator_set_stone = true;
    Status().alternator_table_pos = 0;
    StartOn(StageId::ROOFTOP_ALTERNATOR);
    rt.RunFrames(5);
    auto* alternator = Script<RoofTop_4_ex>();
    EXPECT_TRUE(alternator->goStone->activeSelf());
    EXPECT_FALSE(alternator->animGear->GetBool("on"));
    EXPECT_FALSE(AudioManager::Instance->GetAudioLoop_alternator()->IsLoopPlaying());
    EXPECT_EQ(alternator->goIndicator->GetComponent<engine::SpriteRenderer>()->color,
              engine::Color(1, 1, 1, 0));
}

struct LiftCase {
    const char* name;
    int notch;
    int rise_sounds;
};
void PrintTo(const LiftCase& c, std::ostream* os) { *os << c.name; }

class RooftopLift : public Rooftop, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(RooftopLift, TakingTheStoneLiftsTheTableEmpty) {
    const LiftCase& c = GetParam();
    Status().alternator_set_stone = true;
    Status().alternator_table_pos = c.notch;
    StartOn(StageId::ROOFTOP_ALTERNATOR);
    auto* alternator = Script<RoofTop_4_ex>();
    ASSERT_TRUE(alternator->goStone->activeSelf());
    TakePickup(alternator->goStone.get());
    rt.RunFor(0.6f);
    EXPECT_FALSE(Status().alternator_set_stone);
    EXPECT_EQ(Status().item_status[Item::WEIGHT], 1);
    EXPECT_FALSE(alternator->goStone->activeSelf());
    EXPECT_EQ(Status().alternator_table_pos, Config::ALTERNATOR_STEP_MAX);
    EXPECT_FLOAT_EQ(alternator->goStoneTable->transform().localPosition().y, RoofTop_4_ex::TABLE_POS_HIGH);
    EXPECT_EQ(Plays(SoundId::ALTERNATOR_TABLE_RISE), c.rise_sounds);
    EXPECT_FALSE(alternator->animGear->GetBool("on"));
    EXPECT_FALSE(AudioManager::Instance->GetAudioLoop_alternator()->IsLoopPlaying());
    EXPECT_TRUE(alternator->goIndicator->GetComponent<engine::Animator>()->enabled());
    EXPECT_FLOAT_EQ(alternator->goIndicator->GetComponent<engine::SpriteRenderer>()->size.x, 11.0f);
}

INSTANTIATE_TEST_SUITE_P(Rooftop, RooftopLift,
                         ::testing::Values(LiftCase{"from_the_top_silently", 11, 0},
                                           LiftCase{"from_notch_10", 10, 1},
                                           LiftCase{"from_the_bottom", -1, 1}),
                         [](const ::testing::TestParamInfo<LiftCase>& info) {
                             return std::string(info.param.name);
                         });

// The alternator played with taps only: the slot toggle selects the weight,
// a tap on the table sets it, a tap on the stone and yes take it back.
TEST_F(Rooftop, AlternatorPlayedByTaps) {
    auto tap = [](const std::string& path_end, const std::string& method) {
        for (const engine::TapTargetInfo& t : engine::Input::TapTargets()) {
            const bool path_ok = t.path.size() >= path_end.size() &&
                                 t.path.compare(t.path.size() - path_end.size(), path_end.size(), path_end) == 0;
            if (path_ok && t.method == method) return engine::Input::TapOn(t);
        }
        return false;
    };
    StartOn(StageId::ROOFTOP_ALTERNATOR);
    InventoryController::Instance->Acquire(Item::WEIGHT);
    rt.Step();
    ASSERT_TRUE(tap("ItemSlot_1", ""));
    rt.Step();
    ASSERT_EQ(InventoryController::Instance->GetSelectItemID(), Item::WEIGHT);
    ASSERT_TRUE(tap("StoneTable", "OnClickTable"));
    rt.Step();
    EXPECT_TRUE(Status().alternator_set_stone);
    EXPECT_EQ(Plays(SoundId::ALTERNATOR_STONE_SET), 1);

    Travel(StageId::ROOFTOP_START);
    Travel(StageId::ROOFTOP_ALTERNATOR);
    EXPECT_EQ(Status().alternator_table_pos, 8);
    ASSERT_TRUE(tap("StoneTable/Stone", "ClickItem"));
    rt.Step();
    ASSERT_TRUE(tap("", "OnClickYes"));
    rt.RunFor(0.6f);
    EXPECT_FALSE(Status().alternator_set_stone);
    EXPECT_EQ(Status().alternator_table_pos, Config::ALTERNATOR_STEP_MAX);
    EXPECT_EQ(Status().item_status[Item::WEIGHT], 1);
    EXPECT_EQ(Plays(SoundId::ALTERNATOR_TABLE_RISE), 1);
}

// ---- the capsule lift and Kako ----------------------------------------------------

TEST_F(Rooftop, LeverRaisesTheCapsuleOnceAndKakoTurnsToHerPrey) {
    StartOn(StageId::ROOFTOP_CAPSULE);
    auto* lift = Script<Rooftop_1_ex>();
    ASSERT_NE(lift, nullptr);
    EXPECT_FLOAT_EQ(lift->goCapsuleEV->transform().position().y, Rooftop_1_ex::EV_HEIGHT_SINK);
    EXPECT_TRUE(lift->goAgatsuma->activeSelf());

    lift->OnClickCapsuleEVLever();
    EXPECT_EQ(Status().zombie_capsule_ev_level, 1);
    EXPECT_TRUE(lift->goLever_led_red->activeSelf());
    rt.RunFor(0.4f);
    EXPECT_EQ(Plays(SoundId::CAPSULE_LIFT), 0);
    rt.RunFor(0.2f);
    EXPECT_EQ(Plays(SoundId::CAPSULE_LIFT), 1);
    EXPECT_FALSE(lift->goCapsuleIndicator->activeSelf());
    rt.RunFor(3.1f);
    EXPECT_FLOAT_EQ(lift->goCapsuleEV->transform().position().y, Rooftop_1_ex::EV_HEIGHT_HERE);
    EXPECT_TRUE(lift->goCapsuleIndicator->activeSelf());
    auto* kako = lift->goKako_binded->GetComponent<engine::Animator>();
    EXPECT_TRUE(kako->IsInState("turn") || kako->IsInState("turned"));

    // A second pull does nothing until the fourth floor brings it down.
    lift->OnClickCapsuleEVLever();
    rt.RunFor(1.0f);
    EXPECT_EQ(Plays(SoundId::CAPSULE_LIFT), 1);

    // Leaving the rooftop is the step at which Kako feeds.
    Travel(StageId::ROOFTOP_START);
    EXPECT_TRUE(Status().girl_dead[Girl::AGATSUMA]);
    Travel(StageId::ROOFTOP_CAPSULE);
    lift = Script<Rooftop_1_ex>();
    EXPECT_FLOAT_EQ(lift->goCapsuleEV->transform().position().y, Rooftop_1_ex::EV_HEIGHT_HERE);
    EXPECT_TRUE(lift->goAgatsuma_empty->activeSelf());
    EXPECT_FALSE(lift->goAgatsuma->activeSelf());
    EXPECT_TRUE(lift->goGlassGlass_crack->activeSelf());
    EXPECT_FALSE(lift->goKako_binded->activeSelf());
    EXPECT_TRUE(lift->goKako_satisfied->activeSelf());
    EXPECT_TRUE(lift->goChainWithUncle_tearoff->activeSelf());
}

TEST_F(Rooftop, KakoRescuedOnConfirmation) {
    StartOn(StageId::ROOFTOP_CAPSULE);
    auto* lift = Script<Rooftop_1_ex>();
    lift->OnClickGirl_Kako();
    rt.Step();
    EXPECT_EQ(Plays(SoundId::KAKO_VOICE), 1);
    auto* question = engine::FindObjectOfType<GirlInfoController>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->girl_id, Girl::KAKO);
    question->OnClickYes();
    EXPECT_TRUE(Status().girl_rescued[Girl::KAKO]);
    EXPECT_FALSE(lift->goKako_binded->activeSelf());
    EXPECT_FALSE(lift->goChainWithUncle->activeSelf());

    Enter(StageId::ROOFTOP_CAPSULE);
    EXPECT_FALSE(Script<Rooftop_1_ex>()->goKako_binded->activeSelf());
}

TEST_F(Rooftop, StudChainRefusesTheBoltCutter) {
    StartOn(StageId::ROOFTOP_CAPSULE);
    auto* lift = Script<Rooftop_1_ex>();
    Hold(Item::WEIGHT);
    lift->OnClickStudChain();
    rt.Step();
    EXPECT_EQ(Plays(SoundId::NOTICE), 0);
    Hold(Item::BOLT_CUTTER);
    lift->OnClickStudChain();
    rt.Step();
    EXPECT_EQ(Plays(SoundId::NOTICE), 1);
    EXPECT_TRUE(lift->goStudChain->activeSelf());
}


// ---- what the player can tap -------------------------------------------------------

struct TapCase {
    const char* name;
    int stage_id;
    std::function<void(UserStatus&)> setup;
    std::vector<std::string> handlers;  // the stage's tap targets, sorted
};
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class RooftopTaps : public Rooftop, public ::testing::WithParamInterface<TapCase> {};

// Every tap target the stage shows is one the player can reach: nothing
// drawn over it takes the tap at its middle (where the runner taps too).
TEST_P(RooftopTaps, EveryTargetShownCanBeTapped) {
    const TapCase& c = GetParam();
    c.setup(Status());
    StartOn(c.stage_id);
    rt.RunFor(3.0f);  // the stage's own animations have run a while
    const std::string prefix = StageName() + "/";
    std::vector<std::string> handlers;
    for (const engine::TapTargetInfo& t : engine::Input::TapTargets()) {
        if (t.ui || t.path.rfind(prefix, 0) != 0) continue;
        handlers.push_back(t.method);
        EXPECT_FALSE(t.covered) << t.path << " (" << t.method << ") is covered";
    }
    std::sort(handlers.begin(), handlers.end());
    EXPECT_EQ(handlers, c.handlers);
}

INSTANTIATE_TEST_SUITE_P(
    Rooftop, RooftopTaps,
    ::testing::Values(
        TapCase{"start", StageId::ROOFTOP_START, [](UserStatus&) {},
                {"OnClickDoor", "OnClickWayPoint_Left", "OnClickWayPoint_Right"}},
        TapCase{"capsule_down", StageId::ROOFTOP_CAPSULE, [](UserStatus&) {},
                {"OnClickBrokenLever", "OnClickCapsuleEVLever", "OnClickGirl_Kako", "OnClickStudChain",
                 "OnClickWayPoint_Right"}},
        TapCase{"capsule_up_kako_fed", StageId::ROOFTOP_CAPSULE,
                [](UserStatus& s) {
                    s.zombie_capsule_ev_level = 1;
                    s.kako_prey_step = 0;
                },
                {"OnClickBrokenLever", "OnClickCapsuleEVLever", "OnClickGirl_Kako", "OnClickWayPoint_Right"}},
        TapCase{"alternator_empty", StageId::ROOFTOP_ALTERNATOR, [](UserStatus&) {},
                {"OnClickTable", "OnClickWayPoint_Left"}},
        TapCase{"alternator_with_stone", StageId::ROOFTOP_ALTERNATOR,
                [](UserStatus& s) { s.alternator_set_stone = true; },
                {"ClickItem", "OnClickTable", "OnClickWayPoint_Left"}},
        TapCase{"kitchen_closed", StageId::ROOFTOP_KITCHEN, [](UserStatus&) {},
                {"OnClickDoor", "OnClickKitchenTableDoor", "OnClickWayPoint_Left", "OnClickWayPoint_Right"}},
        // The ladder lies in the open storage beside the door leaf.
        TapCase{"kitchen_open", StageId::ROOFTOP_KITCHEN, [](UserStatus& s) { s.kitchen_storage_open = true; },
                {"ClickItem", "OnClickDoor", "OnClickKitchenTableDoor", "OnClickWayPoint_Left",
                 "OnClickWayPoint_Right"}},
        TapCase{"edge", StageId::ROOFTOP_EDGE, [](UserStatus&) {},
                {"OnClickCollapsed", "OnClickWayPoint_Right", "SetLadderHook"}},
        TapCase{"edge_ladder_hooked", StageId::ROOFTOP_EDGE, [](UserStatus& s) { s.set_rope_ladder_rf = true; },
                {"OnClickCollapsed", "OnClickWayPoint_Down", "OnClickWayPoint_Right"}}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

// Kako's drooling animation keeps her where the stage puts her: the chained
// figure stays on the spot where the fed one is shown.
TEST_F(Rooftop, KakoDroolsInHerPlace) {
    StartOn(StageId::ROOFTOP_CAPSULE);
    auto* lift = Script<Rooftop_1_ex>();
    ASSERT_NE(lift, nullptr);
    auto* kako = lift->goKako_binded->GetComponent<engine::Animator>();
    rt.RunFor(1.0f);
    EXPECT_TRUE(kako->IsInState("yodare"));
    const engine::Vec3 place = lift->goKako_satisfied->transform().localPosition();
    for (int i = 0; i < 4; ++i) {
        rt.RunFor(0.5f);
        EXPECT_EQ(lift->goKako_binded->transform().localPosition(), place) << "after " << 1.0f + 0.5f * (i + 1) << " s";
    }
}

}  // namespace
}  // namespace murkhold_test
