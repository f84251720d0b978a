/*
 * Chooses the animation trigger for Kako's chained figure; the capsule rooftop calls UpdateFace
 * while laying itself out and TurnFace when the capsule arrives.
 */
#include "murk_b/RF/KakoBindChain.h"

#include "engine/SceneObject.h"
#include "murk_b/Config.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void KakoBindChain::UpdateFace() {
    const UserStatus& status = Progress();
    // Both conditions must hold: an occupied capsule still at level 0 leaves her drooling.
    bool prey_beside = status.who_zombie_capsule_inside != Config::CAPSULE_INSIDE_EMPTY &&
                       status.zombie_capsule_ev_level == 1;
    SetTrigger(&gameObject(), prey_beside ? "turn_init" : "yodare");
}

void KakoBindChain::TurnFace() {
    SetTrigger(&gameObject(), "turn");
}

void KakoBindChain::Reflect(engine::Binder& b) {
    b.method("UpdateFace", &KakoBindChain::UpdateFace);
    b.method("TurnFace", &KakoBindChain::TurnFace);
}

}  // namespace Quenmark::Murkhold
