/*
 * Hides the mattress when it is taken and shows it again when it is stored back.
 */
#include "murk_b/Item/ItemMattress.h"

#include "engine/SceneObject.h"
#include "murk_b/Item.h"

namespace Quenmark::Murkhold {

void ItemMattress::OnAcquire() {
    Hide();
}

void ItemMattress::OnClickItemStore() {
    if (SelectedItem() != Item::MATTRESS) return;
    StoreSelected();
    // This needs the object to exist still, so OnAcquire hides it instead of removing it.
    gameObject().SetActive(true);
}

void ItemMattress::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
    b.method("OnClickItemStore", &ItemMattress::OnClickItemStore);
}

}  // namespace Quenmark::Murkhold
