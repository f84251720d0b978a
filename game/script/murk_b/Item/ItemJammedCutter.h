#pragma once
// The bolt cutter jammed in the third-floor elevator shutter; pulling it
// out frees the shutter, which closes.
#include "engine/Object.h"
#include "murk_b/ItemController.h"

namespace Quenmark::Murkhold {

class ItemJammedCutter : public ItemController {
public:
    // The hall's elevator shutter (EvShutterController); CloseShutter is called on it.
    engine::Ref<engine::SceneObject> scShutter;

    void OnAcquire() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
