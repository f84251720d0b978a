#pragma once
// The stairs under the grave, blocked by the cave-in until the bolt cutter
// pries it open; then they lead up to the grave east of the building.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Under_4_ex : public StageObject {
public:
    engine::Ref<engine::SceneObject> goStair_enable;
    engine::Ref<engine::SceneObject> goStair_disable;

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
