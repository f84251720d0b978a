#pragma once
// An item inside the screw-key box; taking it out closes the box's cover.
#include "engine/Object.h"
#include "murk_b/ItemController.h"

namespace Quenmark::Murkhold {

class ItemScrewBox : public ItemController {
public:
    // The screw-key box (ScrewKeyBox); CloseCover is called on it.
    engine::Ref<engine::SceneObject> scScrewBox;

    void OnAcquire() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
