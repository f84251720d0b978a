// The second floor as the player plays it: the chandelier cut down and the
// rope ladder tied to the gallery's railing, the projector, its film and the
// chair where Someone is purified and Omiyo freed, the winch with and without
// the alternator's power, and the hoisted lid seen from the rope room.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FloorFixture.h"
#include "GameView.h"
#include "engine/Animator.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "murk_b/2F/_2f_room_1_ex.h"
#include "murk_b/2F/_2f_room_2_ex.h"
#include "murk_b/2F/_2f_room_3_ex.h"
#include "murk_b/2F/_2f_room_4_ex.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/StageId.h"
#include "murk_b/common/LoopSound.h"

namespace murkhold_test {
namespace {

// Plays the second floor's rooms through taps, held items and stage changes, then checks the
// status flags, sounds and scene objects that result. Each test enters a room with StartOnStage,
// some with flags preset by a lambda so that only the step under test is left to do. Status()
// carries progress from room to room, while a stage script belongs to one visit, so its pointer is
// fetched again after Travel. Animations and delayed calls are reached by letting game time pass
// with Wait. The instantiation at the end runs the shared FloorTaps suite over four of these
// rooms.
constexpr int kGallery = 6;
constexpr int kProjectionRoom = 8;
constexpr int kWinchRoom = 9;
constexpr int kRopeRoom = 11;

// The heart is read through GameView because it lags behind girl_rescued: the flag is set as the
// purification starts, the heart changes only when it ends or the player leaves.
class SecondFloor : public FloorTest {
protected:
    // Omiyo's heart as the HUD draws it now.
    static bool OmiyoHeartRescued() { return murkhold_app::GameView::HeartState(Girl::OMIYO) == "rescued"; }
};

TEST_F(SecondFloor, TheRopeLadderIsTiedToTheRailingOnce) {
    StartOnStage(kGallery);
    ASSERT_TRUE(Hold(Item::BOLT_CUTTER));
    // The tap reaches the handler with the wrong item in hand, so this proves that the handler
    // checks what is held, not just that it was tapped.
    ASSERT_TRUE(Tap("OnClickLadderTarget"));
    EXPECT_FALSE(Status().set_rope_ladder_2f);
    ASSERT_TRUE(Hold(Item::ROPE_LADDER_B));
    ASSERT_TRUE(Tap("OnClickLadderTarget"));
    EXPECT_TRUE(Status().set_rope_ladder_2f);
    EXPECT_EQ(Status().item_status[Item::ROPE_LADDER_B], 2);
    EXPECT_EQ(Plays(SoundId::ROPE_LADDER_HOOK), 1);
    EXPECT_TRUE(StageArrows()->goArrowDown->activeSelf());
    // A second ladder, held after the first is tied, must stay at 1 (still carried), where the
    // ladder that was used went to 2.
    ASSERT_TRUE(Hold(Item::ROPE_LADDER));
    ASSERT_TRUE(Tap("OnClickLadderTarget"));
    EXPECT_EQ(Status().item_status[Item::ROPE_LADDER], 1) << "one ladder is enough";
    // Leaving and coming back lays the gallery out anew, so the down arrow must now come from the
    // stored flag and not from the tap.
    Travel(StageId::EV_2F);
    Travel(kGallery);
    EXPECT_TRUE(StageArrows()->goArrowDown->activeSelf());
}

TEST_F(SecondFloor, TheBoltCutterDropsTheChandelierOnce) {
    StartOnStage(kGallery);
    auto* gallery = StageScript<_2f_room_1_ex>();
    ASSERT_TRUE(Hold(Item::BOLT_CUTTER));
    ASSERT_TRUE(Tap("OnClickChain"));
    EXPECT_TRUE(Status().chandelier_fall);
    EXPECT_EQ(Status().item_status[Item::BOLT_CUTTER], 1) << "the cutter is kept";
    EXPECT_EQ(Plays(SoundId::CHAIN_CUT), 1);
    // Only the cut section vanishes; the pieces above it stay hanging.
    EXPECT_FALSE(Shown(gallery->goChandelierChain));
    EXPECT_TRUE(Shown(gallery->goChandelierUpperChain));
    EXPECT_TRUE(Shown(gallery->goChandelierRootChain));
    // The crash comes a moment after the cut, so it can't be checked together with CHAIN_CUT.
    Wait(0.6f);
    EXPECT_EQ(Plays(SoundId::CHANDELIER_CRASH), 1);
    EXPECT_EQ(StateOf(gallery->goChandelier), "fall");
    EXPECT_LT(gallery->goChandelier->transform().position().y, -300) << "it fell through to the reception";

    // Calls the handler directly, bypassing the tap lookup, so that its own guard against a second
    // cut is what gets tested.
    gallery->OnClickChain();
    EXPECT_EQ(Plays(SoundId::CHAIN_CUT), 1) << "the chain is cut already";
    Travel(kGallery);
    gallery = StageScript<_2f_room_1_ex>();
    EXPECT_FALSE(Shown(gallery->goChandelier));
    EXPECT_TRUE(Shown(gallery->goChandelierRootChain));
    // After a fresh layout the chain offers nothing to tap, so the guard above is not the only
    // thing preventing a second cut.
    EXPECT_TRUE(TargetsFor("OnClickChain", Stage()).empty());
}

// The reel, the switch and the chair in any order: the song purifies Someone
// the first time all three hold.
TEST_F(SecondFloor, TheSongPurifiesSomeoneWhateverTheOrder) {
    // The actions return void because ASSERT macros need that. A failed ASSERT leaves only the
    // lambda, so the test itself carries on to its later checks.
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const Step film{"film", [this] {
                        ASSERT_TRUE(Hold(Item::MOTHERS_FILM));
                        ASSERT_TRUE(Tap("OnClickFilmReel"));
                    }};
    const Step chair{"chair", [this] {
                         ASSERT_TRUE(Hold(Item::SOMEONE));
                         ASSERT_TRUE(Tap("OnClickChair"));
                     }};
    const Step button{"button", [this] { ASSERT_TRUE(Tap("OnClickButton")); }};
    StartOnStage(kProjectionRoom);
    // Three of the six possible orders, picked so that each step comes last once: chair, then
    // button, then film. The last step is the one that must trigger the purification.
    for (const auto& order : {std::vector<Step>{film, button, chair}, std::vector<Step>{chair, film, button},
                              std::vector<Step>{button, chair, film}}) {
        SCOPED_TRACE(std::string(order[0].what) + ", " + order[1].what + ", " + order[2].what);
        UserStatus& s = Status();
        // The rounds share one game, so the flags of the last round are cleared; a leftover
        // someone_purified would make the check after two steps fail.
        s.projector_switch = s.video_film_set = s.someone_on_chair = s.someone_purified = false;
        s.girl_rescued[Girl::OMIYO] = false;
        for (int item : {Item::MOTHERS_FILM, Item::SOMEONE}) s.item_status[item] = 0;
        InventoryController::Instance->slot_item = {};
        // Travelling to the same stage rebuilds the room from the cleared flags before the first
        // step.
        Travel(kProjectionRoom);
        order[0].act();
        order[1].act();
        EXPECT_FALSE(s.someone_purified);
        order[2].act();
        EXPECT_TRUE(s.someone_purified);
        EXPECT_TRUE(s.girl_rescued[Girl::OMIYO]);
        EXPECT_EQ(s.item_status[Item::MOTHERS_FILM], 2);
        EXPECT_EQ(s.item_status[Item::SOMEONE], 0) << "set on the chair";
        auto* room = StageScript<_2f_room_2_ex>();
        EXPECT_TRUE(Shown(room->goOmiyo));
        EXPECT_TRUE(Shown(room->goDoll_aura));
        // Stays true while the purification is running; the next test sees it drop once the heart
        // is shown.
        EXPECT_TRUE(room->is_update_necessary);
    }
}

TEST_F(SecondFloor, OmiyoFadesInAndHerHeartShowsTenSecondsLater) {
    // With film and chair preset, the switch is the last of the three conditions, so the tap below
    // starts the purification at time zero.
    StartOnStage(kProjectionRoom, [](UserStatus& s) { s.video_film_set = s.someone_on_chair = true; });
    auto* room = StageScript<_2f_room_2_ex>();
    EXPECT_TRUE(Shown(room->goDoll));
    ASSERT_TRUE(Tap("OnClickButton"));
    EXPECT_EQ(Plays(SoundId::PROJECTOR_SWITCH), 1);
    EXPECT_TRUE(LoopSound::Get(&AudioManager::scLoop_lullaby)->IsLoopPlaying());
    EXPECT_TRUE(LoopSound::Get(&AudioManager::scLoop_filmnoise)->IsLoopPlaying());
    EXPECT_FALSE(OmiyoHeartRescued()) << "rescued, but not shown yet";
    auto* omiyo = room->goOmiyo->GetComponent<engine::SpriteRenderer>();
    // Omiyo's object is already active but fully transparent, so being shown says nothing about
    // being visible; the alpha does.
    EXPECT_FLOAT_EQ(omiyo->color.a, 0);
    // The waits add up from the tap: the aura has stopped by 8.1 s, the heart and its sound have
    // come by 10.1 s, and the fade-in is complete by 12.6 s.
    Wait(8.1f);
    EXPECT_FALSE(room->goDoll_aura->GetComponent<engine::ParticleSystem>()->isPlaying());
    Wait(2.0f);
    EXPECT_EQ(room->animZonko->CurrentStateName(), "purify");
    EXPECT_TRUE(OmiyoHeartRescued());
    EXPECT_EQ(Plays(SoundId::OMIYO_FREED), 1);
    EXPECT_FALSE(room->is_update_necessary);
    Wait(2.5f);
    EXPECT_FLOAT_EQ(omiyo->color.a, 1);

    // Later visits show the purified scene; the chair's Someone stays put.
    Travel(kProjectionRoom);
    room = StageScript<_2f_room_2_ex>();
    EXPECT_TRUE(Shown(room->goOmiyo));
    EXPECT_FALSE(Shown(room->goDoll_aura));
    Wait(0.2f);
    EXPECT_EQ(room->animZonko->CurrentStateName(), "purified");
    ASSERT_TRUE(Tap("ClickItem"));
    // One more frame runs before the lookup, so an info panel opened by the tap would have its
    // chance to appear.
    rt.Step();
    EXPECT_EQ(engine::FindWithTag("iteminfo"), nullptr);
}

TEST_F(SecondFloor, LeavingDuringThePurificationShowsOmiyosHeartAtOnce) {
    StartOnStage(kProjectionRoom, [](UserStatus& s) { s.video_film_set = s.projector_switch = true; });
    ASSERT_TRUE(Hold(Item::SOMEONE));
    ASSERT_TRUE(Tap("OnClickChair"));
    EXPECT_EQ(Plays(SoundId::DOLL_SET), 1);
    Wait(3.0f);
    EXPECT_FALSE(OmiyoHeartRescued());
    // Three seconds in, the delayed heart is still pending; leaving the room must settle it at
    // once instead of losing it.
    Travel(kGallery);
    EXPECT_TRUE(OmiyoHeartRescued());
    // Counts sounds from here on. The wait then runs to 13 s after the chair was set, well past
    // the moment when OMIYO_FREED would have played.
    const size_t mark = Mark();
    Wait(10.0f);
    EXPECT_EQ(Plays(SoundId::OMIYO_FREED, mark), 0) << "the room's delayed calls went with it";
    EXPECT_FALSE(LoopSound::Get(&AudioManager::scLoop_lullaby)->IsLoopPlaying());
}

// Switched off mid-song, the film stops but Omiyo's rescue runs on.
TEST_F(SecondFloor, SwitchingOffDuringThePurificationStopsOnlyTheFilm) {
    StartOnStage(kProjectionRoom, [](UserStatus& s) { s.video_film_set = s.someone_on_chair = true; });
    auto* room = StageScript<_2f_room_2_ex>();
    ASSERT_TRUE(Tap("OnClickButton"));
    Wait(1.0f);
    ASSERT_TRUE(Tap("OnClickButton"));
    EXPECT_FALSE(Status().projector_switch);
    EXPECT_FALSE(Shown(room->goMovie));
    EXPECT_FALSE(Shown(room->goProjector_efx));
    EXPECT_FALSE(LoopSound::Get(&AudioManager::scLoop_lullaby)->IsLoopPlaying());
    Wait(0.6f);
    EXPECT_EQ(room->srDoor->color, _2f_room_2_ex::COLOR_WHITE) << "the lights are back on";
    // 1.0 + 0.6 + 9.0 gives 10.6 s since the first tap, just past the ten seconds the rescue
    // takes.
    Wait(9.0f);
    EXPECT_TRUE(OmiyoHeartRescued());
    EXPECT_EQ(Plays(SoundId::OMIYO_FREED), 1);
}

TEST_F(SecondFloor, TheProjectorDarkensTheRoomAndShowsABlankScreenWithoutFilm) {
    StartOnStage(kProjectionRoom);
    auto* room = StageScript<_2f_room_2_ex>();
    // The resting height is read before the tap, so the press can be checked as an offset from it.
    const float button_y = room->goButton->transform().localPosition().y;
    ASSERT_TRUE(Tap("OnClickButton"));
    Wait(1.1f);
    EXPECT_TRUE(Shown(room->goNoFilm));
    EXPECT_TRUE(Shown(room->goProjector_efx));
    EXPECT_EQ(room->srDoor->color, _2f_room_2_ex::COLOR_DARK);
    EXPECT_EQ(room->srLight->color, _2f_room_2_ex::COLOR_CLEAR_LIGHT);
    EXPECT_FLOAT_EQ(room->goButton->transform().localPosition().y,
                    button_y - _2f_room_2_ex::BUTTON_PRESS_DEPTH);
    // The film goes in while the projector is running, and the picture replaces the blank screen
    // without another press of the switch.
    ASSERT_TRUE(Hold(Item::MOTHERS_FILM));
    ASSERT_TRUE(Tap("OnClickFilmReel"));
    EXPECT_FALSE(Shown(room->goNoFilm));
    EXPECT_TRUE(Shown(room->goMovie));
    EXPECT_TRUE(room->goFilm->GetComponent<engine::Animator>()->GetBool("on"));
    EXPECT_FALSE(Status().someone_purified) << "nobody on the chair";

    Travel(kProjectionRoom);
    room = StageScript<_2f_room_2_ex>();
    // There is no Wait after Travel, so the dark colour must be set by the layout itself and not
    // reached by a fade.
    EXPECT_EQ(room->srDoor->color, _2f_room_2_ex::COLOR_DARK) << "laid out running";
    EXPECT_TRUE(Shown(room->goMovie));
}

TEST_F(SecondFloor, TheWinchNeedsTheAlternatorsPower) {
    StartOnStage(kWinchRoom);
    auto* winch = StageScript<_2f_room_3_ex>();
    // The switch still clicks without power, but the winding sound, the lifted lid and the
    // teacher's death must all stay away.
    ASSERT_TRUE(Tap("OnClickWinchSwitch"));
    EXPECT_FALSE(Status().bathcover_lift);
    EXPECT_EQ(Plays(SoundId::WINCH_SWITCH), 1);
    EXPECT_EQ(Plays(SoundId::WINCH_WIND), 0);
    Wait(0.1f);
    EXPECT_EQ(winch->animSwitch->CurrentStateName(), "invalid");
    EXPECT_FALSE(Status().girl_dead[Girl::SENSEI]);
}

// Hoisting the lid lets the flies out: the teacher still bound dies of them;
// rescued with her arm left in the chain, they go to the arm.
TEST_F(SecondFloor, TheWinchSendsTheFliesToTheTeacher) {
    // rescued and arm_cut are set up, flies and dead are expected. Flies come out unless she was
    // rescued whole; she dies only if not rescued. So rescued with arm_cut gives flies but no
    // death.
    struct Case {
        const char* name;
        bool rescued, arm_cut;
        bool flies, dead;
    };
    StartOnStage(kWinchRoom);
    for (const Case& c :
         {Case{"bound", false, false, true, true}, Case{"rescued whole", true, false, false, false},
          Case{"rescued without her arm", true, true, true, false}}) {
        SCOPED_TRACE(c.name);
        UserStatus& s = Status();
        // With the stone set and the table at 5 the winch has its power, unlike in the test
        // before.
        s.alternator_set_stone = true;
        s.alternator_table_pos = 5;
        // The lid must be down again for each case, since the winch winds only once and a lid left
        // up would make the tap do nothing.
        s.bathcover_lift = s.flybugs_to_sensei = false;
        s.girl_rescued[Girl::SENSEI] = c.rescued;
        s.girl_dead[Girl::SENSEI] = false;
        s.sensei_rarm_cut = c.arm_cut;
        Travel(kWinchRoom);
        // Sounds pile up over the loop, so each case counts only those after its own mark.
        const size_t mark = Mark();
        ASSERT_TRUE(Tap("OnClickWinchSwitch"));
        EXPECT_TRUE(s.bathcover_lift);
        EXPECT_EQ(Plays(SoundId::WINCH_WIND, mark), 1);
        EXPECT_EQ(s.flybugs_to_sensei, c.flies);
        EXPECT_EQ(s.girl_dead[Girl::SENSEI], c.dead);
        Wait(1.2f);
        EXPECT_EQ(Plays(SoundId::CRY_SENSEI, mark), 0) << "she dies without a cry";
        ASSERT_TRUE(Tap("OnClickWinchSwitch"));
        EXPECT_EQ(Plays(SoundId::WINCH_WIND, mark), 1) << "the winch turns once";
    }
    Travel(kWinchRoom);
    Wait(0.2f);
    EXPECT_EQ(StageScript<_2f_room_3_ex>()->animWound->CurrentStateName(), "wound");

    // Relies on the loop's last case having left bathcover_lift true; the rope room draws the lid
    // and the rope's height from that.
    Travel(kRopeRoom);
    auto* rope_room = StageScript<_2f_room_4_ex>();
    EXPECT_TRUE(Shown(rope_room->goBathLid));
    EXPECT_FLOAT_EQ(rope_room->goRopeVertical->GetComponent<engine::SpriteRenderer>()->size.y,
                    _2f_room_4_ex::ROPE_HEIGHT_HOISTED);
}

// Each case gives a name, a stage, a function that prepares the status, and the handlers expected
// to be tappable there. An empty function leaves the starting status as it is.
INSTANTIATE_TEST_SUITE_P(
    SecondFloor, FloorTaps,
    ::testing::Values(FloorTapCase{"gallery",
                                   kGallery,
                                   [](UserStatus&) {},
                                   {"OnClickChain", "OnClickLadderTarget", "OnClickWayPoint_Left",
                                    "OnClickWayPoint_Right"}},
                      FloorTapCase{"projection_room_purified",
                                   kProjectionRoom,
                                   [](UserStatus& s) {
                                       // All four flags are set together to match a finished
                                       // purification, the state in which the Someone on the chair
                                       // answers to ClickItem.
                                       s.video_film_set = s.projector_switch = s.someone_on_chair =
                                           s.someone_purified = true;
                                   },
                                   {"ClickItem", "OnClickButton", "OnClickChair", "OnClickFilmReel",
                                    "OnClickWayPoint_Right"}},
                      FloorTapCase{"winch_room",
                                   kWinchRoom,
                                   [](UserStatus&) {},
                                   {"OnClickWayPoint_Left", "OnClickWayPoint_Right", "OnClickWinchSwitch"}},
                      FloorTapCase{"rope_room",
                                   kRopeRoom,
                                   [](UserStatus& s) { s.bathcover_lift = s.alternator_set_stone = true; },
                                   {"OnClickWayPoint_Down", "OnClickWayPoint_Left"}}),
    FloorTapName);

}  // namespace
}  // namespace murkhold_test
