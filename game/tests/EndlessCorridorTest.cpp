// The endless corridor as the player plays it: the rolling shutter, the
// seven doors in a row, the one whisper of a run, and the landfill where
// C.SON waits in the dark among the creatures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioLoop.h"
#include "MainSceneFixture.h"
#include "engine/Animator.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "murk_b/Config.h"
#include "murk_b/Girl.h"
#include "murk_b/SoundId.h"
#include "murk_b/UI/GirlInfoController.h"
#include "murk_b/mugen/CyanTypeA.h"
#include "murk_b/mugen/CyanTypeF.h"
#include "murk_b/mugen/MugenCorridor.h"
#include "murk_b/mugen/MugenDoor.h"
#include "murk_b/mugen/MugenLandfill.h"
#include "murk_b/mugen/MugenShutter.h"

namespace murkhold_test {
namespace {

constexpr int CORRIDOR = 70;
constexpr int LANDFILL = 71;
constexpr int ENTRANCE = 72;
constexpr int BOOTH = 73;

using EndlessCorridor = MainSceneTest;

constexpr int LEFT = 0;
constexpr int RIGHT = 1;

class EndlessCorridorDoors : public EndlessCorridor {
protected:
    // A door of the corridor up now, once it has come out of the dark; run
    // until the next stage is laid out.
    void Choose(int door) {
        Wait(0.6f);
        ASSERT_TRUE(Tap("OnClickDoor", door == RIGHT ? "DoorR" : "DoorL"));
        Wait(0.5f);
    }
};

// ---- the shutter ------------------------------------------------------------------

TEST_F(EndlessCorridor, ShutterRollsUpOnceAndThenLetsThePlayerThrough) {
    StartOnStage(BOOTH);
    auto* shutter = Stage()->Find("Shutter")->GetComponent<MugenShutter>();
    ASSERT_NE(shutter, nullptr);
    AudioLoop* clapping = AudioManager::Instance->GetAudioLoop_handclap();
    EXPECT_TRUE(clapping->IsLoopPlaying());

    ASSERT_TRUE(Tap("OpenTheShutter"));
    EXPECT_TRUE(Status().mugen_entrance_open);
    EXPECT_EQ(Plays(SoundId::MUGEN_SHUTTER_RISE), 1);
    EXPECT_EQ(Status().current_stage_id, BOOTH);
    // One slat after another, a tenth of a second apart.
    Wait(1.0f + MugenShutter::PIECE_DELAY_STEP * static_cast<float>(shutter->goShutterPiece.size()));
    for (const auto& piece : shutter->goShutterPiece)
        EXPECT_FLOAT_EQ(piece->transform().localPosition().y, MugenShutter::PIECE_UP_Y);

    ASSERT_TRUE(Tap("OpenTheShutter"));
    rt.Step();
    EXPECT_EQ(Status().current_stage_id, ENTRANCE);
    EXPECT_EQ(Status().step_count, 2);
    EXPECT_FALSE(clapping->IsLoopPlaying());
}

TEST_F(EndlessCorridor, RaisedShutterStaysUpAndFallsSilentOnceCsonIsRescued) {
    StartOnStage(BOOTH, [](UserStatus& s) {
        s.mugen_entrance_open = true;
        s.girl_rescued[Girl::CSON] = true;
    });
    for (const auto& piece : Stage()->Find("Shutter")->GetComponent<MugenShutter>()->goShutterPiece)
        EXPECT_FALSE(piece->activeSelf());
    EXPECT_FALSE(AudioManager::Instance->GetAudioLoop_handclap()->IsLoopPlaying());
}

// ---- the doors ---------------------------------------------------------------------

TEST_F(EndlessCorridorDoors, SevenRightDoorsLeadToTheLandfill) {
    StartOnStage(CORRIDOR);
    const int correct[] = {LEFT, LEFT, RIGHT, RIGHT, RIGHT, LEFT, RIGHT};
    for (int i = 0; i < Config::MAX_MUGEN_DOOR; ++i) {
        ASSERT_EQ(Status().current_stage_id, CORRIDOR) << "before door " << i;
        Choose(correct[i]);
        EXPECT_EQ(Status().mugen_door_index, i + 1);
        EXPECT_EQ(Status().step_count, 2 + i);
    }
    EXPECT_EQ(Status().current_stage_id, LANDFILL);
    EXPECT_EQ(Plays(SoundId::MUGEN_DOOR), Config::MAX_MUGEN_DOOR);
}

TEST_F(EndlessCorridorDoors, AWrongDoorStartsTheCountAgain) {
    StartOnStage(CORRIDOR, [](UserStatus& s) { s.mugen_door_index = 5; });
    Choose(RIGHT);  // the sixth door is the left one
    EXPECT_EQ(Status().mugen_door_index, 0);
    EXPECT_EQ(Status().current_stage_id, CORRIDOR);
    EXPECT_EQ(Status().step_count, 2);
    // Judged against the first door again.
    Choose(LEFT);
    EXPECT_EQ(Status().mugen_door_index, 1);
}

// A damaged save can hold a count below 0: the first door is judged as the
// first of the sequence.
TEST_F(EndlessCorridorDoors, ANegativeCountStartsAtTheFirstDoor) {
    StartOnStage(CORRIDOR, [](UserStatus& s) { s.mugen_door_index = -5; });
    Choose(LEFT);
    EXPECT_EQ(Status().mugen_door_index, 1);
    EXPECT_EQ(Status().current_stage_id, CORRIDOR);
}

TEST_F(EndlessCorridorDoors, OnceThroughEitherDoorLeadsThrough) {
    StartOnStage(CORRIDOR, [](UserStatus& s) { s.mugen_door_index = Config::MAX_MUGEN_DOOR; });
    Choose(LEFT);
    EXPECT_EQ(Status().current_stage_id, LANDFILL);
    EXPECT_EQ(Status().mugen_door_index, Config::MAX_MUGEN_DOOR);
    Travel(CORRIDOR);
    Choose(RIGHT);
    EXPECT_EQ(Status().current_stage_id, LANDFILL);
}

TEST_F(EndlessCorridorDoors, NoDoorIsTakenWhileTheCorridorFades) {
    StartOnStage(CORRIDOR);
    // Coming out of the dark: no door yet.
    ASSERT_TRUE(Tap("OnClickDoor", "DoorL"));
    EXPECT_EQ(Status().mugen_door_index, 0);
    Wait(0.6f);
    ASSERT_TRUE(Tap("OnClickDoor", "DoorL"));
    rt.Step();
    // A second tap as the first door opens judges nothing more.
    ASSERT_TRUE(Tap("OnClickDoor", "DoorL"));
    EXPECT_EQ(Status().mugen_door_index, 1);
    EXPECT_EQ(Plays(SoundId::MUGEN_DOOR), 1);
}

// ---- the whisper -----------------------------------------------------------------------

TEST_F(EndlessCorridor, WhisperComesOncePerRunAndWaitsForAVisitLongEnough) {
    StartOnStage(CORRIDOR);
    EXPECT_TRUE(AudioManager::Instance->GetAudioLoop_mugen()->IsLoopPlaying());
    Wait(6.5f);
    Travel(ENTRANCE);  // left before the earliest whisper
    Wait(20.0f);
    EXPECT_EQ(Plays(SoundId::MUGEN_WHISPER), 0);
    EXPECT_FALSE(Profile().mugen_want_to_die);

    Travel(CORRIDOR);
    Wait(14.5f);
    EXPECT_EQ(Plays(SoundId::MUGEN_WHISPER), 1);
    EXPECT_TRUE(Profile().mugen_want_to_die);
    Travel(ENTRANCE);
    Travel(CORRIDOR);
    Wait(15.0f);
    EXPECT_EQ(Plays(SoundId::MUGEN_WHISPER), 1);
}

// ---- the landfill ----------------------------------------------------------------------

engine::SpriteRenderer* Overlay(const MugenLandfill& landfill) {
    return landfill.goFade->GetComponent<engine::SpriteRenderer>();
}

TEST_F(EndlessCorridor, LandfillIsDarkOnEveryEntry) {
    StartOnStage(LANDFILL, [](UserStatus& s) { s.landfill_light = true; });
    auto* landfill = StageScript<MugenLandfill>();
    ASSERT_NE(landfill, nullptr);
    EXPECT_FALSE(Status().landfill_light);
    EXPECT_TRUE(landfill->goSwitch_off->activeSelf());
    EXPECT_FALSE(landfill->goSwitch_on->activeSelf());
    Wait(1.1f);
    EXPECT_EQ(Overlay(*landfill)->color, engine::Color(0, 0, 0, MugenLandfill::LIGHT_OFF_ALPHA));
    EXPECT_TRUE(landfill->goTypeC->GetComponent<engine::Animator>()->IsInState("writhe"));

    // In the dark, C.SON does not answer.
    ASSERT_TRUE(Tap("RescureGirl"));
    rt.Step();
    EXPECT_EQ(engine::FindObjectOfType<GirlInfoController>(), nullptr);
}

TEST_F(EndlessCorridor, LightFlashesOnAndGoesDarkAtOnce) {
    StartOnStage(LANDFILL);
    auto* landfill = StageScript<MugenLandfill>();
    // On while the room still comes out of the black: the flash wins.
    ASSERT_TRUE(Tap("OnClickSwitch"));
    EXPECT_TRUE(Status().landfill_light);
    EXPECT_EQ(Plays(SoundId::SWITCH_ON), 1);
    rt.Step();
    EXPECT_GT(Overlay(*landfill)->color.r, 0.9f);  // white
    Wait(0.25f);
    // Off mid-flash: dark at once, and it stays dark.
    ASSERT_TRUE(Tap("OnClickSwitch"));
    EXPECT_FALSE(Status().landfill_light);
    EXPECT_EQ(Plays(SoundId::SWITCH_OFF), 1);
    Wait(1.0f);
    EXPECT_EQ(Overlay(*landfill)->color, engine::Color(0, 0, 0, MugenLandfill::LIGHT_OFF_ALPHA));

    ASSERT_TRUE(Tap("OnClickSwitch"));
    Wait(0.6f);
    EXPECT_FLOAT_EQ(Overlay(*landfill)->color.a, 0.0f);
}

TEST_F(EndlessCorridor, CsonIsRescuedInTheLightAndTheCreaturesStop) {
    StartOnStage(LANDFILL);
    auto* landfill = StageScript<MugenLandfill>();
    Wait(4.5f);  // the walkers are under way
    EXPECT_TRUE(engine::Tweens::IsTweening(landfill->goTypeF.get()));
    ASSERT_TRUE(Tap("OnClickSwitch"));
    ASSERT_TRUE(Tap("RescureGirl"));
    rt.Step();
    ASSERT_TRUE(Answer("yes"));
    EXPECT_TRUE(Status().girl_rescued[Girl::CSON]);
    EXPECT_FALSE(landfill->goGirl->activeSelf());
    EXPECT_FALSE(landfill->goK16arm[0]->activeSelf());
    EXPECT_TRUE(landfill->goK16arm[1]->activeSelf());
    EXPECT_TRUE(landfill->is_stop);
    EXPECT_FALSE(engine::Tweens::IsTweening(landfill->goTypeA.get()));
    EXPECT_FALSE(engine::Tweens::IsTweening(landfill->goTypeF.get()));
    const float x = landfill->goTypeF->transform().localPosition().x;
    Wait(5.0f);
    EXPECT_EQ(landfill->goTypeF->transform().localPosition().x, x);

    // The creatures are gone from the landfill for good.
    Travel(LANDFILL);
    landfill = StageScript<MugenLandfill>();
    for (const auto* gone : {&landfill->goGirl, &landfill->goTypeA, &landfill->goTypeC, &landfill->goTypeF,
                             &landfill->goTypeZ, &landfill->goK16})
        EXPECT_FALSE((*gone)->activeSelf());
    EXPECT_TRUE(landfill->goK16arm[1]->activeSelf());
}

// The walker turns back before it would leave its patch; the pacer crosses
// from one side to the other.
TEST_F(EndlessCorridor, CreaturesKeepToTheirPatches) {
    StartOnStage(LANDFILL, [](UserStatus& s) { s.girl_rescued[Girl::CSON] = true; });
    auto* landfill = StageScript<MugenLandfill>();
    engine::SceneObject* walker = landfill->goTypeA.get();
    walker->SetActive(true);
    auto* a = walker->GetComponent<CyanTypeA>();
    auto* a_body = a->goBody->GetComponent<engine::SpriteRenderer>();
    for (float from : {75.0f, -75.0f}) {
        walker->transform().SetLocalPosition({from, 0, 0});
        a->MoveX(10);
        a->MoveX(10);  // a second walk waits for the first
        Wait(2.1f);
        const float x = walker->transform().localPosition().x;
        EXPECT_GE(std::abs(x - from), 5.0f - 0.01f) << from;
        EXPECT_LE(std::abs(x - from), 10.0f + 0.01f) << from;
        EXPECT_EQ(x<from, from> 0) << "turned back toward the middle from " << from;
        EXPECT_EQ(a_body->flipX, from > 0);
    }

    engine::SceneObject* pacer = landfill->goTypeF.get();
    pacer->SetActive(true);
    auto* f = pacer->GetComponent<CyanTypeF>();
    f->MoveX(80);
    EXPECT_FALSE(f->goBody->GetComponent<engine::SpriteRenderer>()->flipX);  // right of the middle: left
    Wait(16.1f);
    EXPECT_FLOAT_EQ(pacer->transform().localPosition().x, -80.0f);
    f->MoveX(80);
    EXPECT_TRUE(f->goBody->GetComponent<engine::SpriteRenderer>()->flipX);
}

}  // namespace
}  // namespace murkhold_test
