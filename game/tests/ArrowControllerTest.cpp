// Stages and their navigation arrows: the stage-template table, the switch
// of each arrow, taps during a fade, the master switch, moves from scripts,
// and the checks a stage template's arrows get when it loads.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "StageTemplateManager.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/Value.h"
#include "murk_b/ArrowController.h"
#include "murk_b/RF/Rooftop_2_ex.h"
#include "murk_b/StageId.h"
#include "murk_b/StageObject.h"

namespace murkhold_test {
namespace {

using Arrows = MainSceneTest;
using Stages = MainSceneTest;

// Parses the text straight into a Template, so no asset file is needed. A parse failure is
// recorded by EXPECT and the template is still returned, so callers never get null here.
engine::TemplateRef TemplateFromText(const std::string& yaml) {
    auto t = std::make_shared<engine::Template>();
    t->path = "test/arrows";
    std::string error;
    EXPECT_TRUE(engine::Value::ParseYaml(yaml, "test/arrows.yaml", t->root, error)) << error;
    return t;
}

// A bare set of arrows (not a stage): one arrow per entry, with its
// destination and whether it is shown in the template.
struct ArrowSpec {
    // Must start with a capital: it is used as it stands for the object's name, the goArrow field
    // and the handler, and with a small first letter for the destination field.
    const char* direction;  // "Left", "Right", "Up", "Down"
    // Zero or less stands for no destination.
    int stage_id;
    bool active;
};

// Fields and children are gathered in one pass but kept apart, because the controller's fields
// must precede the list of child objects. An entry {"Left", 33, true} gives
// stage_id_by_button_left: 33, goArrowLeft: Arrow/Left, and a child "Left" with its own tap
// target.
std::string ArrowsYaml(const std::vector<ArrowSpec>& arrows, bool root_active = true) {
    std::string fields, children;
    for (const ArrowSpec& a : arrows) {
        std::string d = a.direction;
        std::string lower = d;
        lower[0] = static_cast<char>(std::tolower(lower[0]));
        fields += "        stage_id_by_button_" + lower + ": " + std::to_string(a.stage_id) + "\n";
        fields += "        goArrow" + d + ": Arrow/" + d + "\n";
        children += "      - name: " + d + "\n";
        children += std::string("        active: ") + (a.active ? "true" : "false") + "\n";
        children += "        components:\n";
        children += "          - type: SpriteRenderer\n";
        children += "            sprite: murkhold/sprite/stage/common/arrow_left\n";
        children += "          - type: BoxCollider2D\n";
        children += "          - type: TapTarget\n";
        children += "            onTap: Arrow:OnClickWayPoint_" + d + "\n";
        // The controller's field keeps the raw number while the tap target records -1 for no
        // destination: 0 and -3 both become leads_to: -1, and 33 stays 33.
        children += "            leads_to: " + std::to_string(a.stage_id > 0 ? a.stage_id : -1) + "\n";
    }
    // The indentation carries the structure: the eight-space field lines belong to the
    // ArrowController entry, and the six-space child lines to the Arrow object. root_active hides
    // Arrow itself, not the TestArrows object above it.
    return "name: TestArrows\nchildren:\n  - name: Arrow\n" +
           std::string(root_active ? "" : "    active: false\n") +
           "    components:\n      - type: ArrowController\n" + fields + "    children:\n" + children;
}

// The text must contain a child named Arrow, since the result of Find is used without a check;
// null comes back when the template cannot be instantiated or Arrow has no controller.
ArrowController* Lay(const std::string& yaml) {
    engine::SceneObject* root = engine::Instantiate(TemplateFromText(yaml));
    return root ? root->Find("Arrow")->GetComponent<ArrowController>() : nullptr;
}

// ---- the stage-template table ----------------------------------------------------

TEST_F(Stages, TableReachesEveryStageIdAndItsTemplatesLoadClean) {
    StartMain();
    StageTemplateManager* table = StageTemplateManager::Instance.get();
    ASSERT_NE(table, nullptr);
    // The table may be longer than the number of stage ids, so the loop below runs to the table's
    // own size.
    EXPECT_GE(table->pfObject.size(), static_cast<size_t>(StageId::STAGE_COUNT));
    // Ids outside the range and unused ids answer null instead of failing, which is also how the
    // loop recognises gaps.
    EXPECT_EQ(table->GetStageTemplate(-1), nullptr);
    EXPECT_EQ(table->GetStageTemplate(StageId::STAGE_COUNT + 5), nullptr);
    EXPECT_EQ(table->GetStageTemplate(89), nullptr);  // an id the world map leaves free
    int built = 0;
    for (int id = 0; id < static_cast<int>(table->pfObject.size()); ++id) {
        engine::TemplateRef t = table->GetStageTemplate(id);
        if (!t) continue;
        ++built;
        // Comparing with an empty list, rather than asking whether it is empty, makes a failure
        // print the validation messages.
        EXPECT_EQ(t->Validate(), std::vector<std::string>{}) << t->path;
        // Every stage has a background, and its arrows where it has any.
        engine::Log::Capture log;
        // The log capture is new for each id, so the error count covers just this change of stage
        // and the frame after it, and a failure can be tied to one template.
        Controller()->ChangeStageImmediately(id);
        rt.Step();
        EXPECT_EQ(log.ErrorCount(), 0) << t->path;
        if (id >= StageId::EP_BREAK_SEAL) {
            // The ending scenes carry their sequence scripts instead of a StageObject, and no arrows.
            EXPECT_NE(Stage()->Find("Base"), nullptr) << t->path;
            continue;
        }
        auto* script = Stage()->GetComponent<StageObject>();
        // Ends the whole test when the script is absent, because the next checks read its fields.
        ASSERT_NE(script, nullptr) << t->path;
        EXPECT_TRUE(script->goBase) << t->path;
        // A stage may have no arrows, but an arrow object without a controller on it is an error.
        if (script->goArrow) {
            EXPECT_NE(script->GetArrowController(), nullptr) << t->path;
        }
    }
    // A lower bound, so that a table of empty entries cannot pass by having every id skipped,
    // while added stages need no change here.
    EXPECT_GE(built, 79);
}

TEST_F(Stages, MainSceneValidates) {
    engine::TemplateRef main = engine::Template::Load(GameBoot::kMainScene);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Validate(), std::vector<std::string>{});
}

// ---- the switches ----------------------------------------------------------------

struct SwitchCase {
    const char* name;
    int stage_id;
    // Whether the arrow's object is shown in the template.
    bool active;
    // Holds for two things at once: the arrow's switch after loading, and whether calling its
    // handler starts a change of stage.
    bool expected;
};

class ArrowsSwitch : public MainSceneTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ArrowsSwitch, StartsFromTheTemplate) {
    const SwitchCase& c = GetParam();
    StartMain();
    ArrowController* arrows = Lay(ArrowsYaml({{"Up", c.stage_id, c.active}}));
    ASSERT_NE(arrows, nullptr);
    EXPECT_EQ(arrows->enable_button_up, c.expected);
    EXPECT_FALSE(arrows->enable_button_left);  // no such arrow
    EXPECT_TRUE(arrows->enable_all);

