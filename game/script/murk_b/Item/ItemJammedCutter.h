#pragma once
// The bolt cutter jammed in the third-floor elevator shutter; pulling it
// out frees the shutter, which closes.
#include "engine/Object.h"
#include "murk_b/ItemController.h"

namespace Quenmark::Murkhold {

class EvShutterController;

class ItemJammedCutter : public ItemController {
public:
    // The hall's elevator shutter; it closes once the cutter is out.
    engine::Ref<EvShutterController> scShutter;

    void OnAcquire() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
