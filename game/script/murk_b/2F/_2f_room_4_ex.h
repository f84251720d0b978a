#pragma once
// The rope room: the winch rope runs down through a hole in the floor to the
// bath below. Hoisted, the bath lid hangs up under the hole on a short rope.
// The hole lets the player down into the bathroom, one way.
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class _2f_room_4_ex : public StageObject {
public:
    // The rope's drawn height with the lid hoisted.
    static constexpr float ROPE_HEIGHT_HOISTED = 50.0f;

    engine::Ref<engine::SceneObject> goBathLid;
    // A tiled sprite: the rope from the ceiling down into the hole.
    engine::Ref<engine::SceneObject> goRopeVertical;

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
