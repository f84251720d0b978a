// UI widgets: layout rectangles on a letterboxed canvas, draw order and
// canvas-group alpha, clipping masks, buttons, toggles and exclusive toggle
// groups.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"

using namespace engine;

namespace {

// Stands in for the HUD script: remembers the selected slot the way the
// item-slot toggles drive it, and every call it got.
struct UiRecorder : Component {
    // The exact order of these entries is what the toggle and button tests compare, so a report
    // that comes twice, late or not at all shows up.
    std::vector<std::string> calls;
    int selected = -1;
    // Slots count from 0 here and from 1 in the recorded text, so Select(0, true) records "slot1
    // on" and sets selected to 0. An off report clears the selection whichever slot it names, so
    // when the choice moves, the old slot must report off before the new one reports on. The other
    // way round, selected would end at -1.
    void Select(int slot, bool on) {
        calls.push_back("slot" + std::to_string(slot + 1) + (on ? " on" : " off"));
        selected = on ? slot : -1;
    }
    void SelectSlot1(bool on) { Select(0, on); }
    void SelectSlot2(bool on) { Select(1, on); }
    void SelectSlot3(bool on) { Select(2, on); }
    void OnPressed(int n) { calls.push_back("pressed " + std::to_string(n)); }
    // Handlers and templates refer to these methods by string, so the names bound here must match
    // the ones the tests spell out or build, such as "SelectSlot" followed by 1 to 3.
    static void Reflect(Binder& b) {
        b.method("SelectSlot1", &UiRecorder::SelectSlot1);
        b.method("SelectSlot2", &UiRecorder::SelectSlot2);
        b.method("SelectSlot3", &UiRecorder::SelectSlot3);
        b.method("OnPressed", &UiRecorder::OnPressed);
    }
};

// Layout is float arithmetic with scales and halves, hence the tolerance of a thousandth of a
// pixel. Passing what names the failing case, which matters where one test checks many rectangles
// in a loop.
void ExpectRect(const Rect& r, const Rect& want, const std::string& what = "") {
    EXPECT_NEAR(r.x, want.x, 1e-3) << what;
    EXPECT_NEAR(r.y, want.y, 1e-3) << what;
    EXPECT_NEAR(r.width, want.width, 1e-3) << what;
    EXPECT_NEAR(r.height, want.height, 1e-3) << what;
}

// The Runtime member is constructed before SetUp runs and destroyed after TearDown, so both
// platform resets happen while it exists. The reset before each test matters because some tests
// change the screen size, while the expected numbers of the others assume a screen of 1080 by
// 1920.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::ResetForTests();
        // The name is the one the HUD template gives as a component type, so that template can
        // only be built once this has run.
        ComponentRegistry::Instance().Register<UiRecorder>("UiRecorder");
    }
    void TearDown() override { Platform::ResetForTests(); }

    // The canvas object gets no RectTransform of its own; its rect is the full reference area,
    // 1080 by 1920, and children lay out against that.
    static SceneObject* MakeCanvas(const char* name, int order = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->AddComponent<Canvas>()->sortingOrder = order;
        return o;
    }
    // A UI object at a fixed canvas rect (bottom-left pinned).
    static SceneObject* MakeBox(const char* name, SceneObject* parent, Rect r) {
        SceneObject* o = SceneObject::Create(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        // With both anchors and the pivot at the parent's bottom-left corner, the anchored
        // position is the box's own corner and sizeDelta its whole size. The rect passed in
        // therefore comes out unchanged under an unscaled canvas, and moves and scales with any
        // other parent.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = {r.x, r.y};
        rt->sizeDelta = {r.width, r.height};
        return o;
    }

    // Only the toggle group test steps this. The others read layout and draw items directly after
    // changing them, so those results must not depend on a frame having run.
    Runtime rt;
};

}  // namespace

