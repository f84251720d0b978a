#pragma once
// Beside the sunk tree, east of the main gate: where the big tree pot stood
// once it has sunk, the way back west to the sensor post is open. A
// cocklebur grows here; a burr can be put back on its bush.
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class _1f_outside_4_ex : public StageObject {
public:
    static constexpr float TREE_Y_SUNK = -111.0f;

    engine::Ref<engine::SceneObject> goSinkTree;
    // The cocklebur on its bush (a pickup).
    engine::Ref<engine::SceneObject> goItemCocklebur;

    // Tap on the bush with the cocklebur selected.
    void OnClickItemStore();

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
