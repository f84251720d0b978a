// Animators: controllers read from data, triggers and bools driving
// transitions, clip keys applied on time, and events that fire exactly once
// per pass however long a frame is. The test controllers are
// data/anim/door.yaml (a one-shot swing with an exit time) and
// data/anim/lamp.yaml (a looping blink).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// Receives the animation events of both test controllers and records them.
struct AnimReceiver : Component {
    std::vector<std::string> calls;
    std::function<void(const std::string&)> hook;  // runs inside the event
    // Kept apart from the recorded name, so that Count("OnBlinkDark") matches whatever the
    // argument was.
    float dark_arg = 0;

    // Matches the whole recorded string, so a call with an argument is counted as "OnSound(3)",
    // not "OnSound".
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    // The call is stored before the hook runs, so an event whose hook switches off or destroys the
    // object still shows in the list.
    void Record(const std::string& call) {
        calls.push_back(call);
        if (hook) hook(call);
    }
    void Event_Creak() { Record("Event_Creak"); }
    void OnSound(int n) { Record("OnSound(" + std::to_string(n) + ")"); }
    void Event_Opened() { Record("Event_Opened"); }
    void OnBlinkStart() { Record("OnBlinkStart"); }
    void OnBlinkDark(float f) {
        dark_arg = f;
        Record("OnBlinkDark");
    }
    // The controllers name their event methods as strings; these bindings are what those names are
    // matched against, so a method left out here would count as missing in template validation.
    static void Reflect(Binder& b) {
        b.method("Event_Creak", &AnimReceiver::Event_Creak);
        b.method("OnSound", &AnimReceiver::OnSound);
        b.method("Event_Opened", &AnimReceiver::Event_Opened);
        b.method("OnBlinkStart", &AnimReceiver::OnBlinkStart);
        b.method("OnBlinkDark", &AnimReceiver::OnBlinkDark);
    }
};

// Points the resource root at the test data and builds the door or the lamp on demand. The root,
// the controller cache, the log echo and the time scale outlive a test, so TearDown puts them
// back; the runtime and the pointers are new for each test.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ComponentRegistry::Instance().Register<AnimReceiver>("AnimReceiver");
        saved_root_ = Resources::Root();
        Resources::SetRoot(MURKHOLD_TEST_DATA);
        // Load returns cached controllers, so the cache is emptied once the root has changed;
        // otherwise a controller read under another root could be handed out.
        AnimatorController::ClearCache();
        Log::SetEcho(false);
        // A power of two, so that clip times land exactly on keys.
        rt.SetFrameTime(0.125f);
    }
    void TearDown() override {
        // Reset here as well as in the test that changes it, because a failed ASSERT leaves a test
        // early.
        Time::SetTimeScale(1.0f);
        Log::SetEcho(true);
        AnimatorController::ClearCache();
        Resources::SetRoot(saved_root_);
    }

    // "Door" with the animator, its child "Leaf" (a sprite) and, under it,
    // the inactive "Glow".
    SceneObject* MakeDoor() {
        door = SceneObject::Create("Door");
        leaf = SceneObject::Create("Leaf", door);
        leaf_sprite = leaf->AddComponent<SpriteRenderer>();
        glow = SceneObject::Create("Glow", leaf);
        glow->SetActive(false);
        receiver = door->AddComponent<AnimReceiver>();
        anim = door->AddComponent<Animator>();
        anim->controller = AnimatorController::Load("anim/door");
        return door;
    }
    // Writes the same receiver and anim members as MakeDoor, so the later call wins; a test that
    // needs both objects must copy the first pair before building the second.
    SceneObject* MakeLamp() {
        lamp = SceneObject::Create("Lamp");
        lamp_sprite = lamp->AddComponent<SpriteRenderer>();
        receiver = lamp->AddComponent<AnimReceiver>();
        anim = lamp->AddComponent<Animator>();
        anim->controller = AnimatorController::Load("anim/lamp");
        return lamp;
    }

    Runtime rt;
    std::filesystem::path saved_root_;
    SceneObject *door = nullptr, *leaf = nullptr, *glow = nullptr, *lamp = nullptr;
    SpriteRenderer *leaf_sprite = nullptr, *lamp_sprite = nullptr;
    AnimReceiver* receiver = nullptr;
    Animator* anim = nullptr;
};

