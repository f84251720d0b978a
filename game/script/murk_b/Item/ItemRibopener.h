#pragma once
// The rib spreader hanging on the shutter; the shutter behind it can be
// tapped only once it is taken.
#include "engine/Object.h"
#include "murk_b/ItemController.h"

namespace engine {
class Collider2D;
}
namespace Quenmark::Murkhold {

class ItemRibopener : public ItemController {
public:
    // The shutter's tap area, off until the rib spreader is taken.
    engine::Ref<engine::Collider2D> colShutter;

    // Replaces the creation rule: only switches colShutter off.
    void Awake() override;
    void OnAcquire() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
