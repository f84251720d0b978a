// Input: where a tap goes (UI before the world, canvases and siblings from
// the top down, colliders by sorting order), what swallows taps, what masks
// hide, the list of tappable targets, and the Escape key's single frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TapTarget.h"
#include "engine/Toggle.h"

using namespace engine;

namespace {

// Stands in for the game script that UI and world handlers call. Each method appends one short
// string, so a test can check which handlers ran, their arguments and their order by comparing one
// vector.
struct InputRecorder : Component {
    std::vector<std::string> calls;
    void OnPressed(int n) { calls.push_back("pressed " + std::to_string(n)); }
    void OnClickRope() { calls.push_back("rope"); }
    void OnClickDoor() { calls.push_back("door"); }
    void OnClickBox() { calls.push_back("box"); }
    void SelectSlot1(bool on) { calls.push_back(on ? "slot on" : "slot off"); }
    // These names must match the strings given to Bind, since a handler holds its method as text
    // and not as a pointer.
    static void Reflect(Binder& b) {
        b.method("OnPressed", &InputRecorder::OnPressed);
        b.method("OnClickRope", &InputRecorder::OnClickRope);
        b.method("OnClickDoor", &InputRecorder::OnClickDoor);
        b.method("OnClickBox", &InputRecorder::OnClickBox);
        b.method("SelectSlot1", &InputRecorder::SelectSlot1);
    }
};

// Records, from its Update, the frames in which Escape was down.
struct BackKeyWatcher : Component {
    std::vector<long> frames;
    // Set from outside to have the next Update queue Escape, which puts the request in the middle
    // of a frame instead of between two.
    bool queue_next = false;
    long frame = 0;
    void Update() override {
        // Counted before the key is read, so the first Update is frame 1 and the recorded numbers
        // match the frame comments in the test.
        ++frame;
        // The key is read before the queueing below, so a recorded frame shows a key queued
        // earlier, not one queued in this same Update.
        if (Input::GetKeyDown(Key::Escape)) frames.push_back(frame);
        if (queue_next) {
            queue_next = false;
            Input::QueueKey(Key::Escape);
        }
    }
};

// Records whether the queued tap had already arrived when Update ran.
struct TapOrderWatcher : Component {
    // Must be set before the first Step, because Update dereferences it without a check.
    const InputRecorder* rec = nullptr;
    size_t calls_seen_in_update = 0;
    void Update() override { calls_seen_in_update = rec->calls.size(); }
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes before anything is created, so a screen size set by an earlier test does not
        // carry over into the pixel positions used here.
        Platform::ResetForTests();  // 1080 x 1920: one screen pixel per reference pixel
        // Only InputRecorder is registered: its methods are the ones handlers call by name, while
        // the two watchers just need their Update to run.
        ComponentRegistry::Instance().Register<InputRecorder>("InputRecorder");
        script_ = SceneObject::Create("Stage");
        rec_ = script_->AddComponent<InputRecorder>();
        SceneObject* cam = SceneObject::Create("Main Camera");
        cam_ = cam->AddComponent<Camera>();
        // Size 5 is half the view height, so 10 world units span 1920 pixels. World (0, 0) lands
        // at screen (540, 960), and one unit is 192 pixels in both directions.
        cam_->orthographicSize = 5;  // 192 screen pixels per world unit
    }
    void TearDown() override { Platform::ResetForTests(); }

