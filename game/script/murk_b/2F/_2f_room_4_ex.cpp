/*
 * Poses the rope room on Start for a hoisted lid, and leaves the scene as it stands while the lid
 * is down.
 */
#include "murk_b/2F/_2f_room_4_ex.h"

#include "engine/SpriteRenderer.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void _2f_room_4_ex::Start() {
    if (!Progress().bathcover_lift) return;
    Show(goBathLid, true);
    engine::SceneObject* rope = goRopeVertical.get();
    // Only the height is changed, so the rope keeps its width.
    if (auto* renderer = rope ? rope->GetComponent<engine::SpriteRenderer>() : nullptr)
        renderer->size.y = ROPE_HEIGHT_HOISTED;
}

void _2f_room_4_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goBathLid", &_2f_room_4_ex::goBathLid);
    b.field("goRopeVertical", &_2f_room_4_ex::goRopeVertical);
}

}  // namespace Quenmark::Murkhold