TEST_F(UiTest, RectTransformLaysOutAgainstTheParentRect) {
    struct Case {
        const char* what;
        Vec2 anchor_min, anchor_max, pivot, position, size;
        Rect want;
    };
    // The size is the anchor span times the parent's size, plus sizeDelta, and the pivot says
    // which point of the box lands on the anchor plus the position. For the top-right case the
    // anchor is (1080, 1920), the position moves it to (1070, 1910), and a pivot of (1, 1) takes
    // off the whole 200 by 100, giving (870, 1810). For the inset case the width is 1080 - 40 =
    // 1040, centred on 540, so x is 20.
    const Case cases[] = {
        {"pinned at the centre",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 100},
         {490, 910, 100, 100}},
        {"stretched over the canvas", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
        {"stretched with an inset", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -40}, {20, 20, 1040, 1880}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}, {870, 1810, 200, 100}},
        {"bottom bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 150}, {0, 0, 1080, 150}},
        {"offset from the bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {10, 20, 30, 40}},
    };
    SceneObject* canvas = MakeCanvas("Canvas");
    for (const Case& c : cases) {
        SceneObject* o = SceneObject::Create(c.what, canvas);
        auto* r = o->AddComponent<RectTransform>();
        r->anchorMin = c.anchor_min;
        r->anchorMax = c.anchor_max;
        r->pivot = c.pivot;
        r->anchoredPosition = c.position;
        r->sizeDelta = c.size;
        ExpectRect(r->canvasRect(), c.want, c.what);
    }
    ExpectRect(RectTransform::CanvasRectOf(*canvas), {0, 0, 1080, 1920}, "the canvas root");
    // An object with no canvas above it is a valid question with an empty answer: a null canvas
    // here, and an empty rect on the next check.
    EXPECT_EQ(RectTransform::CanvasOf(*SceneObject::Create("Loose")), nullptr);
    ExpectRect(RectTransform::CanvasRectOf(*SceneObject::Create("Loose2")), {}, "not under a canvas");
}

TEST_F(UiTest, TransformScaleAndOffsetCarryToChildren) {
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* panel = SceneObject::Create("Panel", canvas);
    // Anchors and pivot keep their defaults, and the expected numbers rely on these being the
    // centre: 400 scaled by 0.5 is 200, and 540 - 100 = 440, 960 - 100 = 860.
    panel->AddComponent<RectTransform>()->sizeDelta = {400, 400};
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});  // a dialog popping in
    ExpectRect(RectTransform::CanvasRectOf(*panel), {440, 860, 200, 200}, "scaled about its pivot");

    SceneObject* fill = SceneObject::Create("Fill", panel);  // no RectTransform: covers the parent
    ExpectRect(RectTransform::CanvasRectOf(*fill), {440, 860, 200, 200}, "plain child");

    // Inside the half-scale panel the 100 pixel box measures 50 on the canvas, and its corner
    // stays on the panel's scaled corner (440, 860).
    SceneObject* corner = MakeBox("Corner", panel, {0, 0, 100, 100});
    corner->GetComponent<RectTransform>()->anchorMin = {0, 0};
    ExpectRect(RectTransform::CanvasRectOf(*corner), {440, 860, 50, 50}, "the parent's scale applies");
    corner->transform().SetLocalPosition({30, 0, 0});  // a local-position tween, in reference pixels
    // The local position adds to the anchored one and is scaled by the panel, not by the box: 440
    // + 30 * 0.5 = 455.
    ExpectRect(RectTransform::CanvasRectOf(*corner), {455, 860, 50, 50}, "offset scaled by the parent");
}

