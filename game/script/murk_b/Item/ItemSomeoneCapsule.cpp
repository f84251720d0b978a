/*
 * Hides the taken figure and records the capsule as empty, which the capsule rooftop reads when it
 * lays itself out.
 */
#include "murk_b/Item/ItemSomeoneCapsule.h"

#include "murk_b/Config.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void ItemSomeoneCapsule::OnAcquire() {
    Hide();
    Progress().who_zombie_capsule_inside = Config::CAPSULE_INSIDE_EMPTY;
}

void ItemSomeoneCapsule::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
}

}  // namespace Quenmark::Murkhold
