#pragma once
// The underground hall at the bottom of the elevator shaft. A plastic bomb
// set on the block wall next door goes off as the player walks in here.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Ev_b1_ex : public StageObject {
public:
    // The blast's shake of the hall.
    static constexpr float BLAST_SHAKE_TIME = 0.6f;
    static constexpr float BLAST_SHAKE_STRENGTH = 3.0f;

    // The flash and dust of the blast (animated, plays once).
    engine::Ref<engine::SceneObject> goBlastEfx;

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
