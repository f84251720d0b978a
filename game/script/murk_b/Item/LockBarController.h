#pragma once
// The lock bar of the west tower's door.
#include "engine/Object.h"
#include "murk_b/ItemController.h"

namespace Quenmark::Murkhold {

class LockBarController : public ItemController {
public:
    void OnAcquire() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
