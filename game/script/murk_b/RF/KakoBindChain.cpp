#include "murk_b/RF/KakoBindChain.h"

#include "engine/Animator.h"
#include "engine/SceneObject.h"
#include "murk_b/Config.h"
#include "murk_b/UserProfile.h"

namespace Quenmark::Murkhold {

void KakoBindChain::Trigger(const char* name) {
    if (auto* anim = gameObject().GetComponent<engine::Animator>()) anim->SetTrigger(name);
}

void KakoBindChain::UpdateFace() {
    const UserStatus& status = UserProfile::Instance().user_status;
    bool prey_beside = status.who_zombie_capsule_inside != Config::CAPSULE_INSIDE_EMPTY &&
                       status.zombie_capsule_ev_level == 1;
    Trigger(prey_beside ? "turn_init" : "yodare");
}

void KakoBindChain::TurnFace() {
    Trigger("turn");
}

void KakoBindChain::Reflect(engine::Binder& b) {
    b.method("UpdateFace", &KakoBindChain::UpdateFace);
    b.method("TurnFace", &KakoBindChain::TurnFace);
}

}  // namespace Quenmark::Murkhold
