/*
 * On pickup, records the vase as in the slot instead of at a place, then hides it.
 */
#include "murk_b/Item/ItemCrackedVase.h"

#include "murk_b/Config.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void ItemCrackedVase::OnAcquire() {
    Progress().cracked_vase_pos = Config::VASE_IN_SLOT;
    Hide();
}

void ItemCrackedVase::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
}

}  // namespace Quenmark::Murkhold
