#include "murk_b/Item/ItemReplace.h"

#include "engine/SceneObject.h"
#include "murk_b/UI/InventoryController.h"

namespace Quenmark::Murkhold {

void ItemReplace::OnAcquire() { Hide(); }

void ItemReplace::OnClickStore() {
    InventoryController* inventory = InventoryController::Instance.get();
    if (!inventory || inventory->GetSelectItemID() != item_id) return;
    inventory->Store();
    if (engine::SceneObject* item = goItem.get()) item->SetActive(true);
}

void ItemReplace::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
    b.field("goItem", &ItemReplace::goItem);
    b.method("OnClickStore", &ItemReplace::OnClickStore);
}

}  // namespace Quenmark::Murkhold
