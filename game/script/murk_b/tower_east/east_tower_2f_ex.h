#pragma once
// The east tower's second floor: the shelf where the cracked vase stands at
// the start. The vase (cracked, or filled with blood on the third floor)
// can be set back on it; a vase full of blood leaks through the floor.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class east_tower_2f_ex : public StageObject {
public:
    // The vase on the shelf, empty and full of blood (pickups).
    engine::Ref<engine::SceneObject> goCrackedVase;
    engine::Ref<engine::SceneObject> goBloodVase;
    // The blood leaking from the full vase.
    engine::Ref<engine::SceneObject> goBloodLeak;

    // Sets the vase back on the shelf.
    void OnClickVaseStore();

    void Start() override;
    static void Reflect(engine::Binder& b);

private:
    void StoreVase(const engine::Ref<engine::SceneObject>& vase, int sound_id);
};

}  // namespace Quenmark::Murkhold
