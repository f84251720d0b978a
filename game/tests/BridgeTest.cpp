// The bridge and the terminal as the player plays them: the flag panel's
// octal buttons, its flags and its rumble, the railing's bars, the waves at
// the west end, and the bear with the women's hair and J. Blair's ending.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "engine/Animator.h"
#include "engine/Collider2D.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "murk_b/Config.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/blair/BridgeBar.h"
#include "murk_b/blair/BridgeFlagPanel.h"
#include "murk_b/blair/BridgeWestEnd.h"
#include "murk_b/blair/blair_3f_term.h"

namespace murkhold_test {
namespace {

constexpr int PANEL = 68;
constexpr int BRIDGE = 69;
constexpr int WEST_END = 75;
constexpr int TERMINAL = 76;

using Bridge = MainSceneTest;

BridgeFlagPanel* Panel() {
    engine::SceneObject* stage = engine::FindWithTag("stage");
    engine::SceneObject* panel = stage ? stage->Find("Base/FlagPanel") : nullptr;
    return panel ? panel->GetComponent<BridgeFlagPanel>() : nullptr;
}

// The flags as the player reads them, left to right: 1 for a flag hanging
// down.
std::string Flags(const BridgeFlagPanel& panel) {
    std::string s;
    for (const auto& flag : panel.goFlag)
        s += flag->GetComponent<engine::SpriteRenderer>()->flipY ? '1' : '0';
    return s;
}

// ---- the flag panel ------------------------------------------------------------

struct PanelCase {
    const char* name;
    int start;
    std::vector<int> presses;
    int end;
    std::string flags;
    int rumbles;
};
void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << c.name;
}

class BridgePanel : public Bridge, public ::testing::WithParamInterface<PanelCase> {};

// Each button turns one octal digit on by one, 7 wrapping to 0; the panel
// rumbles when the number becomes 394 and when it leaves it, never else.
TEST_P(BridgePanel, ButtonsTurnTheOctalDigits) {
    const PanelCase& c = GetParam();
    StartOnStage(PANEL, [&c](UserStatus& s) { s.bridge_number = c.start; });
    for (int b : c.presses) {
        ASSERT_TRUE(Tap("OnPushButton", "Button_" + std::to_string(b)));
        Wait(4.0f);  // each rumble has died away before the next press
    }
    EXPECT_EQ(Status().bridge_number, c.end);
    EXPECT_EQ(Flags(*Panel()), c.flags);
    EXPECT_EQ(Plays(SoundId::PANEL_BUTTON), static_cast<int>(c.presses.size()));
    EXPECT_EQ(Plays(SoundId::BRIDGE_RUMBLE), c.rumbles);
}

INSTANTIATE_TEST_SUITE_P(
    Bridge, BridgePanel,
    ::testing::Values(PanelCase{"from_170_to_394", 170, {0, 0, 0, 0, 1, 1, 1, 1}, 394, "110001010", 1},
                      PanelCase{"first_digit_wraps", 0700 + 5, {0}, 5, "000000101", 0},
                      PanelCase{"last_digit_wraps_then_passes_394", 0617, {2, 2, 2, 2}, 0613, "110001011", 2},
                      PanelCase{"top_bit_is_the_first_flag", 0300, {0}, 0400, "100000000", 0}),
    CaseName());

TEST_F(Bridge, PanelShowsTheNumberItWasLeftAtAndShakesOnTheRumble) {
    StartOnStage(PANEL, [](UserStatus& s) { s.bridge_number = 0611; });  // a press short of 394
    BridgeFlagPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Flags(*panel), "110001001");
    const engine::Vec3 rest = panel->goBase->transform().localPosition();
    engine::Log::Capture log;

