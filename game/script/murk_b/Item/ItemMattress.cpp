#include "murk_b/Item/ItemMattress.h"

#include "engine/SceneObject.h"
#include "murk_b/Item.h"
#include "murk_b/UI/InventoryController.h"

namespace Quenmark::Murkhold {

void ItemMattress::OnAcquire() { Hide(); }

void ItemMattress::OnClickItemStore() {
    InventoryController* inventory = InventoryController::Instance.get();
    if (!inventory || inventory->GetSelectItemID() != Item::MATTRESS) return;
    inventory->Store();
    gameObject().SetActive(true);
}

void ItemMattress::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
    b.method("OnClickItemStore", &ItemMattress::OnClickItemStore);
}

}  // namespace Quenmark::Murkhold