std::vector<std::string> TemplateErrors(const std::string& yaml) {
    Value v;
    std::string err;
    // A parse failure comes back as the only error, so a mistyped row cannot pass for a valid
    // template.
    if (!Value::ParseYaml(yaml, "door.yaml", v, err)) return {err};
    Template t;
    t.path = "door";
    t.root = v;
    return t.Validate();
}

}  // namespace

TEST_F(AnimatorTest, TriggerPlaysTheClipKeysAndEventsOnTime) {
    MakeDoor();
    ASSERT_NE(anim->controller, nullptr);
    // One frame before the trigger shows that the door rests in its default state when nothing is
    // set.
    rt.Step();
    EXPECT_EQ(anim->CurrentStateName(), "closed");

    anim->SetTrigger("open");
    struct Row {
        // Counted from the trigger, not from the previous row. The first row already expects y at
        // 1.25: the frame that takes the transition also plays its full 1/8 s in the new state.
        int frames;  // since the trigger, 1/8 s each
        float y, rotation, alpha;
        bool glow;
        std::vector<std::string> calls;
        const char* state;
    } rows[] = {
        {1, 1.25f, 22.5f, 0.9375f, false, {}, "opening"},
        {2, 2.5f, 45, 0.875f, false, {"Event_Creak"}, "opening"},
        {4, 5, 90, 0.75f, true, {"Event_Creak", "OnSound(3)"}, "opening"},
        {6, 7.5f, 90, 0.625f, true, {"Event_Creak", "OnSound(3)"}, "opening"},
        // The exit time is reached: the swing's last keys, then the open pose.
        {8, 10, 90, 0.5f, true, {"Event_Creak", "OnSound(3)", "Event_Opened"}, "opened"},
        {12, 10, 90, 0.5f, true, {"Event_Creak", "OnSound(3)", "Event_Opened"}, "opened"},
    };
    int run = 0;
    for (const Row& row : rows) {
        // Runs only the difference to the row before: the counts 1, 2, 4, 6, 8, 12 become runs of
        // 1, 1, 2, 2, 2 and 4 frames.
        rt.RunFrames(row.frames - run);
        run = row.frames;
        SCOPED_TRACE("after " + std::to_string(row.frames) + " frames");
        EXPECT_FLOAT_EQ(door->transform().localPosition().y, row.y);
        EXPECT_FLOAT_EQ(leaf->transform().localEulerZ(), row.rotation);
        EXPECT_FLOAT_EQ(leaf_sprite->color.a, row.alpha);
        EXPECT_EQ(glow->activeSelf(), row.glow);
        EXPECT_EQ(receiver->calls, row.calls);
        EXPECT_EQ(anim->CurrentStateName(), row.state);
    }
    EXPECT_FALSE(anim->GetTrigger("open")) << "the transition consumed it";
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionUsesIt) {
    MakeDoor();
    anim->SetTrigger("slam");  // only the open door slams
    rt.RunFrames(3);
    EXPECT_EQ(anim->CurrentStateName(), "closed");
    EXPECT_TRUE(anim->GetTrigger("slam"));

    anim->SetTrigger("open");
    // Eight frames of 1/8 s are exactly the 1 s swing, so the eighth one both reaches "opened" and
    // leaves it again for "closed".
    rt.RunFrames(8);
    // The door reached "opened" and the waiting slam took it back at once.
    EXPECT_EQ(receiver->Count("Event_Opened"), 1);
    EXPECT_EQ(anim->CurrentStateName(), "closed");
    EXPECT_FALSE(anim->GetTrigger("slam"));
    // The y of 0 shows that the closed pose was applied in that same frame, not just that the
    // state name changed.
    EXPECT_FLOAT_EQ(door->transform().localPosition().y, 0);

    // Set and reset before any frame runs, so no transition gets to see the trigger.
    anim->SetTrigger("open");
    anim->ResetTrigger("open");
    rt.RunFrames(2);
    EXPECT_EQ(anim->CurrentStateName(), "closed");
}

