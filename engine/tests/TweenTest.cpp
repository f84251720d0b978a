// Tweens, sequences and delayed calls on the headless clock (1/60 s a frame):
// easing curves, end states, timing, killing and completing, targets that go
// away, and time scale.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/CanvasGroup.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Tweens.h"

using namespace engine;

namespace {

// The value is relative to the parent. Most tests use root objects, but the shortcut table parents
// its object, so there the result differs from the world position.
Vec3 LocalPos(SceneObject* o) {
    return o->transform().localPosition();
}

// Records what happened on which frame.
struct Journal {
    // Entries stand in firing order, so comparing the whole list checks both the frame numbers and
    // the order of callbacks that fall on the same frame.
    std::vector<std::pair<std::string, long>> entries;
    // The text is copied into the closure, but the journal is held by pointer, so it must stay
    // alive and in place while a tween that holds the callback can still fire. The frame is read
    // when the callback runs, not when Mark is called.
    std::function<void()> Mark(std::string what) {
        return [this, what] { entries.emplace_back(what, Time::frameCount()); };
    }
};

using Entries = std::vector<std::pair<std::string, long>>;

}  // namespace

// Each row gives one sample point worked out from the curve's formula, so a changed constant or a
// wrong branch shows up as a wrong number. The curves made of several pieces have a sample in more
// than one piece.
TEST(Tween, EasingCurvesFollowTheirFormulas) {
    struct Case {
        Ease ease;
        float t, overshoot, expected;
    };
    const float none = 1.70158f;
    // For Flash the third column is the number of swings, each running from 0 to 1 or back. With 2
    // swings t = 0.25 is halfway up the first (0.5), t = 0.5 is its top (1) and t = 1 is back at
    // 0. With 3 swings t = 0.5 is one and a half swings in, halfway down the second, hence 0.5.
    const Case cases[] = {
        {Ease::Linear, 0.25f, none, 0.25f},
        {Ease::InSine, 0.5f, none, 0.29289322f},      // 1 - cos(pi/4)
        {Ease::OutSine, 0.5f, none, 0.70710678f},     // sin(pi/4)
        {Ease::InOutSine, 0.25f, none, 0.14644661f},  // (1 - cos(pi/4)) / 2
        {Ease::InOutSine, 0.5f, none, 0.5f},
        {Ease::InQuad, 0.3f, none, 0.09f},
        {Ease::OutQuad, 0.3f, none, 0.51f},
        {Ease::InOutQuad, 0.25f, none, 0.125f},
        {Ease::InOutQuad, 0.75f, none, 0.875f},
        {Ease::OutBounce, 0.2f, none, 0.3025f},       // first arc: 7.5625 t^2
        {Ease::OutBounce, 0.5f, none, 0.765625f},     // second arc
        {Ease::OutBounce, 0.8f, none, 0.94f},         // third arc
        {Ease::OutBounce, 0.95f, none, 0.98453125f},  // last arc
        {Ease::Flash, 0.25f, 2, 0.5f},
        {Ease::Flash, 0.5f, 2, 1.0f},
        {Ease::Flash, 0.75f, 2, 0.5f},
        {Ease::Flash, 1.0f, 2, 0.0f},
        {Ease::Flash, 0.5f, 3, 0.5f},
        {Ease::Flash, 1.0f, 3, 1.0f},
        {Ease::Flash, 0.5f, 1, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t, c.overshoot), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at t=" << c.t << " overshoot " << c.overshoot;
    // The ends are compared exactly, not within a tolerance, because other tests expect finished
    // tweens to sit exactly on their end value. Flash is left out of this list since its value at
    // t = 1 depends on the swing count.
    for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                   Ease::InOutQuad, Ease::OutBounce}) {
        EXPECT_EQ(EaseValue(e, 0, none), 0.0f) << static_cast<int>(e);
        EXPECT_EQ(EaseValue(e, 1, none), 1.0f) << static_cast<int>(e);
    }
}

TEST(Tween, FlashEndsAtTheStartForAnEvenCountAndAtTheEndForAnOddOne) {
    struct Case {
        float count, end_y;
    };
    // The lever goes from y = 3 to y = 10. An odd count finishes on an upward swing at 10, an even
    // one on a downward swing back at 3.
    for (Case c : {Case{1, 10}, Case{2, 3}, Case{3, 10}, Case{4, 3}}) {
        Runtime rt;
        SceneObject* lever = SceneObject::Create("lever");
        lever->transform().SetLocalPosition({0, 3, 0});
        Tweens::MoveY(lever, 10, 0.2f).SetEase(Ease::Flash, c.count);
        // 0.2 s is 12 frames, so one swing takes 12, 6, 4 or 3 frames for counts 1 to 4. A count
        // added to the list has to divide 12, or the check below would not land on the top of the
        // first swing.
        rt.RunFrames(12 / static_cast<int>(c.count));  // the end of the first swing
        EXPECT_NEAR(LocalPos(lever).y, 10, 1e-3f) << "flash count " << c.count;
        // Runs well past the 0.2 s, so the exact comparison that follows sees the final state and
        // not a sample of the curve.
        rt.RunFor(0.5f);
        EXPECT_EQ(LocalPos(lever).y, c.end_y) << "flash count " << c.count;
    }
}

TEST(Tween, DefaultEasingIsOutQuad) {
    Runtime rt;
    SceneObject* o = SceneObject::Create("o");
    Tweens::MoveX(o, 1, 1);
    // 30 of 60 frames is t = 0.5, where OutQuad gives 1 - 0.5 * 0.5 = 0.75. Linear would give 0.5,
    // so the two can't be confused.
    rt.RunFrames(30);
    EXPECT_NEAR(LocalPos(o).x, 0.75f, 1e-4f);
}

