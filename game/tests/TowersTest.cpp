// The towers as the player plays them: the mattress and J. Blair's rescue at
// the east tower's entrance, its door, the coupled lock bars of the two
// tool holders, the vase shelf, the west tower's light stand and the ladder
// that follows the other two sockets, the tower doors, and the grave east of
// the building.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "engine/Animator.h"
#include "engine/Collider2D.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/StageId.h"
#include "murk_b/UI/GirlInfoController.h"
#include "murk_b/tower_east/east_tower_1f_ex.h"
#include "murk_b/tower_east/east_tower_2f_ex.h"
#include "murk_b/tower_east/east_tower_entrance_ex.h"
#include "murk_b/tower_east/eastside_grave_ex.h"
#include "murk_b/tower_west/WestTower_1F_ex.h"
#include "murk_b/tower_west/WestTower_3F_ex.h"

namespace murkhold_test {
namespace {

// Stage numbers handed to StartOnStage and Travel. The tests load a stage, fetch its script, act
// by tapping a handler name, and compare the flags in Status() with the objects on screen.
// Travelling to the stage that is already current shows what it rebuilds from those flags alone. A
// script pointer taken before a Travel is never used after it; fetch it again with StageScript.
constexpr int WEST_TOWER_ENTRANCE = 18;
constexpr int WEST_TOWER_1F = 19;
constexpr int EAST_GRAVE = 42;
constexpr int EAST_TOWER_ENTRANCE = 43;
constexpr int EAST_TOWER_1F = 44;
constexpr int EAST_TOWER_LANDING = 45;
constexpr int EAST_TOWER_2F = 46;

using Towers = MainSceneTest;

// ---- the east tower's entrance ---------------------------------------------------

TEST_F(Towers, MattressIsLaidOutOnTheGroundButNotForTheDead) {
    StartOnStage(EAST_TOWER_ENTRANCE);
    auto* entrance = StageScript<east_tower_entrance_ex>();
    ASSERT_NE(entrance, nullptr);
    // A wrong item in hand comes first: the tap still reaches the ground handler, but the flag
    // must stay false.
    ASSERT_TRUE(Hold(Item::PICKAXE));
    ASSERT_TRUE(Tap("OnClickGround"));
    EXPECT_FALSE(Status().layout_mattress);

    ASSERT_TRUE(Hold(Item::MATTRESS));
    ASSERT_TRUE(Tap("OnClickGround"));
    EXPECT_TRUE(Status().layout_mattress);
    // A laid mattress reads 2, while a tool put back in its holder reads 0 in the tests further
    // down.
    EXPECT_EQ(Status().item_status[Item::MATTRESS], 2);
    EXPECT_TRUE(Shown(entrance->goMattress_Empty));
    EXPECT_EQ(Plays(SoundId::MATTRESS_DROP), 1);

    // Winds the state back by hand so that the second half differs from the first in one fact, J.
    // Blair's death. The Travel makes the stage start again from these values.
    Status().layout_mattress = false;
    Status().girl_dead[Girl::JBLAIR] = true;
    Status().item_status[Item::MATTRESS] = 0;
    Travel(EAST_TOWER_ENTRANCE);
    ASSERT_TRUE(Hold(Item::MATTRESS));
    ASSERT_TRUE(Tap("OnClickGround"));
    EXPECT_FALSE(Status().layout_mattress);
    // A refused tap must not use up the item: it stays at 1, not the 2 seen above.
    EXPECT_EQ(Status().item_status[Item::MATTRESS], 1);
}

// One row sets flags through setup, and its four bools are the expected visibility of the empty
// mattress, the mattress under her, the girl herself and her body, in that order.
struct EntranceCase {
    const char* name;
    std::function<void(UserStatus&)> setup;
    bool mattress_empty, mattress_on_jack, jack, body;
};
// googletest finds this overload by argument lookup when it prints a parameter. Without it a
// failing row would show up as raw bytes instead of its name.
void PrintTo(const EntranceCase& c, std::ostream* os) {
    *os << c.name;
}

class TowersEntrance : public Towers, public ::testing::WithParamInterface<EntranceCase> {};

TEST_P(TowersEntrance, JBlairLiesOnTheMattressFromHerFallUntilHerRescue) {
    const EntranceCase& c = GetParam();
    // The flags go in through StartOnStage because no Travel follows that would make the stage
    // read them again.
    StartOnStage(EAST_TOWER_ENTRANCE, c.setup);
    auto* entrance = StageScript<east_tower_entrance_ex>();
    EXPECT_EQ(Shown(entrance->goMattress_Empty), c.mattress_empty);
    EXPECT_EQ(Shown(entrance->goMattress_OnJack), c.mattress_on_jack);
    EXPECT_EQ(Shown(entrance->goJack), c.jack);
    EXPECT_EQ(Shown(entrance->goJackBody), c.body);
}

INSTANTIATE_TEST_SUITE_P(
    Towers, TowersEntrance,
    ::testing::Values(EntranceCase{"nothing_yet", [](UserStatus&) {}, false, false, false, false},
                      EntranceCase{"mattress_waiting", [](UserStatus& s) { s.layout_mattress = true; }, true,
                                   false, false, false},
                      EntranceCase{"caught",
                                   [](UserStatus& s) {
                                       // Both flags together swap the empty mattress for the
                                       // occupied one and show the girl on it.
                                       s.layout_mattress = true;
                                       s.fall_jack = true;
                                   },
                                   false, true, true, false},
                      EntranceCase{"rescued",
                                   [](UserStatus& s) {
                                       // The fall flag stays set after a rescue, so the rescue
                                       // flag has to win over it: she is gone and the mattress is
                                       // empty again.
                                       s.layout_mattress = true;
                                       s.fall_jack = true;
                                       s.girl_rescued[Girl::JBLAIR] = true;
                                   },
                                   true, false, false, false},
                      EntranceCase{"fell_without_it",
                                   [](UserStatus& s) {
                                       // With no mattress laid out both mattress objects stay
                                       // hidden, and the death flag shows the body in place of the
                                       // girl.
                                       s.fall_jack = true;
                                       s.girl_dead[Girl::JBLAIR] = true;
                                   },
                                   false, false, false, true}),
    [](const ::testing::TestParamInfo<EntranceCase>& info) { return std::string(info.param.name); });

TEST_F(Towers, JBlairCaughtByTheMattressIsRescuedWhereSheLies) {
    StartOnStage(EAST_TOWER_ENTRANCE, [](UserStatus& s) {
        s.layout_mattress = true;
        s.fall_jack = true;
    });
    auto* entrance = StageScript<east_tower_entrance_ex>();
    ASSERT_TRUE(Tap("OnClickGirl"));
    // The question window is looked up one frame after the tap.
    rt.Step();
    EXPECT_EQ(Plays(SoundId::JBLAIR_CALL), 1);
    auto* question = engine::FindObjectOfType<GirlInfoController>();
    ASSERT_NE(question, nullptr);
    // Makes sure the question is about her, since the answer below is what sets the rescue flag
    // under test.
    EXPECT_EQ(question->girl_id, Girl::JBLAIR);
    ASSERT_TRUE(Answer("yes"));
    EXPECT_TRUE(Status().girl_rescued[Girl::JBLAIR]);
    // There is no Travel before this check, so the open stage itself has to hide her once the
    // answer is given.
    EXPECT_FALSE(Shown(entrance->goJack));
}

TEST_F(Towers, EastTowerDoorOpensWithATapAndStaysOpen) {
    StartOnStage(EAST_TOWER_ENTRANCE);
    auto* entrance = StageScript<east_tower_entrance_ex>();
    // The way up is barred until the door is open; the same arrow flag is checked again right
    // after the tap.
    EXPECT_FALSE(StageArrows()->enable_button_up);
    ASSERT_TRUE(Tap("OnClickDoor"));
    EXPECT_TRUE(Status().open_door_easttower);
    // The collider is off in the same frame as the tap, before the opening animation has finished,
    // so the door cannot take a second tap while it swings.
    EXPECT_FALSE(entrance->goDoor->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_TRUE(StageArrows()->enable_button_up);
    EXPECT_EQ(Plays(SoundId::EAST_TOWER_DOOR), 1);
    Wait(0.7f);
    EXPECT_TRUE(InState(entrance->goDoor, "open"));
    // OnClickDoor must be missing from this list, while the ground and both way points still
    // respond.
    EXPECT_EQ(StageHandlers(),
              (std::vector<std::string>{"OnClickGround", "OnClickWayPoint_Down", "OnClickWayPoint_Up"}));

    // On a later visit the opened door is not drawn at all, rather than drawn in its open state,
    // and the up arrow is active from the start.
    Travel(EAST_TOWER_ENTRANCE);
    EXPECT_FALSE(Shown(StageScript<east_tower_entrance_ex>()->goDoor));
    EXPECT_TRUE(StageArrows()->goArrowUp->activeSelf());
    ASSERT_TRUE(Tap("OnClickWayPoint_Up"));
    Settle();
    EXPECT_EQ(Status().current_stage_id, EAST_TOWER_1F);
}

// ---- the coupled lock bars ---------------------------------------------------------

// Played as the player plays it: the bolt cutter into the east holder, the
// scissors out of the west one, back in, and the cutter free again.
TEST_F(Towers, LockBarsLetOnlyOneOfTheTwoToolsGoAtATime) {
    StartOnStage(WEST_TOWER_1F);
    auto* west = StageScript<WestTower_1F_ex>();
    ASSERT_TRUE(Shown(west->goScissors));
    // Starting state: the west bar is closed over the scissors. The list below holds the store and
    // the two way points but no handler for picking the scissors up.
    EXPECT_TRUE(InState(west->goLockbar, "closed"));
    EXPECT_EQ(StageHandlers(),
              (std::vector<std::string>{"OnClickStore", "OnClickWayPoint_Down", "OnClickWayPoint_Up"}));

    Travel(EAST_TOWER_1F);
    auto* east = StageScript<east_tower_1f_ex>();
    EXPECT_FALSE(Shown(east->goChainCutter));
    // The east holder is the mirror image at the start: empty, with its bar open.
    EXPECT_TRUE(InState(east->goLockbar, "opened"));
    ASSERT_TRUE(Hold(Item::BOLT_CUTTER));
    // Remembers the current point in the sound log, so that the comparison below sees just the
    // sounds of this tap, in order.
    size_t mark = Mark();
    ASSERT_TRUE(Tap("OnClickItemStore"));
    EXPECT_EQ(Status().chain_cutter_place, Config::CHAINCUTTER_PLACE_TOWER);
    // One tap changes both towers: the cutter is recorded as placed in the east, and this flag
    // opens the west bar. The test calls the holders coupled because neither tool can be freed
    // without the other being in place.
    EXPECT_TRUE(Status().west_tower_lockbar_release);
    EXPECT_EQ(Status().item_status[Item::BOLT_CUTTER], 0);
    EXPECT_TRUE(Shown(east->goChainCutter));
    EXPECT_EQ(PlayedSince(mark), ClipsOf({SoundId::TOOL_HOLDER_SET, SoundId::LOCKBAR_CLOSE}));
    // The bar needs time to move, so its closed state is checked half a second after the tap.
    Wait(0.5f);
    EXPECT_TRUE(InState(east->goLockbar, "closed"));
    EXPECT_EQ(StageHandlers(),
              (std::vector<std::string>{"OnClickItemStore", "OnClickWayPoint_Down", "OnClickWayPoint_Up"}));

    Travel(WEST_TOWER_1F);
    west = StageScript<WestTower_1F_ex>();
    EXPECT_TRUE(InState(west->goLockbar, "opened"));
    mark = Mark();
    // This pickup is possible only now that the west bar is open; at the start of the test no
    // handler offered it.
    ASSERT_TRUE(TakePickup(Item::GARDEN_SCISSORS));
    EXPECT_EQ(Plays(SoundId::METAL_CLANK, mark), 1);

    // The cutter stays locked in while the scissors are out.
    Travel(EAST_TOWER_1F);
    EXPECT_TRUE(Shown(StageScript<east_tower_1f_ex>()->goChainCutter));
    EXPECT_EQ(StageHandlers(),
              (std::vector<std::string>{"OnClickItemStore", "OnClickWayPoint_Down", "OnClickWayPoint_Up"}));

    Travel(WEST_TOWER_1F);
    west = StageScript<WestTower_1F_ex>();
    EXPECT_FALSE(Shown(west->goScissors));
    ASSERT_TRUE(Hold(Item::GARDEN_SCISSORS));
    ASSERT_TRUE(Tap("OnClickStore"));
    // Putting the scissors back clears the flag, which locks them in again and lets the cutter go.
    EXPECT_FALSE(Status().west_tower_lockbar_release);
    EXPECT_EQ(Status().item_status[Item::GARDEN_SCISSORS], 0);
    EXPECT_TRUE(Shown(west->goScissors));
    // The scissors are visible but cannot be tapped: visibility and collider are separate, and the
    // lock acts on the collider.
    EXPECT_FALSE(west->goScissors->GetComponent<engine::Collider2D>()->enabled());

    Travel(EAST_TOWER_1F);
    ASSERT_TRUE(TakePickup(Item::BOLT_CUTTER));
    EXPECT_EQ(Status().chain_cutter_place, Config::CHAINCUTTER_PLACE_SLOT);
    // Visits the stage once more to show that the empty holder follows from the recorded place,
    // not just from the pickup having hidden the object.
    Travel(EAST_TOWER_1F);
    EXPECT_FALSE(Shown(StageScript<east_tower_1f_ex>()->goChainCutter));
}

// Each holder is offered the other one's tool. Neither the release flag nor the cutter's recorded
// place may change.
TEST_F(Towers, HoldersTakeOnlyTheirOwnTool) {
    StartOnStage(EAST_TOWER_1F);
    ASSERT_TRUE(Hold(Item::GARDEN_SCISSORS));
    ASSERT_TRUE(Tap("OnClickItemStore"));
    EXPECT_FALSE(Status().west_tower_lockbar_release);
    Travel(WEST_TOWER_1F);
    ASSERT_TRUE(Hold(Item::BOLT_CUTTER));
    ASSERT_TRUE(Tap("OnClickStore"));
    EXPECT_EQ(Status().chain_cutter_place, Config::CHAINCUTTER_PLACE_NONE);
    // Called without a mark, so it covers both taps of the test.
    EXPECT_EQ(Plays(SoundId::LOCKBAR_CLOSE), 0);
}

// Blood from the vase upstairs seeps down the first floor's wall.
TEST_F(Towers, BloodFromTheVaseUpstairsShowsOnTheFirstFloor) {
    StartOnStage(EAST_TOWER_1F, [](UserStatus& s) { s.vase_filled_blood = true; });
    EXPECT_TRUE(Shown(StageScript<east_tower_1f_ex>()->goBloodLine));
    // The blood flag stays true here; only the vase's position changes. The stain therefore
    // depends on both, and goes once the vase is in the player's slot.
    Status().cracked_vase_pos = Config::VASE_IN_SLOT;
    Travel(EAST_TOWER_1F);
    EXPECT_FALSE(Shown(StageScript<east_tower_1f_ex>()->goBloodLine));
}

// ---- the vase shelf ----------------------------------------------------------------

TEST_F(Towers, VaseGoesBackOnTheShelfCrackedOrFullAndAFullOneLeaksFromTheNextVisit) {
    StartOnStage(EAST_TOWER_2F);
    auto* shelf = StageScript<east_tower_2f_ex>();
    EXPECT_TRUE(Shown(shelf->goCrackedVase));
    ASSERT_TRUE(TakePickup(Item::CRACKED_VASE));
    EXPECT_EQ(Status().cracked_vase_pos, Config::VASE_IN_SLOT);
    ASSERT_TRUE(Tap("OnClickVaseStore"));  // the cracked vase in hand, not selected
    EXPECT_EQ(Status().cracked_vase_pos, Config::VASE_IN_SLOT);

    ASSERT_TRUE(Hold(Item::CRACKED_VASE));
    ASSERT_TRUE(Tap("OnClickVaseStore"));
    EXPECT_EQ(Status().cracked_vase_pos, Config::VASE_EAST_TOWER);
    // The vase reappears on the same visit, with no Travel in between.
    EXPECT_TRUE(Shown(shelf->goCrackedVase));
    EXPECT_EQ(Plays(SoundId::CRACKED_VASE_SET), 1);

    // Filled with blood on the third floor, it comes back as the vase of blood.
    Status().cracked_vase_pos = Config::VASE_IN_SLOT;
    // Together with the position above and the item count below, this stands for the filling,
    // which the test does not play: the vase is with the player, it holds blood, and the cracked
    // item is used up at 2.
    Status().vase_filled_blood = true;
    Status().item_status[Item::CRACKED_VASE] = 2;
    Travel(EAST_TOWER_2F);
    shelf = StageScript<east_tower_2f_ex>();
    EXPECT_FALSE(Shown(shelf->goCrackedVase));
    ASSERT_TRUE(Hold(Item::BLOOD_VASE));
    ASSERT_TRUE(Tap("OnClickVaseStore"));
    EXPECT_TRUE(Shown(shelf->goBloodVase));
    // The leak must not appear at the moment the vase is set down. It shows after the Travel
    // below, when the stage is built again with the full vase already on the shelf.
    EXPECT_FALSE(Shown(shelf->goBloodLeak));
    EXPECT_EQ(Plays(SoundId::BLOOD_VASE_SET), 1);
    Travel(EAST_TOWER_2F);
    shelf = StageScript<east_tower_2f_ex>();
    EXPECT_TRUE(Shown(shelf->goBloodVase));
    EXPECT_TRUE(Shown(shelf->goBloodLeak));
    EXPECT_FALSE(Shown(shelf->goCrackedVase));
}

// ---- the west tower's third floor ------------------------------------------------------

struct LadderCase {
    // The two ints are the light boxes in the other two sockets: 0 for none, 1 for white, 2 for
    // red. The bools are the expected lamps and whether the ladder is down.
    const char* name;
    int bathroom, bedroom;
    bool white_lamp, red_lamp, down;
};
void PrintTo(const LadderCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the row parameter to the shared fixture, which TEST_P needs for GetParam.
class TowersLadder : public Towers, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(TowersLadder, LadderComesDownOnlyForTheWhiteBoxInTheBathroomAndTheRedInTheBedroom) {
    const LadderCase& c = GetParam();
    StartOnStage(StageId::WEST_TOWER_3F, [&c](UserStatus& s) {
        s.bathroom_lightbox = c.bathroom;
        s.bedroom_lightbox = c.bedroom;
    });
    auto* tower = StageScript<WestTower_3F_ex>();
    EXPECT_EQ(Shown(tower->goLadderLock_white), c.white_lamp);
    EXPECT_EQ(Shown(tower->goLadderLock_red), c.red_lamp);
    // The two bindings exclude each other: the first shows while the ladder is up, the second once
    // it is down.
    EXPECT_EQ(Shown(tower->goLadder_Bind[0]), !c.down);
    EXPECT_EQ(Shown(tower->goLadder_Bind[1]), c.down);
    EXPECT_EQ(StageArrows()->enable_button_down, c.down);
    // Compared both ways, so a raised ladder must not be at the lowered position. No time is run
    // before this, so the ladder has to be in place as soon as the stage starts.
    EXPECT_EQ(tower->goLadder->transform().position() == WestTower_3F_ex::LADDER_POS_DOWN, c.down);
}

// The swapped row (2 and 1) matters most: both sockets are filled, yet no lamp lights, so each
// socket is checked for its own colour. One right box lights its lamp but leaves the ladder up;
// only 1 and 2 together lower it.
INSTANTIATE_TEST_SUITE_P(Towers, TowersLadder,
                         ::testing::Values(LadderCase{"none", 0, 0, false, false, false},
                                           LadderCase{"white_in_the_bathroom", 1, 0, true, false, false},
                                           LadderCase{"red_in_the_bedroom", 0, 2, false, true, false},
                                           LadderCase{"swapped", 2, 1, false, false, false},
                                           LadderCase{"both_right", 1, 2, true, true, true}),
                         [](const ::testing::TestParamInfo<LadderCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Towers, LightStandGivesItsRedBoxAndTakesOneBackWhenEmpty) {
    StartOnStage(StageId::WEST_TOWER_3F);
    auto* tower = StageScript<WestTower_3F_ex>();
    // In this array index 0 is the white box and index 1 the red one. The status field is separate
    // and reads 0 when the stand is empty.
    EXPECT_TRUE(Shown(tower->goLightBoxs[1]));
    EXPECT_FALSE(Shown(tower->goLightBoxs[0]));
    // Holding a box already, the stand takes nothing.
    ASSERT_TRUE(Hold(Item::LIGHTBOX_WHITE));
    ASSERT_TRUE(Tap("OnClickLightStand"));
    EXPECT_EQ(Status().westtower_lightbox, Config::LIGHTBOX_RED);
    // The refused box stays in hand at 1.
    EXPECT_EQ(Status().item_status[Item::LIGHTBOX_WHITE], 1);

    ASSERT_TRUE(TakePickup(Item::LIGHTBOX_RED));
    EXPECT_EQ(Status().westtower_lightbox, 0);
    EXPECT_FALSE(Shown(tower->goLightBoxs[1]));
    // An empty stand must still turn away anything that is not a light box, and without the
    // setting sound.
    ASSERT_TRUE(Hold(Item::PICKAXE));
    ASSERT_TRUE(Tap("OnClickLightStand"));
    EXPECT_EQ(Status().westtower_lightbox, 0);
    EXPECT_EQ(Plays(SoundId::LIGHTBOX_SET), 0);

    // The same white box that was refused above is accepted now, so what changed is the stand
    // being empty.
    ASSERT_TRUE(Hold(Item::LIGHTBOX_WHITE));
    ASSERT_TRUE(Tap("OnClickLightStand"));
    EXPECT_EQ(Status().westtower_lightbox, Config::LIGHTBOX_WHITE);
    EXPECT_EQ(Status().item_status[Item::LIGHTBOX_WHITE], 0);
    EXPECT_TRUE(Shown(tower->goLightBoxs[0]));
    EXPECT_EQ(Plays(SoundId::LIGHTBOX_SET), 1);
    Travel(StageId::WEST_TOWER_3F);
    EXPECT_TRUE(Shown(StageScript<WestTower_3F_ex>()->goLightBoxs[0]));
}

// ---- the tower doors and the grave -----------------------------------------------------

TEST_F(Towers, TowerDoorsCreakOpenOntoTheStageTheirTapNames) {
    StartOnStage(WEST_TOWER_ENTRANCE);
    for (auto [from, to] :
         {std::pair{WEST_TOWER_ENTRANCE, WEST_TOWER_1F}, {EAST_TOWER_LANDING, EAST_TOWER_2F}}) {
        SCOPED_TRACE(from);
        // The first pass already stands at the west entrance. It ends on 19, so the second pass
        // has to travel to 45 before it can tap.
        if (Status().current_stage_id != from) Travel(from);
        engine::SceneObject* door = Stage()->Find("TowerDoor");
        ASSERT_NE(door, nullptr);
        // Taken anew in each pass, so the second door's count does not include the first door's
        // creak.
        const size_t mark = Mark();
        ASSERT_TRUE(Tap("OnClickDoor"));
        // One frame is enough for the door to enter its open state; the change of stage is checked
        // only after Settle.
        rt.Step();
        EXPECT_TRUE(door->GetComponent<engine::Animator>()->IsInState("open"));
        Settle();
        EXPECT_EQ(Status().current_stage_id, to);
        EXPECT_EQ(Plays(SoundId::WOOD_DOOR_OPEN, mark), 1);
    }
}

TEST_F(Towers, GraveSlabStandsAsideOnceTheCutterPriesItFromBelow) {
    StartOnStage(EAST_GRAVE);
    auto* grave = StageScript<eastside_grave_ex>();
    // Read while the slab is still shut, for the comparison after the second visit.
    const float shut_x = grave->goGrave->transform().position().x;
    EXPECT_FALSE(StageArrows()->enable_button_down);
    // Written directly in place of playing the scene below; the Travel then lets the stage place
    // the slab from it.
    Status().chain_cutter_place = Config::CHAINCUTTER_PLACE_UNDER;
    Travel(EAST_GRAVE);
    grave = StageScript<eastside_grave_ex>();
    // Guards the next check: if the slab already started at the open position, that check would
    // pass without anything having moved.
    EXPECT_NE(shut_x, eastside_grave_ex::GRAVE_POS_X_OPEN);
    EXPECT_FLOAT_EQ(grave->goGrave->transform().position().x, eastside_grave_ex::GRAVE_POS_X_OPEN);
    EXPECT_TRUE(StageArrows()->enable_button_down);
    EXPECT_TRUE(StageArrows()->goArrowDown->activeSelf());
}

}  // namespace
}  // namespace murkhold_test
