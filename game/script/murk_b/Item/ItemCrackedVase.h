#pragma once
// The cracked vase on the third-floor pedestal; taking it puts the vase
// back in the player's hands (cracked_vase_pos = VASE_IN_SLOT).
#include "engine/Object.h"
#include "murk_b/ItemController.h"

namespace Quenmark::Murkhold {

class ItemCrackedVase : public ItemController {
public:
    void OnAcquire() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
