#pragma once
// Someone at the main gate: can be taken only once the gate is open, and is
// gone once placed elsewhere (the gate left empty, the capsule, the chair).
#include "engine/Object.h"
#include "murk_b/ItemController.h"

namespace Quenmark::Murkhold {

class ItemSomeone : public ItemController {
public:
    void Init() override;
    void ClickItem() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
