#pragma once
// The bolt cutter in the tower (the stage shows it).
#include "engine/Object.h"
#include "murk_b/ItemController.h"

namespace Quenmark::Murkhold {

class ItemTowerCutter : public ItemController {
public:
    void Init() override;
    void OnAcquire() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
