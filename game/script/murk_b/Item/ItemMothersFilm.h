#pragma once
// The film in the bear's mouth at the terminal; taking it closes the mouth.
#include "engine/Object.h"
#include "murk_b/ItemController.h"

namespace Quenmark::Murkhold {

class ItemMothersFilm : public ItemController {
public:
    // The bear figure; its Animator gets the trigger "close".
    engine::Ref<engine::SceneObject> goKuma;

    void OnAcquire() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
