// The girls' life hearts of the HUD: the look each fate gives a heart, the
// frame-by-frame tint fades, the grown-up C.SON, and the HUD choosing the
// look from the progress record.
#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/Image.h"
#include "murk_b/Girl.h"
#include "murk_b/UI/GirlHeartController.h"
#include "murk_b/UI/GirlHeartCsonController.h"

namespace hud_test {
namespace {

using Heart = GirlHeartController;

// The tests here drive a heart in two ways: straight through its Set methods, or by writing the
// record in Status() and asking the HUD to redraw. The face and the dead mark can be read at once,
// but the tint moves with the frames, so a test must run rt before it reads a final colour.
class HeartTest : public HudTest {
protected:
    Heart* HeartOf(int girl_id) const { return ui->GetGirlHeartController(girl_id); }
    static engine::Color Tint(const Heart* heart) { return heart->HeartImage()->color; }
    static bool DeadMark(const Heart* heart) { return heart->goDead->activeSelf(); }
    static bool FaceShown(const Heart* heart) { return heart->imgFace->enabled(); }
};

// Checks each channel by itself, so a failure tells which one is off. The default tolerance
// absorbs float rounding; a caller that reads a tint close to the start of a fade passes a wider
// one.
void ExpectNear(engine::Color a, engine::Color b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.r, b.r, tolerance);
    EXPECT_NEAR(a.g, b.g, tolerance);
    EXPECT_NEAR(a.b, b.b, tolerance);
    EXPECT_NEAR(a.a, b.a, tolerance);
}

TEST_F(HeartTest, TheHudStartsWithEightCaptiveHeartsInGirlOrder) {
    for (int g = 0; g < Girl::MAX_GIRL_COUNT; ++g) {
        Heart* heart = HeartOf(g);
        ASSERT_NE(heart, nullptr);
        ExpectNear(Tint(heart), Heart::COLOR_DETAIN);
        EXPECT_FALSE(DeadMark(heart));
        EXPECT_EQ(heart->imgFace->sprite, heart->spDetain);
    }
    // Ids just outside the range at either end must give null, not a neighbour's heart.
    EXPECT_EQ(ui->GetGirlHeartController(Girl::MAX_GIRL_COUNT), nullptr);
    EXPECT_EQ(ui->GetGirlHeartController(-1), nullptr);
}

TEST_F(HeartTest, UpdateGirlLifeShowsTheRecordedFateWithVoidFirstThenDeadThenRescued) {
    enum Look { Captive, Dead, Rescued, Void };
    struct Case {
        bool dead, rescued, gone;
        Look look;
    };
    // The last three rows set two flags at once and so fix the precedence: dead with rescued shows
    // Dead, and void wins over either of them.
    const std::vector<Case> cases = {
        {false, false, false, Captive}, {true, false, false, Dead}, {false, true, false, Rescued},
        {true, true, false, Dead},      {true, false, true, Void},  {false, true, true, Void},
    };
    for (const Case& c : cases) {
        // A bool prints as 0 or 1, so the row for dead and rescued is traced as "110".
        SCOPED_TRACE(std::to_string(c.dead) + std::to_string(c.rescued) + std::to_string(c.gone));
        const int g = Girl::YAGAMI;
        // All rows share one heart, so it is reset first. The fourth row expects the captive
        // sprite right after the third has shown the rescued one.
        HeartOf(g)->SetInit();
        Status().girl_dead[g] = c.dead;
        Status().girl_rescued[g] = c.rescued;
        Status().girl_void[g] = c.gone;
        ui->UpdateGirlLife(g);
        // Slightly more than the one-second fade, so the tints below are end colours.
        rt.RunFor(1.1f);
        Heart* heart = HeartOf(g);
        switch (c.look) {
            case Captive:
                ExpectNear(Tint(heart), Heart::COLOR_DETAIN);
                EXPECT_EQ(heart->imgFace->sprite, heart->spDetain);
                break;
            case Dead:
                ExpectNear(Tint(heart), Heart::COLOR_DEAD);
                EXPECT_TRUE(DeadMark(heart));
                EXPECT_EQ(heart->imgFace->sprite, heart->spDetain);
                break;
            case Rescued:
                ExpectNear(Tint(heart), Heart::COLOR_RESCUED);
                EXPECT_EQ(heart->imgFace->sprite, heart->spRescued);
                break;
            // A void heart ends in the same tint as a captive one, so the hidden face is what
            // tells the two apart.
            case Void:
                ExpectNear(Tint(heart), Heart::COLOR_DETAIN);
                EXPECT_FALSE(FaceShown(heart));
                break;
        }
    }
}

TEST_F(HeartTest, RescueFadeRunsFromCyanToTealInOneSecondAndEndsExactlyThere) {
    Heart* heart = HeartOf(Girl::KAKO);
    heart->SetRescue();
    EXPECT_EQ(heart->imgFace->sprite, heart->spRescued);
    std::vector<float> green;
    // Each sample is taken before its step, so green[i] is the tint after i frames. At 60 frames a
    // second the fade fills the first 60, and the other ten show that it holds its end colour.
    for (int frame = 0; frame < 70; ++frame) {
        green.push_back(Tint(heart).g);
        rt.Step();
    }
    EXPECT_GT(green.front(), 0.95f) << "starts at the rescue cyan";
    // Equal neighbours are allowed, because the tail is flat once the fade is over.
    for (size_t i = 1; i < green.size(); ++i) EXPECT_LE(green[i], green[i - 1]);
    // Halfway through, halfway between the two.
    EXPECT_NEAR(green[30], (1.0f + 128 / 255.0f) / 2, 0.03f);
    // No tolerance is given here: the fade must land on the end colour, not stop just short of it.
    EXPECT_EQ(Tint(heart), Heart::COLOR_RESCUED);
}

TEST_F(HeartTest, VoidHidesTheFaceAndFadesToGreyButLeavesADeadMark) {
    Heart* rescued = HeartOf(Girl::RSON);
    rescued->SetRescue();
    // The rescue fade has to finish first, so that the void fade starts from teal and the midway
    // reading lies between known ends.
    rt.RunFor(1.1f);
    rescued->SetVoid();
    rt.RunFor(0.5f);
    const engine::Color midway = Tint(rescued);
    // Strictly between both colours: the tint has left teal but has not jumped straight to grey.
    EXPECT_GT(midway.g, Heart::COLOR_DETAIN.g);
    EXPECT_LT(midway.g, Heart::COLOR_RESCUED.g);
    rt.RunFor(0.6f);
    EXPECT_EQ(Tint(rescued), Heart::COLOR_DETAIN);
    EXPECT_FALSE(FaceShown(rescued));

    Heart* dead = HeartOf(Girl::SENSEI);
    // No frame runs between the two calls. The mark set by death must outlast the void, while the
    // tint must end at the void's grey, not at the dead colour.
    dead->SetDead();
    dead->SetVoid();
    rt.RunFor(1.1f);
    EXPECT_TRUE(DeadMark(dead));
    EXPECT_FALSE(FaceShown(dead));
    EXPECT_EQ(Tint(dead), Heart::COLOR_DETAIN);
}

TEST_F(HeartTest, DeathDuringTheRescueFadeStaysDead) {
    Heart* heart = HeartOf(Girl::AGATSUMA);
    heart->SetRescue();
    rt.RunFor(0.3f);
    heart->SetDead();
    // This runs to 1.3 seconds after the rescue began, past the end of its fade. A rescue fade
    // still running beside the dead one would have painted teal over it by then.
    rt.RunFor(1.0f);
    EXPECT_EQ(Tint(heart), Heart::COLOR_DEAD);
    EXPECT_TRUE(DeadMark(heart));
}

TEST_F(HeartTest, CsonRescuedShowsTheGrownUpFaceOnceSheIsHuman) {
    Heart* heart = HeartOf(Girl::CSON);
    auto* cson = dynamic_cast<GirlHeartCsonController*>(heart);
    ASSERT_NE(cson, nullptr) << "C.SON's heart has its own script";
    for (bool human : {false, true}) {
        SCOPED_TRACE(human ? "grown up" : "still a child");
        // The second pass would otherwise begin with a heart already rescued and fully teal, and
        // the start colour checked below would prove nothing.
        heart->SetInit();
        Status().girl_rescued[Girl::CSON] = true;
        Status().cson_grow_up_human = human;
        ui->UpdateGirlLife(Girl::CSON);  // reaches the override through the base
        // No frame has run since the update, so the face must change at once while the tint is
        // still at the start of its fade.
        EXPECT_EQ(heart->imgFace->sprite, human ? cson->spHuman : heart->spRescued);
        ExpectNear(Tint(heart), Heart::COLOR_RESCUE_START, 0.02f);
        rt.RunFor(1.1f);
        ExpectNear(Tint(heart), Heart::COLOR_RESCUED);
    }
}

TEST_F(HeartTest, UpdateGirlLifeToVoidTouchesOnlyRescuedGirls) {
    Status().girl_dead[Girl::JBLAIR] = true;
    ui->UpdateGirlLife(Girl::JBLAIR);
    // One girl is dead and the other still captive; for both the call must leave the face showing.
    ui->UpdateGirlLifeToVoid(Girl::JBLAIR);
    ui->UpdateGirlLifeToVoid(Girl::OMIYO);
    rt.RunFor(1.1f);
    EXPECT_TRUE(FaceShown(HeartOf(Girl::JBLAIR)));
    EXPECT_EQ(Tint(HeartOf(Girl::JBLAIR)), Heart::COLOR_DEAD);
    EXPECT_TRUE(FaceShown(HeartOf(Girl::OMIYO)));

    // Just the record changes here, and the heart is never told of the rescue, so the call must
    // decide by the record.
    Status().girl_rescued[Girl::OMIYO] = true;
    ui->UpdateGirlLifeToVoid(Girl::OMIYO);
    rt.RunFor(1.1f);
    EXPECT_FALSE(FaceShown(HeartOf(Girl::OMIYO)));
}

TEST_F(HeartTest, UpdateGirlLifeRedrawsAllEight) {
    // Odd ids are dead and even ones are not, so a redraw that skips a heart or shifts by one
    // breaks the pattern. The marks are read without running a frame.
    for (int g = 0; g < Girl::MAX_GIRL_COUNT; ++g) Status().girl_dead[g] = g % 2 == 1;
    ui->UpdateGirlLife();
    for (int g = 0; g < Girl::MAX_GIRL_COUNT; ++g)
        EXPECT_EQ(DeadMark(HeartOf(g)), g % 2 == 1) << "girl " << g;
}

}  // namespace
}  // namespace hud_test
