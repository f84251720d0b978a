#pragma once
// The stone weight on the rooftop alternator table; taking it lets the
// table rise empty.
#include "engine/Object.h"
#include "murk_b/ItemController.h"
#include "murk_b/RF/RoofTop_4_ex.h"

namespace Quenmark::Murkhold {

class ItemWeight : public ItemController {
public:
    // The alternator's stage script; its table rises once the stone is off.
    engine::Ref<RoofTop_4_ex> scRoofTop4F;

    void OnAcquire() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
