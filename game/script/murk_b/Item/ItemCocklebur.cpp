/*
 * Hides the cocklebur on pickup and writes no progress field here.
 */
#include "murk_b/Item/ItemCocklebur.h"

namespace Quenmark::Murkhold {

void ItemCocklebur::OnAcquire() {
    Hide();
}

void ItemCocklebur::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
}

}  // namespace Quenmark::Murkhold
