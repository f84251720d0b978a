#pragma once
// The plastic bomb in Rson's opened body. Pulling it out leaves her one
// step to live unless she is sutured.
#include "engine/Object.h"
#include "murk_b/ItemController.h"

namespace Quenmark::Murkhold {

class ItemSmallBomb : public ItemController {
public:
    // Rson's figure: the object carrying GirlBuzzsaw.
    engine::Ref<engine::SceneObject> goGirl;

    void OnAcquire() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
