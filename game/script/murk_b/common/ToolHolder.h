#pragma once
// A tower's tool holder under its lock bar (the bolt cutter's in the east
// tower, the garden scissors' in the west): the two towers' bars are
// coupled, so each holder is laid out locked or open from the same flag,
// and a tool set in it is locked in at once.
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class ToolHolder {
public:
    // Lays the bar out down ("init_close", the tool in it takes no tap) or
    // up ("init_open").
    static void LayOut(const engine::Ref<engine::SceneObject>& tool,
                       const engine::Ref<engine::SceneObject>& lockbar, bool locked);
    // The selected tool goes back into the world, into the holder, and the
    // bar drops onto it ("close").
    static void LockIn(const engine::Ref<engine::SceneObject>& tool,
                       const engine::Ref<engine::SceneObject>& lockbar);
};

}  // namespace Quenmark::Murkhold