// A trigger is consumed only when the whole transition is taken. While "locked" blocks it the
// trigger stays set, so unlocking alone is enough to open the door without a second trigger.
TEST_F(AnimatorTest, BoolConditionsHoldATriggeredTransition) {
    MakeDoor();
    anim->SetBool("locked", true);
    anim->SetTrigger("open");
    rt.RunFrames(4);
    EXPECT_EQ(anim->CurrentStateName(), "closed");
    EXPECT_TRUE(anim->GetTrigger("open"));

    anim->SetBool("locked", false);
    rt.Step();
    EXPECT_EQ(anim->CurrentStateName(), "opening");
    EXPECT_FALSE(anim->GetBool("locked"));
}

// A blink pass lasts 0.5 s and its way out lies at half a pass. Once "on" is cleared the lamp has
// to wait for the next such point, even when it has already played several passes.
TEST_F(AnimatorTest, ExitTimeOnALoopWaitsForItsPointInAPass) {
    MakeLamp();
    anim->SetBool("on", true);
    rt.RunFrames(11);  // 0.25 of a pass per frame: at 2.75
    EXPECT_EQ(anim->CurrentStateName(), "blinking");
    EXPECT_FLOAT_EQ(anim->NormalizedTime(), 2.75f);
    EXPECT_FLOAT_EQ(lamp_sprite->color.a, 0.5f);

    anim->SetBool("on", false);
    rt.Step();  // 3.0: this pass's half is behind, the next one is ahead
    EXPECT_EQ(anim->CurrentStateName(), "blinking");
    rt.RunFrames(2);  // 3.5
    EXPECT_EQ(anim->CurrentStateName(), "dark");
    // Starts fire at 0, 1, 2 and 3, darks at 0.5, 1.5, 2.5 and 3.5: the event that sits on the
    // exit point still fires before the state is left.
    EXPECT_EQ(receiver->Count("OnBlinkStart"), 4);
    EXPECT_EQ(receiver->Count("OnBlinkDark"), 4);
    EXPECT_FLOAT_EQ(receiver->dark_arg, 0.25f);

    // A long frame stops at the exit point: the blink does not run on past it.
    Destroy(lamp);
    rt.Step();
    MakeLamp();
    anim->SetBool("on", true);
    // One normal frame brings the blink to 0.25, ahead of the exit point at 0.5. The 2 s frame
    // that follows could cover four more passes, yet must leave after a quarter of one. The new
    // lamp has a new receiver, so its counts begin at zero.
    rt.Step();
    anim->SetBool("on", false);
    rt.SetFrameTime(2.0f);
    rt.Step();
    EXPECT_EQ(anim->CurrentStateName(), "dark");
    EXPECT_EQ(receiver->Count("OnBlinkStart"), 1);
    EXPECT_EQ(receiver->Count("OnBlinkDark"), 1);
}