    // The handler points at the Stage object, not at the recorder component, so the method is
    // looked up by name on what that object carries. Buttons pass an int to tell them apart; the
    // others leave the argument empty.
    Handler Bind(const std::string& method, MethodArg arg = {}) {
        return Handler{Ref<SceneObject>(script_), method, arg};
    }
    static SceneObject* MakeCanvas(const char* name, int order = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->AddComponent<Canvas>()->sortingOrder = order;
        return o;
    }
    // A UI object over a canvas rect, with an image that takes taps.
    static SceneObject* MakeImage(const char* name, SceneObject* parent, Rect r) {
        SceneObject* o = SceneObject::Create(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        // With anchors and pivot all at the lower left corner, anchoredPosition is the rect's
        // lower left corner and sizeDelta is its plain size, so r can be read directly in canvas
        // units from the parent's corner.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = {r.x, r.y};
        rt->sizeDelta = {r.width, r.height};
        o->AddComponent<Image>();
        return o;
    }
    // Stretched over the canvas with an alpha of 0: it draws nothing yet still takes taps, because
    // tapping goes by the image's settings and not by its colour.
    static SceneObject* MakeBlocker(SceneObject* canvas) {
        SceneObject* o = SceneObject::Create("Intercept", canvas);
        o->AddComponent<RectTransform>()->SetStretch();
        o->AddComponent<Image>()->color = {0, 0, 0, 0};
        return o;
    }
    Button* MakeButton(const char* name, SceneObject* parent, Rect r, int arg) {
        auto* b = MakeImage(name, parent, r)->AddComponent<Button>();
        b->onClick = Bind("OnPressed", arg);
        return b;
    }
    // A stage sprite one world unit square with a collider and a tap target.
    SceneObject* MakeProp(const char* name, Vec2 world, int order, const std::string& method) {
        // Props are children of the Stage object, which also holds the recorder.
        SceneObject* o = SceneObject::Create(name, script_);
        o->transform().SetPosition(world);
        // The sprite's order also ranks the collider when several lie under one tap.
        o->AddComponent<SpriteRenderer>()->sortingOrder = order;
        o->AddComponent<BoxCollider2D>();
        // An empty method leaves the prop with a collider but no tap target, which is how a test
        // gets an obstacle that swallows taps.
        if (!method.empty()) o->AddComponent<TapTarget>()->onTap = Bind(method);
        return o;
    }
    // Screen point of a canvas point (the reference rect fills the screen).
    static Vec2 Screen(float canvas_x, float canvas_y) { return {canvas_x, 1920 - canvas_y}; }
    // Goes through the camera, so it stays right when a test changes the screen size, unlike
    // Screen, which assumes 1080 x 1920.
    Vec2 ScreenOfWorld(Vec2 world) const { return cam_->WorldToScreenPoint(world); }

    // A member, so it exists before SetUp creates the first object and is destroyed only after
    // TearDown has run.
    Runtime rt;
    // These three are plain pointers into the scene, filled afresh by SetUp for each test; the
    // fixture never deletes them.
    SceneObject* script_ = nullptr;
    InputRecorder* rec_ = nullptr;
    Camera* cam_ = nullptr;
};

}  // namespace

TEST_F(InputTest, UiTakesTheTapBeforeTheWorld) {
    // The rope covers 444 to 636 across and 864 to 1056 down the screen. The button covers 490 to
    // 590 across, so it hides only the rope's middle.
    MakeProp("Rope", {0, 0}, 10, "OnClickRope");
    SceneObject* hud = MakeCanvas("HUD");
    MakeButton("Menu", hud, {490, 910, 100, 100}, 1);  // over the rope, at the screen centre

    TapResult r = Input::TapAt(Screen(540, 960));
    EXPECT_EQ(r.layer, TapResult::Layer::UI);
    EXPECT_TRUE(r.invoked);
    // 0.4 units is 76.8 pixels, so the tap is at x 616.8: past the button's edge at 590, still
    // inside the rope's at 636.
    Input::TapAt(ScreenOfWorld({0.4f, 0.4f}));  // on the rope, beside the button
    EXPECT_EQ(rec_->calls, (std::vector<std::string>{"pressed 1", "rope"}));

    r = Input::TapAt(ScreenOfWorld({2, 2}));  // nothing there
    EXPECT_EQ(r.layer, TapResult::Layer::None);
    EXPECT_EQ(rec_->calls.size(), 2u);
}