TEST_F(UiTest, CanvasLetterboxesTheReferenceRectOntoTheScreen) {
    struct Case {
        int w, h;
        Rect want;  // screen rect of the canvas box (10, 20, 30, 40)
    };
    // The scale is the smaller of width / 1080 and height / 1920, and what is left over is split
    // evenly into bars. At 2160x1920 the scale is 1 with bars of 540, so x = 540 + 10. At 540x1920
    // the scale is 0.5 and the bars are 480 high; the box's top is 1920 - 60 = 1860 below the
    // canvas top, so y = 480 + 930 = 1410.
    const Case cases[] = {
        {1080, 1920, {10, 1860, 30, 40}},   // the design size: only y flips
        {2160, 1920, {550, 1860, 30, 40}},  // too wide: bars left and right
        {540, 1920, {5, 1410, 15, 20}},     // too tall: bars top and bottom
    };
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* box = MakeBox("Box", canvas, {10, 20, 30, 40});
    for (const Case& c : cases) {
        // The canvas and box are kept across the sizes and no frame is run, so a rect remembered
        // from the previous size would fail here.
        Platform::SetScreenSize(c.w, c.h);
        std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
        ExpectRect(RectTransform::ScreenRectOf(*box), c.want, what);
        auto* cv = canvas->GetComponent<Canvas>();
        // Going to the screen and back must return the same point, which checks that the inverse
        // undoes the bars, the scale and the y flip together.
        Vec2 back = cv->ScreenToCanvas(cv->CanvasToScreen(Vec2{123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3) << what;
        EXPECT_NEAR(back.y, 456, 1e-3) << what;
    }
}

TEST_F(UiTest, DrawOrderFollowsCanvasOrderThenTreeOrderWithGroupAlpha) {
    // The canvas with the higher order is created first on purpose, so creation order alone would
    // put a1 in front of the list instead of at its end.
    SceneObject* top = MakeCanvas("Top", 5);
    SceneObject* hud = MakeCanvas("Hud", 0);
    MakeBox("a1", top, {0, 0, 10, 10})->AddComponent<Image>();
    MakeBox("b1", hud, {0, 0, 10, 10})->AddComponent<Image>();
    SceneObject* b2 = MakeBox("b2", hud, {0, 0, 10, 10});
    b2->AddComponent<Image>()->color = {1, 1, 1, 0.8f};
    // The group sits on the same object as an image and above a text, so it has to affect both its
    // own object and its children.
    b2->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* label = MakeBox("b2c", b2, {0, 0, 10, 10})->AddComponent<Text>();
    label->text = "3";
    MakeBox("hidden", hud, {0, 0, 10, 10})->AddComponent<Image>();
    // Two different ways of not being drawn are covered: this one makes the whole object inactive,
    // the one below disables just the image component. Neither may leave an entry in the list.
    hud->Find("hidden")->SetActive(false);
    MakeBox("off", hud, {0, 0, 10, 10})->AddComponent<Image>()->SetEnabled(false);

    std::vector<std::string> order;
    std::vector<float> alphas;
    for (const UiDrawItem& item : Canvas::CollectDrawItems()) {
        order.push_back(item.object->name);
        alphas.push_back(item.color.a);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"b1", "b2", "b2c", "a1"}));
    // b2 gets its own 0.8 times the group's 0.5, and its child text 1 times 0.5. Exact comparison
    // works because halving a float only changes its exponent, so 0.8f * 0.5f equals 0.4f to the
    // last bit.
    EXPECT_EQ(alphas, (std::vector<float>{1.0f, 0.4f, 0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(label->DrawColor().a, 0.5f);

    // Moving a sibling to the end draws it over the others.
    hud->Find("b1")->SetAsLastSibling();
    EXPECT_EQ(Canvas::CollectDrawItems()[0].object->name, "b2");
}

TEST_F(UiTest, ImageDrawAreaAppliesFillAndPreservedAspect) {
    auto sprite = std::make_shared<Sprite>();
    sprite->pixel_size = {200, 100};
    SceneObject* canvas = MakeCanvas("Canvas");
    auto* img = MakeBox("Img", canvas, {0, 0, 100, 100})->AddComponent<Image>();
    img->sprite = sprite;
    img->preserveAspect = true;
    // The area is given in fractions of the box. A 200 by 100 sprite fitted into a 100 by 100 box
    // takes the full width and 50 of the height, so h is 0.5, and centring leaves 0.25 below and
    // above.
    Image::DrawArea a = img->Area({100, 100});
    EXPECT_FLOAT_EQ(a.h, 0.5f);
    EXPECT_FLOAT_EQ(a.y, 0.25f);
    // Aspect fitting is switched off first so that the fractions below come from the fill alone.
    img->preserveAspect = false;
    img->type = ImageType::Filled;
    img->fillAmount = 1.7f;  // clamped
    EXPECT_FLOAT_EQ(img->Area({100, 100}).w, 1.0f);
    img->fillAmount = 0.25f;
    img->fillMethod = FillMethod::Vertical;
    a = img->Area({100, 100});
    EXPECT_FLOAT_EQ(a.h, 0.25f);
    EXPECT_FLOAT_EQ(a.w, 1.0f);
    // On the screen a vertical fill grows from the bottom edge.
    UiDrawItem item = Canvas::CollectDrawItems().at(0);
    // The box covers y from 1820 to 1920 on the screen. A quarter fill is 25 high, so it starts 75
    // below the box's top, at 1895.
    ExpectRect(item.drawn, {0, 1820 + 75, 100, 25});
}

TEST_F(UiTest, ButtonCallsItsHandlerWithArgumentOnlyWhenInteractable) {
    SceneObject* canvas = MakeCanvas("Canvas");
    auto* rec = canvas->AddComponent<UiRecorder>();
    SceneObject* o = MakeBox("Ok", canvas, {0, 0, 100, 100});
    auto* button = o->AddComponent<Button>();
    // The handler names its target object, the method and a fixed argument; the recorder sits on
    // the canvas, so that is the target. The handler is expected to run before listeners added in
    // code.
    button->onClick = Handler{Ref<SceneObject>(canvas), "OnPressed", MethodArg{7}};
    button->AddListener([&] { rec->calls.push_back("listener"); });

    EXPECT_TRUE(button->Press());
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"pressed 7", "listener"}));

    button->interactable = false;
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(button->CurrentTint(), button->disabledTint);
    // The button's own flag is put back first, so the next refusal can only come from the group on
    // the canvas.
    button->interactable = true;
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    EXPECT_FALSE(button->Press()) << "a non-interactable group above switches the button off";
    // Still the two calls of the first press: a refused press reaches neither the handler nor the
    // listener.
    EXPECT_EQ(rec->calls.size(), 2u);
}

