/*
 * Runs one hall's shutter and keeps the car's floor, ev_level in the progress record, which the
 * halls share. Start has the cargo controller place the car for that level. A tap writes this
 * hall's floor there, brings the car in and opens the shutter; MoveFloor writes the chosen hall's
 * floor and changes the stage. Both write the level first and then test whether Yagami is crushed.
 * The shutter's sounds come from the animation event methods, not from the methods that set the
 * triggers.
 */
#include "murk_b/common/EvShutterController.h"

#include "engine/SpriteRenderer.h"
#include "murk_b/GameController.h"
#include "murk_b/Girl.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"
#include "murk_b/StageId.h"
#include "murk_b/UserStatus.h"
#include "murk_b/common/EVCargoController.h"

namespace Quenmark::Murkhold {

namespace {

constexpr int kLeafCount = 4;

// Needs her on the car and still alive, so once girl_dead is set later arrivals at the fourth
// floor crush nobody.
bool YagamiRidesToHerDeath(const UserStatus& status, int floor) {
    return floor == 4 && status.girl_on_evcargo && !status.girl_dead[Girl::YAGAMI];
}

}  // namespace

int EvShutterController::StageToFloor(int stage) {
    switch (stage) {
        case StageId::EV_1F:
            return 1;
        case StageId::EV_2F:
            return 2;
        case StageId::EV_3F:
            return 3;
        case StageId::EV_4F:
            return 4;
        default:
            return 0;
    }
}

void EvShutterController::Start() {
    if (EVCargoController* cargo = scCargo.get()) cargo->InitCargo(floor_level);
    PasteBlood();
}

// Two steps after Yagami's death her blood shows on every hall's shutter.
void EvShutterController::PasteBlood() {
    const UserStatus& status = Progress();
    // Her death alone is not enough: while the step is anything but 0, the plain leaves stay.
    if (!status.girl_dead[Girl::YAGAMI] || status.blood_paste_ev_step != 0) return;
    // An empty picture list passes Validate, and such a shutter simply keeps its plain leaves.
    if (spShutterBlood.size() != kLeafCount) return;
    for (size_t i = 0; i < srShutter.size() && i < spShutterBlood.size(); ++i)
        if (engine::SpriteRenderer* leaf = srShutter[i].get()) leaf->sprite = spShutterBlood[i];
}

void EvShutterController::OnClickEvShutter() {
    UserStatus& status = Progress();
    // Leaving before anything is written keeps ev_level at the floor where the car really stands.
    if (status.item_jammed_ev) return;
    // Must be read before the next line overwrites it: MoveCargo compares the two levels to choose
    // the side the car comes from, and does nothing when they are equal.
    const int old_level = status.ev_level;
    status.ev_level = floor_level;
    if (EVCargoController* cargo = scCargo.get()) cargo->MoveCargo(old_level, floor_level);
    // The crush sound and GirlDead are given the same delay of 0.25 seconds, half of the car's 0.5
    // second slide, so she does not die at the very moment of the tap.
    if (YagamiRidesToHerDeath(status, floor_level)) {
        PlaySoundDelay(SoundId::ELEVATOR_CRUSH, CRUSH_DELAY);
        if (GameController* gc = GameController::Instance.get())
            gc->GirlDead(Girl::YAGAMI, CRUSH_DELAY, true);
    }
    SetTrigger(engine::Ref<engine::SceneObject>(&gameObject()), "open");
    Show(goArrow, true);
    // CloseShutter hides the indicator, so it is shown again before it gets its trigger.
    Show(goIndicator, true);
    SetTrigger(goIndicator, IndicatorTrigger());
}

const char* EvShutterController::IndicatorTrigger() const {
    switch (ev_type) {
        case EV_TYPE_BOTH:
            return "both";
        case EV_TYPE_DOWN:
            return "down";
        // Covers EV_TYPE_UP and also any value outside the three types.
        default:
            return "up";
    }
}

void EvShutterController::MoveFloor(int stage_id) {
    UserStatus& status = Progress();
    status.ev_level = StageToFloor(stage_id);
    GameController* gc = GameController::Instance.get();
    // The player rides in the car here, so there is no slide to wait for: the sound plays at once
    // and GirlDead gets a delay of 0.
    if (YagamiRidesToHerDeath(status, status.ev_level)) {
        PlaySound(SoundId::ELEVATOR_CRUSH);
        if (gc) gc->GirlDead(Girl::YAGAMI, 0, true);
        // Written before ChangeStage, so the record already carries it when the change begins.
        status.standby_stage_shake = true;
    }
    if (gc) gc->ChangeStage(stage_id);
}

// Changes the pictures only. The flag that makes taps do nothing, item_jammed_ev, is neither set
// here nor cleared in CloseShutter.
void EvShutterController::JammedShutter() {
    SetTrigger(engine::Ref<engine::SceneObject>(&gameObject()), "jam");
    Show(goIndicator, true);
    SetTrigger(goIndicator, "error");
}

void EvShutterController::CloseShutter() {
    SetTrigger(engine::Ref<engine::SceneObject>(&gameObject()), "close");
    Show(goIndicator, false);
}

void EvShutterController::ShakeShutter() {
    SetTrigger(engine::Ref<engine::SceneObject>(&gameObject()), "gacha");
}

void EvShutterController::OnShutterOpenEvent() {
    PlaySound(SoundId::SHUTTER_OPEN);
}

void EvShutterController::OnShutterJammedEvent() {
    PlaySound(SoundId::SHUTTER_JAMMED);
}

void EvShutterController::Event_ShakeShutter() {
    PlaySound(SoundId::SHUTTER_RATTLE);
}

// Reports values set per hall that the other methods rely on; a floor_level of 5, for example, is
// an error. The ev_type test checks only the two ends, which works because the three types are the
// consecutive numbers 0 to 2.
void EvShutterController::Validate(engine::BindContext& ctx) {
    engine::Value at;
    at.where = ctx.Self().Path() + ": EvShutterController";
    if (floor_level < 1 || floor_level > 4)
        ctx.Error(at, "floor_level " + std::to_string(floor_level) + " is no floor of the building (1 to 4)");
    if (ev_type < EV_TYPE_UP || ev_type > EV_TYPE_DOWN)
        ctx.Error(at, "ev_type " + std::to_string(ev_type) + " is none of up (0), both (1), down (2)");
    if (srShutter.size() != kLeafCount || (!spShutterBlood.empty() && spShutterBlood.size() != kLeafCount))
        ctx.Error(at, "the shutter has four leaves (srShutter) and four bloodied pictures (spShutterBlood)");
}

void EvShutterController::Reflect(engine::Binder& b) {
    b.field("goArrow", &EvShutterController::goArrow);
    b.field("goIndicator", &EvShutterController::goIndicator);
    b.field("scCargo", &EvShutterController::scCargo);
    b.field("srShutter", &EvShutterController::srShutter);
    b.field("spShutterBlood", &EvShutterController::spShutterBlood);
    b.field("ev_type", &EvShutterController::ev_type);
    b.field("floor_level", &EvShutterController::floor_level);
    b.method("OnClickEvShutter", &EvShutterController::OnClickEvShutter);
    b.method("MoveFloor", &EvShutterController::MoveFloor);
    b.method("JammedShutter", &EvShutterController::JammedShutter);
    b.method("CloseShutter", &EvShutterController::CloseShutter);
    b.method("ShakeShutter", &EvShutterController::ShakeShutter);
    b.method("OnShutterOpenEvent", &EvShutterController::OnShutterOpenEvent);
    b.method("OnShutterJammedEvent", &EvShutterController::OnShutterJammedEvent);
    b.method("Event_ShakeShutter", &EvShutterController::Event_ShakeShutter);
}

}  // namespace Quenmark::Murkhold
