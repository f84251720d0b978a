#pragma once
// The grave east of the building. The bolt cutter wedged into the cave-in
// below pries the slab aside, and the way down to the underground opens.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class eastside_grave_ex : public StageObject {
public:
    // World x of the slab pushed aside.
    static constexpr float GRAVE_POS_X_OPEN = 61.0f;

    engine::Ref<engine::SceneObject> goGrave;

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