TEST(Tween, ShakeAndPunchStayNearAndEndExactlyWhereTheyStarted) {
    struct Case {
        const char* name;
        std::function<Tween(SceneObject*)> make;
        Vec3 bound;  // largest offset allowed per axis
    };
    // The last two flags of the first three shakes are snapping and fading. The snapping row
    // allows 3.5 for a strength of 3, because rounding to whole units can shift a value by up to
    // half a unit. A zero in a bound means that the axis must not move at all, as with y in the
    // per-axis row.
    const Case cases[] = {
        {"shake fading",
         [](SceneObject* o) { return Tweens::ShakePosition(o, 1.5f, 1, 10, 90, false, true); },
         {1, 1, 0}},
        {"shake steady",
         [](SceneObject* o) { return Tweens::ShakePosition(o, 3, 0.5f, 10, 90, false, false); },
         {0.5f, 0.5f, 0}},
        {"shake snapping",
         [](SceneObject* o) { return Tweens::ShakePosition(o, 0.6f, 3, 10, 90, true, true); },
         {3.5f, 3.5f, 0}},
        {"shake per axis",
         [](SceneObject* o) {
             return Tweens::ShakePosition(o, 1, Vec3{2, 0, 1}, 10, 45);
         },
         {2, 0, 1}},
        {"punch",
         [](SceneObject* o) {
             return Tweens::PunchPosition(o, {0, 1, 0}, 4, 10, 1);
         },
         {0, 1, 0}},
        {"punch short",
         [](SceneObject* o) {
             return Tweens::PunchPosition(o, {8, 0, 0}, 0.5f, 10, 1);
         },
         {8, 0, 0}},
    };
    for (const Case& c : cases) {
        Runtime rt;
        // A fixed seed gives the shakes the same random sequence on each run, so the check on the
        // largest offset can't pass one time and fail the next.
        Random::InitState(7);
        SceneObject* base = SceneObject::Create("goBase");
        // Away from the origin, so a tween that ended at zero instead of at its start would be
        // noticed. The three fractions are exact in binary, which suits the exact comparison at
        // the end.
        const Vec3 start{5.25f, -2.5f, 0.75f};
        base->transform().SetLocalPosition(start);
        bool completed = false;
        c.make(base).OnComplete([&] { completed = true; });
        float largest = 0;
        // The frame limit turns a tween that never completes into a failed check instead of an
        // endless loop. The longest case lasts 1.5 s, or 90 frames. The count starts afresh with
        // each Runtime, so earlier cases don't use up the limit.
        while (!completed && Time::frameCount() < 1000) {
            rt.Step();
            Vec3 d = LocalPos(base) - start;
            EXPECT_LE(std::fabs(d.x), c.bound.x + 1e-4f) << c.name;
            EXPECT_LE(std::fabs(d.y), c.bound.y + 1e-4f) << c.name;
            EXPECT_LE(std::fabs(d.z), c.bound.z + 1e-4f) << c.name;
            largest = std::max(largest, d.Length());
        }
        EXPECT_TRUE(completed) << c.name;
        // Guards against a tween that passes the bounds by standing still. For the punch of 8
        // along x the object must get more than 1.6 away at some point.
        EXPECT_GT(largest, 0.2f * c.bound.Length()) << c.name << " hardly moved";
        EXPECT_EQ(LocalPos(base), start) << c.name;
    }
}

// Records the extremes over the whole run, since the moment of the backward swing doesn't matter,
// just whether it happens. With elasticity 0 the object may return to the start but not cross it.
TEST(Tween, PunchElasticityDecidesWhetherItSwingsPastTheStart) {
    for (float elasticity : {0.0f, 1.0f}) {
        Runtime rt;
        SceneObject* o = SceneObject::Create("o");
        Tweens::PunchPosition(o, {0, 2, 0}, 1, 10, elasticity);
        float lowest = 0, highest = 0;
        // The punch lasts 60 frames; the ten extra ones make sure that the final check sees it
        // finished.
        for (int i = 0; i < 70; ++i) {
            rt.Step();
            lowest = std::min(lowest, LocalPos(o).y);
            highest = std::max(highest, LocalPos(o).y);
        }
        // The position is sampled once a frame and the peak may fall between two frames, hence the
        // wide tolerance.
        EXPECT_NEAR(highest, 2, 0.05f) << "first swing goes the full punch";
        if (elasticity == 0)
            EXPECT_GE(lowest, -1e-5f) << "no swing back past the start";
        else
            EXPECT_LT(lowest, -1.0f) << "swings as far to the other side";
        EXPECT_EQ(LocalPos(o).y, 0);
    }
}

TEST(Tween, RelativeAddsToTheStartValueReadWhenTheTweenStarts) {
    struct Case {
        bool relative;
        float expected;
    };
    for (Case c : {Case{false, 30}, Case{true, 50}}) {
        Runtime rt;
        SceneObject* strip = SceneObject::Create("strip");
        strip->transform().SetLocalPosition({10, 0, 0});
        // Duration and delay are both 0.5 s, so the move runs from frame 30 to frame 60.
        Tweens::LocalMoveX(strip, 30, 0.5f).SetDelay(0.5f).SetRelative(c.relative);
        rt.RunFrames(10);
        EXPECT_EQ(LocalPos(strip).x, 10) << "nothing moves during the delay";
        // Tells the two possible moments of reading the start value apart. Read at the real start,
        // the relative end is 20 + 30 = 50; read when the tween was made, it would be 10 + 30 =
        // 40. The absolute move ends at 30 either way.
        strip->transform().SetLocalPosition({20, 0, 0});  // moved by something else before the start
        rt.RunFor(1.5f);
        EXPECT_EQ(LocalPos(strip).x, c.expected) << (c.relative ? "relative" : "absolute");
    }
}

