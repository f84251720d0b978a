/*
 * Shakes the hall for half a second when standby_stage_shake is set, then clears the flag so the
 * next visit stays still.
 */
#include "murk_b/4F/Ev_4f_ex.h"

#include "engine/Tweens.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void Ev_4f_ex::Start() {
    UserStatus& status = Progress();
    if (!status.standby_stage_shake) return;
    if (goBase) engine::Tweens::ShakePosition(goBase, SHAKE_TIME, SHAKE_STRENGTH, 10, 90, false, true);
    status.standby_stage_shake = false;
}

void Ev_4f_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
}

}  // namespace Quenmark::Murkhold