    ASSERT_TRUE(Tap("OnPushButton", "Button_2"));
    EXPECT_EQ(Status().bridge_number, 394);
    Wait(1.0f);
    EXPECT_NE(panel->goBase->transform().localPosition(), rest);
    // Pressed again while it still rumbles: the number and flags change,
    // the rumble is not started again.
    ASSERT_TRUE(Tap("OnPushButton", "Button_2"));
    EXPECT_EQ(Status().bridge_number, 0613);
    EXPECT_EQ(Flags(*panel), "110001011");
    EXPECT_EQ(Plays(SoundId::BRIDGE_RUMBLE), 1);
    EXPECT_EQ(log.Count("Canceled"), 1);
    // The shake cut short leaves the panel where it stood.
    EXPECT_EQ(panel->goBase->transform().localPosition(), rest);

    // Left alone, the tremor and the jolt after it end there too.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(Tap("OnPushButton", "Button_2"));  // round to 0611
    EXPECT_EQ(Status().bridge_number, 0611);
    Wait(4.0f);
    ASSERT_TRUE(Tap("OnPushButton", "Button_2"));  // 394
    Wait(1.0f);
    EXPECT_NE(panel->goBase->transform().localPosition(), rest);
    Wait(3.0f);
    EXPECT_EQ(panel->goBase->transform().localPosition(), rest);
    EXPECT_EQ(Plays(SoundId::BRIDGE_RUMBLE), 2);
}

// ---- the bars and the waves ------------------------------------------------------------

TEST_F(Bridge, BarsStandOutForTheOnesOfTheNumber) {
    StartOnStage(BRIDGE, [](UserStatus& s) { s.bridge_number = 0b100000011; });
    engine::SceneObject* railing = Stage()->Find("Railing");
    auto* bars = railing->GetComponent<BridgeBar>();
    ASSERT_NE(bars, nullptr);
    const float spacing = 32;
    for (int i = 0; i < BridgeBar::MAX_DIGITS; ++i) {
        const bool out = i == 0 || i == 7 || i == 8;
        EXPECT_FLOAT_EQ(bars->goBar[i]->transform().localPosition().x,
                        -128 + spacing * i + (out ? BridgeBar::MOVE_DISTANCE : 0))
            << "bar " << i;
    }
}

TEST_F(Bridge, WavesRollOnTheirOwnLoopsAndTheSurfSoundsEachCycle) {
    StartOnStage(WEST_END);
    auto* sea = Stage()->Find("Sea")->GetComponent<BridgeWestEnd>();
    ASSERT_NE(sea, nullptr);
    auto y = [&](int i) { return sea->goSeaBlock[i]->transform().localPosition().y; };
    // The first cycle started with the stage, its sound with it.
    Wait(0.1f);
    EXPECT_NEAR(sea->srSeaShore->color.a, BridgeWestEnd::SURF_ALPHA_FALL, 0.01f);
    Wait(3.95f);  // 4 s in: every band at its low
    for (int i = 0; i < BridgeWestEnd::SEA_BLOCK_COUNT; ++i)
        EXPECT_NEAR(y(i), BridgeWestEnd::LOW_Y[i], 0.5f) << "band " << i;
    Wait(6.0f);  // 10 s in: back up, the surf faded, the next cycle's sound
    for (int i = 0; i < BridgeWestEnd::SEA_BLOCK_COUNT; ++i)
        EXPECT_NEAR(y(i), BridgeWestEnd::HIGH_Y[i], 0.5f) << "band " << i;
    EXPECT_EQ(Plays(SoundId::SEA_SURF), 1);
    Wait(10.0f);
    EXPECT_EQ(Plays(SoundId::SEA_SURF), 2);
}

// ---- the terminal ------------------------------------------------------------------------