TEST_F(UiTest, ToggleGroupIsExclusiveAndReportsTheOldSlotOffFirst) {
    SceneObject* canvas = MakeCanvas("Canvas");
    auto* rec = canvas->AddComponent<UiRecorder>();
    // The group's object is a sibling of the slots, not their parent, so membership comes from
    // SetGroup and not from the tree.
    auto* group = SceneObject::Create("Slots", canvas)->AddComponent<ToggleGroup>();
    std::vector<Toggle*> slots;
    for (int i = 0; i < 3; ++i) {
        SceneObject* o = MakeBox(("Slot" + std::to_string(i + 1)).c_str(), canvas, {i * 100.0f, 0, 100, 100});
        auto* t = o->AddComponent<Toggle>();
        t->SetGroup(group);
        // No fixed argument is given, so the bool that SelectSlot1 to SelectSlot3 receive is the
        // toggle's new state.
        t->onValueChanged = Handler{Ref<SceneObject>(canvas), "SelectSlot" + std::to_string(i + 1), {}};
        t->graphic = Ref<Image>(MakeBox("Mark", o, {0, 0, 10, 10})->AddComponent<Image>());
        slots.push_back(t);
    }
    rt.Step();
    // This is the one check that follows a frame. The presses below expect marks and reports to
    // have changed as soon as Press returns.
    for (Toggle* t : slots) EXPECT_FALSE(t->graphic->enabled()) << "the mark shows only while on";

    slots[0]->Press();
    slots[1]->Press();
    // The second press yields two reports, the old slot's off and then the new slot's on.
    // UiRecorder clears its selection on any off report, so the reverse order would leave -1
    // below.
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"slot1 on", "slot1 off", "slot2 on"}));
    EXPECT_EQ(rec->selected, 1) << "the new slot's report comes last";
    EXPECT_FALSE(slots[0]->isOn());
    EXPECT_TRUE(slots[1]->graphic->enabled());
    EXPECT_FALSE(slots[0]->graphic->enabled());

    // Without allowSwitchOff a tap on the slot that is on changes nothing.
    slots[1]->Press();
    EXPECT_TRUE(slots[1]->isOn());
    EXPECT_EQ(rec->calls.size(), 3u);

    // With switching off allowed, the same tap that did nothing above now turns the last toggle
    // off, and its off report resets the selection.
    group->allowSwitchOff = true;
    slots[1]->Press();
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(rec->selected, -1);

    // Set in code without notifying: the group stays exclusive, silently.
    rec->calls.clear();
    slots[2]->SetIsOn(true);
    slots[0]->SetIsOnWithoutNotify(true);
    // Only the SetIsOn call is reported. Turning slot 1 on silently also turns slot 3 off
    // silently, so the recorder still holds slot 3 as selected; code that sets toggles this way
    // must update its own state.
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"slot3 on"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{slots[0]}));

    // A toggle that is switched off or leaves the group is no longer exclusive with it.
    slots[0]->interactable = false;
    EXPECT_FALSE(slots[0]->Press());
    EXPECT_TRUE(slots[0]->isOn());
    slots[2]->SetGroup(nullptr);
    slots[2]->SetIsOn(true);
    EXPECT_TRUE(slots[0]->isOn());
}

