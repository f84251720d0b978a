#pragma once
// The east tower's first floor: a tool holder under a lock bar coupled with
// the west tower's. The bolt cutter set in the holder is locked in, and the
// west holder lets the garden scissors go; the scissors set back there
// release the cutter again. So only one of the two tools can be carried.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class east_tower_1f_ex : public StageObject {
public:
    // The bolt cutter in the holder: a pickup, locked in while the bar is down.
    engine::Ref<engine::SceneObject> goChainCutter;
    // The lock bar: "init_open", "init_close" lay it out, "close" drops it.
    engine::Ref<engine::SceneObject> goLockbar;
    // Blood seeping down from the vase upstairs once it holds blood.
    engine::Ref<engine::SceneObject> goBloodLine;

    // Sets the bolt cutter in the holder.
    void OnClickItemStore();

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
