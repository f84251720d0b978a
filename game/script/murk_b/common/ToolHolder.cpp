/*
 * Sets a tower's tool and lock bar to match the puzzle state, either at once or with the closing
 * sounds.
 */
#include "murk_b/common/ToolHolder.h"

#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"

namespace Quenmark::Murkhold {

void ToolHolder::LayOut(const engine::Ref<engine::SceneObject>& tool,
                        const engine::Ref<engine::SceneObject>& lockbar, bool locked) {
    SetTrigger(lockbar, locked ? "init_close" : "init_open");
    // Just the locked case touches the collider; an open layout leaves it as it was.
    if (locked) EnableCollider(tool, false);
}

void ToolHolder::LockIn(const engine::Ref<engine::SceneObject>& tool,
                        const engine::Ref<engine::SceneObject>& lockbar) {
    // The tool leaves the selection before its copy in the holder appears.
    StoreSelected();
    Show(tool, true);
    EnableCollider(tool, false);
    PlaySound(SoundId::TOOL_HOLDER_SET);
    SetTrigger(lockbar, "close");
    PlaySound(SoundId::LOCKBAR_CLOSE);
}

}  // namespace Quenmark::Murkhold