TEST_F(UiTest, WidgetsLayOutFromATemplate) {
    // References here are plain names: the toggle's group is given by the object "Slots" and ends
    // up as that object's ToggleGroup, and the handler is a bare method name that reaches the
    // recorder on the root.
    const char* yaml = R"(
name: HUD
components:
  - type: Canvas
    sortingOrder: 3
  - type: UiRecorder
children:
  - name: Slots
    components:
      - type: ToggleGroup
        allowSwitchOff: true
  - name: Slot1
    components:
      - type: RectTransform
        anchorMin: [0, 1]
        anchorMax: [0, 1]
        pivot: [0, 1]
        anchoredPosition: [20, -20]
        sizeDelta: [200, 200]
      - type: Image
        color: [1, 0, 0, 0.5]
        raycastTarget: true
      - type: Toggle
        isOn: true
        group: Slots
        onValueChanged: SelectSlot1
  - name: Step
    components:
      - type: Text
        text: "12"
        fontSize: 64
        alignment: MiddleCenter
        bold: true
      - type: CanvasGroup
        alpha: 0.25
        blocksRaycasts: false
)";
    Value v;
    std::string err;
    ASSERT_TRUE(Value::ParseYaml(yaml, "hud.yaml", v, err)) << err;
    auto t = std::make_shared<Template>();
    t->path = "hud";
    t->root = v;
    // The capture has to exist before Instantiate, as it is what shows complaints made while the
    // objects are built. The front() in the message below is evaluated only on failure, when the
    // list has an entry.
    Log::Capture log;
    SceneObject* hud = Instantiate(t);
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

    EXPECT_EQ(hud->GetComponent<Canvas>()->sortingOrder, 3);
    SceneObject* slot = hud->Find("Slot1");
    // The anchor is the top-left corner (0, 1920), moved to (20, 1900). The pivot is the box's
    // top-left, so its bottom edge lies 200 lower, at 1700.
    ExpectRect(RectTransform::CanvasRectOf(*slot), {20, 1700, 200, 200});
    auto* toggle = slot->GetComponent<Toggle>();
    EXPECT_EQ(toggle->group(), hud->Find("Slots")->GetComponent<ToggleGroup>());
    EXPECT_TRUE(toggle->isOn());
    auto* text = hud->Find("Step")->GetComponent<Text>();
    EXPECT_EQ(text->alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(text->fontSize, 64);
    EXPECT_FLOAT_EQ(text->DrawColor().a, 0.25f);
    EXPECT_FALSE(CanvasGroup::AllowsTapsAt(*hud->Find("Step")));

    toggle->Press();
    // The toggle loads as on and its group allows switching off, so one press turns it off. The
    // single entry also shows that loading isOn: true did not call the handler.
    EXPECT_EQ(hud->GetComponent<UiRecorder>()->calls, (std::vector<std::string>{"slot1 off"}));

    // A misspelt alignment is a load error that names the field.
    std::string bad = yaml;
    // 12 is the length of "MiddleCenter". The result is still well-formed YAML, so parsing
    // succeeds and the mistake has to be found by Validate.
    bad.replace(bad.find("MiddleCenter"), 12, "Middle");
    ASSERT_TRUE(Value::ParseYaml(bad, "hud.yaml", v, err)) << err;
    Template broken;
    broken.path = "hud";
    broken.root = v;
    auto errors = broken.Validate();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("unknown text alignment 'Middle'"), std::string::npos) << errors.front();
}