    // The handler is called directly, not through a tap on screen, so a hidden arrow is tried too
    // and its switch alone has to stop the change.
    arrows->OnClickWayPoint_Up();
    EXPECT_EQ(Controller()->is_scene_transition, c.expected);
    FinishFade();
    // With destination 0 no fade starts, so the stage is still ROOFTOP_START; with ROOFTOP_CAPSULE
    // and a shown arrow it is the capsule's stage.
    EXPECT_EQ(Status().current_stage_id, c.expected ? c.stage_id : StageId::ROOFTOP_START);
}

// Both conditions are needed for a switch to start on, so only the first case expects true. The
// function at the end turns each name into part of a test name, so names may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Arrows, ArrowsSwitch,
    ::testing::Values(SwitchCase{"shown_with_destination", StageId::ROOFTOP_CAPSULE, true, true},
                      // An arrow without a destination stays off even when shown.
                      SwitchCase{"shown_without_destination", 0, true, false},
                      SwitchCase{"shown_negative_destination", -3, true, false},
                      SwitchCase{"hidden_with_destination", StageId::ROOFTOP_CAPSULE, false, false}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST_F(Arrows, SetActiveOnAMissingArrowDoesNothing) {
    StartMain();
    ArrowController* arrows = StageArrows();  // the starting rooftop: left and right only
    ASSERT_NE(arrows, nullptr);
    // Guards the premise: if this stage gained an up arrow, the checks below would no longer be
    // about a missing one.
    ASSERT_FALSE(arrows->goArrowUp);
    arrows->SetActive_Up(true);
    EXPECT_FALSE(arrows->enable_button_up);
    arrows->OnClickWayPoint_Up();
    EXPECT_FALSE(Controller()->is_scene_transition);
}

TEST_F(Arrows, SetActiveKeepsSwitchAndArrowInStepWhicheverRunsFirst) {
    StartMain();
    // The arrows' object is hidden: its component has not been created yet
    // when a script shows an arrow.
    ArrowController* arrows = Lay(ArrowsYaml({{"Left", StageId::ROOFTOP_CAPSULE, false}}, false));
    ASSERT_NE(arrows, nullptr);
    arrows->SetActive_Left(true);
    EXPECT_TRUE(arrows->enable_button_left);
    // activeSelf is the arrow's own flag, so it can be true while the parent object is still
    // hidden.
    EXPECT_TRUE(arrows->goArrowLeft->activeSelf());
    arrows->gameObject().SetActive(true);  // now created: the script's choice stands
    EXPECT_TRUE(arrows->enable_button_left);

    // The same call again, now that the component has been created, so both orders are covered.
    arrows->SetActive_Left(false);
    EXPECT_FALSE(arrows->enable_button_left);
    EXPECT_FALSE(arrows->goArrowLeft->activeSelf());
    arrows->OnClickWayPoint_Left();
    EXPECT_FALSE(Controller()->is_scene_transition);
}

TEST_F(Arrows, WaypointTapDuringAFadeDoesNothing) {
    StartMain();
    ArrowController* arrows = StageArrows();
    Controller()->ChangeStage(StageId::ROOFTOP_ALTERNATOR);
    // Lets the fade get under way, so the next two calls arrive in the middle of it.
    rt.RunFrames(2);
    arrows->OnClickWayPoint_Left();
    // Both late calls aim away from the alternator stage. Had either been accepted, the final
    // stage or the step count of 1 would give it away.
    arrows->AccessWayPointByButton(StageId::ROOFTOP_CAPSULE, nullptr);
    FinishFade();
    rt.Step();
    EXPECT_EQ(StageName(), "RoofTop_4_ex");
    EXPECT_EQ(Status().step_count, 1);
}

TEST_F(Arrows, EnableAllHidesTheArrowsButTheMasterSwitchStaysOn) {
    StartMain();
    ArrowController* arrows = StageArrows();
    arrows->EnableAll(false);
    EXPECT_FALSE(arrows->goArrowLeft->activeSelf());
    EXPECT_FALSE(arrows->goArrowRight->activeSelf());
    EXPECT_FALSE(arrows->enable_button_left);
    EXPECT_FALSE(arrows->enable_button_right);
    // EnableAll works on the individual arrows and leaves this field alone, which is why
    // OnClickArrow still gets through below.
    EXPECT_TRUE(arrows->enable_all);
    arrows->OnClickWayPoint_Left();
    EXPECT_FALSE(Controller()->is_scene_transition);
    // A binding that carries its destination ignores the per-arrow switches.
    arrows->OnClickArrow(StageId::ROOFTOP_ALTERNATOR);
    FinishFade();
    rt.Step();
    EXPECT_EQ(StageName(), "RoofTop_4_ex");
}

TEST_F(Arrows, MasterSwitchOffStopsEveryWay) {
    StartMain();
    ArrowController* arrows = StageArrows();
    // Written directly, because EnableAll does not change it.
    arrows->enable_all = false;
    arrows->OnClickWayPoint_Left();
    arrows->OnClickArrow(StageId::ROOFTOP_ALTERNATOR);
    arrows->MoveDirectRight();
    // One check serves all three calls, since any of them getting through would have started a
    // transition.
    EXPECT_FALSE(Controller()->is_scene_transition);
    EXPECT_EQ(Status().current_stage_id, StageId::ROOFTOP_START);
}

TEST_F(Arrows, ExtendActionRunsInsteadOfTheChange) {
    StartMain();
    ArrowController* arrows = StageArrows();
    int runs = 0;
    // The counter is captured by reference, so the action must not be called after this test's
    // scope ends.
    arrows->ExtendAction_Right = [&runs] { ++runs; };
    arrows->OnClickWayPoint_Right();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Controller()->is_scene_transition);
    // The left arrow has no action of its own and changes stage as usual: the replacement applies
    // per arrow.
    arrows->OnClickWayPoint_Left();
    EXPECT_TRUE(Controller()->is_scene_transition);
}

