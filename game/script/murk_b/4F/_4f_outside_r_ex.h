#pragma once
// Outside the fourth floor, on a ledge of the right wall. J. Blair clings to
// the wall beyond it, out of reach; a cocklebur thrown at her knocks her off.
// The fall kills her unless the mattress lies below, at the east tower's
// entrance, where she can then be rescued.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class _4f_outside_r_ex : public StageObject {
public:
    // The thrown burr's push and spin, and how long it lies about.
    static constexpr float THROW_FORCE_X = 500.0f;
    static constexpr float THROW_FORCE_Y = 300.0f;
    static constexpr float THROW_TORQUE = 800.0f;
    static constexpr float BURR_LIFETIME = 5.0f;
    // Her death, when nothing catches her, shows once she has hit the ground.
    static constexpr float FALL_DEATH_DELAY = 2.5f;

    // J. Blair clinging to the wall (carries JackClining and her collider).
    engine::Ref<engine::SceneObject> goJack;
    // The cocklebur as thrown: a physics body, hidden until the throw.
    engine::Ref<engine::SceneObject> goCocklebur;

    // A tap on her: with the cocklebur, the throw; without, she cries out.
    void OnClickGirl();

    void Start() override;
    static void Reflect(engine::Binder& b);

private:
    void ThrowBurr();
};

}  // namespace Quenmark::Murkhold