// The tree holds one object for each clipping case: no mask above it, a disabled mask, nested
// masks that overlap, and nested masks that do not. A mask also clips the image on its own object.
TEST_F(UiTest, RectMasksClipEverythingUnderThemToTheirIntersectedRects) {
    // A tutorial window showing one page of a strip of two; the second page
    // lies beyond the window's right edge. Canvas and screen pixels are the
    // same here, with y flipped: the window is (240, 660, 600, 600) on both.
    const char* yaml = R"(
name: Tutorial
components:
  - type: Canvas
children:
  - name: Loose
    components:
      - type: Image
  - name: Window
    components:
      - type: RectTransform
        sizeDelta: [600, 600]
      - type: RectMask
      - type: Image
    children:
      - name: Strip
        components:
          - type: RectTransform
            anchorMin: [0, 0]
            anchorMax: [0, 0]
            pivot: [0, 0]
            sizeDelta: [1200, 600]
        children:
          - name: Page1
            components:
              - type: RectTransform
                anchorMin: [0, 0]
                anchorMax: [0, 0]
                pivot: [0, 0]
                sizeDelta: [600, 600]
              - type: RectMask
                enabled: false
              - type: Image
            children:
              - name: Wide
                components:
                  - type: RectTransform
                    sizeDelta: [900, 100]
                  - type: Image
          - name: Page2
            components:
              - type: RectTransform
                anchorMin: [0, 0]
                anchorMax: [0, 0]
                pivot: [0, 0]
                anchoredPosition: [600, 0]
                sizeDelta: [600, 600]
              - type: Image
              - type: Text
                text: "2"
            children:
              - name: Inset
                components:
                  - type: RectTransform
                    anchorMin: [0, 0]
                    anchorMax: [0, 0]
                    pivot: [0, 0]
                    anchoredPosition: [-100, 100]
                    sizeDelta: [300, 200]
                  - type: RectMask
                  - type: Image
                children:
                  - name: Caption
                    components:
                      - type: Text
                        text: "Tap the rope"
              - name: Apart
                components:
                  - type: RectTransform
                    anchorMin: [0, 0]
                    anchorMax: [0, 0]
                    pivot: [0, 0]
                    anchoredPosition: [400, 0]
                    sizeDelta: [100, 100]
                  - type: RectMask
                  - type: Image
                children:
                  - name: Lost
                    components:
                      - type: Image
)";
    Value v;
    std::string err;
    ASSERT_TRUE(Value::ParseYaml(yaml, "tutorial.yaml", v, err)) << err;
    auto t = std::make_shared<Template>();
    t->path = "tutorial";
    t->root = v;
    Log::Capture log;
    SceneObject* tutorial = Instantiate(t);
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(log.Lines().empty()) << log.Lines().front().text;

    // Page2 carries both an image and a text, so the text suffix keeps them from overwriting each
    // other in the map. Each call collects the items afresh, which lets the test move things and
    // ask again.
    auto clips = [] {
        std::map<std::string, std::optional<Rect>> out;
        for (const UiDrawItem& item : Canvas::CollectDrawItems())
            out[item.object->name + (item.kind == UiDrawItem::Kind::Text ? " text" : "")] = item.clip;
        return out;
    };
    const Rect window{240, 660, 600, 600};
    // Page2 starts at x = 240 + 600 = 840, the window's right edge, yet is listed: an item is
    // dropped when its masks leave no common area, not when it lies outside the clip. Inset spans
    // x 740 to 1040 and is cut at 840, leaving 100. Its canvas y of 760 to 960 flips to a top of
    // 1920 - 960 = 960. Apart starts at 1240, so it and Lost are missing.
    const std::map<std::string, std::optional<Rect>> want = {
        {"Loose", std::nullopt},
        {"Window", window},
        {"Page1", window},  // its own mask is disabled
        {"Wide", window},   // wider than the page, cut by the window alone
        {"Page2", window},  // beyond the edge: drawn, but only inside the window
        {"Page2 text", window},
        {"Inset", Rect{740, 960, 100, 200}},  // the inset's rect within the window
        {"Caption text", Rect{740, 960, 100, 200}},
        // Apart's mask and the window's do not overlap: nothing is drawn.
    };
    auto got = clips();
    // The loop below only finds missing entries; comparing sizes catches extra ones, such as Apart
    // or Lost being drawn.
    EXPECT_EQ(got.size(), want.size());
    for (const auto& [name, clip] : want) {
        // These checks must stop the test, since indexing a map with a missing name would insert
        // it and reading an empty optional is undefined.
        ASSERT_TRUE(got.count(name)) << name << " is drawn";
        ASSERT_EQ(got[name].has_value(), clip.has_value()) << name;
        if (clip) ExpectRect(*got[name], *clip, name);
    }

    // The strip slides a page left: the second page fills the window, and
    // the masks follow their objects.
    tutorial->Find("Window/Strip")->transform().SetLocalPosition({-600, 0, 0});
    got = clips();
    // Page2 now starts at 240, so Inset spans 140 to 440 and loses 100 on the left instead of 200
    // on the right.
    ExpectRect(got.at("Inset").value(), {240, 960, 200, 200}, "the inset slid into the window");
    EXPECT_EQ(got.count("Lost"), 1u) << "Apart now overlaps the window";
    // Apart is at x = 240 + 400 and canvas y 660 to 760, which flips to 1160. It lies wholly
    // inside the window, so its own rect is the clip.
    ExpectRect(got.at("Lost").value(), {640, 1160, 100, 100}, "Lost");

    // On a screen twice as wide the canvas sits in the middle half, and the
    // clips move and scale with it.
    Platform::SetScreenSize(2160, 1920);
    // The scale stays 1 and the left bar is 540 wide, so x is 240 + 540 = 780.
    ExpectRect(clips().at("Window").value(), {780, 660, 600, 600}, "letterboxed");
    tutorial->Find("Window")->GetComponent<RectMask>()->SetEnabled(false);
    got = clips();
    EXPECT_FALSE(got.at("Page1").has_value()) << "no mask left above it";
    // With the window's mask off, only Apart's remains: 640 + 540 = 1180, the same size as before.
    ExpectRect(got.at("Lost").value(), {1180, 1160, 100, 100}, "Apart's own mask alone");
}