TEST_F(InputTest, HigherCanvasThenLaterSiblingThenChildTakesTheTap) {
    SceneObject* hud = MakeCanvas("HUD", 0);
    SceneObject* dialogs = MakeCanvas("Dialogs", 10);
    // Low is made before HudButton on the same rect, so creation order would favour HudButton;
    // only the canvas order of 10 against 0 lets Low win.
    MakeButton("Low", dialogs, {0, 0, 200, 200}, 10);
    MakeButton("HudButton", hud, {0, 0, 200, 200}, 1);
    MakeButton("Early", hud, {500, 0, 200, 200}, 2);
    Button* later = MakeButton("Later", hud, {500, 0, 200, 200}, 3);
    // A label image under a button passes its tap up to the button.
    MakeImage("Icon", &later->gameObject(), {0, 0, 50, 50});

    Input::TapAt(Screen(100, 100));
    Input::TapAt(Screen(650, 150));
    Input::TapAt(Screen(510, 10));  // on Later's icon
    // Raising the HUD from 0 to 20 puts it above Dialogs at 10, so the same point now reaches
    // HudButton. The order is read at the time of the tap, not fixed at creation.
    hud->GetComponent<Canvas>()->sortingOrder = 20;
    Input::TapAt(Screen(100, 100));
    EXPECT_EQ(rec_->calls, (std::vector<std::string>{"pressed 10", "pressed 3", "pressed 3", "pressed 1"}));
}

TEST_F(InputTest, CollidersAreTriedBySortingOrderAndSkippedWhenOff) {
    // All three props share one spot and are created in neither rising nor falling order (1, 5,
    // 3), so creation order cannot produce the expected result by chance.
    SceneObject* back = MakeProp("Back", {0, 0}, 1, "OnClickDoor");
    SceneObject* front = MakeProp("Front", {0, 0}, 5, "OnClickRope");
    SceneObject* middle = MakeProp("Middle", {0, 0}, 3, "OnClickBox");
    back->GetComponent<BoxCollider2D>()->isTrigger = true;
    Vec2 p = ScreenOfWorld({0, 0});

    Input::TapAt(p);
    // Two ways of dropping out are tried: here just the collider is switched off while the sprite
    // stays, and below the whole object is made inactive.
    front->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Input::TapAt(p);
    middle->SetActive(false);
    Input::TapAt(p);
    EXPECT_EQ(rec_->calls, (std::vector<std::string>{"rope", "box", "door"})) << "a trigger still takes taps";

    // A collider with no tap target still swallows the tap; a collider on a
    // child reaches its parent's tap target.
    SceneObject* wall = MakeProp("Wall", {0, 0}, 9, "");
    // Wall's order 9 beats Back's 1, so the tap stops there: hit names the wall, receiver stays
    // empty and Back is not tried.
    TapResult r = Input::TapAt(p);
    EXPECT_EQ(r.layer, TapResult::Layer::World);
    EXPECT_EQ(r.hit.get(), wall);
    EXPECT_FALSE(r.receiver);
    SceneObject* knob = SceneObject::Create("Knob", back);
    knob->AddComponent<BoxCollider2D>();
    // Order 12 lifts the knob above the wall at 9. The knob has no tap target of its own, so the
    // search climbs to its parent Back, whose own order of 1 no longer matters.
    knob->AddComponent<SpriteRenderer>()->sortingOrder = 12;
    r = Input::TapAt(p);
    EXPECT_EQ(r.receiver.get(), back->GetComponent<TapTarget>());
    EXPECT_EQ(rec_->calls.back(), "door");
}

TEST_F(InputTest, FullScreenBlockerTakesEveryTap) {
    MakeProp("Rope", {0, 0}, 10, "OnClickRope");
    SceneObject* hud = MakeCanvas("HUD");
    MakeButton("Menu", hud, {0, 0, 200, 200}, 1);
    SceneObject* blocker = MakeBlocker(hud);

    // The points are one over the button, one over the rope, and the top right and bottom left
    // pixels, the last valid ones on a 1080 x 1920 screen.
    for (Vec2 p : {Screen(100, 100), ScreenOfWorld({0, 0}), Vec2{1079, 0}, Vec2{0, 1919}}) {
        TapResult r = Input::TapAt(p);
        EXPECT_EQ(r.layer, TapResult::Layer::UI);
        EXPECT_EQ(r.hit.get(), blocker);
        EXPECT_FALSE(r.receiver);
    }
    EXPECT_TRUE(rec_->calls.empty());

    // Covered targets stay in the list and are only flagged. The blocker itself is not listed,
    // since nothing on it receives a tap.
    auto targets = Input::TapTargets();
    ASSERT_EQ(targets.size(), 2u);
    for (const TapTargetInfo& t : targets) {
        EXPECT_TRUE(t.covered) << t.path;
        EXPECT_FALSE(Input::TapOn(t)) << t.path;
    }
    EXPECT_TRUE(rec_->calls.empty());

    blocker->SetActive(false);
    // The list is taken again with the blocker gone. UI targets come before world ones, which
    // gives the order of the calls below.
    for (const TapTargetInfo& t : Input::TapTargets()) EXPECT_TRUE(Input::TapOn(t)) << t.path;
    EXPECT_EQ(rec_->calls, (std::vector<std::string>{"pressed 1", "rope"}));
}