TEST_F(Arrows, TappingAnArrowOnScreenChangesToItsDestination) {
    // The status is filled in before StartMain because the scene opens on the stage it names.
    Status().step_count = 1;
    Status().current_stage_id = StageId::ROOFTOP_START;
    StartMain();
    const engine::TapTargetInfo* left = nullptr;
    // Kept in a named variable because left points into it; looping over the returned list
    // directly would leave that pointer dangling.
    std::vector<engine::TapTargetInfo> targets = engine::Input::TapTargets();
    for (const auto& t : targets)
        if (t.method == "OnClickWayPoint_Left") left = &t;
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->leads_to, StageId::ROOFTOP_CAPSULE);
    EXPECT_FALSE(left->covered);
    // Goes through the input system, unlike the tests that call the handler, so the binding in the
    // stage's template is exercised as well.
    EXPECT_TRUE(engine::Input::TapOn(*left));
    EXPECT_TRUE(Controller()->is_scene_transition);
    FinishFade();
    rt.Step();
    EXPECT_EQ(StageName(), "Rooftop_1_ex");
}

TEST_F(Arrows, DoorMovesOntoTheRightHandStage) {
    Status().step_count = 1;
    Status().current_stage_id = StageId::ROOFTOP_KITCHEN;
    StartMain();
    auto* kitchen = Stage()->GetComponent<Rooftop_2_ex>();
    ASSERT_NE(kitchen, nullptr);
    // Expected to count as one ordinary move, taking step_count from 1 to 2.
    kitchen->OnClickDoor();
    FinishFade();
    rt.Step();
    EXPECT_EQ(Status().current_stage_id, StageId::ROOFTOP_START);
    EXPECT_EQ(Status().step_count, 2);
}

