#pragma once
// The west tower's first floor: the garden scissors in a holder under a lock
// bar coupled with the east tower's. The scissors come free once the bolt
// cutter is locked in the east holder; set back here, they are locked in
// and the cutter comes free.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class WestTower_1F_ex : public StageObject {
public:
    // The scissors in the holder: a pickup, locked in while the bar is down.
    engine::Ref<engine::SceneObject> goScissors;
    // The lock bar: "init_open", "init_close" lay it out, "close" drops it.
    engine::Ref<engine::SceneObject> goLockbar;

    // Sets the scissors back in the holder.
    void OnClickStore();

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