// The same 2 s are cut into 32, 16, 4 and 1 frames, and the counts must not differ. The shortest
// frame advances an eighth of a pass, the longest all four passes at once, so both skipped and
// doubled events would show.
TEST_F(AnimatorTest, EventsFireOncePerPassWhateverTheFrameLength) {
    struct Case {
        float frame_time;
        int frames;  // 2 s in all: four passes of the blink
    } cases[] = {{0.0625f, 32}, {0.125f, 16}, {0.5f, 4}, {2.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("frame time " + std::to_string(c.frame_time));
        MakeLamp();
        rt.SetFrameTime(c.frame_time);
        anim->SetBool("on", true);
        rt.RunFrames(c.frames);
        // Starts at 0, 1, 2, 3 and the fifth pass's at exactly 4; darks at 0.5 .. 3.5.
        EXPECT_EQ(receiver->Count("OnBlinkStart"), 5);
        EXPECT_EQ(receiver->Count("OnBlinkDark"), 4);
        EXPECT_FLOAT_EQ(anim->NormalizedTime(), 4.0f);
        Destroy(lamp);
        rt.Step();
    }
}

// A 5 s frame is five times the length of the swing. The events must still come in clip order, and
// the final keys must be applied before the open state takes over, or y and alpha would stop short
// of 10 and 0.5.
TEST_F(AnimatorTest, HugeFrameRunsThroughTheExitTimeIntoTheNextState) {
    MakeDoor();
    rt.SetFrameTime(5.0f);
    anim->SetTrigger("open");
    rt.Step();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Event_Creak", "OnSound(3)", "Event_Opened"}));
    EXPECT_EQ(anim->CurrentStateName(), "opened");
    EXPECT_FLOAT_EQ(door->transform().localPosition().y, 10);
    EXPECT_FLOAT_EQ(leaf_sprite->color.a, 0.5f);
    EXPECT_TRUE(glow->activeSelf());
}

// The frame is long enough to play the whole swing, so without the handler all three events would
// fire and the glow would be on. The handler acts at the first event, and neither later events nor
// the pose may follow it.
TEST_F(AnimatorTest, HandlerThatSwitchesOffOrDestroysItsObjectStopsTheClip) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroy" : "deactivate");
        MakeDoor();
        // Captured by value, so the hook keeps acting on this round's door whatever the fixture
        // member points to later.
        SceneObject* target = door;
        receiver->hook = [target, destroy](const std::string& call) {
            if (call != "Event_Creak") return;
            if (destroy)
                Destroy(target);
            else
                target->SetActive(false);
        };
        rt.SetFrameTime(5.0f);
        anim->SetTrigger("open");
        rt.Step();
        if (destroy) {
            EXPECT_EQ(FindObject("Door"), nullptr);
            // The receiver and the animator belonged to the destroyed door, so the checks below
            // cannot use them. This is the last round of the loop, so the 5 s frame time left set
            // does not reach another one.
            continue;
        }
        EXPECT_EQ(receiver->calls, std::vector<std::string>{"Event_Creak"});
        EXPECT_FALSE(glow->activeSelf()) << "no pose after the handler";

        // Cleared before the door is switched on again, so that only the animator decides what
        // happens next.
        receiver->hook = nullptr;
        door->SetActive(true);
        // Checked before any frame runs: activation itself puts the animator back at the start of
        // its default state.
        EXPECT_EQ(anim->CurrentStateName(), "closed");
        EXPECT_FLOAT_EQ(anim->NormalizedTime(), 0);
        rt.Step();
        EXPECT_EQ(anim->CurrentStateName(), "closed");
        // The "open" trigger was used up by the interrupted swing, so even another 5 s frame plays
        // nothing and the creak remains the only call.
        EXPECT_EQ(receiver->calls.size(), 1u);
        Destroy(door);
        rt.SetFrameTime(0.125f);
        rt.Step();
    }
}

// The handler sets the int that an "any" transition tests. The animator has to look at its
// transitions again right after the event at 0.25 s, not at the end of the 2 s frame, or further
// blinks would be counted.
TEST_F(AnimatorTest, HandlerThatOpensATransitionLeavesTheStateAtThatEvent) {
    MakeLamp();
    receiver->hook = [this](const std::string& call) {
        if (call == "OnBlinkDark") anim->SetInteger("count", 3);
    };
    rt.SetFrameTime(2.0f);
    anim->SetBool("on", true);
    rt.Step();
    EXPECT_EQ(anim->CurrentStateName(), "dark");
    EXPECT_EQ(receiver->Count("OnBlinkStart"), 1);
    EXPECT_EQ(receiver->Count("OnBlinkDark"), 1);
    EXPECT_EQ(anim->GetInteger("count"), 3);
    // The rest of the frame (1.75 s) went to the fade.
    EXPECT_FLOAT_EQ(anim->NormalizedTime(), 3.5f);
    // Another 2 s add 4 to the normalized time. A transition that re-entered its own state while
    // "count" is still 3 would have put it back near 0.
    rt.Step();
    EXPECT_EQ(anim->CurrentStateName(), "dark");
    EXPECT_FLOAT_EQ(anim->NormalizedTime(), 7.5f)
        << "an \"any\" transition on an int does not restart its state";
    EXPECT_FLOAT_EQ(lamp_sprite->color.a, 0);
}

