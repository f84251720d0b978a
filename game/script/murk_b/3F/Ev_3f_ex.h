#pragma once
// The third-floor elevator hall, where the staircase ends. A bolt cutter
// jams the elevator's shutter until it is pulled out. When the buzz saw cuts
// Rson in the next room her blood runs onto this hall's table, and a vase
// standing on the pedestal here fills with it.
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class EvShutterController;

class Ev_3f_ex : public StageObject {
public:
    engine::Ref<EvShutterController> scShutter;
    engine::Ref<engine::SceneObject> goBloodOnTable;
    // Pickups: the jammed bolt cutter, and the vase on the pedestal, empty
    // or filled with blood.
    engine::Ref<engine::SceneObject> goBoltCutter;
    engine::Ref<engine::SceneObject> goItemCrackedVase;
    engine::Ref<engine::SceneObject> goItemBloodVase;

    // Tap on the pedestal, with a vase selected.
    void OnClickPedestal();

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
