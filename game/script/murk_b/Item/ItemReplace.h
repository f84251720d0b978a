#pragma once
// An item that can be put back where it was taken from.
#include "engine/Object.h"
#include "murk_b/ItemController.h"

namespace Quenmark::Murkhold {

class ItemReplace : public ItemController {
public:
    // Shown again when the item is put back.
    engine::Ref<engine::SceneObject> goItem;

    void OnAcquire() override;
    // A tap on the item's place: with this item selected it goes back and
    // goItem shows again.
    void OnClickStore();
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
