/*
 * Handles the winch switch and keeps its look in step with bathcover_lift in the shared progress.
 * A tap either is refused for want of power or hoists the lid, which may also send out the flies
 * and kill the teacher. On Start, a lid already up puts the switch and drum straight into their
 * finished poses.
 */
#include "murk_b/2F/_2f_room_3_ex.h"

#include "engine/Animator.h"
#include "murk_b/GameController.h"
#include "murk_b/Girl.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

namespace {

void Trigger(const engine::Ref<engine::Animator>& anim, const char* name) {
    if (engine::Animator* a = anim.get()) a->SetTrigger(name);
}

}  // namespace

void _2f_room_3_ex::Start() {
    if (!Progress().bathcover_lift) return;
    Trigger(animSwitch, "init");
    Trigger(animWound, "end");
}

void _2f_room_3_ex::OnClickWinchSwitch() {
    UserStatus& status = Progress();
    if (status.bathcover_lift) return;
    // The stone must be set and the table turned to at least 1. With the stone set but the table
    // at 0, the tap only clicks, and no flag changes.
    if (!status.alternator_set_stone || status.alternator_table_pos <= 0) {
        Trigger(animSwitch, "invalid");
        PlaySound(SoundId::WINCH_SWITCH);
        return;
    }
    Trigger(animSwitch, "on");
    Trigger(animWound, "on");
    PlaySound(SoundId::WINCH_SWITCH);
    PlaySound(SoundId::WINCH_WIND);
    status.bathcover_lift = true;
    // The flies go for the bound teacher, or for the arm she left behind.
    const bool rescued = status.girl_rescued[Girl::SENSEI];
    // Rescued with her arm intact, she leaves nothing for the flies, so their flag is not set.
    if (rescued && !status.sensei_rarm_cut) return;
    status.flybugs_to_sensei = true;
    // A lid hoisted again after it dropped does not kill her twice.
    if (rescued || status.girl_dead[Girl::SENSEI]) return;
    if (GameController* gc = GameController::Instance.get())
        gc->GirlDead(Girl::SENSEI, SENSEI_DEATH_DELAY, false);
}

void _2f_room_3_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("animSwitch", &_2f_room_3_ex::animSwitch);
    b.field("animWound", &_2f_room_3_ex::animWound);
    b.method("OnClickWinchSwitch", &_2f_room_3_ex::OnClickWinchSwitch);
}

}  // namespace Quenmark::Murkhold
