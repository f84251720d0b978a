/*
 * Hides the pickup when it is taken, and shows goItem once the item whose id matches item_id is
 * stored back.
 */
#include "murk_b/Item/ItemReplace.h"

#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

void ItemReplace::OnAcquire() {
    Hide();
}

void ItemReplace::OnClickStore() {
    if (SelectedItem() != item_id) return;
    StoreSelected();
    Show(goItem, true);
}

void ItemReplace::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
    b.field("goItem", &ItemReplace::goItem);
    b.method("OnClickStore", &ItemReplace::OnClickStore);
}

}  // namespace Quenmark::Murkhold
