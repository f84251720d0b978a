#pragma once
// An item inside the screw-key box; taking it out closes the box's cover.
#include "engine/Object.h"
#include "murk_b/4F/ScrewKeyBox.h"
#include "murk_b/ItemController.h"

namespace Quenmark::Murkhold {

class ItemScrewBox : public ItemController {
public:
    // The screw-key box the item lies in; its cover shuts once it is taken.
    engine::Ref<ScrewKeyBox> scScrewBox;

    void OnAcquire() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
