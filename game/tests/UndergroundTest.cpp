// The underground as the player plays it: the plastic bomb set on the block
// wall and going off once as the player walks into the hall, the bolt
// cutter wedged into the cave-in that opens the stairs and the grave above,
// and the panel room's marker sockets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "engine/ParticleSystem.h"
#include "engine/Tweens.h"
#include "murk_b/B1/Ev_b1_ex.h"
#include "murk_b/B1/Under_1_ex.h"
#include "murk_b/B1/Under_3_ex.h"
#include "murk_b/B1/Under_4_ex.h"
#include "murk_b/B1/Under_panelroom_ex.h"
#include "murk_b/Item.h"
#include "murk_b/Item/ItemTelepodMarker.h"
#include "murk_b/SoundId.h"

namespace murkhold_test {
namespace {

constexpr int UNDER_HALL = 48;
constexpr int UNDER_WALL = 49;
constexpr int PANEL_ROOM = 50;
constexpr int UNDER_GRAVE = 51;
constexpr int UNDER_STAIRS = 52;

using Underground = MainSceneTest;

TEST_F(Underground, BombGoesOffOnceWhenThePlayerWalksIntoTheHall) {
    StartOnStage(UNDER_WALL);
    auto* wall = StageScript<Under_1_ex>();
    ASSERT_NE(wall, nullptr);
    EXPECT_FALSE(StageArrows()->enable_button_left);
    ASSERT_TRUE(Hold(Item::PLASTIC_BOMB));
    ASSERT_TRUE(Tap("OnClickWall"));
    EXPECT_TRUE(Status().set_bomb_on_wall);
    EXPECT_EQ(Status().item_status[Item::PLASTIC_BOMB], 2);
    EXPECT_TRUE(Shown(wall->goBomb));
    EXPECT_EQ(Plays(SoundId::BOMB_SET), 1);

    // Walking away from it elsewhere sets nothing off.
    Travel(UNDER_WALL);
    EXPECT_TRUE(Shown(StageScript<Under_1_ex>()->goBomb));
    EXPECT_EQ(Plays(SoundId::BOMB_BLAST), 0);

    size_t mark = Mark();
    Travel(UNDER_HALL);
    auto* hall = StageScript<Ev_b1_ex>();
    EXPECT_EQ(Plays(SoundId::BOMB_BLAST, mark), 1);
    EXPECT_FALSE(Status().set_bomb_on_wall);
    EXPECT_TRUE(Status().used_bomb_on_wall);
    EXPECT_TRUE(Shown(hall->goBlastEfx));
    EXPECT_TRUE(engine::Tweens::IsTweening(hall->goBase.get()));
    Wait(0.7f);
    EXPECT_FALSE(engine::Tweens::IsTweening(hall->goBase.get()));
    EXPECT_EQ(hall->goBase->transform().position(), engine::Vec3(0, 0, 0));

    mark = Mark();
    Travel(UNDER_HALL);
    EXPECT_EQ(Plays(SoundId::BOMB_BLAST, mark), 0);
    EXPECT_FALSE(Shown(StageScript<Ev_b1_ex>()->goBlastEfx));

    Travel(UNDER_WALL);
    wall = StageScript<Under_1_ex>();
    EXPECT_FALSE(Shown(wall->goBlockWall));
    EXPECT_TRUE(Shown(wall->goBlastPieces));
    EXPECT_TRUE(StageArrows()->enable_button_left);
    EXPECT_EQ(StageHandlers(), (std::vector<std::string>{"OnClickWayPoint_Left", "OnClickWayPoint_Right"}));
}

TEST_F(Underground, BoltCutterWedgedIntoTheCaveInOpensTheStairsAndTheGrave) {
    StartOnStage(UNDER_GRAVE);
    auto* cave = StageScript<Under_3_ex>();
    ASSERT_TRUE(Hold(Item::BOLT_CUTTER));
    ASSERT_TRUE(Tap("OnClickItemTarget"));
    EXPECT_EQ(Status().chain_cutter_place, Config::CHAINCUTTER_PLACE_UNDER);
    EXPECT_EQ(Status().item_status[Item::BOLT_CUTTER], 0);
    EXPECT_TRUE(Shown(cave->goChainCutter));
    EXPECT_TRUE(cave->psSandFall->isPlaying());
    EXPECT_EQ(PlayedSince(0), ClipsOf({SoundId::TOOL_HOLDER_SET}));
    Wait(0.6f);
    EXPECT_EQ(PlayedSince(0), ClipsOf({SoundId::TOOL_HOLDER_SET, SoundId::CUTTER_THUD}));
    EXPECT_TRUE(engine::Tweens::IsTweening(cave->goBase.get()));

    Travel(UNDER_STAIRS);
    auto* stairs = StageScript<Under_4_ex>();
    EXPECT_TRUE(Shown(stairs->goStair_enable));
    EXPECT_FALSE(Shown(stairs->goStair_disable));
    EXPECT_TRUE(StageArrows()->enable_button_up);
    ASSERT_TRUE(Tap("OnClickWayPoint_Up"));
    Settle();
    EXPECT_EQ(Status().current_stage_id, 42);
    EXPECT_TRUE(StageArrows()->enable_button_down);

    // Taken back, the cutter lets the cave-in settle shut again.
    Travel(UNDER_GRAVE);
    ASSERT_TRUE(TakePickup(Item::BOLT_CUTTER));
    EXPECT_EQ(Status().chain_cutter_place, Config::CHAINCUTTER_PLACE_SLOT);
    Travel(UNDER_STAIRS);
    EXPECT_FALSE(StageArrows()->enable_button_up);
    EXPECT_TRUE(Shown(StageScript<Under_4_ex>()->goStair_disable));
}

TEST_F(Underground, StairsStayBlockedUntilTheCutterPriesTheWayOpen) {
    StartOnStage(UNDER_STAIRS);
    auto* stairs = StageScript<Under_4_ex>();
    EXPECT_FALSE(Shown(stairs->goStair_enable));
    EXPECT_TRUE(Shown(stairs->goStair_disable));
    EXPECT_EQ(StageHandlers(), (std::vector<std::string>{"OnClickWayPoint_Left"}));
}

// ---- the panel room ----------------------------------------------------------------

ItemTelepodMarker* MarkerOf(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->GetComponent<ItemTelepodMarker>() : nullptr;
}

TEST_F(Underground, SocketsTakeOneMarkerEachAndItsPickupEmptiesItsOwnSocket) {
    StartOnStage(PANEL_ROOM);
    auto* panel = StageScript<Under_panelroom_ex>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Hold(Item::PICKAXE));
    ASSERT_TRUE(Tap("OnClickMarkerTarget_L"));
    EXPECT_EQ(Status().telepod_additional_l, 0);