TEST_F(Bridge, HairOpensTheBearsMouthOnTheFilm) {
    StartOnStage(TERMINAL, [](UserStatus& s) { s.girl_rescued[Girl::RSON] = true; });
    auto* term = StageScript<blair_3f_term>();
    ASSERT_NE(term, nullptr);
    ASSERT_TRUE(Hold(Item::WEIGHT));
    ASSERT_TRUE(Tap("OnClickKuma"));
    EXPECT_FALSE(Status().kuma_mouth_opening);

    ASSERT_TRUE(Hold(Item::WOMENS_HAIR));
    ASSERT_TRUE(Tap("OnClickKuma"));
    EXPECT_TRUE(Status().kuma_mouth_opening);
    EXPECT_EQ(Status().item_status[Item::WOMENS_HAIR], 2);
    Wait(0.5f);
    EXPECT_FALSE(term->goItemFilm->activeSelf());
    Wait(1.2f);
    EXPECT_TRUE(term->goItemFilm->activeSelf());
    EXPECT_EQ(Plays(SoundId::KUMA_MOUTH_OPEN), 1);
    EXPECT_EQ(Plays(SoundId::KUMA_SPIT), 1);

    // Taking the film shuts the mouth; it stays shut on the next visit.
    const size_t mark = Mark();
    ASSERT_TRUE(TakePickup(Item::MOTHERS_FILM));
    Wait(0.5f);
    EXPECT_FALSE(Status().kuma_mouth_opening);
    EXPECT_EQ(Plays(SoundId::KUMA_MOUTH_CLOSE, mark), 1);
}

TEST_F(Bridge, OpenMouthIsShownAtOnceOnALaterVisit) {
    StartOnStage(TERMINAL, [](UserStatus& s) { s.kuma_mouth_opening = true; });
    auto* term = StageScript<blair_3f_term>();
    EXPECT_TRUE(term->goItemFilm->activeSelf());
    rt.Step();
    EXPECT_TRUE(term->goKuma->GetComponent<engine::Animator>()->IsInState("open"));
    // Its ears twitch now and then, the mouth open all the while.
    Wait(31.0f);
    EXPECT_TRUE(term->goKuma->Find("Mouth")->activeSelf());
    EXPECT_LT(term->wait_ear_animation, blair_3f_term::EAR_WAIT_MAX);
}

struct BearCase {
    const char* name;
    std::vector<int> rescued;
    bool ending;
};
void PrintTo(const BearCase& c, std::ostream* os) {
    *os << c.name;
}

class BridgeBear : public Bridge, public ::testing::WithParamInterface<BearCase> {};

// With J. Blair alone rescued the bear stands up for her, the hair in hand
// or not; otherwise it only reacts to the hair.
TEST_P(BridgeBear, BearEndingOnlyForJBlairAlone) {
    const BearCase& c = GetParam();
    StartOnStage(TERMINAL, [&c](UserStatus& s) {
        for (int girl : c.rescued) s.girl_rescued[girl] = true;
    });
    auto* term = StageScript<blair_3f_term>();
    ASSERT_TRUE(Hold(Item::WOMENS_HAIR));
    ASSERT_TRUE(Tap("OnClickKuma"));
    EXPECT_EQ(Status().kuma_mouth_opening, !c.ending);
    EXPECT_EQ(Status().item_status[Item::WOMENS_HAIR], c.ending ? 1 : 2);
    if (!c.ending) return;
    EXPECT_FALSE(term->goKuma->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(term->goArrow->activeSelf());
    EXPECT_TRUE(Profile().is_disable_save);
    Wait(2.1f);
    EXPECT_FLOAT_EQ(term->goJackRoot->transform().position().x, blair_3f_term::JACK_PULL_X);
    EXPECT_TRUE(term->goJackBody->GetComponent<engine::Animator>()->IsInState("pull"));
    Wait(2.1f);
    EXPECT_TRUE(term->goKuma->GetComponent<engine::Animator>()->IsInState("stand"));
    EXPECT_EQ(Plays(SoundId::KUMA_TOUCH), 1);
    Wait(3.4f);
    EXPECT_EQ(Status().current_stage_id, blair_3f_term::STAGE_ID_SNOW_LOAD);
}

INSTANTIATE_TEST_SUITE_P(Bridge, BridgeBear,
                         ::testing::Values(BearCase{"jblair_alone", {Girl::JBLAIR}, true},
                                           BearCase{"nobody", {}, false},
                                           BearCase{"jblair_and_rson", {Girl::JBLAIR, Girl::RSON}, false}),
                         CaseName());

}  // namespace
}  // namespace murkhold_test
