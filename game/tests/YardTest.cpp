// The yard as the player plays it: the ivy on the west gate, the telepod's
// dials and where the booth sends the player (the chapel, the corridor's
// booth and back, or the malfunction that rolls the credits), and Cson's
// heart turning human on the yard telepod's stage.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "engine/Animator.h"
#include "engine/Collider2D.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/StageId.h"
#include "murk_b/UI/GirlHeartCsonController.h"
#include "murk_b/common/TelepodController.h"
#include "murk_b/common/TelepodIndicator.h"
#include "murk_b/tower_west/Yard_west_gate.h"

namespace murkhold_test {
namespace {

// Drives the yard stages through the scene fixture: a test lays out a stage, sometimes seeding the
// user status first, taps handlers by name, lets scene time pass, then checks status, animator
// states, sprites and played sounds. Objects are looked up in the scene as it stands, so a lookup
// comes after the stage is laid out and is repeated after a stage change. The waits within one
// test add up, so their order and lengths form a timeline that follows the animations.
constexpr int YARD_WEST_GATE = 47;

using Yard = MainSceneTest;

// Searches the current scene on each call, so the same helper finds the yard's booth or the
// corridor's, depending on the stage. Call it again after a warp instead of keeping the earlier
// pointer.
TelepodController* Booth() {
    return engine::FindObjectOfType<TelepodController>();
}

// Walks the scene's components and returns the first dial whose nLR matches the side asked for, or
// null when the stage has none.
TelepodIndicator* Dial(int lr) {
    for (engine::Component* c : engine::AllComponentsInScene())
        if (auto* dial = dynamic_cast<TelepodIndicator*>(c); dial && dial->nLR == lr) return dial;
    return nullptr;
}

// ---- the ivy gate --------------------------------------------------------------------

TEST_F(Yard, GardenScissorsCutTheIvyAndTheWayDownOpensWhenTheCuttingEnds) {
    StartOnStage(YARD_WEST_GATE);
    auto* gate = StageScript<Yard_west_gate>();
    ASSERT_NE(gate, nullptr);
    // The wrong tool comes first: the tap still reaches the handler, but the ivy must stay.
    ASSERT_TRUE(Hold(Item::BOLT_CUTTER));
    ASSERT_TRUE(Tap("OnClickIvyGate"));
    EXPECT_FALSE(Status().remove_ivy);

    ASSERT_TRUE(Hold(Item::GARDEN_SCISSORS));
    ASSERT_TRUE(Tap("OnClickIvyGate"));
    EXPECT_TRUE(Status().remove_ivy);
    // The status flag and the collider change at the tap itself, before the cutting has played, so
    // the gate takes no second tap meanwhile.
    EXPECT_FALSE(gate->goIvyGate->GetComponent<engine::Collider2D>()->enabled());
    // The scissors stay in hand: the teacher's rope wants them too.
    EXPECT_EQ(Status().item_status[Item::GARDEN_SCISSORS], 1);
    // One second in, the cutting is halfway: two of the four snips have sounded and the way down
    // is still closed. The next wait brings the total to 2.2 seconds, past the end.
    Wait(1.0f);
    EXPECT_TRUE(InState(gate->goIvyGate.get(), "cutting"));
    EXPECT_EQ(Plays(SoundId::IVY_CUT), 2);
    EXPECT_FALSE(StageArrows()->enable_button_down);
    Wait(1.2f);
    EXPECT_EQ(Plays(SoundId::IVY_CUT), 4);
    EXPECT_TRUE(StageArrows()->enable_button_down);
    EXPECT_TRUE(InState(gate->goIvyGate.get(), "cut"));
    // The whole list is compared, so this also proves that OnClickIvyGate is gone and that the way
    // down has joined the way right.
    EXPECT_EQ(StageHandlers(), (std::vector<std::string>{"OnClickWayPoint_Down", "OnClickWayPoint_Right"}));

    // Laying the stage out again must show the cut ivy from the saved flag, without replaying the
    // cutting. The script is fetched anew because the old pointer belongs to the previous layout.
    Travel(YARD_WEST_GATE);
    gate = StageScript<Yard_west_gate>();
    Wait(0.1f);
    EXPECT_TRUE(InState(gate->goIvyGate.get(), "cut"));
    EXPECT_TRUE(StageArrows()->enable_button_down);
    EXPECT_EQ(StageHandlers(), (std::vector<std::string>{"OnClickWayPoint_Down", "OnClickWayPoint_Right"}));
}

// ---- the dials ---------------------------------------------------------------------

TEST_F(Yard, DialsTurnOnByOneAndWrapFromFourToZero) {
    StartOnStage(StageId::YARD_TELEPOD);
    TelepodIndicator* left = Dial(TelepodIndicator::DIAL_LEFT);
    TelepodIndicator* right = Dial(TelepodIndicator::DIAL_RIGHT);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The start readings 3 and 4, each face as its reading says.
    EXPECT_EQ(left->srIndicator->sprite, left->spIndicators[3]);
    EXPECT_EQ(right->srIndicator->sprite, right->spIndicators[4]);
    Wait(0.1f);
    EXPECT_TRUE(InState(&left->gameObject(), "lit"));

    // The right dial starts at 4, so a single tap wraps it to 0, and the left one must stay at 3.
    ASSERT_TRUE(Tap("OnClickTelepodWay", "DialR"));
    EXPECT_EQ(Status().telepod_indicator_r, 0);
    EXPECT_EQ(right->srIndicator->sprite, right->spIndicators[0]);
    EXPECT_EQ(Status().telepod_indicator_l, 3);
    // From 3, three taps pass through the wrap: 4, then 0, then 1.
    for (int expected : {4, 0, 1}) {
        ASSERT_TRUE(Tap("OnClickTelepodWay", "DialL"));
        EXPECT_EQ(Status().telepod_indicator_l, expected);
        EXPECT_EQ(left->srIndicator->sprite, left->spIndicators[expected]);
    }
    // One tap on the right and three on the left, one sound for each.
    EXPECT_EQ(Plays(SoundId::TELEPOD_DIAL), 4);

    // A dial at 0 rests unlit when the stage is laid out again.
    Travel(StageId::YARD_TELEPOD);
    Wait(0.1f);
    EXPECT_TRUE(InState(&Dial(TelepodIndicator::DIAL_RIGHT)->gameObject(), "rest"));
    EXPECT_EQ(Dial(TelepodIndicator::DIAL_LEFT)->srIndicator->sprite,
              Dial(TelepodIndicator::DIAL_LEFT)->spIndicators[1]);
}

// ---- where the booth sends the player ----------------------------------------------------

struct WarpCase {
    // Serves both as the failure printout and as the suffix of the generated test name, so it must
    // be unique and hold only letters, digits and underscores.
    const char* name;
    // Each side's reading is its dial plus its marker: dial 4 with marker 3 reads 7.
    int dial_l, dial_r, marker_l, marker_r;
    int destination;  // 0: the telepod breaks
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of WarpCase.
void PrintTo(const WarpCase& c, std::ostream* os) {
    *os << c.name;
}

class YardWarp : public Yard, public ::testing::WithParamInterface<WarpCase> {};

TEST_P(YardWarp, BoothSendsThePlayerWhereTheReadingsWithTheMarkersSay) {
    const WarpCase& c = GetParam();
    StartOnStage(StageId::YARD_TELEPOD, [&c](UserStatus& s) {
        s.telepod_indicator_l = c.dial_l;
        s.telepod_indicator_r = c.dial_r;
        s.telepod_additional_l = c.marker_l;
        s.telepod_additional_r = c.marker_r;
    });
    // Checked before the tap, so a wrong choice of destination shows up apart from a warp that
    // fails to play out.
    EXPECT_EQ(Booth()->Destination(), c.destination);
    ASSERT_TRUE(Tap("OnClickGate"));
    Wait(3.0f);
    if (c.destination != 0) {
        Settle();
        EXPECT_EQ(Status().current_stage_id, c.destination);
        EXPECT_EQ(Profile().previous_stage_id, StageId::YARD_TELEPOD);
        // A warp that works leaves saving on, unlike the malfunction.
        EXPECT_FALSE(Profile().is_disable_save);
    } else {
        EXPECT_EQ(Status().current_stage_id, StageId::YARD_TELEPOD);
        EXPECT_TRUE(Booth()->goCredit->activeSelf());
    }
}

// Two pairs of sums lead somewhere: 2 and 4 to the chapel, 3 and 7 to the corridor. With both
// markers, 1+1 and 1+3 give 2 and 4; 2+1 and 4+3 give 3 and 7. A marker of 3 on the left gives 5
// and 4, which matches neither, so the telepod breaks.
INSTANTIATE_TEST_SUITE_P(
    Yard, YardWarp,
    ::testing::Values(WarpCase{"chapel", 2, 4, 0, 0, StageId::TELEPOD_BLAIR},
                      WarpCase{"chapel_with_both_markers", 1, 1, 1, 3, StageId::TELEPOD_BLAIR},
                      WarpCase{"corridor_booth", 3, 4, 0, 3, StageId::TELEPOD_MUGEN},
                      WarpCase{"corridor_booth_marker_1_left", 2, 4, 1, 3, StageId::TELEPOD_MUGEN},
                      // Without the marker the dials cannot read 7.
                      WarpCase{"no_marker_no_seven", 3, 4, 0, 0, 0},
                      WarpCase{"marker_on_the_wrong_side", 2, 4, 3, 0, 0},
                      WarpCase{"near_miss", 2, 3, 0, 0, 0}),
    [](const ::testing::TestParamInfo<WarpCase>& info) { return std::string(info.param.name); });

// The warp plays out as the player sees it: the gate shuts, the aura rises,
// the flash, then the stage changes.
TEST_F(Yard, WarpPlaysOutInOrderBeforeTheStageChanges) {
    // Only the left dial is set; the right keeps its starting 4, which makes the chapel's 2 and 4.
    StartOnStage(StageId::YARD_TELEPOD, [](UserStatus& s) { s.telepod_indicator_l = 2; });
    TelepodController* booth = Booth();
    ASSERT_NE(booth, nullptr);
    ASSERT_TRUE(Tap("OnClickGate"));
    EXPECT_FALSE(booth->goArrow->activeSelf());
    EXPECT_FALSE(booth->goStep->GetComponent<engine::Collider2D>()->enabled());
    Wait(0.5f);
    // Compares the full list of clips, so an extra or early sound fails too. The checks fall at
    // 0.5, 0.8, 1.5 and 2.5 seconds after the tap.
    EXPECT_EQ(PlayedSince(0), ClipsOf({SoundId::TELEPOD_GATE_CLOSE}));
    EXPECT_TRUE(InState(booth->goStep.get(), "down"));
    Wait(0.3f);
    EXPECT_TRUE(InState(booth->goAura.get(), "glow"));
    EXPECT_FALSE(booth->goWarpEfx->activeSelf());
    Wait(0.7f);
    EXPECT_EQ(PlayedSince(0), ClipsOf({SoundId::TELEPOD_GATE_CLOSE, SoundId::TELEPOD_WARP}));
    EXPECT_TRUE(booth->goWarpEfx->activeSelf());
    // The flash is already showing at 1.5 seconds, yet the player must still be in the yard.
    EXPECT_EQ(Status().current_stage_id, StageId::YARD_TELEPOD);
    Wait(1.0f);
    Settle();
    EXPECT_EQ(Status().current_stage_id, StageId::TELEPOD_BLAIR);
}

// Any other setting breaks the telepod: the credits roll over the end of
// the game, nothing is saved any more and nothing takes a tap.
TEST_F(Yard, MalfunctionRollsTheCreditsAndEndsPlay) {
    // The starting dials, 3 and 4 without markers, already match no destination, so nothing needs
    // seeding.
    StartOnStage(StageId::YARD_TELEPOD);
    TelepodController* booth = Booth();
    // Copied before the tap, to show that the failed warp does not count as a step.
    const int steps = Status().step_count;
    ASSERT_TRUE(Tap("OnClickGate"));
    Wait(3.0f);
    EXPECT_TRUE(booth->goCredit->activeSelf());
    EXPECT_TRUE(Profile().is_disable_save);
    EXPECT_TRUE(Hud()->goIntercept->activeInHierarchy());
    EXPECT_FALSE(booth->goArrow->activeSelf());
    EXPECT_EQ(Status().current_stage_id, StageId::YARD_TELEPOD);
    EXPECT_EQ(Status().step_count, steps);
    EXPECT_FALSE(TakesTaps());
}

TEST_F(Yard, CorridorsBoothAlwaysReturnsToTheYardWhereTheAuraGreetsThePlayer) {
    // Both dials at 0 match neither pair of readings, so the return can only come from the booth's
    // own stage id.
    StartOnStage(StageId::TELEPOD_MUGEN, [](UserStatus& s) {
        s.telepod_indicator_l = 0;
        s.telepod_indicator_r = 0;
    });
    TelepodController* booth = Booth();
    ASSERT_NE(booth, nullptr);
    EXPECT_EQ(booth->nStageId, StageId::TELEPOD_MUGEN);
    EXPECT_EQ(booth->Destination(), StageId::YARD_TELEPOD);
    ASSERT_TRUE(Tap("OnClickGate"));
    Wait(3.0f);
    Settle();
    EXPECT_EQ(Status().current_stage_id, StageId::YARD_TELEPOD);
    EXPECT_EQ(Profile().previous_stage_id, StageId::TELEPOD_MUGEN);
    // The booth is looked up again, as this aura belongs to the yard's booth. It plays the arrival
    // because the previous stage was the corridor's booth.
    EXPECT_TRUE(InState(Booth()->goAura.get(), "arrive"));

    // Walked in from the gate, the booth stays dark.
    Travel(YARD_WEST_GATE);
    Travel(StageId::YARD_TELEPOD);
    Wait(0.1f);
    EXPECT_TRUE(InState(Booth()->goAura.get(), "dark"));
}

// ---- Cson's heart ------------------------------------------------------------------------

TEST_F(Yard, CsonsHeartTurnsHumanOnceAfterHerRescue) {
    // The rescue is seeded on the gate stage, so the change has to come from arriving at the
    // telepod.
    StartOnStage(YARD_WEST_GATE, [](UserStatus& s) { s.girl_rescued[Girl::CSON] = true; });
    // Drops the sounds of the start, leaving the count to cover the arrival alone.
    Audio().Clear();
    Travel(StageId::YARD_TELEPOD);
    EXPECT_TRUE(Status().cson_grow_up_human);
    EXPECT_EQ(Plays(SoundId::CSON_HUMAN), 1);
    auto* heart = dynamic_cast<GirlHeartCsonController*>(Hud()->GetGirlHeartController(Girl::CSON));
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->imgFace->sprite, heart->spHuman);

    // Counting from this mark shows that a second arrival, with the heart already human, stays
    // silent.
    const size_t mark = Mark();
    Travel(YARD_WEST_GATE);
    Travel(StageId::YARD_TELEPOD);
    EXPECT_EQ(Plays(SoundId::CSON_HUMAN, mark), 0);
}

TEST_F(Yard, CsonStillCaptiveChangesNothing) {
    StartOnStage(StageId::YARD_TELEPOD);
    EXPECT_FALSE(Status().cson_grow_up_human);
    EXPECT_EQ(Plays(SoundId::CSON_HUMAN), 0);
}

}  // namespace
}  // namespace murkhold_test
