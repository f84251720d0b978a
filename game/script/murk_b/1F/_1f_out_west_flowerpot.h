#pragma once
// The west flower bed. The stone weight for the rooftop alternator is locked
// inside a heavy stone here; the pickaxe breaks it open.
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class _1f_out_west_flowerpot : public StageObject {
public:
    // The heavy stone, the weight inside it (a pickup, reachable once the
    // stone is broken) and the burst of rubble.
    engine::Ref<engine::SceneObject> goMiningTarget;
    engine::Ref<engine::SceneObject> goItemWeight;
    engine::Ref<engine::SceneObject> goCrushEfx;

    // Tap on the heavy stone, with the pickaxe selected.
    void OnClickMining();

    void Start() override;
    static void Reflect(engine::Binder& b);

private:
    void OpenStone();
};

}  // namespace Quenmark::Murkhold