// Switching off loses the state and its time but not the parameters. As "on" is still true, the
// first frame after reactivation goes straight back to blinking and plays its 1/8 s, a quarter of
// a pass.
TEST_F(AnimatorTest, ReactivationRestartsFromTheDefaultStateAndKeepsParameters) {
    MakeLamp();
    anim->SetBool("on", true);
    rt.RunFrames(3);
    EXPECT_EQ(anim->CurrentStateName(), "blinking");
    EXPECT_EQ(receiver->Count("OnBlinkStart"), 1);

    lamp->SetActive(false);
    rt.RunFrames(2);
    lamp->SetActive(true);
    EXPECT_EQ(anim->CurrentStateName(), "dark");
    EXPECT_TRUE(anim->GetBool("on"));
    rt.Step();
    EXPECT_EQ(anim->CurrentStateName(), "blinking");
    EXPECT_FLOAT_EQ(anim->NormalizedTime(), 0.25f);
    EXPECT_EQ(receiver->Count("OnBlinkStart"), 2) << "the blink starts over";
}

TEST_F(AnimatorTest, AnimatorEnabledByAnEventIsPosedInThatFrame) {
    // The lamp waits switched off, its sprite faint; the door's creak shows
    // it. The frame that shows it must draw its entry pose (the fade starts
    // at full alpha), not the sprite as it stood.
    MakeLamp();
    lamp->SetActive(false);
    lamp_sprite->color.a = 0.25f;
    // MakeDoor overwrites anim and receiver, so the lamp's are copied first.
    Animator* lamp_anim = anim;
    AnimReceiver* lamp_receiver = receiver;
    MakeDoor();
    receiver->hook = [this](const std::string& call) {
        if (call == "Event_Creak") lamp->SetActive(true);
    };
    anim->SetTrigger("open");
    // The creak lies at 0.25 s of the swing, so the second frame is the one that shows the lamp.
    rt.RunFrames(2);
    ASSERT_EQ(receiver->Count("Event_Creak"), 1);
    EXPECT_EQ(lamp_anim->CurrentStateName(), "dark");
    EXPECT_FLOAT_EQ(lamp_sprite->color.a, 1) << "posed at its entry in the frame it was shown";
    EXPECT_FLOAT_EQ(lamp_anim->NormalizedTime(), 0) << "no time of that frame is played";
    rt.Step();
    // One frame is 0.125 s of the 0.5 s fade, which takes a quarter off the full alpha.
    EXPECT_FLOAT_EQ(lamp_sprite->color.a, 0.75f) << "it plays from the next frame";
    EXPECT_TRUE(lamp_receiver->calls.empty());
}

// After two frames y is 2.5 times the speed and the time scale: 2.5 * 0.5 * 0.5 = 0.625 in the
// last row. Unscaled animators leave the time scale out, so they move even at 0.
TEST_F(AnimatorTest, SpeedTimeScaleAndUnscaledTime) {
    struct Case {
        float speed;
        bool unscaled;
        float time_scale;
        float y;  // after two frames of 1/8 s
    } cases[] = {
        {1, false, 1, 2.5f},         {2, false, 1, 5}, {1, false, 0, 0}, {1, true, 0, 2.5f},
        {0.5f, false, 0.5f, 0.625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + " unscaled " + std::to_string(c.unscaled) +
                     " scale " + std::to_string(c.time_scale));
        MakeDoor();
        anim->speed = c.speed;
        anim->updateUnscaled = c.unscaled;
        Time::SetTimeScale(c.time_scale);
        anim->SetTrigger("open");
        rt.RunFrames(2);
        // Holds for the row with time scale 0 as well: the transition is taken although no time
        // passes, and only the pose stays at its start.
        EXPECT_EQ(anim->CurrentStateName(), "opening");
        EXPECT_FLOAT_EQ(door->transform().localPosition().y, c.y);
        Time::SetTimeScale(1);
        Destroy(door);
        rt.Step();
    }
}

