// The third floor as the player plays it: the buzz saw and Rson (the cut,
// her life in steps, the rib spreader, the bomb and the suture, the red key,
// the tie breaking piece by piece, her rescue), the lever's grill door and the
// corridor's doors, the vase on the hall's pedestal, Cson's window and her
// lost shape, and the bedroom's socket.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FloorFixture.h"
#include "engine/ParticleSystem.h"
#include "engine/Rigidbody2D.h"
#include "engine/SpriteRenderer.h"
#include "murk_b/3F/Ev_3f_ex.h"
#include "murk_b/3F/GirlBuzzsaw.h"
#include "murk_b/3F/Room_3f_1_ex.h"
#include "murk_b/3F/Room_3f_2_ex.h"
#include "murk_b/3F/Room_3f_3_ex.h"
#include "murk_b/3F/Room_3f_4_ex.h"
#include "murk_b/3F/TieController.h"
#include "murk_b/Config.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/StageId.h"
#include "murk_b/common/LoopSound.h"

namespace murkhold_test {
namespace {

// Plays the third floor's stages by taps, held items, waiting and stage changes, then checks the
// saved status, the sounds, the objects shown and the animator states. What happens in one stage
// reaches the next through the status, so tests travel away and back to see it rebuilt from there.
// Some set a status flag directly and travel to skip the scene that would set it. A stage script
// is fetched anew after each Travel, and pointers taken before it aren't used again. Waits add up:
// each check depends on the time passed since the tap before it.
constexpr int kCsonRoom = 13;
constexpr int kSawRoom = 14;
constexpr int kCorridor = 15;

class ThirdFloor : public FloorTest {
protected:
    static Room_3f_2_ex* SawRoom() { return StageScript<Room_3f_2_ex>(); }
    // Gives null when the saw room's script isn't found, so callers must be in that room before
    // they use the result.
    static GirlBuzzsaw* Rson() {
        return SawRoom() ? SawRoom()->goGirl->GetComponent<GirlBuzzsaw>() : nullptr;
    }
    // Unlike Rson, this doesn't test for the room's script, so it may be called only while the saw
    // room is the current stage.
    static const engine::SpriteRef& BodySprite() {
        return SawRoom()->goGirl->GetComponent<engine::SpriteRenderer>()->sprite;
    }
    // The saw room after the cut: the lever pulled on with her tied.
    void CutRson(const std::function<void(UserStatus&)>& setup = {}) {
        // An ASSERT in a helper returns only from the helper. If the tap fails here, the failure
        // is recorded but the calling test still carries on.
        StartOnStage(kSawRoom, setup);
        ASSERT_TRUE(Tap("OnClickGearLever"));
        // Long enough for the cut itself and for the lever's one-second rest, so callers can go on
        // tapping in the room straight away.
        Wait(6.0f);
        ASSERT_TRUE(Status().buzzsaw_cut_body);
    }
};

TEST_F(ThirdFloor, TheLeverOnSawsIntoTiedRson) {
    // With the vase already on the hall's pedestal, this one pull can also show that her blood
    // fills it in another stage.
    StartOnStage(kSawRoom, [](UserStatus& s) { s.cracked_vase_pos = Config::VASE_3F_EV; });
    auto* room = SawRoom();
    EXPECT_TRUE(StageArrows()->goArrowRight->activeSelf()) << "the grill door is open";
    ASSERT_TRUE(Tap("OnClickGearLever"));
    EXPECT_EQ(Plays(SoundId::METAL_CLANK), 1);
    EXPECT_EQ(Plays(SoundId::GEAR_GRIND), 1);
    EXPECT_TRUE(Status().gear_lever_on && Status().buzzsaw_on && Status().buzzsaw_cut_body);
    EXPECT_TRUE(Status().vase_filled_blood) << "at once, before the saw has come down";
    EXPECT_FALSE(StageArrows()->goArrowRight->activeSelf());
    EXPECT_TRUE(Shown(room->goGearLever_On));
    // The scene is sampled along its timeline, counted from the pull: the saw is coming down at
    // 0.6 s, the flesh is cut by 1.5 s, the room is dark at 2.0 s, and by 6.6 s the veil has
    // cleared and the loop is silent.
    Wait(0.6f);
    EXPECT_TRUE(LoopSound::Get(&AudioManager::scLoop_buzzsaw)->IsLoopPlaying());
    EXPECT_EQ(StateOf(room->goBuzzsaw), "cut");
    Wait(0.9f);
    EXPECT_EQ(Plays(SoundId::FLESH_CUT), 1);
    EXPECT_EQ(BodySprite(), Rson()->spGirlBody_Base[GirlBuzzsaw::BODY_CUT_TIED]);
    // The sign is part of the check: a blade spinning the other way fails as surely as one that
    // stands still.
    EXPECT_LT(room->goBuzzsaw_cutter->GetComponent<engine::Rigidbody2D>()->angularVelocity(), -100)
        << "the blade spins";
    Wait(0.5f);
    auto* veil = room->goFade->GetComponent<engine::SpriteRenderer>();
    EXPECT_GT(veil->color.a, 0.5f) << "the room goes dark";
    Wait(4.6f);
    EXPECT_FLOAT_EQ(veil->color.a, 0);
    EXPECT_TRUE(Shown(room->goBlood_floor));
    EXPECT_TRUE(Rson()->goBlood_spew->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_FALSE(LoopSound::Get(&AudioManager::scLoop_buzzsaw)->IsLoopPlaying());

    // Her blood reaches the hall's table and the vase on the pedestal.
    Travel(StageId::EV_3F);
    auto* hall = StageScript<Ev_3f_ex>();
    EXPECT_TRUE(Shown(hall->goBloodOnTable));
    EXPECT_TRUE(Shown(hall->goItemBloodVase));
    // The vase's position still says pedestal; vase_filled_blood decides which of the two vase
    // objects is shown there.
    EXPECT_FALSE(Shown(hall->goItemCrackedVase));
}

// The saw runs only the first time the lever goes on, and the lever ignores
// taps for a second after each pull.
TEST_F(ThirdFloor, TheSawRunsOnceAndTheLeverRestsASecond) {
    StartOnStage(kSawRoom);
    auto* room = SawRoom();
    ASSERT_TRUE(Tap("OnClickGearLever"));
    // Calls the script directly, so the refusal has to come from the lever's own rest and not from
    // something covering the tap. The argument asks for off, and the lever must stay on.
    room->OnClickGearLever(false);
    EXPECT_TRUE(Status().gear_lever_on) << "a second pull within 1 s is ignored";
    Wait(6.0f);
    ASSERT_TRUE(Tap("OnClickGearLever"));
    EXPECT_FALSE(Status().gear_lever_on);
    EXPECT_TRUE(StageArrows()->goArrowRight->activeSelf());
    // Just past the one-second rest; without this wait the next pull would be ignored.
    Wait(1.1f);
    // The first pull has already played FLESH_CUT once. Counting from this mark leaves that one
    // out, so zero means no second cut.
    const size_t mark = Mark();
    ASSERT_TRUE(Tap("OnClickGearLever"));
    // In a first run the saw is already cutting with its loop playing at 0.6 s, so a second run
    // would show by now.
    Wait(1.0f);
    EXPECT_EQ(Plays(SoundId::FLESH_CUT, mark), 0);
    EXPECT_EQ(StateOf(room->goBuzzsaw), "up");
    EXPECT_FALSE(LoopSound::Get(&AudioManager::scLoop_buzzsaw)->IsLoopPlaying());
}

// Unlocked with the red key first, she climbs off and the saw runs empty.
TEST_F(ThirdFloor, TheRedKeyFreesHerBeforeTheSaw) {
    StartOnStage(kSawRoom);
    auto* room = SawRoom();
    // A wrong item first: the tap reaches the trap, but holding the weight must not release her.
    ASSERT_TRUE(Hold(Item::WEIGHT));
    ASSERT_TRUE(Tap("UnlockTrap"));
    EXPECT_FALSE(Status().buzzsaw_released);
    ASSERT_TRUE(Hold(Item::RED_KEY));
    ASSERT_TRUE(Tap("UnlockTrap"));
    EXPECT_TRUE(Status().buzzsaw_released);
    // A spent item reads 2. Elsewhere in these tests an item still in hand reads 1, and the vase
    // put down on the pedestal reads 0.
    EXPECT_EQ(Status().item_status[Item::RED_KEY], 2);
    EXPECT_EQ(Plays(SoundId::TIE_UNLOCK), 1);
    auto* tie = room->goTie->GetComponent<TieController>();
    // The ties vanish in turn: at 0.35 s the first is gone and the fourth still there, at 1.35 s
    // all four have snapped, and at 2.35 s the whole object is gone.
    Wait(0.35f);
    EXPECT_FALSE(tie->goTies[0]->GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(tie->goTies[3]->GetComponent<engine::SpriteRenderer>()->enabled()) << "piece by piece";
    EXPECT_EQ(StateOf(room->goGirl_escape), "climb");
    EXPECT_FALSE(Shown(room->goGirl));
    Wait(1.0f);
    EXPECT_EQ(Plays(SoundId::TIE_SNAP), 4);
    EXPECT_FALSE(tie->goTies[3]->GetComponent<engine::SpriteRenderer>()->enabled());
    Wait(1.0f);
    // The reference itself tests false, so the object is destroyed and not just hidden. The tie
    // pointer belongs to that object and must not be used after this wait.
    EXPECT_FALSE(room->goTie) << "the tie is gone";

    ASSERT_TRUE(Tap("OnClickGearLever"));
    EXPECT_FALSE(Status().buzzsaw_cut_body);
    Wait(0.6f);
    // The same pull leads to a different animation now that buzzsaw_released is set, and
    // BUZZSAW_DROP is heard where the cut would have been.
    EXPECT_EQ(StateOf(room->goBuzzsaw), "nocut");
    Wait(0.5f);
    EXPECT_EQ(Plays(SoundId::BUZZSAW_DROP), 1);
    EXPECT_EQ(Plays(SoundId::FLESH_CUT), 0);

    ASSERT_TRUE(Tap("RescureGirl"));
    EXPECT_EQ(Plays(SoundId::RSON_CALL), 1);
    rt.Step();
    ASSERT_TRUE(Answer("yes"));
    EXPECT_TRUE(Status().girl_rescued[Girl::RSON]);
    EXPECT_FALSE(Shown(room->goGirl_escape));
    // Travelling to the stage she is already in rebuilds it from the status, where her rescue must
    // hide both her body on the table and her freed figure.
    Travel(kSawRoom);
    EXPECT_FALSE(Shown(SawRoom()->goGirl));
    EXPECT_FALSE(Shown(SawRoom()->goGirl_escape));
}

// After the cut she loses a step of life at each stage change until sutured.
TEST_F(ThirdFloor, SuturingStopsHerCountdown) {
    CutRson();
    EXPECT_EQ(Status().girl_rson_hp, 28);
    Travel(StageId::EV_3F);
    Travel(kSawRoom);
    // Two stage changes cost two steps: 28 on leaving becomes 27 in the hall and 26 back here.
    EXPECT_EQ(Status().girl_rson_hp, 26);
    ASSERT_TRUE(Hold(Item::SURGICAL_SUTURE));
    ASSERT_TRUE(Tap("OnClickGirl"));
    EXPECT_TRUE(Status().girl_rson_repair);
    EXPECT_EQ(Status().item_status[Item::SURGICAL_SUTURE], 2);
    EXPECT_TRUE(Shown(Rson()->goSewing));
    Wait(2.1f);
    // The new body sprite is checked only after the sewing has run its course, here with three
    // sounds.
    EXPECT_EQ(Plays(SoundId::SEWING), 3);
    EXPECT_EQ(BodySprite(), Rson()->spGirlBody_Base[GirlBuzzsaw::BODY_SUTURED_TIED]);
    Travel(StageId::EV_3F);
    // Another stage change without loss, so the repair flag stops the countdown and doesn't merely
    // slow it.
    EXPECT_EQ(Status().girl_rson_hp, 26);

    // Unlocked after the suture she stands free at once.
    Travel(kSawRoom);
    ASSERT_TRUE(Hold(Item::RED_KEY));
    ASSERT_TRUE(Tap("UnlockTrap"));
    Wait(0.4f);
    EXPECT_TRUE(Shown(SawRoom()->goGirl_escape));
    // Uncut, she was in "climb" at this point; cut and sutured, she goes straight to "standing",
    // and below she calls with the hurt voice.
    EXPECT_EQ(StateOf(SawRoom()->goGirl_escape), "standing");
    ASSERT_TRUE(Tap("RescureGirl"));
    EXPECT_EQ(Plays(SoundId::RSON_CALL_HURT), 1);
}

TEST_F(ThirdFloor, UnlockedCutAndUntreatedSheStaysOnTheTableAndAsksForTreatment) {
    CutRson();
    ASSERT_TRUE(Hold(Item::RED_KEY));
    ASSERT_TRUE(Tap("UnlockTrap"));
    Wait(0.4f);
    EXPECT_TRUE(Shown(SawRoom()->goGirl));
    EXPECT_FALSE(Shown(SawRoom()->goGirl_escape));
    EXPECT_EQ(BodySprite(), Rson()->spGirlBody_Base[GirlBuzzsaw::BODY_CUT_RELEASED]);
    // Holding something other than the suture makes a tap on her bring up the notice instead of
    // treating her.
    ASSERT_TRUE(Hold(Item::WEIGHT));
    ASSERT_TRUE(Tap("OnClickGirl"));
    rt.Step();
    Settle();
    EXPECT_EQ(NoticeText(), Notice("need_treatment"));
    // The notice has to be closed before the taps that follow can reach the room.
    ASSERT_TRUE(Answer("ok"));

    // Sutured now, she climbs off when the sewing is done.
    ASSERT_TRUE(Hold(Item::SURGICAL_SUTURE));
    ASSERT_TRUE(Tap("OnClickGirl"));
    // Already unlocked, she changes from the table figure to the freed one when the sewing ends,
    // without another tap on the trap.
    Wait(2.1f);
    EXPECT_FALSE(Shown(SawRoom()->goGirl));
    EXPECT_TRUE(Shown(SawRoom()->goGirl_escape));
}

// The rib spreader opens her ribs on the bomb; the suture is refused until
// the bomb is out, and with it out she dies at the next step unsutured.
TEST_F(ThirdFloor, TheBombComesOutOfHerOpenedRibs) {
    CutRson();
    ASSERT_TRUE(Hold(Item::RIB_SPREADER));
    ASSERT_TRUE(Tap("OnClickGirl"));
    EXPECT_TRUE(Status().use_forceps);
    EXPECT_EQ(Plays(SoundId::RIB_SPREADER), 1);
    EXPECT_EQ(Plays(SoundId::RIBS_OPEN), 1);
    EXPECT_FALSE(Rson()->goBlood_spew->GetComponent<engine::ParticleSystem>()->isPlaying());
    Wait(2.1f);
    // By now the bomb must rest exactly at BOMB_Y, in reach for the pickup below.
    EXPECT_FLOAT_EQ(SawRoom()->goItemBomb->transform().position().y, Room_3f_2_ex::BOMB_Y);

    ASSERT_TRUE(Hold(Item::SURGICAL_SUTURE));
    ASSERT_TRUE(Tap("OnClickGirl"));
    EXPECT_FALSE(Status().girl_rson_repair) << "not over the bomb";
    // Still 1, so a refused suture isn't used up and can be tried again once the bomb is out.
    EXPECT_EQ(Status().item_status[Item::SURGICAL_SUTURE], 1);

    ASSERT_TRUE(TakePickup(Item::PLASTIC_BOMB));
    // Taking the bomb drops her from 28 to 1 at once. The next stage change takes that last step,
    // which is why leaving unsutured kills her.
    EXPECT_EQ(Status().girl_rson_hp, 1);
    EXPECT_TRUE(Rson()->goBlood_splash->GetComponent<engine::ParticleSystem>()->isPlaying());
    Travel(StageId::EV_3F);
    EXPECT_TRUE(Status().girl_dead[Girl::RSON]);
    EXPECT_EQ(Plays(SoundId::CRY_RSON), 1);

    Travel(kSawRoom);
    // She was never unlocked, so the dead sprite is the tied one.
    EXPECT_EQ(BodySprite(), Rson()->spGirlBody_Base[GirlBuzzsaw::BODY_CUT_TIED_DEAD]);
    EXPECT_FALSE(Shown(SawRoom()->goItemBomb));
}

TEST_F(ThirdFloor, SuturedInTheSameVisitSheSurvivesTheBomb) {
    CutRson();
    ASSERT_TRUE(Hold(Item::RIB_SPREADER));
    ASSERT_TRUE(Tap("OnClickGirl"));
    Wait(2.1f);
    ASSERT_TRUE(TakePickup(Item::PLASTIC_BOMB));
    ASSERT_TRUE(Hold(Item::SURGICAL_SUTURE));
    ASSERT_TRUE(Tap("OnClickGirl"));
    EXPECT_TRUE(Status().girl_rson_repair);
    Wait(2.1f);
    EXPECT_FALSE(Rson()->goBlood_splash->GetComponent<engine::ParticleSystem>()->isPlaying());
    Travel(StageId::EV_3F);
    EXPECT_FALSE(Status().girl_dead[Girl::RSON]);
    // The suture came while she had one step left, and it holds her there: neither the sewing nor
    // the stage change costs that step.
    EXPECT_EQ(Status().girl_rson_hp, 1);
}

TEST_F(ThirdFloor, TheCorridorsDoorsFollowTheLever) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        // The game starts only in the first pass; the second goes on in the same one with the
        // lever flag changed.
        if (!on) StartOnStage(kCorridor);
        Status().gear_lever_on = on;
        // The corridor reads the flag when the stage is set up, so the change takes effect only
        // after this Travel.
        Travel(kCorridor);
        auto* corridor = StageScript<Room_3f_3_ex>();
        EXPECT_EQ(Shown(corridor->goRightDoorOpen), on);
        // Exactly one side is open at a time, and the arrows must agree with the doors: lever off
        // opens the left, lever on the right.
        EXPECT_EQ(Shown(corridor->goLeftDoorOpen), !on);
        EXPECT_EQ(StageArrows()->goArrowRight->activeSelf(), on);
        EXPECT_EQ(StageArrows()->goArrowLeft->activeSelf(), !on);
    }
}

TEST_F(ThirdFloor, AVaseSetOnThePedestalStaysThere) {
    StartOnStage(StageId::EV_3F);
    auto* hall = StageScript<Ev_3f_ex>();
    EXPECT_FALSE(Shown(hall->goItemCrackedVase));
    ASSERT_TRUE(Hold(Item::CRACKED_VASE));
    ASSERT_TRUE(Tap("OnClickPedestal"));
    EXPECT_EQ(Status().cracked_vase_pos, Config::VASE_3F_EV);
    EXPECT_EQ(Status().item_status[Item::CRACKED_VASE], 0);
    EXPECT_TRUE(Shown(hall->goItemCrackedVase));
    EXPECT_EQ(Plays(SoundId::CRACKED_VASE_SET), 1);
    ASSERT_TRUE(TakePickup(Item::CRACKED_VASE));
    EXPECT_EQ(Status().cracked_vase_pos, Config::VASE_IN_SLOT);

    // The vase once filled with Rson's blood.
    Status().vase_filled_blood = true;
    // The filled vase is an item of its own, with its own object and sound, though it goes on the
    // same pedestal through the same tap.
    ASSERT_TRUE(Hold(Item::BLOOD_VASE));
    ASSERT_TRUE(Tap("OnClickPedestal"));
    EXPECT_TRUE(Shown(hall->goItemBloodVase));
    EXPECT_EQ(Plays(SoundId::BLOOD_VASE_SET), 1);
    Travel(StageId::EV_3F);
    EXPECT_TRUE(Shown(StageScript<Ev_3f_ex>()->goItemBloodVase));
}

TEST_F(ThirdFloor, TheWindowOpensOnceItsHandleIsFitted) {
    StartOnStage(kCsonRoom);
    auto* room = StageScript<Room_3f_1_ex>();
    // Until the handle is fitted, nothing in the stage may offer this tap, so the window can't be
    // opened early.
    EXPECT_TRUE(TargetsFor("OnClickWindowHandle", Stage()).empty());
    ASSERT_TRUE(Hold(Item::WINDOW_HANDLE));
    ASSERT_TRUE(Tap("OnClickHandleHole"));
    EXPECT_TRUE(Status().set_window_handle);
    EXPECT_EQ(Status().item_status[Item::WINDOW_HANDLE], 2);
    EXPECT_EQ(Plays(SoundId::WINDOW_HANDLE_SET), 1);
    ASSERT_TRUE(Tap("OnClickWindowHandle"));
    EXPECT_TRUE(Status().window_open);
    EXPECT_TRUE(Shown(room->goWindowHandleOpen));
    EXPECT_FALSE(Shown(room->goWindowHandleClose));
    EXPECT_TRUE(StageArrows()->goArrowLeft->activeSelf());
    Travel(StageId::EV_3F);
    Travel(kCsonRoom);
    // Gives the rebuilt window a moment to settle; it must come back as "opened" without the
    // handle being turned again.
    Wait(0.2f);
    EXPECT_EQ(StateOf(StageScript<Room_3f_1_ex>()->goWindow), "opened");
    EXPECT_TRUE(StageArrows()->goArrowLeft->activeSelf());
}

TEST_F(ThirdFloor, CsonBreathesUntilShesRescuedThenOnlyHerShapeIsLeft) {
    StartOnStage(kCsonRoom);
    Wait(3.2f);
    // Any of the four breaths may be the one played, so the counts are added and one is enough.
    EXPECT_GE(Plays(SoundId::CSON_BREATH_1) + Plays(SoundId::CSON_BREATH_2) + Plays(SoundId::CSON_BREATH_3) +
                  Plays(SoundId::CSON_BREATH_4),
              1);
    ASSERT_TRUE(Tap("OnClick_CSON_losing"));
    rt.Step();
    Settle();
    EXPECT_EQ(NoticeText(), Notice("cson_about_lost"));
    ASSERT_TRUE(Answer("ok"));

    Status().girl_rescued[Girl::CSON] = true;
    Travel(kCsonRoom);
    auto* room = StageScript<Room_3f_1_ex>();
    EXPECT_FALSE(Shown(room->goCson_losing));
    EXPECT_TRUE(Shown(room->goCson_lost));
    // The book is recorded in the profile's user_config, not in the status of the running game,
    // and arriving in the room is enough to get it.
    EXPECT_EQ(Profile().user_config.book_ids[Room_3f_1_ex::BOOK_CSON_LOST], Config::BOOK_GET);
    ASSERT_TRUE(Tap("OnClick_CSON_lost"));
    rt.Step();
    Settle();
    EXPECT_EQ(NoticeText(), Notice("cson_be_lost"));
}

TEST_F(ThirdFloor, TheBedroomSocketTakesALightBox) {
    StartOnStage(StageId::BEDROOM);
    ASSERT_TRUE(Hold(Item::LIGHTBOX_WHITE));
    ASSERT_TRUE(Tap("OnClickLightSocket"));
    // The socket stores a Config light box value, not the Item id that was held; 0 below means it
    // is empty.
    EXPECT_EQ(Status().bedroom_lightbox, Config::LIGHTBOX_WHITE);
    EXPECT_EQ(Plays(SoundId::LIGHTBOX_SET), 1);
    Travel(StageId::BEDROOM);
    EXPECT_TRUE(Shown(StageScript<Room_3f_4_ex>()->goLightBoxs[0]));
    ASSERT_TRUE(TakePickup(Item::LIGHTBOX_WHITE));
    EXPECT_EQ(Status().bedroom_lightbox, 0);
}

// Each case gives a name, a stage, a change to the status and the tap methods expected there. The
// lists are in alphabetical order and keep repeats, as with the bedroom's three ClickItem entries.
// They follow the status: with the lever on, the saw room loses OnClickWayPoint_Right, and the
// opened ribs add a ClickItem. Once Rson is released, RescureGirl replaces OnClickGirl and
// UnlockTrap. A new thing to tap in one of these stages needs its method added here.
INSTANTIATE_TEST_SUITE_P(
    ThirdFloor, FloorTaps,
    ::testing::Values(
        FloorTapCase{"saw_room",
                     kSawRoom,
                     [](UserStatus&) {},
                     {"OnClickGearLever", "OnClickGirl", "OnClickWayPoint_Down", "OnClickWayPoint_Right",
                      "UnlockTrap"}},
        FloorTapCase{
            "saw_room_ribs_open",
            kSawRoom,
            [](UserStatus& s) { s.gear_lever_on = s.buzzsaw_on = s.buzzsaw_cut_body = s.use_forceps = true; },
            {"ClickItem", "OnClickGearLever", "OnClickGirl", "OnClickWayPoint_Down", "UnlockTrap"}},
        FloorTapCase{"saw_room_rson_free",
                     kSawRoom,
                     [](UserStatus& s) { s.buzzsaw_released = true; },
                     {"OnClickGearLever", "OnClickWayPoint_Down", "OnClickWayPoint_Right", "RescureGirl"}},
        FloorTapCase{
            "cson_room_window_open",
            kCsonRoom,
            [](UserStatus& s) { s.set_window_handle = s.window_open = true; },
            {"OnClickHandleHole", "OnClickWayPoint_Left", "OnClickWayPoint_Right", "OnClick_CSON_losing"}},
        FloorTapCase{"corridor_lever_on",
                     kCorridor,
                     [](UserStatus& s) { s.gear_lever_on = true; },
                     {"OnClickWayPoint_Down", "OnClickWayPoint_Right"}},
        FloorTapCase{"bedroom",
                     StageId::BEDROOM,
                     [](UserStatus& s) { s.bedroom_lightbox = Config::LIGHTBOX_RED; },
                     {"ClickItem", "ClickItem", "ClickItem", "OnClickItemStore", "OnClickLightSocket",
                      "OnClickWayPoint_Down"}}),
    FloorTapName);

}  // namespace
}  // namespace murkhold_test
