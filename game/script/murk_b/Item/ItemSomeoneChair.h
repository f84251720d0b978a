#pragma once
// Someone set on the projection room's chair (the stage shows them); once
// purified they cannot be taken back.
#include "engine/Object.h"
#include "murk_b/ItemController.h"

namespace Quenmark::Murkhold {

class ItemSomeoneChair : public ItemController {
public:
    void Init() override;
    void ClickItem() override;
    void OnAcquire() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
