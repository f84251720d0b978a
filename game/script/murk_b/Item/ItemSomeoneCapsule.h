#pragma once
// Someone inside the zombie capsule; taking them empties the capsule.
#include "engine/Object.h"
#include "murk_b/ItemController.h"

namespace Quenmark::Murkhold {

class ItemSomeoneCapsule : public ItemController {
public:
    void OnAcquire() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