TEST_F(AnimatorTest, UnknownNamesLogAnErrorAndChangeNothing) {
    MakeDoor();
    struct Case {
        std::function<void(Animator&)> call;
        const char* logged;
    } cases[] = {
        {[](Animator& a) { a.SetTrigger("knock"); },
         "SetTrigger(\"knock\"): controller 'anim/door' has no such parameter"},
        {[](Animator& a) { a.SetBool("open", true); }, "'open' is a trigger, not a bool"},
        {[](Animator& a) { a.SetInteger("locked", 1); }, "'locked' is a bool, not an int"},
        {[](Animator& a) { a.Play("ajar"); }, "Play(\"ajar\"): controller 'anim/door' has no such state"},
        {[](Animator& a) { (void)a.GetFloat("open"); }, "'open' is a trigger, not a float"},
    };
    for (const Case& c : cases) {
        // Each case has its own capture, so a message logged by an earlier call cannot satisfy a
        // later one.
        Log::Capture log;
        c.call(*anim);
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        EXPECT_TRUE(log.Contains("Animator on '")) << "names the object";
    }
    rt.Step();
    EXPECT_EQ(anim->CurrentStateName(), "closed");
    // SetBool("open", true) was among the calls above; a wrong-typed setter must not set the
    // trigger.
    EXPECT_FALSE(anim->GetTrigger("open"));

    Log::Capture log;
    // An animator without a controller must get through both a setter and a frame, and reports an
    // empty state name.
    auto* bare = SceneObject::Create("Bare")->AddComponent<Animator>();
    bare->SetTrigger("open");
    rt.Step();
    EXPECT_TRUE(log.Contains("the animator has no controller"));
    EXPECT_EQ(bare->CurrentStateName(), "");
}

// The swing lasts 1 s, so starting at 0.5 and stepping 1/8 s gives 0.625 of it and y at 6.25. The
// state changes inside Play, before any frame. The creak at 0.25 lies before the start point and
// is not made up for.
TEST_F(AnimatorTest, PlayJumpsToAStateAtANormalisedTime) {
    MakeDoor();
    anim->Play("opening", 0.5f);
    EXPECT_EQ(anim->CurrentStateName(), "opening");
    rt.Step();
    EXPECT_FLOAT_EQ(door->transform().localPosition().y, 6.25f);
    // The event at the start point belongs to the pass that starts there.
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"OnSound(3)"});
}

