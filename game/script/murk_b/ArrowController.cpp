/*
 * Turns taps and script calls into stage changes for up to four arrows. A tap handler checks the
 * arrow's switch and enable_all, then hands the destination to AccessWayPointByButton, which lets
 * an extend action replace the change; the MoveDirect calls skip that step and go straight to the
 * game controller. InitSwitches reads the switches off the template once, and the waypoint, move
 * and show calls run it first because a stage script may get here before Awake. Validate fills in
 * and checks the tap bindings of the scene data.
 */
#include "murk_b/ArrowController.h"

#include <string>

#include "engine/TapTarget.h"
#include "engine/Value.h"
#include "murk_b/GameController.h"

namespace Quenmark::Murkhold {

namespace {

// Without a game controller this is false, so extend actions still run.
bool TransitionRunning() {
    GameController* gc = GameController::Instance.get();
    return gc && gc->is_scene_transition;
}

void ChangeStage(int stage_id) {
    if (GameController* gc = GameController::Instance.get()) gc->ChangeStage(stage_id);
}

// An arrow is shown and working together, or hidden and inert.
void SetArrow(engine::SceneObject* arrow, bool& enable, bool is_active) {
    // A missing arrow keeps its switch as it was, so no switch can go on with nothing to tap.
    if (!arrow) return;
    enable = is_active;
    arrow->SetActive(is_active);
}

}  // namespace

void ArrowController::InitSwitches() {
    // A second pass could undo a SetActive_*: an arrow shown with destination 0 has its switch on,
    // and recomputing would turn it off.
    if (initialized_) return;
    initialized_ = true;
    auto works = [](const engine::Ref<engine::SceneObject>& arrow, int stage_id) {
        return arrow && arrow->activeSelf() && stage_id > 0;
    };
    enable_button_left = works(goArrowLeft, stage_id_by_button_left);
    enable_button_right = works(goArrowRight, stage_id_by_button_right);
    enable_button_up = works(goArrowUp, stage_id_by_button_up);
    enable_button_down = works(goArrowDown, stage_id_by_button_down);
}

void ArrowController::Awake() {
    InitSwitches();
}

// ---- taps ----------------------------------------------------------------

void ArrowController::OnClickWayPoint_Left() {
    InitSwitches();
    // enable_all is separate from the arrow's switch, so a stage can block all four and later
    // release them with their own states intact.
    if (enable_button_left && enable_all) AccessWayPointByButton(stage_id_by_button_left, ExtendAction_Left);
}

void ArrowController::OnClickWayPoint_Right() {
    InitSwitches();
    if (enable_button_right && enable_all)
        AccessWayPointByButton(stage_id_by_button_right, ExtendAction_Right);
}

void ArrowController::OnClickWayPoint_Up() {
    InitSwitches();
    if (enable_button_up && enable_all) AccessWayPointByButton(stage_id_by_button_up, ExtendAction_Up);
}

void ArrowController::OnClickWayPoint_Down() {
    InitSwitches();
    if (enable_button_down && enable_all) AccessWayPointByButton(stage_id_by_button_down, ExtendAction_Down);
}

void ArrowController::AccessWayPointByButton(int stage_id, const std::function<void()>& actExtend) {
    // Tested before the extend action as well: with stage id 0 the action never runs.
    if (stage_id <= 0 || TransitionRunning()) return;
    if (actExtend) {
        // The action gets no stage id; one that should still move the player must start the change
        // itself.
        actExtend();
    } else {
        ChangeStage(stage_id);
    }
}

void ArrowController::OnClickArrow(int stage_id) {
    // Passes the id on unchecked, even 0 or less, and does not look for a running transition.
    if (enable_all) ChangeStage(stage_id);
}

// ---- moves from scripts ------------------------------------------------------

void ArrowController::MoveDirectLeft() {
    InitSwitches();
    // Bypasses AccessWayPointByButton, so ExtendAction_Left can call this to make the move it
    // replaced without running itself again.
    if (enable_button_left && enable_all) ChangeStage(stage_id_by_button_left);
}

void ArrowController::MoveDirectRight() {
    InitSwitches();
    if (enable_button_right && enable_all) ChangeStage(stage_id_by_button_right);
}

void ArrowController::MoveDirectUp() {
    InitSwitches();
    if (enable_button_up && enable_all) ChangeStage(stage_id_by_button_up);
}

void ArrowController::MoveDirectDown() {
    InitSwitches();
    if (enable_button_down && enable_all) ChangeStage(stage_id_by_button_down);
}

// ---- showing and hiding ------------------------------------------------------

void ArrowController::SetActive_Left(bool is_active) {
    // Must come before SetArrow; otherwise a later Awake would compute the switch afresh over the
    // value set here.
    InitSwitches();
    SetArrow(goArrowLeft.get(), enable_button_left, is_active);
}

void ArrowController::SetActive_Right(bool is_active) {
    InitSwitches();
    SetArrow(goArrowRight.get(), enable_button_right, is_active);
}

void ArrowController::SetActive_Up(bool is_active) {
    InitSwitches();
    SetArrow(goArrowUp.get(), enable_button_up, is_active);
}

void ArrowController::SetActive_Down(bool is_active) {
    InitSwitches();
    SetArrow(goArrowDown.get(), enable_button_down, is_active);
}

void ArrowController::EnableAll(bool fEnable) {
    // True also shows arrows that a puzzle had kept hidden; the earlier mix of shown and hidden is
    // not remembered.
    SetActive_Left(fEnable);
    SetActive_Right(fEnable);
    SetActive_Up(fEnable);
    SetActive_Down(fEnable);
}

// ---- template checks ---------------------------------------------------------

void ArrowController::Validate(engine::BindContext& ctx) {
    // One row per direction. object refers to the component's own field, so an arrow found by
    // child name is stored there.
    struct Arrow {
        const char* direction;
        const char* child;
        engine::Ref<engine::SceneObject>& object;
        int stage_id;
        const std::string& gate;
        const char* handler;
    };
    Arrow arrows[] = {
        {"left", "Left", goArrowLeft, stage_id_by_button_left, gate_left, "OnClickWayPoint_Left"},
        {"right", "Right", goArrowRight, stage_id_by_button_right, gate_right, "OnClickWayPoint_Right"},
        {"up", "Up", goArrowUp, stage_id_by_button_up, gate_up, "OnClickWayPoint_Up"},
        {"down", "Down", goArrowDown, stage_id_by_button_down, gate_down, "OnClickWayPoint_Down"},
    };
    for (Arrow& a : arrows) {
        if (!a.object) a.object = engine::Ref<engine::SceneObject>(ctx.Self().Find(a.child));
        engine::SceneObject* object = a.object.get();
        engine::Value at;
        at.where = ctx.Self().name + ".ArrowController: the " + std::string(a.direction) + " arrow";
        if (!object) {
            // Lacking an arrow is fine while nothing leads there: stage id 0 passes quietly, 12 is
            // an error.
            if (a.stage_id > 0)
                ctx.Error(at, "leads to " + std::to_string(a.stage_id) + " but there is no arrow");
            continue;
        }
        at.where += " '" + object->name + "'";
        auto* tap = object->GetComponent<engine::TapTarget>();
        if (!tap) {
            ctx.Error(at, "is not a tap target");
            continue;
        }
        // Only an unset tap is bound. An existing binding is compared on method and target, so the
        // right handler name on another object is still an error.
        if (!tap->onTap.IsSet()) {
            tap->onTap.target = engine::Ref<engine::SceneObject>(&ctx.Self());
            tap->onTap.method = a.handler;
        } else if (tap->onTap.method != a.handler || tap->onTap.target.get() != &ctx.Self()) {
            ctx.Error(at, std::string("must call ") + a.handler + " of this ArrowController, not '" +
                              tap->onTap.method + "'");
        }
        // Route planning reads leads_to; it must say where the arrow goes.
        const int expected = a.stage_id > 0 ? a.stage_id : -1;
        // A leads_to of 0 or less counts as undeclared and is filled in. For stage id 12, 0
        // becomes 12, 12 passes and 15 is an error; for stage id 0 the expected value is -1, so 15
        // is an error there too.
        if (tap->leads_to <= 0) {
            tap->leads_to = expected;
        } else if (tap->leads_to != expected) {
            ctx.Error(at, "leads_to is " + std::to_string(tap->leads_to) + " but the arrow leads to " +
                              std::to_string(expected));
        }
        // A gate written on the tap target itself wins over the one given here.
        if (tap->gate.empty()) tap->gate = a.gate;
    }
}

// The OnClickWayPoint_ names must match the handler strings in Validate. The enable_button_
// switches are not bound, since InitSwitches computes them.
void ArrowController::Reflect(engine::Binder& b) {
    b.field("stage_id_by_button_left", &ArrowController::stage_id_by_button_left);
    b.field("stage_id_by_button_right", &ArrowController::stage_id_by_button_right);
    b.field("stage_id_by_button_up", &ArrowController::stage_id_by_button_up);
    b.field("stage_id_by_button_down", &ArrowController::stage_id_by_button_down);
    b.field("goArrowLeft", &ArrowController::goArrowLeft);
    b.field("goArrowRight", &ArrowController::goArrowRight);
    b.field("goArrowUp", &ArrowController::goArrowUp);
    b.field("goArrowDown", &ArrowController::goArrowDown);
    b.field("gate_left", &ArrowController::gate_left);
    b.field("gate_right", &ArrowController::gate_right);
    b.field("gate_up", &ArrowController::gate_up);
    b.field("gate_down", &ArrowController::gate_down);
    b.field("enable_all", &ArrowController::enable_all);
    b.method("OnClickWayPoint_Left", &ArrowController::OnClickWayPoint_Left);
    b.method("OnClickWayPoint_Right", &ArrowController::OnClickWayPoint_Right);
    b.method("OnClickWayPoint_Up", &ArrowController::OnClickWayPoint_Up);
    b.method("OnClickWayPoint_Down", &ArrowController::OnClickWayPoint_Down);
    b.method("OnClickArrow", &ArrowController::OnClickArrow);
}

}  // namespace Quenmark::Murkhold
