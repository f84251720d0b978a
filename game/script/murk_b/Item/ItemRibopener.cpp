/*
 * Keeps the shutter's collider off until the pickup is taken, then switches it on and destroys the
 * pickup.
 */
#include "murk_b/Item/ItemRibopener.h"

#include "engine/Collider2D.h"

namespace Quenmark::Murkhold {

// The base Awake is not called, so Init does not run.
void ItemRibopener::Awake() {
    if (engine::Collider2D* shutter = colShutter.get()) shutter->SetEnabled(false);
}

void ItemRibopener::OnAcquire() {
    if (engine::Collider2D* shutter = colShutter.get()) shutter->SetEnabled(true);
    Remove();
}

void ItemRibopener::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
    b.field("colShutter", &ItemRibopener::colShutter);
}

}  // namespace Quenmark::Murkhold