// Each text has one mistake, and only the first error is compared, as a substring. The message
// must therefore lead with the real cause; the first row also pins down the file name and the path
// to the key.
TEST_F(AnimatorTest, ControllerErrorsNameTheFileAndThePath) {
    struct Case {
        const char* yaml;
        const char* expected;
    } cases[] = {
        {"states: {a: {}}\ntransitions: [{from: a, to: b, exit_time: 1}]",
         "anim/bad.yaml: transitions[0].to: unknown state 'b'"},
        {"states: {a: {}}\ntransitions: [{from: a, to: a, conditions: [go]}]", "unknown parameter 'go'"},
        {"parameters: {go: trigger}\nstates: {a: {}}\ntransitions: [{from: a, to: a, conditions: [\"!go\"]}]",
         "trigger parameter 'go' cannot be tested as '!go'"},
        {"parameters: {n: float}\nstates: {a: {}}\ntransitions: [{from: a, to: a, conditions: [\"n == 1\"]}]",
         "a float is compared with > or <"},
        {"states: {a: {}, b: {}}\ntransitions: [{from: a, to: b}]",
         "a transition without conditions needs an exit_time"},
        {"states: {a: {clip: swing}}", "states.a.clip: unknown clip 'swing'"},
        {"states: {a: {loops: true}}", "states.a.loops: unknown key 'loops'"},
        {"default: c\nstates: {a: {}}", "default: unknown state 'c'"},
        {"parameters: {go: toggle}\nstates: {a: {}}", "unknown parameter type 'toggle'"},
        {"states: {a: {clip: {length: 1, curves: [{property: size, keys: [[0, 1]]}]}}}",
         "unknown property 'size'"},
        {"states: {a: {clip: {length: 1, curves: [{property: color, keys: [[0, 1]]}]}}}",
         "expected a colour"},
        {"states: {a: {clip: {length: 1, events: [{time: 2, method: OnX}]}}}",
         "event 'OnX' lies beyond the clip's length"},
        {"states: {}", "expected 'states'"},
        {"states: [unclosed", "anim/bad.yaml"},
    };
    for (const Case& c : cases) {
        AnimatorController controller;
        std::vector<std::string> errors;
        EXPECT_FALSE(AnimatorController::Parse(c.yaml, "anim/bad", controller, errors)) << c.yaml;
        // An ASSERT, because front() on an empty vector is undefined; a failure here ends the test
        // and skips the remaining rows.
        ASSERT_FALSE(errors.empty()) << c.yaml;
        EXPECT_NE(errors.front().find(c.expected), std::string::npos) << errors.front();
    }

    std::vector<std::string> errors;
    EXPECT_EQ(AnimatorController::Load("anim/none", &errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("anim/none: no animator controller"), std::string::npos);
    // Compares the two returned pointers: a second Load must give the same controller, not an
    // equal copy.
    EXPECT_EQ(AnimatorController::Load("anim/door"), AnimatorController::Load("anim/door")) << "cached";
}

// The first row is a complete door that validates without errors. Each later row spoils one thing:
// the receiver, the children, the leaf's sprite renderer or the controller's name. Glow stays in
// the row without a renderer, so that its absence is not what gets reported.
TEST_F(AnimatorTest, TemplateValidationChecksEventsChildrenAndController) {
    const std::string leaf =
        "children: [{name: Leaf, components: [{type: SpriteRenderer}], children: [{name: Glow}]}]\n";
    struct Case {
        std::string yaml;
        const char* expected;  // null: no error
    } cases[] = {
        {"name: Door\ncomponents: [{type: AnimReceiver}, {type: Animator, controller: anim/door}]\n" + leaf,
         nullptr},
        {"name: Door\ncomponents: [{type: Animator, controller: anim/door}]\n" + leaf,
         "clip 'swing' calls 'Event_Creak', which no component has"},
        {"name: Door\ncomponents: [{type: AnimReceiver}, {type: Animator, controller: anim/door}]\n",
         "clip 'swing' keys 'Leaf', which is not a child"},
        {"name: Door\ncomponents: [{type: AnimReceiver}, {type: Animator, controller: anim/door}]\n"
         "children: [{name: Leaf, children: [{name: Glow}]}]\n",
         "keys the alpha of 'Leaf', which has no sprite renderer"},
        {"name: Door\ncomponents: [{type: AnimReceiver}, {type: Animator, controller: anim/nowhere}]\n" +
             leaf,
         "animator controller 'anim/nowhere' cannot be loaded"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors = TemplateErrors(c.yaml);
        if (!c.expected) {
            // The streamed front() is evaluated only when the check fails, which is when there is
            // an error to show.
            EXPECT_TRUE(errors.empty()) << errors.front();
            continue;
        }
        ASSERT_FALSE(errors.empty()) << c.yaml;
        EXPECT_NE(errors.front().find(c.expected), std::string::npos) << errors.front();
    }
}