TEST(Tween, RotationTakesTheShortWayOrTheFullAngle) {
    struct Case {
        float from, to;
        RotateMode mode;
        bool relative;
        float halfway, end;
    };
    // The expected angles are not wrapped into 0 to 360: going from 350 to 10 the short way ends
    // at 370, and from 0 to 270 at -90. The relative row adds its angle to the start, 30 - 270 =
    // -240, and is at 30 - 135 = -105 halfway.
    const Case cases[] = {
        {350, 10, RotateMode::Shortest, false, 360, 370},  // +20 through 360, not -340
        {10, 350, RotateMode::Shortest, false, 0, -10},
        {0, 720, RotateMode::Full, false, 360, 720},     // spins twice
        {30, -270, RotateMode::Full, true, -105, -240},  // a gear turned back by exactly 270
        {0, 270, RotateMode::Shortest, false, -45, -90},
    };
    for (const Case& c : cases) {
        Runtime rt;
        SceneObject* hand = SceneObject::Create("hand");
        hand->transform().SetLocalEulerZ(c.from);
        Tweens::Rotate(hand, c.to, 1, c.mode).SetEase(Ease::Linear).SetRelative(c.relative);
        // Linear easing over 60 frames makes frame 30 exactly half of the turn, which shows the
        // direction taken. The end angle alone would not tell a long way round from a short one if
        // it were wrapped.
        rt.RunFrames(30);
        EXPECT_NEAR(hand->transform().localEulerZ(), c.halfway, 1e-3f) << c.from << " to " << c.to;
        rt.RunFrames(30);
        EXPECT_NEAR(hand->transform().localEulerZ(), c.end, 1e-3f) << c.from << " to " << c.to;
    }
}