TEST_F(Arrows, MoveDirectNeedsTheArrowsSwitch) {
    StartMain();
    ArrowController* arrows = StageArrows();
    arrows->SetActive_Right(false);
    // A move made by a script obeys the same switch as a tap: nothing happens while it is off, and
    // the identical call works once it is on again.
    arrows->MoveDirectRight();
    EXPECT_FALSE(Controller()->is_scene_transition);
    arrows->SetActive_Right(true);
    arrows->MoveDirectRight();
    FinishFade();
    EXPECT_EQ(Status().current_stage_id, StageId::ROOFTOP_ALTERNATOR);
}

// ---- template checks ------------------------------------------------------------

struct BadArrowCase {
    const char* name;
    std::string from, to;  // a replacement in a well-formed template
    // A part of the expected error text, not the whole of it.
    const char* message;
};

class ArrowsTemplate : public MainSceneTest, public ::testing::WithParamInterface<BadArrowCase> {};

TEST_P(ArrowsTemplate, MistakesAreLoadErrors) {
    const BadArrowCase& c = GetParam();
    // Left comes first, so a search for text that both arrows share would find the left one. The
    // hidden Down arrow without a destination shows that such an arrow is valid.
    std::string yaml = ArrowsYaml({{"Left", StageId::ROOFTOP_CAPSULE, true}, {"Down", 0, false}});
    // The undamaged text must be free of errors, or the single error expected later could not be
    // put down to the replacement.
    ASSERT_EQ(TemplateFromText(yaml)->Validate(), std::vector<std::string>{});
    size_t at = yaml.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    // Only the first match is replaced. Turning leads_to: 33 into 34 leaves
    // stage_id_by_button_left at 33, so the two disagree.
    yaml.replace(at, c.from.size(), c.to);
    std::vector<std::string> errors = TemplateFromText(yaml)->Validate();
    // One mistake must give exactly one message; the assertion also protects the reads of
    // errors[0].
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0]);
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("left arrow"), std::string::npos) << errors[0];
}

// The search texts must match what ArrowsYaml writes, down to the spaces and line breaks, and 33
// is the number of ROOFTOP_CAPSULE. If either changes, the search assertion fails before any
// damage is done.
INSTANTIATE_TEST_SUITE_P(
    Arrows, ArrowsTemplate,
    ::testing::Values(BadArrowCase{"wrong_destination_recorded", "leads_to: 33", "leads_to: 34",
                                   "leads_to is 34"},
                      BadArrowCase{"wrong_direction_bound", "Arrow:OnClickWayPoint_Left",
                                   "Arrow:OnClickWayPoint_Right", "must call OnClickWayPoint_Left"},
                      BadArrowCase{"not_a_tap_target",
                                   "          - type: TapTarget\n            onTap: "
                                   "Arrow:OnClickWayPoint_Left\n            leads_to: 33\n",
                                   "", "is not a tap target"}),
    [](const ::testing::TestParamInfo<BadArrowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace murkhold_test
