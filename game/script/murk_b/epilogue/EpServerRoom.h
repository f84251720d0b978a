#pragma once
// The satellite (ending C, last scene): from the server room the view climbs
// to the roof, where a satellite rises out of its hatch, opens its panels and
// fires its nozzle into a stream of stars; the screen fades and the
// game-over screen follows.
#include <array>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class EpServerRoom : public engine::Component {
public:
    engine::Ref<engine::SceneObject> goFade;
    engine::Ref<engine::SceneObject> goBase;  // the tall picture the view climbs
    engine::Ref<engine::ParticleSystem> psStarFlow;
    engine::Ref<engine::SceneObject> goSatellite;
    std::array<engine::Ref<engine::Animator>, 2> animSatellite_panel;  // "on" opens a panel
    engine::Ref<engine::Animator> animSatellite_nozzle;                // "on" fires (EventSatelliteNozzle)

    void Awake() override;
    void Start() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    void RiseSatellite();
};

}  // namespace Quenmark::Murkhold