TEST(Tween, TimingDelayAndLoops) {
    Runtime rt;
    Journal j;
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    SceneObject* c = SceneObject::Create("c");
    Tweens::MoveX(a, 1, 1).OnComplete(j.Mark("a done"));
    // The delay comes before the duration and isn't part of it: 30 frames of waiting, then 60 of
    // moving, so this one finishes on frame 90. OnStart fires when the delay is over, not when the
    // tween is made.
    Tweens::MoveX(b, 1, 1)
        .SetDelay(0.5f)
        .SetEase(Ease::Linear)
        .OnStart(j.Mark("b start"))
        .OnComplete(j.Mark("b done"));
    // Three loops of 60 frames give a single completion on frame 180; the ends of the first two
    // loops don't call OnComplete.
    Tweens::MoveX(c, 4, 1).SetEase(Ease::Linear).SetLoops(3).OnComplete(j.Mark("c done"));
    rt.RunFor(1);
    EXPECT_NEAR(LocalPos(b).x, 0.5f, 1e-3f);
    // Frame 60 is exactly on the border between two loops. The value belongs to the new loop, so
    // it reads 0 and not 4.
    EXPECT_NEAR(LocalPos(c).x, 0, 1e-3f) << "the second loop starts again from the start value";
    rt.RunFor(0.5f);
    EXPECT_NEAR(LocalPos(c).x, 2, 1e-3f);
    rt.RunFor(2);
    EXPECT_EQ(j.entries, (Entries{{"b start", 30}, {"a done", 60}, {"b done", 90}, {"c done", 180}}));
    EXPECT_EQ(LocalPos(c).x, 4);

    // Yoyo: every second loop runs back, so an even count ends at the start.
    SceneObject* d = SceneObject::Create("d");
    Tween yoyo = Tweens::MoveY(d, 2, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // 0.5 s forwards to 2, then 0.25 s of the way back, which is half of it and leaves y at 1.
    rt.RunFor(0.75f);
    EXPECT_NEAR(LocalPos(d).y, 1, 1e-3f);
    rt.RunFor(0.5f);
    EXPECT_EQ(LocalPos(d).y, 0);
    EXPECT_FALSE(yoyo.IsActive());
}

TEST(Tween, TweenMadeInAnUpdateRunsItsFullDurationFromThatFrame) {
    struct Tapper : Component {
        Journal* j = nullptr;
        void Update() override {
            // The half second is 30 frames and must end on frame 40, so the frame in which the
            // tween is made doesn't count towards its time. If it did, the callback would come on
            // frame 39.
            if (Time::frameCount() == 10)
                Tweens::ScaleX(&gameObject(), 2, 0.5f).OnComplete(j->Mark("scaled"));
        }
    };
    Runtime rt;
    Journal j;
    SceneObject* o = SceneObject::Create("o");
    // The pointer has to be set before the first frame that reaches the tween's creation, because
    // Update uses it without a check.
    o->AddComponent<Tapper>()->j = &j;
    rt.RunFor(1);
    EXPECT_EQ(j.entries, (Entries{{"scaled", 40}}));
    EXPECT_EQ(o->transform().localScale(), (Vec3{2, 1, 1}));
}

TEST(Tween, EndlessLoopsRunUntilKilledAndCompleteAtTheEndOfTheLoop) {
    Runtime rt;
    SceneObject* o = SceneObject::Create("o");
    int done = 0;
    Tween t = Tweens::LocalMoveX(o, 10, 1).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++done; });
    // Five full loops and half of the sixth, so x is 5 again. OnComplete must not have run at any
    // of the five loop ends, which the count of 1 after Complete confirms.
    rt.RunFor(5.5f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(LocalPos(o).x, 5, 1e-3f);
    // With no last loop to jump to, the end of the current loop serves as the end: x goes to 10,
    // the callback runs once and the tween is over.
    t.Complete();
    EXPECT_EQ(LocalPos(o).x, 10);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST(Tween, KillLeavesTheValueAndCompleteJumpsToTheEndWithItsCallback) {
    struct Case {
        bool complete;
        bool in_delay;
        float x;
        Entries entries;
    };
    // The kill comes on frame 30. Without a delay the tween started on frame 1 and is halfway, at
    // 5; with the delay of 60 frames it has not started, so a plain kill leaves x at 0 and fires
    // nothing. Completing gives 10 in both cases, and start always precedes done.
    const Case cases[] = {
        {false, false, 5, {{"start", 1}}},
        {true, false, 10, {{"start", 1}, {"done", 30}}},
        {false, true, 0, {}},
        {true, true, 10, {{"start", 30}, {"done", 30}}},  // completing in the delay starts it first
    };
    for (const Case& c : cases) {
        Runtime rt;
        Journal j;
        SceneObject* o = SceneObject::Create("o");
        Tween t = Tweens::LocalMoveX(o, 10, 1)
                      .SetEase(Ease::Linear)
                      .SetDelay(c.in_delay ? 1.0f : 0.0f)
                      .OnStart(j.Mark("start"))
                      .OnComplete(j.Mark("done"));
        rt.RunFor(0.5f);
        t.Kill(c.complete);
        // Time goes on past the point where the tween would have ended by itself, to show that a
        // killed tween neither moves its target nor fires a second callback.
        rt.RunFor(2);
        EXPECT_NEAR(LocalPos(o).x, c.x, 1e-3f) << "complete " << c.complete << " in delay " << c.in_delay;
        EXPECT_EQ(j.entries, c.entries) << "complete " << c.complete << " in delay " << c.in_delay;
        EXPECT_FALSE(t.IsActive());
    }
}

TEST(Tween, KillTargetReachesExactlyTheTweensBoundToIt) {
    struct Case {
        const char* name;
        std::function<int(SceneObject*, SpriteRenderer*)> kill;
        int killed;
        bool move_runs, fade_runs, call_runs;
    };
    // The number is what the kill call returns. Killing by object takes the move and the linked
    // call (2) but spares the fade, which is bound to the renderer. Killing by renderer takes just
    // the fade (1). The object with its components gives 3, and the tween on the other object
    // falls to KillAll alone (4).
    const Case cases[] = {
        {"object", [](SceneObject* o, SpriteRenderer*) { return Tweens::KillTarget(o); }, 2, false, true,
         false},
        {"renderer", [](SceneObject*, SpriteRenderer* r) { return Tweens::KillTarget(r); }, 1, true, false,
         true},
        {"object and components",
         [](SceneObject* o, SpriteRenderer*) { return Tweens::KillTargetAndComponents(o); }, 3, false, false,
         false},
        {"all", [](SceneObject*, SpriteRenderer*) { return Tweens::KillAll(); }, 4, false, false, false},
    };
    for (const Case& c : cases) {
        Runtime rt;
        SceneObject* o = SceneObject::Create("o");
        SceneObject* other = SceneObject::Create("other");
        auto* sr = o->AddComponent<SpriteRenderer>();
        bool called = false;
        Tween move = Tweens::MoveX(o, 1, 1);
        Tween fade = Tweens::Fade(sr, 0, 1);
        // A delayed call has no target of its own; the link ties it to the object, and so killing
        // by that object also removes it.
        Tween call = Tweens::DelayedCall(1, [&] { called = true; }).SetLink(o);
        Tween elsewhere = Tweens::MoveX(other, 1, 1);
        // Object and renderer are asked about separately because each is a target in its own
        // right.
        EXPECT_TRUE(Tweens::IsTweening(o));
        EXPECT_TRUE(Tweens::IsTweening(sr));
        rt.Step();
        EXPECT_EQ(c.kill(o, sr), c.killed) << c.name;
        // Long enough for the one-second tweens that survived to finish. Each flag can then be
        // read from the end state, and the active count must be 0 whether a tween was killed or
        // ran out.
        rt.RunFor(1.5f);
        EXPECT_EQ(LocalPos(o).x == 1, c.move_runs) << c.name;
        EXPECT_EQ(sr->color.a == 0, c.fade_runs) << c.name;
        EXPECT_EQ(called, c.call_runs) << c.name;
        // The object named other is out of reach of the first three kills, so its move must finish
        // there. A count of 4 marks the KillAll row.
        EXPECT_EQ(LocalPos(other).x == 1, c.killed < 4) << c.name;
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST(Tween, KillAllWithCompleteFinishesEverythingIncludingDelayedCalls) {
    Runtime rt;
    SceneObject* o = SceneObject::Create("o");
    Journal j;
    Tweens::LocalMoveY(o, 8, 2).OnComplete(j.Mark("move"));
    Tweens::DelayedCall(8, j.Mark("call"));
    rt.RunFrames(3);
    // Both are far from their end (2 s and 8 s) on frame 3. The call finishes them on the spot,
    // before another frame runs, and the callbacks come in the order in which the tweens were
    // made.
    EXPECT_EQ(Tweens::KillAll(true), 2);
    EXPECT_EQ(LocalPos(o).y, 8);
    EXPECT_EQ(j.entries, (Entries{{"move", 3}, {"call", 3}}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Tween, TweenDiesSilentlyWhenItsTargetGoes) {
    struct Case {
        const char* name;
        std::function<Tween(SceneObject* parent, SceneObject* child)> make;
        std::function<void(SceneObject* parent, SceneObject* child)> destroy;
    };
    // The rows separate the ways in which a target can vanish: directly, through its parent, as a
    // component removed from an object that stays, through the object that holds the component, or
    // as the link of a call that has no target.
    const Case cases[] = {
        {"object", [](SceneObject*, SceneObject* c) { return Tweens::MoveX(c, 5, 1); },
         [](SceneObject*, SceneObject* c) { Destroy(c); }},
        {"parent of the object", [](SceneObject*, SceneObject* c) { return Tweens::LocalMoveX(c, 5, 1); },
         [](SceneObject* p, SceneObject*) { Destroy(p); }},
        {"component",
         [](SceneObject*, SceneObject* c) { return Tweens::Fade(c->GetComponent<SpriteRenderer>(), 0, 1); },
         [](SceneObject*, SceneObject* c) { Destroy(c->GetComponent<SpriteRenderer>()); }},
        {"object of the component",
         [](SceneObject*, SceneObject* c) { return Tweens::Fade(c->GetComponent<SpriteRenderer>(), 0, 1); },
         [](SceneObject* p, SceneObject*) { Destroy(p); }},
        {"linked owner of a delayed call",
         [](SceneObject* p, SceneObject*) { return Tweens::DelayedCall(1, [] {}).SetLink(p); },
         [](SceneObject* p, SceneObject*) { Destroy(p); }},
        {"shake", [](SceneObject*, SceneObject* c) { return Tweens::ShakePosition(c, 1, 2); },
         [](SceneObject*, SceneObject* c) { Destroy(c); }},
    };
    for (const Case& c : cases) {
        Runtime rt;
        SceneObject* parent = SceneObject::Create("stage");
        SceneObject* child = SceneObject::Create("child", parent);
        // Added in each case, as the fade rows look the renderer up on the child.
        child->AddComponent<SpriteRenderer>();
        bool completed = false;
        Tween t = c.make(parent, child).OnComplete([&] { completed = true; });
        rt.RunFor(0.5f);
        c.destroy(parent, child);
        // Checked before the next frame runs, so the handle must report the loss at once and not
        // after a later clean-up.
        EXPECT_FALSE(t.IsActive()) << c.name << ": dead from the moment Destroy is called";
        // Together with the half second before, this passes the full length of the tweens, so a
        // completion callback that was still alive would have fired by now.
        rt.RunFor(1.5f);
        EXPECT_FALSE(completed) << c.name;
        t.Kill(true);  // a handle to a dead tween is harmless
        EXPECT_FALSE(completed) << c.name;
        EXPECT_EQ(Tweens::ActiveCount(), 0) << c.name;
    }
}

TEST(Tween, SequencePlacesAppendJoinInsertIntervalsAndCallbacks) {
    Runtime rt;
    Journal j;
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    // Times in the notes on the right are on the sequence's own timeline. The delay set further
    // down shifts them by 30 frames: the tween ending at 1 completes on frame 90, the one ending
    // at 1.25 on frame 105.
    TweenSequence s = Tweens::Sequence();
    s.Append(Tweens::MoveX(a, 1, 1).OnComplete(j.Mark("a")));   // 0 .. 1
    s.Join(Tweens::MoveY(b, 1, 0.5f).OnComplete(j.Mark("b")));  // 0 .. 0.5
    // Extends the end of the timeline from 1 to 1.5. Join and Insert place their tweens inside it,
    // so the sequence ends at 1.5, on frame 120.
    s.AppendInterval(0.5f);                                     // timeline 1.5
    s.AppendCallback(j.Mark("callback"));                       // at 1.5
    s.Insert(0.25f, Tweens::MoveZ(b, 2, 0.25f)                  // 0.5 .. 0.75 (its delay counts)
                        .SetDelay(0.25f)
                        .OnStart(j.Mark("c start"))
                        .OnComplete(j.Mark("c")));
    // Join lines up with the item placed last, here the inserted one, and takes the 0.25 at which
    // that was inserted, not the 0.5 at which it starts moving after its delay.
    s.Join(Tweens::ScaleX(a, 3, 1).OnComplete(j.Mark("d")));  // 0.25 .. 1.25
    s.SetDelay(0.5f).OnStart(j.Mark("seq start")).OnComplete(j.Mark("seq"));
    rt.RunFor(3);
    // Several events share a frame, and their order is part of the check. On frame 60 the tween
    // that ends reports before the one that starts, and on frame 120 the callback at the very end
    // of the timeline comes before the completion of the sequence.
    EXPECT_EQ(j.entries, (Entries{{"seq start", 30},
                                  {"b", 60},
                                  {"c start", 60},
                                  {"c", 75},
                                  {"a", 90},
                                  {"d", 105},
                                  {"callback", 120},
                                  {"seq", 120}}));
    EXPECT_EQ(LocalPos(a), (Vec3{1, 0, 0}));
    EXPECT_EQ(LocalPos(b), (Vec3{0, 1, 2}));
    EXPECT_FALSE(s.IsActive());
}

TEST(Tween, SequenceHandsOverBetweenTweensOfOneValueAndLoops) {
    auto build = [](SceneObject* o, int* laps, LoopType type) {
        TweenSequence s = Tweens::Sequence();
        s.Append(Tweens::LocalMoveX(o, 4, 1).SetEase(Ease::Linear));
        s.Append(Tweens::LocalMoveX(o, 0, 1).SetEase(Ease::Linear));
        // Copies the pointer and not a reference to the parameter, as the callback runs long after
        // this lambda has returned.
        s.AppendCallback([laps] { ++*laps; });
        s.SetLoops(2, type);
        return s;
    };
    {
        Runtime rt;
        SceneObject* o = SceneObject::Create("o");
        int laps = 0;
        build(o, &laps, LoopType::Restart);
        rt.Step(1.5f);  // one long frame crosses the first tween: the second starts from its end
        EXPECT_NEAR(LocalPos(o).x, 2, 1e-4f);
        // 2.5 s in total. The frame crosses the end of the first loop at 2 s, so the callback
        // fires once, and the restarted first tween is halfway from 0 to 4.
        rt.Step(1.0f);
        EXPECT_NEAR(LocalPos(o).x, 2, 1e-4f) << "second loop, half a second into the first tween";
        EXPECT_EQ(laps, 1);
        rt.RunFor(2);
        EXPECT_EQ(LocalPos(o).x, 0);
        EXPECT_EQ(laps, 2);
    }
    {
        // Played forwards then backwards: on the way back the later tween
        // hands the value back to the earlier one.
        Runtime rt;
        SceneObject* o = SceneObject::Create("o");
        TweenSequence s = Tweens::Sequence();
        s.Append(Tweens::LocalMoveX(o, 4, 1).SetEase(Ease::Linear));
        s.Append(Tweens::LocalMoveX(o, 8, 1).SetEase(Ease::Linear));
        s.SetLoops(2, LoopType::Yoyo);
        // The first 2 s go 0, 4, 8. Half a second of the way back takes the second tween from 8 to
        // 6.
        rt.RunFor(2.5f);
        EXPECT_NEAR(LocalPos(o).x, 6, 1e-3f);
        // At 3.5 s the way back is 1.5 s long: the second tween is undone completely and the first
        // one halfway, from 4 to 2.
        rt.Step(1.0f);  // one long frame back across both tweens
        EXPECT_NEAR(LocalPos(o).x, 2, 1e-3f);
        rt.RunFor(1);
        EXPECT_EQ(LocalPos(o).x, 0);
        EXPECT_FALSE(s.IsActive());
    }
    {
        // A sequence inside a looping sequence starts over with each loop.
        Runtime rt;
        SceneObject* o = SceneObject::Create("o");
        int laps = 0;
        TweenSequence inner = Tweens::Sequence();
        inner.Append(Tweens::LocalMoveX(o, 4, 1).SetEase(Ease::Linear)).AppendCallback([&] { ++laps; });
        TweenSequence outer = Tweens::Sequence();
        // One lap of the outer sequence lasts 1.5 s: the interval of 0.5 s and then the inner
        // second. After 1 s the inner move is therefore halfway, at 2.
        outer.AppendInterval(0.5f).Append(inner).SetLoops(2);
        rt.RunFor(1);
        EXPECT_NEAR(LocalPos(o).x, 2, 1e-3f);
        // 1.75 s is 0.25 s into the second lap. The inner sequence has been rewound, which puts x
        // back to 0 even though its move has not begun again.
        rt.RunFor(0.75f);
        EXPECT_EQ(laps, 1);
        EXPECT_EQ(LocalPos(o).x, 0) << "back at the start, in the interval of the second loop";
        rt.RunFor(1.25f);
        EXPECT_EQ(LocalPos(o).x, 4);
        EXPECT_EQ(laps, 2);
        EXPECT_FALSE(inner.IsActive());
    }
}

TEST(Tween, EndlessSequenceStopsWithItsLinkAndCompletesWithCallbacks) {
    Runtime rt;
    SceneObject* stage = SceneObject::Create("stage");
    SceneObject* wave = SceneObject::Create("wave", stage);
    int laps = 0;
    TweenSequence s = Tweens::Sequence();
    s.Append(Tweens::LocalMoveY(wave, -1, 4).SetEase(Ease::InOutQuad));
    s.Append(Tweens::LocalMoveY(wave, 1, 6).SetEase(Ease::InOutQuad));
    s.AppendCallback([&] { ++laps; });
    // The tweens are bound to the wave, while the link binds the sequence itself to the stage.
    // That is why asking about the stage finds it further down.
    s.SetLoops(-1).SetLink(stage);
    // One lap is 4 + 6 = 10 s, so 25 s is two laps and half of a third, before its callback at the
    // end.
    rt.RunFor(25);
    EXPECT_EQ(laps, 2);
    EXPECT_TRUE(s.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(stage));
    s.Complete();
    EXPECT_EQ(laps, 3) << "the callback not yet reached in this lap fires on the way to the end";
    EXPECT_EQ(LocalPos(wave).y, 1);

    TweenSequence again = Tweens::Sequence();
    again.Append(Tweens::LocalMoveY(wave, -1, 4)).SetLoops(-1).SetLink(stage);
    rt.RunFor(1);
    // Destroying the parent takes the wave along too, so the nested tween loses its target at the
    // same time as the sequence loses its link. The active count shows that neither is left
    // behind.
    Destroy(stage);
    rt.Step();
    EXPECT_FALSE(again.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Tween, SequenceRefusesChangesOnceItPlaysAndNestedKills) {
    Runtime rt;
    // Has to exist before the calls that are expected to log, since the checks look for their
    // messages in it.
    Log::Capture capture;
    SceneObject* o = SceneObject::Create("o");
    TweenSequence s = Tweens::Sequence();
    Tween inner = Tweens::LocalMoveX(o, 1, 1);
    s.Append(inner);
    // The first frame sets the sequence playing; from then on its contents are fixed.
    rt.Step();
    inner.Kill();
    EXPECT_TRUE(capture.Contains("kill the sequence"));
    // The sequence doesn't take this tween, but the tween itself already exists and so plays
    // independently, which the check on y relies on.
    s.Append(Tweens::LocalMoveY(o, 1, 1));
    EXPECT_TRUE(capture.Contains("already playing"));
    rt.RunFor(1.5f);
    EXPECT_EQ(LocalPos(o).x, 1) << "the refused kill left the inner tween running";
    EXPECT_EQ(LocalPos(o).y, 1) << "the refused tween ran on its own";
}

TEST(Tween, DelayedCallsRunOnRealTimeUnlessToldOtherwise) {
    struct Case {
        bool ignore_time_scale;
        long frame_at_scale_zero;  // 0: does not run while the time scale is 0
    };
    // At time scale 0 a call on real time still comes on frame 60, while one on game time waits
    // and gets its second from the 60 frames that run after the scale is back at 1.
    for (Case c : {Case{true, 60}, Case{false, 0}}) {
        Runtime rt;
        Journal j;
        Time::SetTimeScale(0);
        Tweens::DelayedCall(1, j.Mark("call"), c.ignore_time_scale);
        rt.RunFrames(120);
        EXPECT_EQ(j.entries, (c.frame_at_scale_zero ? Entries{{"call", 60}} : Entries{}));
        Time::SetTimeScale(1);
        rt.RunFrames(60);
        // Covers both rows: the real-time call must not fire again, and the held one must have
        // fired by now.
        EXPECT_EQ(j.entries.size(), 1u) << "runs exactly once";
    }
    {
        Runtime rt;
        Journal j;
        // Made without the third argument, so this checks the default: the call comes on frame 60
        // although time is stopped.
        Tweens::DelayedCall(1, j.Mark("default"));
        Time::SetTimeScale(0);
        rt.RunFrames(60);
        EXPECT_EQ(j.entries, (Entries{{"default", 60}}));
    }
}

TEST(Tween, UnscaledTweensIgnoreTheTimeScale) {
    Runtime rt;
    SceneObject* game = SceneObject::Create("game");
    SceneObject* real = SceneObject::Create("real");
    SceneObject* half = SceneObject::Create("half");
    Tweens::LocalMoveX(game, 1, 1);
    Tweens::LocalMoveX(real, 1, 1).SetIgnoreTimeScale();
    Time::SetTimeScale(0);
    // 60 frames are one real second but no game time, so the unscaled move finishes and the other
    // has not moved at all.
    rt.RunFrames(60);
    EXPECT_EQ(LocalPos(game).x, 0);
    EXPECT_EQ(LocalPos(real).x, 1);
    Time::SetTimeScale(0.5f);
    // At half scale 60 frames are half a second of game time, so a linear move is at 0.5. The
    // default easing would put it at 0.75.
    Tweens::LocalMoveX(half, 1, 1).SetEase(Ease::Linear);
    rt.RunFrames(60);
    EXPECT_NEAR(LocalPos(half).x, 0.5f, 1e-3f);
}

TEST(Tween, CallbacksMayMakeKillAndCompleteTweens) {
    Runtime rt;
    Journal j;
    SceneObject* o = SceneObject::Create("o");
    SceneObject* other = SceneObject::Create("other");
    // Declared on its own so that the callback can capture the handle by reference and look at it
    // later, after it has been assigned.
    Tween first;
    first = Tweens::LocalMoveX(o, 1, 0.5f).OnComplete([&] {
        j.Mark("first")();
        // The tween already counts as finished while its own completion callback runs.
        EXPECT_FALSE(first.IsActive());
        Tweens::LocalMoveY(o, 1, 0.5f).OnComplete([&] {
            j.Mark("second")();
            // Finishes the five-second move on frame 60, right after the entry for the second. The
            // tween whose callback is running is not completed a second time, as the list of
            // entries shows.
            Tweens::KillAll(true);  // completes the slow one from inside the pass
            // Made after KillAll, so it isn't swept up with the rest. 0.25 s is 15 frames, which
            // puts it on frame 75.
            Tweens::DelayedCall(0.25f, j.Mark("third"));
        });
    });
    Tweens::LocalMoveX(other, 9, 5).OnComplete(j.Mark("slow"));
    // Many tweens made at once in one callback: the list grows during the pass.
    Tweens::DelayedCall(0.1f, [&] {
        // Due about 0.1 s after they are made, so they are long gone when KillAll runs on frame
        // 60.
        for (int i = 0; i < 200; ++i) Tweens::DelayedCall(0.1f, [] {});
    });
    rt.RunFor(2);
    EXPECT_EQ(j.entries, (Entries{{"first", 30}, {"second", 60}, {"slow", 60}, {"third", 75}}));
    EXPECT_EQ(LocalPos(other).x, 9);
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // The handle of a finished tween is inert.
    first.SetDelay(3).SetLoops(2).OnComplete([&] { j.Mark("late")(); });
    first.Kill(true);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(j.entries.size(), 4u);
}

TEST(Tween, ShortcutsTweenTheirPropertyAndAreBoundToTheirComponent) {
    // One object carries all the components, so a shortcut that bound its tween to the object
    // instead of the component, or the other way round, would fail the IsTweening check.
    struct Rig {
        SceneObject* parent;
        SceneObject* o;
        SpriteRenderer* sr;
        Image* img;
        CanvasGroup* group;
        AudioSource* audio;
        RectTransform* rect;
    };
    struct Case {
        const char* name;
        std::function<Tween(Rig&)> make;
        std::function<float(Rig&)> read;
        float expected;
        std::function<Object*(Rig&)> bound;
    };
    auto object = [](Rig& r) -> Object* { return r.o; };
    // The parent stands at (10, 3, 0), which separates world from local moves. A world move to x =
    // 12 gives local 2, a local move to 12 gives world 22, and a world y of 7 gives local 4. The
    // anchored x starts at 100, so the relative -160 ends at -60.
    const Case cases[] = {
        {"world move",
         [](Rig& r) {
             return Tweens::Move(r.o, {12, 5, 0}, 1);
         },
         [](Rig& r) { return LocalPos(r.o).x; }, 2, object},
        {"local move",
         [](Rig& r) {
             return Tweens::LocalMove(r.o, {12, 5, 0}, 1);
         },
         [](Rig& r) { return r.o->transform().position().x; }, 22, object},
        {"world y", [](Rig& r) { return Tweens::MoveY(r.o, 7, 1); }, [](Rig& r) { return LocalPos(r.o).y; },
         4, object},
        {"local rotate", [](Rig& r) { return Tweens::LocalRotate(r.o, 45, 1); },
         [](Rig& r) { return r.o->transform().localEulerZ(); }, 45, object},
        {"uniform scale", [](Rig& r) { return Tweens::Scale(r.o, 0.5f, 1); },
         [](Rig& r) { return r.o->transform().localScale().z; }, 0.5f, object},
        {"scale y", [](Rig& r) { return Tweens::ScaleY(r.o, 3, 1); },
         [](Rig& r) { return r.o->transform().localScale().y; }, 3, object},
        {"sprite fade", [](Rig& r) { return Tweens::Fade(r.sr, 0.25f, 1); },
         [](Rig& r) { return r.sr->color.a; }, 0.25f, [](Rig& r) -> Object* { return r.sr; }},
        {"sprite tint",
         [](Rig& r) {
             return Tweens::Tint(r.sr, Color{0.2f, 0.4f, 0.6f, 0.8f}, 1);
         },
         [](Rig& r) { return r.sr->color.b; }, 0.6f, [](Rig& r) -> Object* { return r.sr; }},
        {"sprite size",
         [](Rig& r) {
             return Tweens::Resize(r.sr, {3, 2}, 1);
         },
         [](Rig& r) { return r.sr->size.y; }, 2, [](Rig& r) -> Object* { return r.sr; }},
        {"image fade", [](Rig& r) { return Tweens::Fade(r.img, 0, 1); },
         [](Rig& r) { return r.img->color.a; }, 0, [](Rig& r) -> Object* { return r.img; }},
        {"image tint",
         [](Rig& r) {
             return Tweens::Tint(r.img, Color{0, 0.5f, 0.5f, 1}, 1);
         },
         [](Rig& r) { return r.img->color.g; }, 0.5f, [](Rig& r) -> Object* { return r.img; }},
        {"canvas group", [](Rig& r) { return Tweens::Fade(r.group, 0, 1); },
         [](Rig& r) { return r.group->alpha; }, 0, [](Rig& r) -> Object* { return r.group; }},
        {"audio volume", [](Rig& r) { return Tweens::FadeVolume(r.audio, 0.1f, 1); },
         [](Rig& r) { return r.audio->volume; }, 0.1f, [](Rig& r) -> Object* { return r.audio; }},
        {"anchored x", [](Rig& r) { return Tweens::AnchorMoveX(r.rect, -160, 1).SetRelative(); },
         [](Rig& r) { return r.rect->anchoredPosition.x; }, -60, [](Rig& r) -> Object* { return r.rect; }},
        {"anchored position",
         [](Rig& r) {
             return Tweens::AnchorMove(r.rect, {5, 6}, 1);
         },
         [](Rig& r) { return r.rect->anchoredPosition.y; }, 6, [](Rig& r) -> Object* { return r.rect; }},
        {"any float",
         [](Rig& r) {
             // The generic form knows no property by itself: it gets a getter, a setter and the
             // object to bind to. Both lambdas refer to the rig, which must outlive the tween.
             return Tweens::To(
                 r.sr, [&r] { return r.sr->size.x; }, [&r](float v) { r.sr->size.x = v; }, 9.0f, 1);
         },
         [](Rig& r) { return r.sr->size.x; }, 9, [](Rig& r) -> Object* { return r.sr; }},
    };
    for (const Case& c : cases) {
        Runtime rt;
        Rig r;
        r.parent = SceneObject::Create("parent");
        r.parent->transform().SetLocalPosition({10, 3, 0});
        r.o = SceneObject::Create("o", r.parent);
        r.sr = r.o->AddComponent<SpriteRenderer>();
        r.img = r.o->AddComponent<Image>();
        r.group = r.o->AddComponent<CanvasGroup>();
        r.audio = r.o->AddComponent<AudioSource>();
        r.rect = r.o->AddComponent<RectTransform>();
        r.rect->anchoredPosition = {100, 40};
        Tween t = c.make(r);
        EXPECT_TRUE(Tweens::IsTweening(c.bound(r))) << c.name;
        // Exactly the duration, with no spare frames, so the tween has to reach its end and go
        // inactive on the last of the 60 frames.
        rt.RunFor(1);
        EXPECT_NEAR(c.read(r), c.expected, 1e-5f) << c.name;
        EXPECT_FALSE(t.IsActive()) << c.name;
    }
}

TEST(Tween, MissingTargetIsLoggedAndGivesAnInactiveHandle) {
    Runtime rt;
    Log::Capture capture;
    SceneObject* gone = SceneObject::Create("gone");
    Ref<SceneObject> ref(gone);
    Destroy(gone);
    // Lets a frame pass, so the destroyed object is really gone by the time the reference is used.
    rt.Step();
    bool completed = false;
    // The setters are chained onto the result without a check, as calling code does, so the
    // inactive handle has to accept them and drop the callback.
    Tween t = Tweens::MoveY(ref, 16, 1.8f).SetDelay(0.4f).OnComplete([&] { completed = true; });
    // A reference that never pointed to anything must be treated like one whose object has been
    // destroyed.
    Tween f = Tweens::Fade(Ref<SpriteRenderer>{}, 0, 1);
    EXPECT_EQ(capture.Count("Tweens::MoveY"), 1);
    EXPECT_EQ(capture.Count("Tweens::Fade"), 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(f.IsActive());
    // Longer than the 0.4 s delay and the 1.8 s move together, so a tween that had been made after
    // all would have completed.
    rt.RunFor(3);
    EXPECT_FALSE(completed);
}

TEST(TweenSceneLoad, UnboundDelayedCallsEndWithTheSceneThatMadeThem) {
    engine::Runtime rt;
    int unbound = 0, linked = 0;
    engine::SceneObject* keeper = engine::SceneObject::Create("keeper");
    // Marked before the scene is cleared, so that the keeper survives the clearing and with it the
    // call linked to it.
    keeper->DontDestroyOnLoad();
    engine::Tweens::DelayedCall(0.5f, [&] { ++unbound; });
    engine::Tweens::DelayedCall(0.5f, [&] { ++linked; }).SetLink(keeper);
    // No frame has run yet and both calls are still waiting, so what happens to them here is
    // decided by the link alone.
    rt.ClearScene();
    rt.RunFor(1.0f);
    EXPECT_EQ(unbound, 0);
    EXPECT_EQ(linked, 1) << "a call linked to an object kept across loads goes on";
}
