// The first floor and the grounds in front of the building as the player
// plays them: the teacher in chains, the bathroom's lid, flies and socket,
// the freezer and the extra library's way in, the reception's chandelier
// and phone, the main gate with Kako and the gate blow-up, the sensor post's
// lever, the cocklebur and the heavy stone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FloorFixture.h"
#include "engine/Animator.h"
#include "engine/BoxCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "murk_b/1F/Room_1f_3_ex.h"
#include "murk_b/1F/Room_1f_4_ex.h"
#include "murk_b/1F/_1f_bathroom_controller.h"
#include "murk_b/1F/_1f_main_gate.h"
#include "murk_b/1F/_1f_out_sensor_ex.h"
#include "murk_b/1F/_1f_out_west_flowerpot.h"
#include "murk_b/1F/_1f_outside_4_ex.h"
#include "murk_b/1F/_1f_reception_ex.h"
#include "murk_b/Config.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/StageId.h"
#include "murk_b/common/LoopSound.h"

namespace murkhold_test {
namespace {

// Literal stage ids, passed to StartOnStage, Travel and ChangeStage beside the named ones from
// StageId. Nothing ties these numbers to StageId, so a stage that is renumbered has to be changed
// here by hand.
constexpr int kTeacherRoom = 3;
constexpr int kReception = 2;
constexpr int kFreezerRoom = 10;
constexpr int kMainGate = 38;
constexpr int kSensorPost = 39;
constexpr int kBesideTheTree = 40;
constexpr int kFlowerBed = 41;

using FirstFloor = FloorTest;

// ---- the teacher -------------------------------------------------------------------

// Each side is freed by either of its cuts; she can be rescued once both are.
TEST_F(FirstFloor, TheTeacherIsFreedByAnyCutOfEachSide) {
    // One cut as the player makes it: the item held and the handler then tapped. The chain_r and
    // saw cuts share OnClickChain_R, so the item in hand alone decides whether the chain or the
    // arm is cut.
    struct Cut {
        int item;
        const char* handler;
    };
    const Cut rope{Item::GARDEN_SCISSORS, "OnClickRope"}, chain_l{Item::BOLT_CUTTER, "OnClickChain_L"},
        chain_r{Item::BOLT_CUTTER, "OnClickChain_R"}, saw{Item::HANDSAW, "OnClickChain_R"};
    struct Case {
        const char* name;
        Cut left, right;
    };
    StartOnStage(kTeacherRoom);
    // Two left cuts times two right cuts give the four cases. They run in one scene, so each case
    // first undoes by hand what the one before it left in the status and the inventory, then
    // enters the room again to have it laid out from that state.
    for (const Case& c :
         {Case{"rope and right chain", rope, chain_r}, Case{"left chain and arm", chain_l, saw},
          Case{"rope and arm", rope, saw}, Case{"both chains", chain_l, chain_r}}) {
        SCOPED_TRACE(c.name);
        // A reference, not a copy: the checks after the taps must read the values the handlers
        // have written, not those from before Travel.
        UserStatus& s = Status();
        s.sensei_lbind_cut = s.sensei_rbind_cut = s.sensei_rarm_cut = false;
        s.girl_rescued[Girl::SENSEI] = false;
        for (int tool : {Item::GARDEN_SCISSORS, Item::BOLT_CUTTER, Item::HANDSAW}) s.item_status[tool] = 0;
        // The slots are emptied together with the item counts; otherwise a tool from the case
        // before would still sit in a slot while item_status says 0.
        InventoryController::Instance->slot_item = {};
        Travel(kTeacherRoom);
        // Plays with a mark counts from that point on. Without it the second case would already
        // find the first case's SENSEI_CALL, and its check for 0 would read 1.
        const size_t mark = Mark();
        ASSERT_TRUE(Hold(c.left.item));
        ASSERT_TRUE(Tap(c.left.handler));
        EXPECT_TRUE(s.sensei_lbind_cut);
        ASSERT_TRUE(Tap("OnClickSensei"));
        EXPECT_EQ(Plays(SoundId::SENSEI_CALL, mark), 0) << "her right side is still bound";
        ASSERT_TRUE(Hold(c.right.item));
        ASSERT_TRUE(Tap(c.right.handler));
        // The saw cut takes time to finish: the arm comes off a moment after the tap.
        // TheRightChainShowsBothItsCuts finds it down after 1.3 s, so 1.5 s covers it, and the
        // chain cases simply wait as long.
        Wait(1.5f);
        ASSERT_TRUE(Tap("OnClickSensei"));
        EXPECT_EQ(Plays(SoundId::SENSEI_CALL, mark), 1);
        rt.Step();
        ASSERT_TRUE(Answer("yes"));
        EXPECT_TRUE(s.girl_rescued[Girl::SENSEI]);
        EXPECT_FALSE(Shown(StageScript<Room_1f_4_ex>()->goSensei));
        // Only the handsaw is used up.
        EXPECT_EQ(s.item_status[Item::HANDSAW], c.right.item == Item::HANDSAW ? 2 : 0);
        for (int kept : {Item::GARDEN_SCISSORS, Item::BOLT_CUTTER}) {
            const bool used = kept == c.left.item || kept == c.right.item;
            EXPECT_EQ(s.item_status[kept], used ? 1 : 0) << kept;
        }
    }
}

// Takes the harder order, saw before cutter. The saw changes the picture in two steps, blood at
// once and the loose arm later, and the cutter must then still work on the chain that is left.
TEST_F(FirstFloor, TheRightChainShowsBothItsCuts) {
    StartOnStage(kTeacherRoom);
    auto* room = StageScript<Room_1f_4_ex>();
    ASSERT_TRUE(Hold(Item::HANDSAW));
    ASSERT_TRUE(Tap("OnClickChain_R"));
    EXPECT_EQ(Plays(SoundId::HANDSAW_CUT), 1);
    EXPECT_TRUE(Shown(room->goBlood_R));
    EXPECT_TRUE(Shown(room->goChain_R[0])) << "the arm drops a moment later";
    Wait(1.3f);
    EXPECT_EQ(Plays(SoundId::ARM_DROP), 1);
    // Index 0 is the uncut chain, 2 the chain once the arm is off, and 1 what the bolt cutter
    // adds. After both cuts 1 and 2 are shown together, so these are not exclusive states of one
    // picture.
    EXPECT_FALSE(Shown(room->goChain_R[0]));
    EXPECT_TRUE(Shown(room->goChain_R[2]));
    EXPECT_TRUE(Shown(room->goArm_R[2]));
    ASSERT_TRUE(Hold(Item::BOLT_CUTTER));
    // The target is named because the handler may belong to more than one object: the tap case
    // teacher_freed_by_cutter_and_saw lists OnClickChain_R twice.
    ASSERT_TRUE(Tap("OnClickChain_R", "Chain_R_arm"));
    EXPECT_TRUE(Shown(room->goChain_R[1]));
    EXPECT_TRUE(Shown(room->goChain_R[2]));
    EXPECT_TRUE(Status().sensei_rbind_cut && Status().sensei_rarm_cut);
}

// Bound, she laughs now and then; the first cut stops it for good.
TEST_F(FirstFloor, TheTeacherLaughsUntilTheFirstCut) {
    StartOnStage(kTeacherRoom);
    auto* room = StageScript<Room_1f_4_ex>();
    EXPECT_TRUE(room->is_laughing);
    // Long enough for at least one laugh. Which of the two sounds comes is left open, so their
    // counts are added and only a lower bound is checked. The silent stretch at the end lasts 11
    // s, longer than this, so silence there cannot be a laugh that is merely not due yet.
    Wait(10.5f);
    EXPECT_GE(Plays(SoundId::SENSEI_LAUGHING) + Plays(SoundId::SENSEI_LAUGHING_X3), 1);
    ASSERT_TRUE(Hold(Item::GARDEN_SCISSORS));
    ASSERT_TRUE(Tap("OnClickRope"));
    EXPECT_EQ(Plays(SoundId::ROPE_CUT), 1);
    EXPECT_FALSE(room->is_laughing);
    // Leaving and coming back lays the room out anew, so the second check of is_laughing shows
    // that the saved cut keeps her quiet, not just the flag cleared on the old script.
    Travel(kReception);
    Travel(kTeacherRoom);
    EXPECT_FALSE(StageScript<Room_1f_4_ex>()->is_laughing);
    const size_t mark = Mark();
    Wait(11.0f);
    EXPECT_EQ(Plays(SoundId::SENSEI_LAUGHING, mark) + Plays(SoundId::SENSEI_LAUGHING_X3, mark), 0);
}

// The flies' place follows the state of the teacher: goFlybugs[0] while her dead body is there,
// goFlybugs[2] when she is gone but her arm was left behind. The test checks one, then rewrites
// the status for the other.
TEST_F(FirstFloor, FliesFeedOnTheTeacherAfterTheWinch) {
    StartOnStage(kTeacherRoom, [](UserStatus& s) {
        s.flybugs_to_sensei = true;
        s.girl_dead[Girl::SENSEI] = true;
    });
    auto* room = StageScript<Room_1f_4_ex>();
    EXPECT_TRUE(Shown(room->goSensei_Dead));
    EXPECT_TRUE(Shown(room->goFlybugs[0]));
    EXPECT_TRUE(LoopSound::Get(&AudioManager::scLoop_flybugs)->IsLoopPlaying());
    EXPECT_EQ(Profile().user_config.book_ids[Room_1f_4_ex::BOOK_FLYBUGS], Config::BOOK_GET);
    Wait(2.0f);
    EXPECT_GE(Plays(SoundId::BITE_1) + Plays(SoundId::BITE_2), 1);
    ASSERT_TRUE(Tap("OnClickSensei"));
    EXPECT_EQ(Plays(SoundId::SENSEI_CALL), 0);

    // Rescued after her arm was sawn off, the flies find the arm.
    Status().girl_dead[Girl::SENSEI] = false;
    // flybugs_to_sensei is still true from the setup. The rewritten fields show only after the
    // room is entered again, and the script is fetched again then, since the earlier pointer
    // belongs to the room as it was laid out before.
    Status().girl_rescued[Girl::SENSEI] = true;
    Status().sensei_rarm_cut = true;
    Travel(kTeacherRoom);
    room = StageScript<Room_1f_4_ex>();
    EXPECT_FALSE(Shown(room->goSensei));
    EXPECT_TRUE(Shown(room->goFlybugs[2]));
}

// ---- the bathroom ------------------------------------------------------------------

TEST_F(FirstFloor, TheBathroomSocketTakesOneLightBox) {
    StartOnStage(StageId::BATHROOM);
    auto* bathroom = StageScript<_1f_bathroom_controller>();
    // An item that is no light box comes first: the socket must stay at 0, its empty value, or the
    // later checks would start from a full socket.
    ASSERT_TRUE(Hold(Item::WEIGHT));
    ASSERT_TRUE(Tap("OnClickLightSocket"));
    EXPECT_EQ(Status().bathroom_lightbox, 0);
    ASSERT_TRUE(Hold(Item::LIGHTBOX_RED));
    ASSERT_TRUE(Tap("OnClickLightSocket"));
    EXPECT_EQ(Status().bathroom_lightbox, Config::LIGHTBOX_RED);
    EXPECT_EQ(Status().item_status[Item::LIGHTBOX_RED], 0) << "placed in the world";
    // The pictures are indexed apart from the status value: goLightBoxs[0] is the white box and
    // [1] the red one, while bathroom_lightbox holds a Config value, with 0 for empty.
    EXPECT_TRUE(Shown(bathroom->goLightBoxs[1]));
    EXPECT_EQ(Plays(SoundId::LIGHTBOX_SET), 1);
    ASSERT_TRUE(Hold(Item::LIGHTBOX_WHITE));
    ASSERT_TRUE(Tap("OnClickLightSocket"));
    EXPECT_EQ(Status().bathroom_lightbox, Config::LIGHTBOX_RED) << "a full socket takes no other";
    EXPECT_EQ(Status().item_status[Item::LIGHTBOX_WHITE], 1);
    EXPECT_FALSE(Shown(bathroom->goLightBoxs[0]));

    // The room is entered again so that the box is picked up from the saved state. Taking it must
    // put the socket back to 0, which is what lets the white box, refused a moment ago, go in.
    Travel(StageId::BATHROOM);
    ASSERT_TRUE(TakePickup(Item::LIGHTBOX_RED));
    EXPECT_EQ(Status().bathroom_lightbox, 0);
    ASSERT_TRUE(Hold(Item::LIGHTBOX_WHITE));
    ASSERT_TRUE(Tap("OnClickLightSocket"));
    EXPECT_EQ(Status().bathroom_lightbox, Config::LIGHTBOX_WHITE);
}

// One flag, flybugs_to_sensei, drives the whole picture: the dense swarm at full volume with the
// hair out of reach, or the thin swarm at a quarter of the volume with the hair's collider
// enabled. The case order matters, because the pickup after the loop needs the state of the last
// case.
TEST_F(FirstFloor, TheHoistedLidShowsTheFliesAndLaterTheHair) {
    struct Case {
        const char* name;
        bool flies_gone;
        bool dense, thin, hair_reachable;
        float volume;
    };
    StartOnStage(StageId::BATHROOM);
    for (const Case& c : {Case{"flies under the lid", false, true, false, false, 1.0f},
                          Case{"flies gone to the teacher", true, false, true, true, 0.25f}}) {
        SCOPED_TRACE(c.name);
        // The winch holds the lid up while the alternator runs.
        Status().alternator_set_stone = true;
        Status().bathcover_lift = true;
        Status().flybugs_to_sensei = c.flies_gone;
        Travel(StageId::BATHROOM);
        auto* bathroom = StageScript<_1f_bathroom_controller>();
        EXPECT_FLOAT_EQ(bathroom->goBathLid->transform().position().y, _1f_bathroom_controller::LID_Y_LIFTED);
        EXPECT_EQ(Shown(bathroom->goFlybugs), c.dense);
        EXPECT_EQ(Shown(bathroom->goFlybugs_thin), c.thin);
        EXPECT_EQ(bathroom->goItemHair->GetComponent<engine::BoxCollider2D>()->enabled(), c.hair_reachable);
        // The loop reaches its volume by a fade, so it is read only after 0.6 s and with a small
        // tolerance. Read at once, it could still be on its way from the last case's 1.0 to 0.25.
        Wait(0.6f);
        AudioLoop* flies = LoopSound::Get(&AudioManager::scLoop_flybugs);
        EXPECT_NEAR(flies->GetAudioSource()->volume, c.volume, 0.01f);
    }
    ASSERT_TRUE(TakePickup(Item::WOMENS_HAIR));

    // The flies' loop fades out as the player leaves.
    Travel(StageId::EV_1F);
    Wait(0.6f);
    EXPECT_FALSE(LoopSound::Get(&AudioManager::scLoop_flybugs)->IsLoopPlaying());
}

// Whatever the winch did, with the alternator run down the lid drops back.
TEST_F(FirstFloor, TheLidDropsBackWhileTheAlternatorIsRunDown) {
    StartOnStage(StageId::BATHROOM, [](UserStatus& s) {
        s.bathcover_lift = true;
        s.alternator_table_pos = 0;
    });
    auto* lid = StageScript<_1f_bathroom_controller>()->goBathLid.get();
    // Two readings tell a fall from a lid that is simply put in its place: on arrival it must be
    // more than 10 above LID_Y_CLOSED, and half a second later exactly on it.
    EXPECT_GT(lid->transform().position().y, _1f_bathroom_controller::LID_Y_CLOSED + 10)
        << "it drops from above";
    Wait(0.5f);
    EXPECT_FLOAT_EQ(lid->transform().position().y, _1f_bathroom_controller::LID_Y_CLOSED);
}

// ---- the freezer -------------------------------------------------------------------

TEST_F(FirstFloor, TheFreezerStaysSealedUntilTheLibraryIsReleased) {
    StartOnStage(kFreezerRoom);
    ASSERT_TRUE(Tap("OnClickFreezer"));
    rt.Step();
    Settle();
    EXPECT_EQ(NoticeText(), Notice("freezer_invalid"));
    ASSERT_TRUE(Answer("ok"));
    EXPECT_FALSE(Status().freezer_door_open);
    EXPECT_TRUE(TargetsFor("OnClickAbyss", Stage()).empty());
    // With the freezer shut there is no target to tap, so the handler is called directly. This
    // checks its own guard: even when reached without a tap it must leave the player in the room.
    StageScript<Room_1f_3_ex>()->OnClickAbyss();
    rt.Step();
    EXPECT_EQ(StageName(), "Room_1f_3_ex");
}

TEST_F(FirstFloor, TheOpenFreezerLeadsIntoTheExtraLibraryAndBack) {
    // The release is part of the profile, not of the run's UserStatus, and is set before the stage
    // starts. Without it the same tap brings up the notice of the test above.
    Profile().user_config.release_ex_library = 1;
    StartOnStage(kFreezerRoom);
    ASSERT_TRUE(Tap("OnClickFreezer"));
    EXPECT_TRUE(Status().freezer_door_open);
    EXPECT_EQ(Plays(SoundId::FREEZER_DOOR), 1);
    const int steps = Status().step_count;
    ASSERT_TRUE(Tap("OnClickAbyss"));
    // Two plain frames, not a finished fade, are all this change of stage gets. If it went through
    // the ordinary fade, the name check below would still see the freezer room.
    rt.Step();
    rt.Step();
    EXPECT_EQ(StageName(), "AnotherLibrary");
    EXPECT_EQ(Status().step_count, steps) << "no fade, no step";

    Travel(kFreezerRoom);
    auto* room = StageScript<Room_1f_3_ex>();
    EXPECT_TRUE(Shown(room->goFreezerDoor[1])) << "the door stays open";
    EXPECT_TRUE(Shown(room->goFade));
    Wait(1.6f);
    EXPECT_FLOAT_EQ(room->goFade->GetComponent<engine::SpriteRenderer>()->color.a, 0);
    // The same handler opens and shuts: tapped on the open freezer, it clears freezer_door_open
    // again.
    ASSERT_TRUE(Tap("OnClickFreezer"));
    EXPECT_FALSE(Status().freezer_door_open);
}

// ---- the reception -----------------------------------------------------------------

TEST_F(FirstFloor, TheWhiteBoxLiesUnderTheFallenChandelierUntilItIsTakenOrSet) {
    struct Case {
        const char* name;
        std::function<void(UserStatus&)> setup;
        bool box;
    };
    StartOnStage(kReception);
    EXPECT_FALSE(Shown(StageScript<_1f_reception_ex>()->goChandelier_fall));
    for (const Case& c :
         {Case{"fallen", [](UserStatus&) {}, true},
          Case{"in the bathroom", [](UserStatus& s) { s.bathroom_lightbox = 1; }, false},
          Case{"in the west tower", [](UserStatus& s) { s.westtower_lightbox = 1; }, false},
          Case{"held", [](UserStatus& s) { s.item_status[Item::LIGHTBOX_WHITE] = 1; }, false}}) {
        SCOPED_TRACE(c.name);
        // A whole new status wipes what the last case set, such as a box placed in the bathroom.
        // step_count goes back to 1, the chandelier falls in every case, and setup runs last so
        // that its one change stands.
        Status() = UserStatus();
        Status().step_count = 1;
        Status().chandelier_fall = true;
        c.setup(Status());
        Travel(kReception);
        auto* reception = StageScript<_1f_reception_ex>();
        EXPECT_TRUE(Shown(reception->goChandelier_fall));
        EXPECT_EQ(Shown(reception->goLightBox_White), c.box);
    }
}

// The phone goes by the sums of indicator and additional dial. The first case gives 1+1 and 4+0,
// so 2/4, "conn", as 2/4 does with C.SON rescued. The third gives 2+1 and 4+3, so 3/7, "mugen";
// with C.SON rescued 3/7 is "call", like 3/4. Splitting the same sums differently shows that
// neither part is judged alone.
TEST_F(FirstFloor, ThePhoneAnswersAfterTheTelepodDials) {
    struct Case {
        int l, r, add_l, add_r;
        bool cson_rescued;
        const char* answer;
    };
    StartOnStage(kReception);
    for (const Case& c :
         {Case{1, 4, 1, 0, false, "conn"}, Case{2, 4, 0, 0, true, "conn"}, Case{2, 4, 1, 3, false, "mugen"},
          Case{3, 7, 0, 0, true, "call"}, Case{3, 4, 0, 0, false, "call"}}) {
        SCOPED_TRACE(std::to_string(c.l + c.add_l) + "/" + std::to_string(c.r + c.add_r));
        Status().telepod_indicator_l = c.l;
        Status().telepod_indicator_r = c.r;
        Status().telepod_additional_l = c.add_l;
        Status().telepod_additional_r = c.add_r;
        Status().girl_rescued[Girl::CSON] = c.cson_rescued;
        Travel(kReception);
        ASSERT_TRUE(Tap("OnClickPhone"));
        // The animator needs a moment to move on to the answer before its state is read; the
        // sounds its animations carry may come later, hence the further second after the loop.
        Wait(0.2f);
        EXPECT_EQ(StageScript<_1f_reception_ex>()->animPhone->CurrentStateName(), c.answer);
    }
    Wait(1.0f);
    EXPECT_GE(Plays(SoundId::TELEPOD_DIAL), 1) << "the phone's animations carry its sounds";
}

// ---- the main gate -----------------------------------------------------------------

TEST_F(FirstFloor, TheLeverRaisesAndLowersTheGate) {
    StartOnStage(kMainGate);
    auto* gate = StageScript<_1f_main_gate>();
    EXPECT_FALSE(StageArrows()->goArrowUp->activeSelf());
    ASSERT_TRUE(Tap("OnClickLever"));
    EXPECT_TRUE(Status().main_gate_open);
    EXPECT_TRUE(StageArrows()->goArrowUp->activeSelf());
    EXPECT_EQ(Plays(SoundId::GATE_LEVER), 1);
    // The waits close in on the delay: silent at 0.3 s, moving by 0.5 s, fully up by 2.3 s. The
    // arrow up does not wait for any of this; it follows the lever at once, both ways.
    Wait(0.3f);
    EXPECT_EQ(Plays(SoundId::GATE_MOVE), 0);
    Wait(0.2f);
    EXPECT_EQ(Plays(SoundId::GATE_MOVE), 1) << "the gate starts after 0.4 s";
    Wait(1.8f);
    EXPECT_FLOAT_EQ(gate->goGate->transform().position().y, _1f_main_gate::GATE_Y_OPEN);

    // Lowered on Someone never picked up, it screams as the gate shuts.
    size_t mark = Mark();
    ASSERT_TRUE(Tap("OnClickLever"));
    EXPECT_FALSE(StageArrows()->goArrowUp->activeSelf());
    // At 1.75 s the scream has come but not the shutting sound, which is there by 2.25 s. This
    // fixes their order and not just that both were played.
    Wait(1.75f);
    EXPECT_EQ(Plays(SoundId::SOMEONE_SCREAM, mark), 1);
    EXPECT_EQ(Plays(SoundId::GATE_SHUT, mark), 0);
    Wait(0.5f);
    EXPECT_EQ(Plays(SoundId::GATE_SHUT, mark), 1);
    EXPECT_FLOAT_EQ(gate->goGate->transform().position().y, _1f_main_gate::GATE_Y_CLOSE);

    Status().item_status[Item::SOMEONE] = 1;
    ASSERT_TRUE(Tap("OnClickLever"));
    Wait(2.5f);
    // Taken after the gate is up again, so that only this lowering is counted. With Someone held
    // the gate shuts with its usual sound and no scream.
    mark = Mark();
    ASSERT_TRUE(Tap("OnClickLever"));
    Wait(2.5f);
    EXPECT_EQ(Plays(SoundId::SOMEONE_SCREAM, mark), 0);
    EXPECT_EQ(Plays(SoundId::GATE_SHUT, mark), 1);
}

TEST_F(FirstFloor, SomeoneIsOutOfReachBehindTheShutGate) {
    StartOnStage(kMainGate);
    // The item can be tapped through the shut gate but is not handed over: the tap brings a
    // notice. Once the gate is up, the same item can be picked up.
    ASSERT_TRUE(Tap("ClickItem"));
    rt.Step();
    Settle();
    EXPECT_EQ(NoticeText(), Notice("someone_invalid"));
    ASSERT_TRUE(Answer("ok"));
    ASSERT_TRUE(Tap("OnClickLever"));
    Wait(2.5f);
    ASSERT_TRUE(TakePickup(Item::SOMEONE));
}

TEST_F(FirstFloor, KakoWaitsBeyondTheGateAndIsRescuedWhileItIsOpen) {
    auto waiting = [](UserStatus& s) { s.sensei_waiting_kako = true; };
    StartOnStage(kMainGate, waiting);
    auto* gate = StageScript<_1f_main_gate>();
    EXPECT_TRUE(Shown(gate->goKako_watch));
    ASSERT_TRUE(Tap("OnClickKako"));
    EXPECT_EQ(Plays(SoundId::KAKO_CALL), 0) << "not through the shut gate";
    ASSERT_TRUE(Tap("OnClickLever"));
    Wait(2.5f);
    ASSERT_TRUE(Tap("OnClickKako"));
    EXPECT_EQ(Plays(SoundId::KAKO_CALL), 1);
    rt.Step();
    ASSERT_TRUE(Answer("yes"));
    EXPECT_TRUE(Status().girl_rescued[Girl::KAKO]);
    EXPECT_FALSE(Shown(gate->goKako_watch));

    // With Someone gone from the gate she feeds there, and growls.
    Status().girl_rescued[Girl::KAKO] = false;
    // The gate is still open from the lever tap above, so the growl, not the call, comes from her
    // feeding there and not from a gate in the way.
    Status().someone_empty_gate = true;
    Travel(kMainGate);
    gate = StageScript<_1f_main_gate>();
    EXPECT_TRUE(Shown(gate->goKako_eat));
    EXPECT_TRUE(Shown(gate->goSomeone_empty));
    EXPECT_FALSE(Shown(gate->goSomeone));
    ASSERT_TRUE(Tap("OnClickKako"));
    EXPECT_EQ(Plays(SoundId::KAKO_GROWL), 1);
}

// The blow-up only on the way out of the first-floor hall, with the gate
// open, Rson rescued the clean way and three girls rescued.
TEST_F(FirstFloor, TheGateBlowUpStartsOnlyFromTheFirstFloorHall) {
    struct Case {
        const char* name;
        int from;
        std::function<void(UserStatus&)> change;
        bool ending;
    };
    // The state that just meets all the conditions. Each case's change is applied on top of it and
    // takes one thing away, or changes the stage the player comes from, so a failing case points
    // to a single condition.
    auto ready = [](UserStatus& s) {
        s.main_gate_open = true;
        for (int girl : {Girl::RSON, Girl::YAGAMI, Girl::AGATSUMA}) s.girl_rescued[girl] = true;
    };
    const Case cases[] = {
        {"from the hall", StageId::EV_1F, [](UserStatus&) {}, true},
        {"from the sensor post", kSensorPost, [](UserStatus&) {}, false},
        {"forceps used", StageId::EV_1F, [](UserStatus& s) { s.use_forceps = true; }, false},
        {"two girls", StageId::EV_1F, [](UserStatus& s) { s.girl_rescued[Girl::AGATSUMA] = false; }, false},
        {"Rson not rescued", StageId::EV_1F, [](UserStatus& s) { s.girl_rescued[Girl::RSON] = false; },
         false},
    };
    StartOnStage(StageId::EV_1F);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Status() = UserStatus();
        Status().step_count = 1;
        ready(Status());
        c.change(Status());
        // This flag is in the profile, so the fresh UserStatus does not reset it. The first case
        // sets it to true, and without this line the second would find it still set and fail.
        Profile().is_disable_save = false;
        // The player is first put in the room the case names, then led to the gate through a real
        // fade, since the stage being left decides the outcome. Going straight to the gate would
        // leave the previous case's stage as the origin.
        Controller()->ChangeStageImmediately(c.from);
        rt.Step();
        Controller()->ChangeStage(kMainGate);
        FinishFade();
        rt.Step();
        auto* gate = StageScript<_1f_main_gate>();
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(Shown(gate->goBurstED), c.ending);
        EXPECT_EQ(Shown(gate->goSomeone), !c.ending);
        EXPECT_EQ(Shown(gate->goArrow), !c.ending);
        EXPECT_EQ(Profile().is_disable_save, c.ending);
        EXPECT_EQ(Hud()->goIntercept->activeSelf(), c.ending);
        // The ending leaves the input intercepted; it is released here so that the next case
        // starts with a HUD like that of the first.
        if (Hud()->goIntercept->activeSelf()) Hud()->InterceptInput(false);
    }
}

// ---- outside -----------------------------------------------------------------------

TEST_F(FirstFloor, TheSensorLeverSinksTheTreeOnlyWithPower) {
    StartOnStage(kSensorPost);
    auto* post = StageScript<_1f_out_sensor_ex>();
    // The rest height is read from the scene, so the spring-back is checked against where the
    // lever really was and not against a fixed number.
    const float rest = post->goLever->transform().position().y;
    EXPECT_FALSE(Shown(post->goLed));
    ASSERT_TRUE(Tap("OnClickLever"));
    EXPECT_EQ(Plays(SoundId::LEVER_PULL), 1);
    Wait(0.3f);
    EXPECT_NEAR(post->goLever->transform().position().y, rest, 0.01f) << "it springs back";
    EXPECT_FALSE(Status().sink_treepot);

    // The stone on the alternator stands for power here. The post is entered again so that its
    // lamp and lever start from it.
    Status().alternator_set_stone = true;
    Travel(kSensorPost);
    post = StageScript<_1f_out_sensor_ex>();
    EXPECT_TRUE(Shown(post->goLed));
    const size_t mark = Mark();
    ASSERT_TRUE(Tap("OnClickLever"));
    // The flag and the arrow change with the tap itself, while the sound and the sinking follow
    // over about three seconds. With power the lever stays at LEVER_Y_DOWN instead of springing
    // back.
    EXPECT_TRUE(Status().sink_treepot);
    EXPECT_TRUE(StageArrows()->goArrowRight->activeSelf());
    Wait(0.6f);
    EXPECT_EQ(Plays(SoundId::TREE_POT_SINK, mark), 1);
    Wait(2.5f);
    EXPECT_FLOAT_EQ(post->goSinkTree->transform().position().y, _1f_out_sensor_ex::TREE_Y_SUNK);
    EXPECT_FLOAT_EQ(post->goLever->transform().position().y, _1f_out_sensor_ex::LEVER_Y_DOWN);

    // The neighbouring stage has its own picture of the tree and its own sunk height. Both follow
    // the one flag sink_treepot, which also opens the way back from this side.
    Travel(kBesideTheTree);
    auto* beside = StageScript<_1f_outside_4_ex>();
    EXPECT_FLOAT_EQ(beside->goSinkTree->transform().position().y, _1f_outside_4_ex::TREE_Y_SUNK);
    EXPECT_TRUE(StageArrows()->goArrowLeft->activeSelf());
}

TEST_F(FirstFloor, TheCockleburGoesBackOnItsBush) {
    StartOnStage(kBesideTheTree);
    auto* beside = StageScript<_1f_outside_4_ex>();
    ASSERT_TRUE(TakePickup(Item::COCKLEBUR));
    EXPECT_FALSE(Shown(beside->goItemCocklebur));
    // Owning the cocklebur is not enough: until its slot is selected, the tap on the bush does
    // nothing. Once selected it goes back, and its status returns from 1 to 0.
    ASSERT_TRUE(Tap("OnClickItemStore"));
    EXPECT_EQ(Plays(SoundId::COCKLEBUR_SET), 0);
    ASSERT_TRUE(SelectSlotOf(Item::COCKLEBUR));
    ASSERT_TRUE(Tap("OnClickItemStore"));
    EXPECT_TRUE(Shown(beside->goItemCocklebur));
    EXPECT_EQ(Status().item_status[Item::COCKLEBUR], 0);
    EXPECT_EQ(Plays(SoundId::COCKLEBUR_SET), 1);
}

TEST_F(FirstFloor, ThePickaxeBreaksTheStoneOnTheWeight) {
    StartOnStage(kFlowerBed);
    auto* bed = StageScript<_1f_out_west_flowerpot>();
    EXPECT_TRUE(Shown(bed->goItemWeight));
    // Shown is not the same as reachable: the weight can be seen from the start, but offers no tap
    // until the stone is broken.
    EXPECT_TRUE(TargetsFor("ClickItem", Stage()).empty()) << "the weight is inside the stone";
    ASSERT_TRUE(Hold(Item::PICKAXE));
    ASSERT_TRUE(Tap("OnClickMining"));
    EXPECT_TRUE(Status().mining_heavy_stone);
    EXPECT_EQ(Status().item_status[Item::PICKAXE], 2);
    EXPECT_EQ(Plays(SoundId::ROCK_CRUSH), 1);
    EXPECT_FALSE(Shown(bed->goMiningTarget));
    EXPECT_TRUE(Shown(bed->goCrushEfx));
    ASSERT_TRUE(TakePickup(Item::WEIGHT));

    // Set on the alternator table (back in the world), it is not here.
    Status().item_status[Item::WEIGHT] = 0;
    // Status 0 is also what a weight not yet picked up has, so the alternator's flag is what tells
    // the two apart. The stone is already broken here, so it cannot be the reason the weight is
    // missing.
    Status().alternator_set_stone = true;
    Travel(kFlowerBed);
    EXPECT_FALSE(Shown(StageScript<_1f_out_west_flowerpot>()->goItemWeight));
}

// Each case gives a name, a stage, a change to the status and the handlers that can then be
// tapped, in alphabetical order. A handler is listed once per target, so a repeated name is meant.
// When a stage gains or loses something to tap, its list has to change with it.
INSTANTIATE_TEST_SUITE_P(
    FirstFloor, FloorTaps,
    ::testing::Values(
        FloorTapCase{
            "teacher_bound",
            kTeacherRoom,
            [](UserStatus&) {},
            {"OnClickChain_L", "OnClickChain_R", "OnClickRope", "OnClickSensei", "OnClickWayPoint_Right"}},
        FloorTapCase{
            "teacher_freed_by_cutter_and_saw",
            kTeacherRoom,
            [](UserStatus& s) { s.sensei_lbind_cut = s.sensei_rbind_cut = s.sensei_rarm_cut = true; },
            {"OnClickChain_R", "OnClickChain_R", "OnClickSensei", "OnClickWayPoint_Right"}},
        FloorTapCase{"bathroom_lid_up_flies_gone",
                     StageId::BATHROOM,
                     [](UserStatus& s) {
                         s.bathcover_lift = s.flybugs_to_sensei = true;
                         // The placed white box and the hair, within reach now that the flies are
                         // gone, are the two ClickItem entries below.
                         s.bathroom_lightbox = Config::LIGHTBOX_WHITE;
                     },
                     {"ClickItem", "ClickItem", "OnClickLightSocket", "OnClickWayPoint_Left",
                      "OnClickWayPoint_Right"}},
        FloorTapCase{"freezer_open",
                     kFreezerRoom,
                     [](UserStatus& s) { s.freezer_door_open = true; },
                     {"OnClickAbyss", "OnClickFreezer", "OnClickWayPoint_Left"}},
        FloorTapCase{"reception_after_the_fall",
                     kReception,
                     [](UserStatus& s) { s.chandelier_fall = s.set_rope_ladder_2f = true; },
                     {"ClickItem", "OnClickPhone", "OnClickWayPoint_Down", "OnClickWayPoint_Left",
                      "OnClickWayPoint_Right", "OnClickWayPoint_Up"}},
        FloorTapCase{"gate_shut",
                     kMainGate,
                     [](UserStatus&) {},
                     {"ClickItem", "OnClickArrow", "OnClickKeyHole", "OnClickLever", "OnClickTreepot",
                      "OnClickWayPoint_Left", "OnClickWayPoint_Right"}},
        FloorTapCase{
            "gate_open_kako_waiting",
            kMainGate,
            [](UserStatus& s) { s.main_gate_open = s.sensei_waiting_kako = true; },
            {"ClickItem", "OnClickArrow", "OnClickKako", "OnClickKeyHole", "OnClickLever", "OnClickTreepot",
             "OnClickWayPoint_Left", "OnClickWayPoint_Right", "OnClickWayPoint_Up"}},
        FloorTapCase{"sensor_post",
                     kSensorPost,
                     [](UserStatus& s) { s.sink_treepot = true; },
                     {"OnClickLever", "OnClickWayPoint_Left", "OnClickWayPoint_Right"}},
        FloorTapCase{"beside_the_tree",
                     kBesideTheTree,
                     [](UserStatus&) {},
                     {"ClickItem", "OnClickItemStore", "OnClickWayPoint_Right", "OnClickWayPoint_Up"}},
        FloorTapCase{"flower_bed_stone_broken",
                     kFlowerBed,
                     [](UserStatus& s) { s.mining_heavy_stone = true; },
                     {"ClickItem", "OnClickWayPoint_Left", "OnClickWayPoint_Right", "OnClickWayPoint_Up"}}),
    FloorTapName);

}  // namespace
}  // namespace murkhold_test
