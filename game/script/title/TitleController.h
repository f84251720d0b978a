#pragma once
// The animated title picture: the girls rescued in the stored game stroll
// across it, the saw turns and spatters blood every few seconds, and the
// teacher's head shakes now and then (and when tapped). Also the fade-in of
// the whole title.
#include <array>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"

namespace engine {
class SceneObject;
}

namespace Quenmark::Murkhold {

class TitleController : public engine::Component {
public:
    // Local x of the two ends of a girl's walk (-WALK_TO_X and +WALK_TO_X).
    static constexpr float WALK_TO_X = 60.5f;
    // Seconds before the saw first turns, and of the title's fade-in.
    static constexpr float FIRST_GEAR_DELAY = 5.0f;
    static constexpr float FADE_IN_TIME = 1.0f;

    // Black veil for the fade-in.
    engine::Ref<engine::SceneObject> goFade;
    // The button layer.
    engine::Ref<engine::SceneObject> goTitleUI;
    // The girls' figures, index = girl id.
    std::array<engine::Ref<engine::SceneObject>, 8> goGirls;
    engine::Ref<engine::Animator> animSenseiHead;
    // The saw wheel and its blood.
    engine::Ref<engine::SceneObject> goSaw;
    engine::Ref<engine::ParticleSystem> psBlood;
    // Ids of the rescued girls, ascending.
    std::vector<int> walking_girls;

    // Sends one rescued girl off across the picture and schedules the next walk.
    void WalkGirls();
    // Turns the saw by a random angle, spatters blood and schedules the next turn.
    void RotateGear();
    // Shakes the teacher's head and schedules the next shake. The title
    // picture's own animation starts it.
    void ShakeSenseiHead();
    void OnClickSenseiHead();

    void Start() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
