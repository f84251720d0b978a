/*
 * Hides the taken stone, clears its flag and has the alternator lift its table.
 */
#include "murk_b/Item/ItemWeight.h"

#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void ItemWeight::OnAcquire() {
    Hide();
    // Cleared before the call, because MoveTableEmpty redraws the level bar from this flag.
    Progress().alternator_set_stone = false;
    if (RoofTop_4_ex* alternator = scRoofTop4F.get()) alternator->MoveTableEmpty();
}

void ItemWeight::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
    b.field("scRoofTop4F", &ItemWeight::scRoofTop4F);
}

}  // namespace Quenmark::Murkhold