TEST_F(InputTest, BlockerCoversTheLetterboxBarsOfAWideScreen) {
    Platform::SetScreenSize(2160, 1920);  // the canvas sits in the middle half
    // The screen's centre is now x 540 * 2 = 1080, and -4 units is 768 pixels to the left, so the
    // rope sits at x 312. The canvas spans 540 to 1620, which leaves the rope in the left bar.
    MakeProp("Rope", {-4, 0}, 0, "OnClickRope");
    Vec2 in_bar = ScreenOfWorld({-4, 0});
    ASSERT_LT(in_bar.x, 540);
    SceneObject* hud = MakeCanvas("HUD");
    // This slot touches the canvas's left edge at x 540. It shows that only an image covering the
    // canvas is carried out over the bars, not one that merely meets an edge.
    MakeImage("Slot", hud, {0, 0, 200, 200});
    EXPECT_EQ(Input::TapAt(in_bar).layer, TapResult::Layer::World)
        << "a slot on the edge does not reach up the bar";
    SceneObject* blocker = MakeBlocker(hud);
    EXPECT_EQ(Input::TapAt(in_bar).hit.get(), blocker);
    EXPECT_EQ(Input::TapAt({2159, 0}).hit.get(), blocker);
    // The single rope call is from the tap made before the blocker existed; the two later taps
    // added nothing.
    EXPECT_EQ(rec_->calls, (std::vector<std::string>{"rope"}));
}

