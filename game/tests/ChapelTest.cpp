// The chapel as the player plays it: the clocks and the ladder, the doors
// and the pictures, the telepod and its malfunction, the chest and the
// bridgehead, the face in the passage, and the top floor's rope with its
// three glide-down endings and the scenes that follow the teacher's wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "murk_b/Config.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/MusicId.h"
#include "murk_b/SoundId.h"
#include "murk_b/StageId.h"
#include "murk_b/UI/GirlHeartController.h"
#include "murk_b/blair/chapel_1f_2.h"
#include "murk_b/blair/chapel_2f_1.h"
#include "murk_b/blair/chapel_2f_2.h"
#include "murk_b/blair/chapel_2f_3.h"
#include "murk_b/blair/chapel_3f_1.h"
#include "murk_b/blair/chapel_3f_2.h"
#include "murk_b/blair/chapel_3f_out.h"

namespace murkhold_test {
namespace {

// The chapel's stages (ids of the world map).
constexpr int NAVE = 56;
// These ids must agree with the stage ids that StartOnStage and Travel look up and that
// Status().current_stage_id reports. A wrong one would start a test in another room, where
// StageScript is asked for a script that room need not have.
constexpr int CLOCK_1 = 57;
constexpr int CHAPEL_FRONT = 59;
constexpr int REFERENCE_CLOCKS = 60;
constexpr int TELEPOD = 61;
constexpr int CLOCK_2 = 62;
constexpr int ROPE = 64;
constexpr int CHEST = 65;
constexpr int PASSAGE = 66;
constexpr int BRIDGEHEAD = 67;

using Chapel = MainSceneTest;

// An angle about z brought into [0, 360), so that -360 reads as 0.
float Turned(float degrees) {
    // fmod keeps the sign of its dividend, so a clockwise angle comes out negative and needs a
    // full turn added: -315 stays -315 and becomes 45, while -360 leaves a zero remainder and
    // stays 0.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // Rounding can leave a hand that has come full circle a hair under 360. Without this step such
    // a hand would read as nearly 360 and fail a comparison with 0.
    return a >= 359.99f ? 0.0f : a;
}

// Both sides of a comparison have to go through Turned, since the engine may report the same
// direction as 45 or as -315. That is why the tests wrap their expected angles as well.
float HandAngle(const engine::Ref<engine::SceneObject>& hand) {
    return Turned(hand->transform().localEulerZ());
}

// Input counts as blocked while the HUD's intercept object is active together with all its
// parents. If the HUD, its controller or the intercept is absent, the answer is false, the same as
// for an unblocked screen.
bool InputBlocked() {
    engine::SceneObject* hud = engine::FindWithTag("ui");
    UIController* ui = hud ? hud->GetComponent<UIController>() : nullptr;
    return ui && ui->goIntercept && ui->goIntercept->activeInHierarchy();
}

// ---- the clocks -----------------------------------------------------------------

TEST_F(Chapel, EveryClockMovesWithTheStepsAndItsButtonSetsItOn) {
    // Five steps and a hand counter of 2 start the clock one position short of a full turn, so the
    // first press also covers the wrap from position 7 to position 0.
    StartOnStage(CLOCK_1, [](UserStatus& s) {
        s.step_count = 5;
        s.clock_hand_1 = 2;
    });
    auto* clock = StageScript<chapel_1f_2>();
    ASSERT_NE(clock, nullptr);
    // (5 + 2) % 8 = 7 positions, each an eighth of a turn clockwise.
    EXPECT_FLOAT_EQ(HandAngle(clock->goClockHand), Turned(7 * -45.0f));
    // The resting height is read before any press, because the later checks compare the button
    // with where this clock had it rather than with a constant.
    const float rest_y = clock->goAdjustButton->transform().localPosition().y;

    ASSERT_TRUE(Tap("AdjustClock"));
    EXPECT_EQ(Status().clock_hand_1, 3);
    // The counter changes at once, but the button moves over several frames. At 0.05 s it is
    // caught on its way; by 0.15 s both the button and the hand have finished.
    Wait(0.05f);
    EXPECT_LT(clock->goAdjustButton->transform().localPosition().y, rest_y);  // pressed in
    Wait(0.1f);
    // (5 + 3) % 8 = 0, so the hand has come round to the top.
    EXPECT_FLOAT_EQ(HandAngle(clock->goClockHand), 0.0f);
    EXPECT_FLOAT_EQ(clock->goAdjustButton->transform().localPosition().y, rest_y);
    EXPECT_EQ(Plays(SoundId::CLOCK_ADJUST), 1);

    // A second press before the first has come back still ends at rest.
    ASSERT_TRUE(Tap("AdjustClock"));
    Wait(0.05f);
    // This tap lands 0.05 s into the previous press, while the button is still down. If the second
    // press took its starting height from the button's current place, the button would end too
    // low.
    ASSERT_TRUE(Tap("AdjustClock"));
    Wait(0.2f);
    EXPECT_EQ(Status().clock_hand_1, 5);
    // Both presses count: the counter went from 3 to 5, and (5 + 5) % 8 = 2.
    EXPECT_FLOAT_EQ(HandAngle(clock->goClockHand), Turned(2 * -45.0f));
    EXPECT_FLOAT_EQ(clock->goAdjustButton->transform().localPosition().y, rest_y);

    // Two steps on (out and back), it shows two positions further.
    Travel(NAVE);
    // Each Travel adds one step, so step_count is now 7 with the counter still at 5: (7 + 5) % 8 =
    // 4. The script is looked up again below instead of reusing the pointer from the first visit.
    Travel(CLOCK_1);
    EXPECT_FLOAT_EQ(HandAngle(StageScript<chapel_1f_2>()->goClockHand), Turned(4 * -45.0f));
}

TEST_F(Chapel, SecondClocksButtonDipsToItsFixedHeight) {
    StartOnStage(CLOCK_2, [](UserStatus& s) { s.clock_hand_2 = 6; });
    // The script is fetched from the stage's child named Clock, where the other clock tests ask
    // StageScript for it.
    auto* clock = Stage()->Find("Clock")->GetComponent<chapel_2f_3>();
    ASSERT_NE(clock, nullptr);
    // The step counter is left at its starting value of 1, so (1 + 6) % 8 = 7. One press then
    // brings the hand to 0.
    EXPECT_FLOAT_EQ(HandAngle(clock->goClockHand), Turned(7 * -45.0f));
    // Starts well above the button's heights, so the first frame's sample replaces it.
    float lowest = 100;
    ASSERT_TRUE(Tap("AdjustClock"));
    // The dip is over within these ten frames, so the height is sampled on every frame and the
    // smallest kept. A single look after a wait could miss the bottom.
    for (int i = 0; i < 10; ++i) {
        rt.Step();
        lowest = std::min(lowest, clock->goAdjustButton->transform().localPosition().y);
    }
    EXPECT_EQ(Status().clock_hand_2, 7);
    // The tolerance is there because a frame need not fall exactly on the lowest point. The
    // resting height two units above it is compared without this allowance.
    EXPECT_NEAR(lowest, chapel_2f_3::BUTTON_LOW_Y, 0.5f);
    EXPECT_FLOAT_EQ(clock->goAdjustButton->transform().localPosition().y, chapel_2f_3::BUTTON_LOW_Y + 2);
    EXPECT_FLOAT_EQ(HandAngle(clock->goClockHand), 0.0f);
}

// One setting of the three adjustable clocks, with the outcome expected in the room of the
// reference clocks. The hands are raw counters, not positions from 0 to 7, so values of 8 and more
// are valid input.
struct ClockCase {
    const char* name;
    int hand_1, hand_2, hand_3;
    bool ladder_down;
};
// googletest finds this overload through the namespace of the argument and uses it to describe the
// parameter in failure messages. It has to stay in the same namespace as ClockCase; otherwise the
// parameter is printed as raw bytes.
void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

class ChapelClocks : public Chapel, public ::testing::WithParamInterface<ClockCase> {};

// Only the counters' remainders by 8 count, whatever the step counter: the
// adjustable clocks then show what the reference clocks show.
TEST_P(ChapelClocks, LadderComesDownWhenTheRemaindersMatch) {
    const ClockCase& c = GetParam();
    StartOnStage(REFERENCE_CLOCKS, [&c](UserStatus& s) {
        // 13 is not a multiple of 8, so the reference hands do not simply stand at their offsets.
        // An offset of 3, for instance, shows (13 + 3) % 8 = 0.
        s.step_count = 13;
        s.clock_hand_1 = c.hand_1;
        s.clock_hand_2 = c.hand_2;
        s.clock_hand_3 = c.hand_3;
    });
    auto* room = StageScript<chapel_2f_1>();
    ASSERT_NE(room, nullptr);
    const int offsets[] = {Config::CLOCK_OFFSET_1, Config::CLOCK_OFFSET_2, Config::CLOCK_OFFSET_3};
    const int counters[] = {c.hand_1, c.hand_2, c.hand_3};
    // The expected outcome is worked out a second time from the angle function itself. This ties
    // the table's ladder_down column to calc_clock_angle, so changing an offset without changing
    // the rows fails here and not only at the ladder.
    bool all_match = true;
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(HandAngle(room->goClockHands[k]), Turned(((13 + offsets[k]) % 8) * -45.0f)) << k;
        // Both angles come from the same function with the same step count, so exact equality is
        // meant. The step count shifts both sides alike and cancels out: 11 and 3 give the same
        // angle because both leave 3 when divided by 8.
        all_match = all_match && chapel_2f_1::calc_clock_angle(13, counters[k]) ==
                                     chapel_2f_1::calc_clock_angle(13, offsets[k]);
    }
    EXPECT_EQ(all_match, c.ladder_down);
    // The arrow must be visible and also tappable. activeSelf covers the first, and the count of
    // OnClickArrow among the stage's handlers covers the second.
    EXPECT_EQ(StageArrows()->goArrowUp->activeSelf(), c.ladder_down);
    const std::vector<std::string> handlers = StageHandlers();
    EXPECT_EQ(std::count(handlers.begin(), handlers.end(), "OnClickArrow"), c.ladder_down ? 1 : 0);
    if (c.ladder_down) {
        EXPECT_FLOAT_EQ(room->goLadder->transform().localPosition().y, chapel_2f_1::LADDER_DOWN_Y);
    }
}

// The solved row gives the remainders 3, 7 and 2. The next row adds 8 to each and must still
// match, while the last two rows are one off on a single clock, to show that two matching clocks
// are not enough.
INSTANTIATE_TEST_SUITE_P(Chapel, ChapelClocks,
                         ::testing::Values(ClockCase{"at_the_start", 0, 0, 0, false},
                                           ClockCase{"solved", 3, 7, 2, true},
                                           ClockCase{"eleven_counts_as_three", 11, 15, 10, true},
                                           ClockCase{"third_one_short", 3, 7, 1, false},
                                           ClockCase{"first_set_once_too_often", 4, 7, 2, false}),
                         CaseName());

// The clocks are compared when the room is entered: a clock set right while
// the player stands there changes nothing until the player comes back.
TEST_F(Chapel, LadderFollowsTheClocksOnlyOnEntering) {
    // Two clocks are already right on entering and only the first is missing, so the change to
    // clock_hand_1 below is all that stands between the room and its ladder.
    StartOnStage(REFERENCE_CLOCKS, [](UserStatus& s) {
        s.clock_hand_2 = 7;
        s.clock_hand_3 = 2;
    });
    Status().clock_hand_1 = 3;
    // Half a second of frames gives a per-frame comparison, if there were one, the time to lower
    // the ladder.
    rt.RunFor(0.5f);
    EXPECT_FALSE(StageArrows()->goArrowUp->activeSelf());
    Travel(NAVE);
    // The round trip adds two steps, which does not disturb the match, because the step count
    // moves the adjustable and the reference clocks equally.
    Travel(REFERENCE_CLOCKS);
    EXPECT_TRUE(StageArrows()->goArrowUp->activeSelf());
    ASSERT_TRUE(Tap("OnClickArrow"));  // the ladder itself
    Settle();
    EXPECT_NE(StageScript<chapel_3f_1>(), nullptr);
}

// ---- doors, pictures, the passage --------------------------------------------------

TEST_F(Chapel, DoorsSwingOpenWithTheirSoundsAsTheStageFades) {
    StartOnStage(NAVE);
    // One tap is expected to play two sounds, the door's own and the large door's, and to count as
    // one step: step_count goes from 1 to 2.
    ASSERT_TRUE(Tap("OnClickDoor"));
    Settle();
    EXPECT_EQ(Status().current_stage_id, CHAPEL_FRONT);
    EXPECT_EQ(Status().step_count, 2);
    EXPECT_EQ(Plays(SoundId::DOOR_OPEN), 1);
    EXPECT_EQ(Plays(SoundId::LARGE_DOOR_OPEN), 1);

    Travel(ROPE);
    // Sounds from here on are counted from the mark, so whatever the door of the nave and the
    // journey to the rope played does not enter into it.
    const size_t mark = Mark();
    ASSERT_TRUE(Tap("OnClickDoor"));
    Settle();
    EXPECT_EQ(Status().current_stage_id, CHEST);
    EXPECT_EQ(Plays(SoundId::WOOD_DOOR_OPEN, mark), 1);
    EXPECT_EQ(Plays(SoundId::WOOD_DOOR_LOCK, mark), 1);
}

TEST_F(Chapel, PicturesUnlockTheirBooks) {
    StartOnStage(CLOCK_1);
    // Both pictures carry the same handler name, so the second argument picks the object. Without
    // it the tap could not tell the left from the right.
    ASSERT_TRUE(Tap("OnClickPicture", "PictureL"));
    ASSERT_TRUE(Tap("OnClickPicture", "PictureR"));
    EXPECT_EQ(Profile().GetBookStatus(17), Config::BOOK_GET);
    EXPECT_EQ(Profile().GetBookStatus(13), Config::BOOK_GET);
}

TEST_F(Chapel, FaceBreaksOutOfThePassageWallInThreeHeaves) {
    StartOnStage(PASSAGE);
    engine::SceneObject* rubble = Stage()->Find("Rubble_3");
    ASSERT_NE(rubble, nullptr);
    // At one second nothing has happened yet, and at 4.5 seconds all three heaves are over. The
    // exact moments between are left open.
    Wait(1.0f);
    EXPECT_EQ(Plays(SoundId::RUBBLE_1), 0);
    EXPECT_FALSE(Stage()->Find("Rubble_1")->activeSelf());
    Wait(3.5f);
    for (const char* name : {"Rubble_1", "Rubble_2", "Rubble_3"})
        EXPECT_TRUE(Stage()->Find(name)->activeSelf());
    // Compares the complete list of clips played since the start, so it checks the order of the
    // three sounds, that none repeats, and that nothing else was heard.
    EXPECT_EQ(ClipsOf({SoundId::RUBBLE_1, SoundId::RUBBLE_2, SoundId::RUBBLE_3}), PlayedClips());
}

// ---- the telepod ------------------------------------------------------------------------

TEST_F(Chapel, TelepodWarpsBackToTheYard) {
    StartOnStage(StageId::YARD_TELEPOD);
    // The arrival animation is checked after coming from the yard's telepod, and the room is
    // reached by Travel so that the visit has an origin.
    Travel(TELEPOD);
    auto* pod = StageScript<chapel_2f_2>();
    ASSERT_NE(pod, nullptr);
    // One frame runs before the animators are asked for their state, so that they have been
    // updated at least once since the room was entered.
    rt.Step();
    EXPECT_TRUE(InState(pod->goTelepod_gate, "arrive"));
    EXPECT_TRUE(InState(pod->goTelepod_aura, "arrive"));
    Wait(1.5f);

    const size_t mark = Mark();
    // Remembered because the warp must cost exactly one step, like walking, whatever the count was
    // when the player stepped on.
    const int steps = Status().step_count;
    ASSERT_TRUE(Tap("OnClickTelepodStep"));
    EXPECT_FALSE(pod->goArrow->activeSelf());
    // The step takes no second tap; only the marker beside it stays.
    EXPECT_EQ(StageHandlers(), (std::vector<std::string>{"ClickItem"}));
    // The aura is lit with a delay: still silent 0.3 s after the tap, heard by 0.4 s. The two
    // short waits bracket that moment, so a change of the delay has to be followed here.
    Wait(0.3f);
    EXPECT_EQ(Plays(SoundId::TELEPOD_AURA, mark), 0);
    Wait(0.1f);
    EXPECT_EQ(Plays(SoundId::TELEPOD_AURA, mark), 1);
    EXPECT_TRUE(InState(pod->goTelepod_aura, "lit"));
    EXPECT_TRUE(pod->goTelepod_particle->GetComponent<engine::ParticleSystem>()->isPlaying());
    Wait(1.5f);
    Settle();
    EXPECT_EQ(Status().current_stage_id, StageId::YARD_TELEPOD);
    EXPECT_EQ(Status().step_count, steps + 1);
    EXPECT_EQ(Plays(SoundId::TELEPOD_GATE_CLOSE, mark), 1);
    EXPECT_EQ(Plays(SoundId::TELEPOD_WARP, mark), 1);
}

TEST_F(Chapel, TelepodBreaksOnceTheTeacherWaitsAndKakoIsRescued) {
    // Only one of the two conditions holds at first, so the telepod must still work. The second is
    // added by hand and takes effect on the next entry, hence the trip to the yard and back.
    StartOnStage(TELEPOD, [](UserStatus& s) { s.sensei_waiting_kako = true; });
    EXPECT_FALSE(Status().telepod_malfunction);
    EXPECT_FALSE(Shown(StageScript<chapel_2f_2>()->goTelepod_malfunction));

    Status().girl_rescued[Girl::KAKO] = true;
    Travel(StageId::YARD_TELEPOD);
    Travel(TELEPOD);
    auto* pod = StageScript<chapel_2f_2>();
    EXPECT_TRUE(Status().telepod_malfunction);
    EXPECT_TRUE(Shown(pod->goTelepod_malfunction));
    EXPECT_FALSE(Shown(pod->goTelepod_step));
    rt.Step();
    EXPECT_TRUE(InState(pod->goTelepod_aura, "arrive_red"));

    // Broken for good, whatever becomes of Kako.
    Status().girl_rescued[Girl::KAKO] = false;
    Travel(CLOCK_2);
    Travel(TELEPOD);
    EXPECT_FALSE(Shown(StageScript<chapel_2f_2>()->goTelepod_step));
    EXPECT_EQ(StageHandlers(),
              (std::vector<std::string>{"ClickItem", "OnClickWayPoint_Left", "OnClickWayPoint_Right"}));
}

TEST_F(Chapel, MarkerLiesBesideTheTelepodUntilTakenOrAMarkerIsSet) {
    // A marker set on a dial hides it, even one never taken from here.
    StartOnStage(TELEPOD, [](UserStatus& s) { s.telepod_additional_r = 1; });
    EXPECT_FALSE(Shown(StageScript<chapel_2f_2>()->goItemTelepodAdditional));

    Status().telepod_additional_r = 0;
    // The room is left and entered again after each change, and the marker's visibility is read on
    // the new visit.
    Travel(CLOCK_2);
    Travel(TELEPOD);
    EXPECT_TRUE(Shown(StageScript<chapel_2f_2>()->goItemTelepodAdditional));
    ASSERT_TRUE(TakePickup(Item::TELEPOD_MARKER_3));
    Travel(CLOCK_2);
    Travel(TELEPOD);
    EXPECT_FALSE(Shown(StageScript<chapel_2f_2>()->goItemTelepodAdditional));
}

// ---- the chest and the bridgehead ------------------------------------------------------

TEST_F(Chapel, ChestOpensOnlyForTheWaitingTeacherWithKakoRescued) {
    StartOnStage(CHEST, [](UserStatus& s) { s.sensei_waiting_kako = true; });
    auto* chest = StageScript<chapel_3f_2>();
    EXPECT_TRUE(Shown(chest->goChestClose));
    // With the chest shut, a tap only brings up a notice, heard after one more frame. It has to be
    // answered before the test can go on to travel.
    ASSERT_TRUE(Tap("OnClickChest"));
    rt.Step();
    EXPECT_EQ(Plays(SoundId::NOTICE), 1);
    ASSERT_TRUE(Answer("ok"));

    Status().girl_rescued[Girl::KAKO] = true;
    // Travelling to the stage the player is already on enters it afresh, which makes the chest
    // look at the changed flags.
    Travel(CHEST);
    chest = StageScript<chapel_3f_2>();
    EXPECT_FALSE(Shown(chest->goChestClose));
    EXPECT_TRUE(Shown(chest->goChestOpen));
    ASSERT_TRUE(TakePickup(Item::WOMENS_HAIR));

    // Once Someone is purified the chest stands open and empty (the hair
    // given back to the world here, so only the chest's rule hides it).
    Status().item_status[Item::WOMENS_HAIR] = 0;
    Status().someone_purified = true;
    Travel(CHEST);
    EXPECT_TRUE(Shown(StageScript<chapel_3f_2>()->goChestOpen));
    EXPECT_FALSE(Shown(StageScript<chapel_3f_2>()->goHair));
}

TEST_F(Chapel, BridgeIsDownOnlyAt394) {
    // One below the number in the test's name, so that a near miss is seen to leave the bridge up
    // and the way to the right closed.
    StartOnStage(BRIDGEHEAD, [](UserStatus& s) { s.bridge_number = 393; });
    EXPECT_TRUE(Shown(StageScript<chapel_3f_out>()->goBridge_close));
    EXPECT_FALSE(StageArrows()->goArrowRight->activeSelf());

    Status().bridge_number = Config::BRIDGE_NUMBER_TRUE;
    Travel(BRIDGEHEAD);
    auto* head = StageScript<chapel_3f_out>();
    EXPECT_TRUE(Shown(head->goBridge_open));
    EXPECT_FALSE(Shown(head->goBridge_close));
    EXPECT_FALSE(Shown(head->goBridge_bar));
    EXPECT_TRUE(StageArrows()->goArrowRight->activeSelf());
}

// ---- the rope --------------------------------------------------------------------------

struct RopeGuardCase {
    const char* name;
    std::vector<int> rescued;
    int held;
};
void PrintTo(const RopeGuardCase& c, std::ostream* os) {
    *os << c.name;
}

class ChapelRopeGuards : public Chapel, public ::testing::WithParamInterface<RopeGuardCase> {};

TEST_P(ChapelRopeGuards, RopeIgnoresTheTap) {
    const RopeGuardCase& c = GetParam();
    StartOnStage(ROPE, [&c](UserStatus& s) {
        for (int girl : c.rescued) s.girl_rescued[girl] = true;
    });
    ASSERT_TRUE(Hold(c.held));
    ASSERT_TRUE(Tap("OnClickRope"));
    Wait(1.5f);
    // A status of 1 means the item is still the player's; the glide test expects 2 once the hanger
    // has been used on the rope.
    EXPECT_EQ(Status().item_status[c.held], 1);
    EXPECT_FALSE(InputBlocked());
    EXPECT_FALSE(Profile().is_disable_save);
    // The arrow is hidden as soon as a glide begins, so its being shown after 1.5 s, with input
    // free and saving enabled, means that no scene was started at all.
    EXPECT_TRUE(StageScript<chapel_3f_1>()->goArrow->activeSelf());
    EXPECT_EQ(Plays(SoundId::GLIDE), 0);
}

// Omiyo does not count as someone who can glide, so she alone is the same as nobody. The last row
// has a girl who could glide, which leaves the wrong item as the sole reason for refusal.
INSTANTIATE_TEST_SUITE_P(Chapel, ChapelRopeGuards,
                         ::testing::Values(RopeGuardCase{"nobody_rescued", {}, Item::GLIDE_HANGER},
                                           RopeGuardCase{"omiyo_alone", {Girl::OMIYO}, Item::GLIDE_HANGER},
                                           RopeGuardCase{"another_item", {Girl::RSON}, Item::WEIGHT}),
                         CaseName());

// The rescued girls of the teacher's wait: all six but Kako and Omiyo.
void MerryAndAnne(UserStatus& s) {
    for (int girl : {Girl::RSON, Girl::CSON, Girl::AGATSUMA, Girl::JBLAIR, Girl::YAGAMI, Girl::SENSEI})
        s.girl_rescued[girl] = true;
}

// A set of flags that leads to one of the endings, with the girls expected to glide. The order
// matters, because the test compares the growing front part of the list second by second.
struct GlideCase {
    const char* name;
    std::function<void(UserStatus&)> setup;
    std::vector<int> gliders;  // in the order they push off, one a second
};
void PrintTo(const GlideCase& c, std::ostream* os) {
    *os << c.name;
}

class ChapelGlide : public Chapel, public ::testing::WithParamInterface<GlideCase> {
protected:
    // On the top floor with the hanger held; the hanger on the rope.
    chapel_3f_1* UseTheRope() {
        StartOnStage(ROPE, GetParam().setup);
        EXPECT_TRUE(Hold(Item::GLIDE_HANGER));
        EXPECT_TRUE(Tap("OnClickRope"));
        return StageScript<chapel_3f_1>();
    }
};

TEST_P(ChapelGlide, GirlsGlideDownOneASecond) {
    const GlideCase& c = GetParam();
    chapel_3f_1* rope = UseTheRope();
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(Status().item_status[Item::GLIDE_HANGER], 2);
    EXPECT_TRUE(InputBlocked());
    EXPECT_TRUE(Profile().is_disable_save);
    EXPECT_FALSE(rope->goArrow->activeSelf());
    // Half a second after each push-off, the girls so far and no others.
    for (size_t k = 0; k < c.gliders.size(); ++k) {
        // The first wait is shorter, which puts the checks at 0.5 s, 1.5 s, 2.5 s and so on,
        // midway between push-offs. A little timing drift then cannot change the result.
        Wait(k == 0 ? 0.5f : 1.0f);
        // The end of the part of the list that has pushed off by now. For Kako and Yagami it
        // covers Kako alone when k is 0, and both when k is 1.
        const auto so_far = c.gliders.begin() + static_cast<long>(k) + 1;
        // Goes through all the girls, not just the expected ones, so a girl who glides too early
        // or should not glide at all is caught as well.
        for (int girl = 0; girl < Girl::MAX_GIRL_COUNT; ++girl)
            EXPECT_EQ(Shown(rope->goGlindGirl[girl]), std::find(c.gliders.begin(), so_far, girl) != so_far)
                << "girl " << girl << " after " << k << " s";
    }
    // Long enough for a further girl to push off if there were one, so the sound count below also
    // shows that the line has ended.
    Wait(2.5f);
    EXPECT_EQ(Plays(SoundId::GLIDE), static_cast<int>(c.gliders.size()));
    // Omiyo stays off the rope in every row, including the general one, where she is among the
    // rescued.
    EXPECT_FALSE(Shown(rope->goGlindGirl[Girl::OMIYO]));
}

// The flags choose the ending, and the ending decides who is left out: Kako when she has eaten
// Someone, the teacher when she stays to wait. In the last row the item's status cancels the wait,
// and the list grows from five to six.
INSTANTIATE_TEST_SUITE_P(Chapel, ChapelGlide,
                         ::testing::Values(GlideCase{"general",
                                                     [](UserStatus& s) {
                                                         s.girl_rescued[Girl::KAKO] = true;
                                                         s.girl_rescued[Girl::OMIYO] = true;
                                                         s.girl_rescued[Girl::YAGAMI] = true;
                                                     },
                                                     {Girl::KAKO, Girl::YAGAMI}},
                                           GlideCase{"spit_out_without_kako",
                                                     [](UserStatus& s) {
                                                         s.girl_rescued[Girl::KAKO] = true;
                                                         s.someone_eaten_by_kako = true;
                                                         s.girl_rescued[Girl::RSON] = true;
                                                         s.girl_rescued[Girl::SENSEI] = true;
                                                     },
                                                     {Girl::RSON, Girl::SENSEI}},
                                           GlideCase{"waiting_without_the_teacher",
                                                     MerryAndAnne,
                                                     {Girl::RSON, Girl::CSON, Girl::AGATSUMA, Girl::JBLAIR,
                                                      Girl::YAGAMI}},
                                           // Someone ever picked up: no wait, and the teacher glides too.
                                           GlideCase{"six_but_someone_was_taken",
                                                     [](UserStatus& s) {
                                                         MerryAndAnne(s);
                                                         s.item_status[Item::SOMEONE] = 1;
                                                     },
                                                     {Girl::RSON, Girl::CSON, Girl::AGATSUMA, Girl::JBLAIR,
                                                      Girl::YAGAMI, Girl::SENSEI}}),
                         CaseName());

TEST_F(Chapel, GeneralGlideEndsInTheCredits) {
    // One girl makes for the shortest glide, which puts the credits about two seconds after the
    // tap. The checks at 1.9 s and 2.1 s hold that moment between them.
    StartOnStage(ROPE, [](UserStatus& s) { s.girl_rescued[Girl::RSON] = true; });
    ASSERT_TRUE(Hold(Item::GLIDE_HANGER));
    ASSERT_TRUE(Tap("OnClickRope"));
    auto* rope = StageScript<chapel_3f_1>();
    Wait(1.9f);
    EXPECT_FALSE(Shown(rope->goCredit));
    Wait(0.2f);
    EXPECT_TRUE(Shown(rope->goCredit));
    // This ending does not give control back: input stays blocked and saving disabled behind the
    // credits. Nor is the girl marked void, unlike in the teacher's wait below.
    EXPECT_TRUE(InputBlocked());
    EXPECT_TRUE(Profile().is_disable_save);
    EXPECT_FALSE(Status().girl_void[Girl::RSON]);
}

TEST_F(Chapel, TeacherStaysToWaitAndHandsTheGameBack) {
    StartOnStage(ROPE, MerryAndAnne);
    ASSERT_TRUE(Hold(Item::GLIDE_HANGER));
    ASSERT_TRUE(Tap("OnClickRope"));
    auto* rope = StageScript<chapel_3f_1>();
    // Each girl is marked gone as she pushes off; her heart turns when her
    // glide has ended.
    EXPECT_TRUE(Status().girl_void[Girl::RSON]);
    EXPECT_FALSE(Status().girl_void[Girl::CSON]);
    EXPECT_EQ(Hud()->GetGirlHeartController(Girl::RSON)->imgFace->enabled(), true);
    // At 2.1 s the first girl's glide is over and her heart has changed. Her void flag was already
    // set at the tap, so the two must not be treated as one event.
    Wait(2.1f);
    EXPECT_EQ(Hud()->GetGirlHeartController(Girl::RSON)->imgFace->enabled(), false);
    // 5.1 s after the tap: five girls at one a second have left, and the teacher appears. The
    // waiting flag is set at this point, while input is still blocked.
    Wait(3.0f);
    EXPECT_TRUE(Shown(rope->goSenseiWait));
    EXPECT_TRUE(Status().sensei_waiting_kako);
    EXPECT_TRUE(InputBlocked());
    // The teacher needs time to reach her place. Only when she stands there, in her waiting state,
    // are input, saving and the arrow given back.
    Wait(3.0f);
    EXPECT_FLOAT_EQ(rope->goSenseiWait->transform().localPosition().x, chapel_3f_1::SENSEI_WAIT_X);
    EXPECT_TRUE(InState(rope->goSenseiWait_body, "waiting"));
    EXPECT_FALSE(InputBlocked());
    EXPECT_FALSE(Profile().is_disable_save);
    EXPECT_TRUE(rope->goArrow->activeSelf());
    for (int girl : {Girl::RSON, Girl::CSON, Girl::AGATSUMA, Girl::JBLAIR, Girl::YAGAMI})
        EXPECT_TRUE(Status().girl_void[girl]) << girl;
    EXPECT_FALSE(Status().girl_void[Girl::SENSEI]);
    // The gate is shut: Someone stays where it lies.
    EXPECT_FALSE(Status().someone_empty_gate);

    ASSERT_TRUE(Tap("OnClickSensei"));
    rt.Step();
    EXPECT_EQ(Plays(SoundId::NOTICE), 1);
}

TEST_F(Chapel, WaitingWithTheGateOpenLetsKakoTakeSomeone) {
    StartOnStage(ROPE, [](UserStatus& s) {
        MerryAndAnne(s);
        s.main_gate_open = true;
    });
    ASSERT_TRUE(Hold(Item::GLIDE_HANGER));
    ASSERT_TRUE(Tap("OnClickRope"));
    // The same moment at which the teacher appears in the test above. With the main gate open,
    // both flags are set by then, without waiting for control to return.
    Wait(5.1f);
    EXPECT_TRUE(Status().someone_empty_gate);
    EXPECT_TRUE(Status().someone_eaten_by_kako);
}

// The girls rescued besides Kako, and whether the scene must end the game. Kako is left out of the
// list because the test rescues her itself.
struct SpitCase {
    const char* name;
    std::vector<int> others;  // rescued besides Kako
    bool ends_h;
};
void PrintTo(const SpitCase& c, std::ostream* os) {
    *os << c.name;
}

class ChapelSpitout : public Chapel, public ::testing::WithParamInterface<SpitCase> {};

// Kako dies before the pedestal counts the rescued: with one girl left it is
// ending H, with two the screen fades into Omiyo's gun.
TEST_P(ChapelSpitout, KakoSpitsOmiyoOutAndDies) {
    const SpitCase& c = GetParam();
    StartOnStage(ROPE, [&c](UserStatus& s) {
        s.girl_rescued[Girl::KAKO] = true;
        s.someone_eaten_by_kako = true;
        for (int girl : c.others) s.girl_rescued[girl] = true;
    });
    ASSERT_TRUE(Hold(Item::GLIDE_HANGER));
    ASSERT_TRUE(Tap("OnClickRope"));
    auto* rope = StageScript<chapel_3f_1>();
    // One second for each of the others, who glide before Kako walks in. All later times count
    // from there: with two others the spitting is checked at 4.1 s, with one at 3.1 s.
    const float glide = static_cast<float>(c.others.size());
    Wait(glide + 2.1f);  // she has walked in
    EXPECT_FALSE(Shown(rope->goKakoSpitOut_walk));
    EXPECT_TRUE(Shown(rope->goKakoSpitOut_spitout));
    EXPECT_EQ(Profile().GetBookStatus(chapel_3f_1::BOOK_KAKO_SPITOUT), Config::BOOK_GET);
    Wait(1.5f);
    EXPECT_TRUE(Status().girl_dead[Girl::KAKO]);
    // Death also takes her rescue back. With one other girl the count falls from two to one and
    // the game ends; with two others it falls from three to two and the story goes on.
    EXPECT_FALSE(Status().girl_rescued[Girl::KAKO]);
    Wait(3.5f);
    const std::vector<std::string> clips = PlayedClips();
    // The clip is searched by name in everything played so far and must occur exactly once, so a
    // track started twice would fail too.
    const bool music =
        std::count(clips.begin(), clips.end(), AudioManager::Instance->acMusic[MusicId::SPIT_OUT]->name) == 1;
    EXPECT_EQ(music, !c.ends_h);
    // Blocked input is required only where the story goes on; for ending H this check passes
    // either way, and the game-over screen is examined instead.
    EXPECT_TRUE(InputBlocked() || c.ends_h);
    if (c.ends_h) {
        EXPECT_TRUE(Hud()->goGameOver->activeInHierarchy());
        EXPECT_TRUE(Profile().GetUserConfig().ending_achievement[Config::END_TYPE_H]);
        EXPECT_EQ(Plays(SoundId::GAME_OVER_STING), 1);
        // Ending H changes no stage, so the wait for the fade below applies only to the other
        // case.
        return;
    }
    Wait(2.1f);
    EXPECT_EQ(Status().current_stage_id, 81);
}

INSTANTIATE_TEST_SUITE_P(Chapel, ChapelSpitout,
                         ::testing::Values(SpitCase{"one_other_ends_h", {Girl::RSON}, true},
                                           SpitCase{"two_others_go_on", {Girl::RSON, Girl::YAGAMI}, false}),
                         CaseName());

// ---- after the teacher's wait -----------------------------------------------------------

TEST_F(Chapel, DummyHookSendsHungryKakoLeaping) {
    StartOnStage(ROPE, [](UserStatus& s) {
        s.sensei_waiting_kako = true;
        s.girl_rescued[Girl::KAKO] = true;
    });
    auto* rope = StageScript<chapel_3f_1>();
    // Kako's rescue puts the dummy hook among the targets and takes the waiting teacher out:
    // OnClickSensei is missing here, but present when Kako has not been rescued.
    EXPECT_EQ(StageHandlers(), (std::vector<std::string>{"OnClickDoor", "OnClickDummyHook", "OnClickRope",
                                                         "OnClickWayPoint_Down", "OnClickWayPoint_Right"}));
    ASSERT_TRUE(Tap("OnClickDummyHook"));
    EXPECT_TRUE(InputBlocked());
    EXPECT_TRUE(Profile().is_disable_save);
    // The scene is sampled three times: standing at her place at 1.1 s, in the air at 2.4 s, and
    // on the next stage by 2.8 s.
    Wait(1.1f);
    EXPECT_NEAR(rope->goKakoHunger->transform().position().x, chapel_3f_1::KAKO_HUNGER_X, 0.01f);
    EXPECT_TRUE(InState(rope->goKakoHunger_body, "stay"));
    Wait(1.3f);
    EXPECT_EQ(Plays(SoundId::KAKO_JUMP), 1);
    // Well to the left of where she stood, so the leap itself is under way and not just its sound.
    EXPECT_LT(rope->goKakoHunger->transform().position().x, chapel_3f_1::KAKO_HUNGER_X - 5);
    EXPECT_GT(rope->goKakoHunger->transform().position().y, -40.0f);  // she springs up
    Wait(0.4f);
    EXPECT_EQ(Status().current_stage_id, chapel_3f_1::STAGE_ID_KAKO_BRIDGE);
}

TEST_F(Chapel, DummyHookWithSomeoneGoneFromTheGateLeadsToTheSpitout) {
    StartOnStage(ROPE, [](UserStatus& s) {
        s.sensei_waiting_kako = true;
        s.girl_rescued[Girl::KAKO] = true;
        // This one flag is what differs from the test before it, and it turns the same tap from
        // the leap into the spitting scene.
        s.someone_empty_gate = true;
    });
    ASSERT_TRUE(Tap("OnClickDummyHook"));
    // Nobody else is rescued, so no glide comes first and the scene is as far on as in the
    // spitting test with its glide time taken as zero.
    Wait(2.1f);
    EXPECT_TRUE(Shown(StageScript<chapel_3f_1>()->goKakoSpitOut_spitout));
    EXPECT_FALSE(Shown(StageScript<chapel_3f_1>()->goKakoHunger));
    // Kako is the only one rescued: once she is dead, ending H.
    Wait(5.0f);
    EXPECT_TRUE(Hud()->goGameOver->activeInHierarchy());
}

TEST_F(Chapel, TanakaGlidesAndKakoLeavesAfterHim) {
    StartOnStage(ROPE, [](UserStatus& s) {
        s.sensei_waiting_kako = true;
        s.girl_rescued[Girl::KAKO] = true;
        s.someone_purified = true;
    });
    // The book is granted by entering the room, before Tanaka is tapped.
    EXPECT_EQ(Profile().GetBookStatus(chapel_3f_1::BOOK_TANAKA), Config::BOOK_GET);
    auto* rope = StageScript<chapel_3f_1>();
    EXPECT_FALSE(Shown(rope->goDummyHoook));
    ASSERT_TRUE(Tap("OnClickTanaka"));
    // Unlike the girls' glide, this scene leaves input free and only disables saving. The hidden
    // arrow is the other sign that it is running.
    EXPECT_FALSE(InputBlocked());
    EXPECT_TRUE(Profile().is_disable_save);
    EXPECT_FALSE(rope->goArrow->activeSelf());
    EXPECT_FALSE(Shown(rope->goTanakaWait));
    EXPECT_TRUE(Shown(rope->goTanakaGlide));
    Wait(2.5f);
    EXPECT_EQ(Plays(SoundId::KAKO_JUMP), 1);
    Wait(1.5f);
    // The reference itself must read as null: the object has been destroyed, not merely hidden.
    // Code that runs after this point in the scene must not touch it.
    EXPECT_EQ(rope->goKakoHunger.get(), nullptr);  // gone a second after the push
    // The fade need only be well begun at 4 s; the change of stage is expected by 5.6 s.
    EXPECT_GT(rope->goFade->GetComponent<engine::SpriteRenderer>()->color.a, 0.2f);
    Wait(1.6f);
    EXPECT_EQ(Status().current_stage_id, chapel_3f_1::STAGE_ID_DINNER_TABLE);
}

TEST_F(Chapel, WaitingTeacherStandsAtTheRopeUntilKakoComes) {
    // Enters with the waiting flag already set and no glide played, as after a return to the room.
    // The teacher must be in place at once, without walking there.
    StartOnStage(ROPE, [](UserStatus& s) { s.sensei_waiting_kako = true; });
    auto* rope = StageScript<chapel_3f_1>();
    EXPECT_EQ(rope->goSenseiWait->transform().localPosition(),
              engine::Vec3(chapel_3f_1::SENSEI_WAIT_X, chapel_3f_1::SENSEI_WAIT_Y, 0));
    rt.Step();
    EXPECT_TRUE(InState(rope->goSenseiWait_body, "waiting"));
    EXPECT_EQ(StageHandlers(), (std::vector<std::string>{"OnClickDoor", "OnClickRope", "OnClickSensei",
                                                         "OnClickWayPoint_Down", "OnClickWayPoint_Right"}));
}

// ---- what the player can tap -------------------------------------------------------

class ChapelTaps : public Chapel, public ::testing::WithParamInterface<StageTapCase> {};

// Every tap target a chapel stage shows can be reached: nothing drawn over
// it takes the tap at its middle.
TEST_P(ChapelTaps, EveryTargetShownCanBeTapped) {
    // The expected handlers stand in alphabetical order and are compared element by element, so a
    // new target has to be entered in its place. Targets sharing a handler are listed once each,
    // like the two pictures beside the first clock.
    const StageTapCase& c = GetParam();
    StartOnStage(c.stage_id, c.setup);
    // Targets are collected only after the animations have settled, because something that appears
    // late, like the rubble in the passage, could otherwise cover a target unnoticed.
    rt.RunFor(5.0f);  // the stage's own animations (the face) have played
    EXPECT_EQ(StageHandlers(), c.handlers);
}

// An empty setup leaves the status as a new game has it. Rooms whose targets depend on flags
// appear more than once, like the rope with and without Tanaka and the chest shut and open.
INSTANTIATE_TEST_SUITE_P(
    Chapel, ChapelTaps,
    ::testing::Values(
        StageTapCase{"nave",
                     NAVE,
                     {},
                     {"OnClickDoor", "OnClickWayPoint_Left", "OnClickWayPoint_Right", "OnClickWayPoint_Up"}},
        StageTapCase{"clock_1",
                     CLOCK_1,
                     {},
                     {"AdjustClock", "OnClickPicture", "OnClickPicture", "OnClickWayPoint_Right"}},
        StageTapCase{"vestry", 58, {}, {"ClickItem", "OnClickWayPoint_Left"}},
        StageTapCase{"front", CHAPEL_FRONT, {}, {"AdjustClock", "OnClickWayPoint_Up"}},
        StageTapCase{"reference_clocks_solved",
                     REFERENCE_CLOCKS,
                     [](UserStatus& s) {
                         s.clock_hand_1 = 3;
                         s.clock_hand_2 = 7;
                         s.clock_hand_3 = 2;
                     },
                     {"OnClickArrow", "OnClickWayPoint_Down", "OnClickWayPoint_Left", "OnClickWayPoint_Right",
                      "OnClickWayPoint_Up"}},
        StageTapCase{"telepod",
                     TELEPOD,
                     {},
                     {"ClickItem", "OnClickTelepodStep", "OnClickWayPoint_Left", "OnClickWayPoint_Right"}},
        StageTapCase{"clock_2", CLOCK_2, {}, {"AdjustClock", "OnClickWayPoint_Left"}},
        StageTapCase{"balcony", 63, {}, {"OnClickWayPoint_Right"}},
        StageTapCase{"rope",
                     ROPE,
                     {},
                     {"OnClickDoor", "OnClickRope", "OnClickWayPoint_Down", "OnClickWayPoint_Right"}},
        StageTapCase{
            "rope_with_tanaka",
            ROPE,
            [](UserStatus& s) {
                s.sensei_waiting_kako = true;
                s.girl_rescued[Girl::KAKO] = true;
                s.someone_purified = true;
            },
            {"OnClickDoor", "OnClickRope", "OnClickTanaka", "OnClickWayPoint_Down", "OnClickWayPoint_Right"}},
        StageTapCase{"chest_shut", CHEST, {}, {"OnClickChest", "OnClickWayPoint_Down"}},
        StageTapCase{"chest_open",
                     CHEST,
                     [](UserStatus& s) {
                         s.sensei_waiting_kako = true;
                         s.girl_rescued[Girl::KAKO] = true;
                     },
                     {"ClickItem", "OnClickWayPoint_Down"}},
        StageTapCase{"passage", PASSAGE, {}, {"OnClickWayPoint_Left", "OnClickWayPoint_Right"}},
        StageTapCase{"bridgehead_down",
                     BRIDGEHEAD,
                     [](UserStatus& s) { s.bridge_number = Config::BRIDGE_NUMBER_TRUE; },
                     {"OnClickWayPoint_Down", "OnClickWayPoint_Left", "OnClickWayPoint_Right"}}),
    CaseName());

}  // namespace
}  // namespace murkhold_test
