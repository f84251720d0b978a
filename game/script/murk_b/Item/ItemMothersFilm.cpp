/*
 * Hides the taken film, sends the bear its closing trigger and records that the mouth is no longer
 * open.
 */
#include "murk_b/Item/ItemMothersFilm.h"

#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void ItemMothersFilm::OnAcquire() {
    Hide();
    SetTrigger(goKuma, "close");
    Progress().kuma_mouth_opening = false;
}

void ItemMothersFilm::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
    b.field("goKuma", &ItemMothersFilm::goKuma);
}

}  // namespace Quenmark::Murkhold