TEST_F(InputTest, ImagesThatDoNotTakeTapsLetThemThrough) {
    SceneObject* hud = MakeCanvas("HUD");
    MakeButton("Slot", hud, {0, 0, 200, 200}, 1);
    MakeProp("Rope", {0, 0}, 0, "OnClickRope");
    struct Case {
        const char* what;
        // A plain function pointer is enough because none of the lambdas below captures anything.
        void (*cover)(SceneObject& cover);
    };
    const Case cases[] = {
        {"raycastTarget off", [](SceneObject& o) { o.GetComponent<Image>()->raycastTarget = false; }},
        {"image disabled", [](SceneObject& o) { o.GetComponent<Image>()->SetEnabled(false); }},
        {"group not blocking", [](SceneObject& o) { o.AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"group not interactable",
         [](SceneObject& o) { o.AddComponent<CanvasGroup>()->interactable = false; }},
        {"parent group not blocking",
         [](SceneObject& o) { o.parent()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
    };
    for (const Case& c : cases) {
        // Each case gets its own Layer, so the group the last case adds to the parent affects this
        // cover alone and not the slot beside it. As the latest sibling the layer lies above the
        // slot, so an ordinary cover would take both taps.
        SceneObject* layer = SceneObject::Create("Layer", hud);
        SceneObject* cover = MakeImage("Cover", layer, {0, 0, 1080, 1920});
        c.cover(*cover);
        rec_->calls.clear();
        Input::TapAt(Screen(100, 100));
        Input::TapAt(ScreenOfWorld({0, 0}));
        EXPECT_EQ(rec_->calls, (std::vector<std::string>{"pressed 1", "rope"})) << c.what;
        // Taken out at once, so that the next case starts clean.
        layer->SetActive(false);
    }
}

TEST_F(InputTest, QueuedTapsArriveInTheInputPhaseBeforeUpdate) {
    SceneObject* hud = MakeCanvas("HUD");
    auto* slot = MakeImage("Slot1", hud, {0, 0, 200, 200})->AddComponent<Toggle>();
    slot->onValueChanged = Bind("SelectSlot1");
    auto* watcher = script_->AddComponent<TapOrderWatcher>();
    watcher->rec = rec_;

    Input::QueueTap(Screen(100, 100));
    Input::QueueTap(Screen(100, 100));
    EXPECT_TRUE(rec_->calls.empty()) << "nothing happens until the next frame";
    // The pointer moves as soon as the tap is queued, although the tap itself waits for the frame.
    EXPECT_EQ(Input::PointerPosition(), Screen(100, 100));
    rt.Step();
    // Both taps are handled in one Step and each flips the toggle, so it goes on and then off;
    // merging them would leave one call.
    EXPECT_EQ(rec_->calls, (std::vector<std::string>{"slot on", "slot off"})) << "in the order queued";
    // The watcher's Update already saw both calls, which proves that taps are delivered before
    // Update in the same frame.
    EXPECT_EQ(watcher->calls_seen_in_update, 2u);
    rt.Step();
    EXPECT_EQ(rec_->calls.size(), 2u) << "a tap is delivered once";
}

TEST_F(InputTest, EscapeIsDownForExactlyTheFrameItWasDelivered) {
    auto* watcher = script_->AddComponent<BackKeyWatcher>();
    rt.Step();  // frame 1
    Input::QueueKey(Key::Escape);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape)) << "not before its frame";
    rt.RunFrames(3);             // frames 2 to 4
    watcher->queue_next = true;  // queued from inside frame 5's Update
    rt.RunFrames(3);             // frames 5 to 7
    // The key queued between frames 1 and 2 is down in frame 2. The one queued during frame 5's
    // Update has missed that frame's input phase and is down in frame 6. Neither shows up a second
    // time.
    EXPECT_EQ(watcher->frames, (std::vector<long>{2, 6}));
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
}

TEST_F(InputTest, TapTargetsListWhatCanBeTappedNow) {
    SceneObject* hud = MakeCanvas("HUD");
    MakeButton("Menu", hud, {0, 0, 200, 100}, 3);
    // Three of the objects made here must be missing from the list: this one cannot be interacted
    // with, the next is inactive, and the prop 50 units to the right is far off the screen.
    MakeButton("Dimmed", hud, {300, 0, 100, 100}, 4)->interactable = false;
    MakeButton("Hidden", hud, {500, 0, 100, 100}, 5)->gameObject().SetActive(false);
    auto* slot = MakeImage("Slot1", hud, {0, 200, 100, 100})->AddComponent<Toggle>();
    slot->onValueChanged = Bind("SelectSlot1");
    MakeImage("Backdrop", hud, {0, 1800, 1080, 120})->AddComponent<TapTarget>()->onTap = Bind("OnClickBox");
    SceneObject* door = MakeProp("Door", {0, 0}, 1, "OnClickDoor");
    door->GetComponent<TapTarget>()->leads_to = 12;
    MakeProp("Offscreen", {50, 0}, 1, "OnClickRope");
    // A notice over the middle of the screen covers the door's centre.
    SceneObject* dialogs = MakeCanvas("Dialogs", 5);
    // The notice spans 440 to 640 across and 860 to 1060 up the canvas, enclosing the whole 192
    // pixel door. It has no receiver, so it covers the door without being listed.
    SceneObject* notice = MakeImage("Notice", dialogs, {440, 860, 200, 200});

    auto targets = Input::TapTargets();
    // An ASSERT, not an EXPECT, because the loop below indexes want by the size of targets and
    // must not run past its four entries.
    ASSERT_EQ(targets.size(), 4u);
    struct Want {
        TapTargetInfo::Kind kind;
        bool ui;
        const char* method;
        MethodArg arg;
        int leads_to;
        bool covered;
    };
    // In list order: UI first with later siblings ahead of earlier ones, so Backdrop, Slot1, Menu,
    // and then the world's door. A target that leads nowhere has leads_to -1.
    const Want want[] = {
        {TapTargetInfo::Kind::TapTarget, true, "OnClickBox", {}, -1, false},
        {TapTargetInfo::Kind::Toggle, true, "SelectSlot1", {}, -1, false},
        {TapTargetInfo::Kind::Button, true, "OnPressed", MethodArg{3}, -1, false},
        {TapTargetInfo::Kind::TapTarget, false, "OnClickDoor", {}, 12, true},
    };
    for (size_t i = 0; i < targets.size(); ++i) {
        const TapTargetInfo& t = targets[i];
        EXPECT_EQ(t.kind, want[i].kind) << t.path;
        EXPECT_EQ(t.ui, want[i].ui) << t.path;
        EXPECT_EQ(t.method, want[i].method) << t.path;
        EXPECT_EQ(t.arg, want[i].arg) << t.path;
        EXPECT_EQ(t.leads_to, want[i].leads_to) << t.path;
        EXPECT_EQ(t.covered, want[i].covered) << t.path;
    }
    // Screen rects count y downwards from the top: Menu occupies canvas heights 0 to 100, so its
    // top edge is at 1920 - 100 = 1820.
    EXPECT_EQ(targets[2].screen, (Rect{0, 1820, 200, 100}));
    EXPECT_EQ(targets[3].path, door->Path());
    EXPECT_NEAR(targets[3].screen.width, 192, 1e-3);
    EXPECT_NEAR(targets[3].screen.center().x, 540, 1e-3);

    EXPECT_FALSE(Input::TapOn(targets[3])) << "the notice takes the tap";
    notice->SetActive(false);
    // This reuses the old list, in which the door is still marked covered. TapOn succeeds all the
    // same, so it goes by what is on screen now and not by the stored flag.
    for (const TapTargetInfo& t : targets) EXPECT_TRUE(Input::TapOn(t)) << t.path;
    EXPECT_EQ(rec_->calls, (std::vector<std::string>{"box", "slot on", "pressed 3", "door"}));

    Destroy(door);
    // Checked once before the next Step and once after it, so an entry kept from an old list is
    // refused from the moment Destroy is called.
    EXPECT_FALSE(Input::TapOn(targets[3])) << "a target going away is not tapped";
    rt.Step();
    EXPECT_FALSE(Input::TapOn(targets[3]));
    EXPECT_EQ(rec_->calls.size(), 4u);
}

TEST_F(InputTest, ImagesHiddenByAMaskLetTapsThroughAndAreNotListed) {
    // A tutorial window (240, 660, 600, 600) showing the first of two pages;
    // the second lies beyond its right edge, over a HUD button and a prop.
    SceneObject* hud = MakeCanvas("HUD");
    MakeButton("Behind", hud, {840, 900, 240, 120}, 9);
    SceneObject* window = MakeImage("Window", hud, {240, 660, 600, 600});
    window->AddComponent<RectMask>();
    SceneObject* strip = SceneObject::Create("Strip", window);  // fills the window; slides by its position
    SceneObject* page1 = MakeImage("Page1", strip, {0, 0, 600, 600});
    // Page2 starts at canvas x 240 + 600 = 840, exactly the window's right edge, so the mask hides
    // all of it.
    SceneObject* page2 = MakeImage("Page2", strip, {600, 0, 600, 600});
    MakeButton("Prev", page1, {100, 100, 200, 100}, 1);
    MakeButton("Edge", page1, {450, 300, 200, 100}, 3);  // over the edge, its centre inside
    // Next lies at 940 to 1140 across and 760 to 860 up, over the rope's centre at about (1039,
    // 806). Only the mask lets a tap there reach the rope.
    MakeButton("Next", page2, {100, 100, 200, 100}, 2);
    MakeButton("Peek", page2, {-50, 450, 200, 100}, 4);  // over the edge, its centre outside
    MakeProp("Rope", {2.6f, -0.8f}, 0, "OnClickRope");   // under Next

    Input::TapAt(Screen(900, 960));  // on the hidden part of the second page
    Input::TapAt(ScreenOfWorld({2.6f, -0.8f}));
    // Peek spans 790 to 990 across and the window ends at 840, so x 820 is on its visible strip.
    // Being partly masked does not stop a tap on the part that shows.
    Input::TapAt(Screen(820, 1150));  // the shown part of Peek
    Input::TapAt(Screen(440, 810));
    EXPECT_EQ(rec_->calls, (std::vector<std::string>{"pressed 9", "rope", "pressed 4", "pressed 1"}));

    auto listed = [] {
        std::vector<std::string> names;
        for (const TapTargetInfo& t : Input::TapTargets()) {
            names.push_back(t.object->name);
            EXPECT_FALSE(t.covered) << t.path;
        }
        return names;
    };
    // A target is listed by whether its centre shows. Edge's centre is at x 790, inside the
    // window, and it is listed; Peek's is at 890, outside, and it is not, although it has just
    // been tapped.
    EXPECT_EQ(listed(), (std::vector<std::string>{"Edge", "Prev", "Behind", "Rope"}));

    // One page on: the second page is shown and the first is hidden.
    strip->transform().SetLocalPosition({-600, 0, 0});
    // Everything in the strip moved 600 to the left: Peek's centre is now at 290, inside the
    // window that starts at 240, while Edge's is at 190, outside it.
    EXPECT_EQ(listed(), (std::vector<std::string>{"Peek", "Next", "Behind", "Rope"}));
    rec_->calls.clear();
    for (const TapTargetInfo& t : Input::TapTargets()) EXPECT_TRUE(Input::TapOn(t)) << t.path;
    EXPECT_EQ(rec_->calls, (std::vector<std::string>{"pressed 4", "pressed 2", "pressed 9", "rope"}));

    // Without the mask the pages cover what lies beside the window again.
    window->GetComponent<RectMask>()->SetEnabled(false);
    // Page1 now spans -360 to 240, so x 100 lies on it but left of the window. With the mask off
    // it takes the tap there.
    EXPECT_EQ(Input::TapAt(Screen(100, 810)).hit.get(), page1);
}

TEST_F(InputTest, NestedMasksIntersectAndAFullCanvasMaskStillReachesTheBars) {
    Platform::SetScreenSize(2160, 1920);  // the canvas sits in the middle half
    // Replaces the fixture's Screen, which assumes the canvas starts at x 0; on this screen it
    // starts at 540.
    auto screen = [](float x, float y) { return Vec2{540 + x, 1920 - y}; };
    MakeProp("Rope", {-4, 0}, 0, "OnClickRope");
    const Vec2 in_bar = ScreenOfWorld({-4, 0});
    ASSERT_LT(in_bar.x, 540);
    SceneObject* hud = MakeCanvas("HUD");
    SceneObject* frame = SceneObject::Create("Frame", hud);
    frame->AddComponent<RectTransform>()->SetStretch();
    frame->AddComponent<RectMask>();
    SceneObject* blocker = MakeBlocker(frame);
    SceneObject* inner = MakeImage("Inner", frame, {0, 0, 400, 400});
    // Inner's own image lets taps through, so it cannot be what takes them here; it still gives
    // the mask its 400 x 400 area.
    inner->GetComponent<Image>()->raycastTarget = false;
    inner->AddComponent<RectMask>();
    // Big is twice as wide and high as Inner, so it reaches past the inner mask but stays within
    // the outer one.
    MakeButton("Big", inner, {0, 0, 800, 800}, 5);

    EXPECT_EQ(Input::TapAt(in_bar).hit.get(), blocker)
        << "a mask over the whole canvas keeps the blocker on the bars";
    // The point (600, 600) is inside Big's rect but beyond Inner's 400, so Big is hidden there and
    // the blocker below takes the tap. At (200, 200) Big shows, and it lies above the blocker as
    // part of a later sibling.
    EXPECT_EQ(Input::TapAt(screen(600, 600)).hit.get(), blocker) << "outside the inner mask";
    EXPECT_TRUE(Input::TapAt(screen(200, 200)).invoked);
    EXPECT_EQ(rec_->calls, (std::vector<std::string>{"pressed 5"}));
}
