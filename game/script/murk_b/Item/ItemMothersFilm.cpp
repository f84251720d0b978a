#include "murk_b/Item/ItemMothersFilm.h"

#include "engine/Animator.h"
#include "engine/SceneObject.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void ItemMothersFilm::OnAcquire() {
    Hide();
    if (engine::SceneObject* kuma = goKuma.get()) {
        if (auto* anim = kuma->GetComponent<engine::Animator>()) anim->SetTrigger("close");
    }
    Status().kuma_mouth_opening = false;
}

void ItemMothersFilm::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
    b.field("goKuma", &ItemMothersFilm::goKuma);
}

}  // namespace Quenmark::Murkhold