    // One marker: marker 1 in the left socket.
    ASSERT_TRUE(Hold(Item::TELEPOD_MARKER_1));
    ASSERT_TRUE(Tap("OnClickMarkerTarget_L"));
    EXPECT_EQ(Status().telepod_additional_l, 1);
    EXPECT_EQ(Status().item_status[Item::TELEPOD_MARKER_1], 0);
    EXPECT_TRUE(Shown(panel->goMarker_L[0]));
    EXPECT_FALSE(MarkerOf(panel->goMarker_L[0])->is_right);
    EXPECT_EQ(Plays(SoundId::TELEPOD_MARKER_SET), 1);

    // A socket that holds a marker refuses another.
    ASSERT_TRUE(Hold(Item::TELEPOD_MARKER_3));
    panel->OnClickMarkerTarget_L();
    EXPECT_EQ(Status().telepod_additional_l, 1);
    EXPECT_EQ(Status().item_status[Item::TELEPOD_MARKER_3], 1);

    // Two markers: marker 3 in the right socket.
    ASSERT_TRUE(Tap("OnClickMarkerTarget_R"));
    EXPECT_EQ(Status().telepod_additional_r, 3);
    EXPECT_TRUE(Shown(panel->goMarker_R[1]));
    EXPECT_TRUE(MarkerOf(panel->goMarker_R[1])->is_right);

    // Laid out again, both are there and each knows its socket.
    Travel(PANEL_ROOM);
    panel = StageScript<Under_panelroom_ex>();
    EXPECT_TRUE(Shown(panel->goMarker_L[0]));
    EXPECT_FALSE(Shown(panel->goMarker_L[1]));
    EXPECT_TRUE(Shown(panel->goMarker_R[1]));
    EXPECT_FALSE(Shown(panel->goMarker_R[0]));
    EXPECT_TRUE(MarkerOf(panel->goMarker_R[1])->is_right);
    ASSERT_TRUE(TakePickup(Item::TELEPOD_MARKER_1));
    EXPECT_EQ(Status().telepod_additional_l, 0);
    EXPECT_EQ(Status().telepod_additional_r, 3);

    // Emptied, the socket takes a marker again: marker 1 on the right too
    // would be refused, the left takes it.
    ASSERT_TRUE(Hold(Item::TELEPOD_MARKER_1));
    panel->OnClickMarkerTarget_R();
    EXPECT_EQ(Status().telepod_additional_r, 3);
    ASSERT_TRUE(Tap("OnClickMarkerTarget_L"));
    EXPECT_EQ(Status().telepod_additional_l, 1);
}

// The same marker pickup serves either socket: whichever shows it tells it
// which side it sits in, so taking it clears that side only.
TEST_F(Underground, MarkerThreeInTheLeftSocketClearsTheLeftSideWhenTaken) {
    StartOnStage(PANEL_ROOM, [](UserStatus& s) {
        s.telepod_additional_l = 3;
        s.telepod_additional_r = 1;
    });
    auto* panel = StageScript<Under_panelroom_ex>();
    EXPECT_TRUE(Shown(panel->goMarker_L[1]));
    EXPECT_TRUE(Shown(panel->goMarker_R[0]));
    ASSERT_TRUE(TakePickup(Item::TELEPOD_MARKER_3));
    EXPECT_EQ(Status().telepod_additional_l, 0);
    EXPECT_EQ(Status().telepod_additional_r, 1);
}

}  // namespace
}  // namespace murkhold_test
