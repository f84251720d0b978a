/*
 * Hides the scissors when taken, where the base class would destroy them.
 */
#include "murk_b/Item/ItemScissors.h"

namespace Quenmark::Murkhold {

void ItemScissors::OnAcquire() {
    Hide();
}

void ItemScissors::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
}

}  // namespace Quenmark::Murkhold
