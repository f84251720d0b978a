#pragma once
// The chapel's telepod, on the second floor: stepping in warps the player
// back to the yard (the gate's EventBlairTelepod changes the stage when its
// warp ends). It breaks for good the first time the player comes here after
// the teacher has stayed to wait for Kako and Kako has been rescued. Telepod
// marker 3 lies here until it is picked up.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "murk_b/StageId.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class chapel_2f_2 : public StageObject {
public:
    // The stage the player arrives from by telepod.
    static constexpr int STAGE_ID_DST_YARD = StageId::YARD_TELEPOD;
    // From the step to the aura lighting up, as the gate closes.
    static constexpr float AURA_DELAY = 0.35f;

    // Animated: "arrive", "arrive_red" (the broken telepod), "on".
    engine::Ref<engine::SceneObject> goTelepod_aura;
    // Animated: "arrive", "on" (it closes and warps).
    engine::Ref<engine::SceneObject> goTelepod_gate;
    // The step the player taps; animated "on".
    engine::Ref<engine::SceneObject> goTelepod_step;
    // Carries the warp's particle system.
    engine::Ref<engine::SceneObject> goTelepod_particle;
    // The broken telepod, shown in place of the step.
    engine::Ref<engine::SceneObject> goTelepod_malfunction;
    // The pickup of telepod marker 3.
    engine::Ref<engine::SceneObject> goItemTelepodAdditional;

    // Tap on the step.
    void OnClickTelepodStep();

    void Start() override;
    void OnDisable() override;
    static void Reflect(engine::Binder& b);

private:
    void ShowBroken();
    void LightAura();

    // The aura's start, pending after a tap on the step.
    engine::Tween twDelay;
};

}  // namespace Quenmark::Murkhold
