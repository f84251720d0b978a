#pragma once
// The end of the snow (ending C, second scene): the bear and Jack in the
// falling snow with the snow's music; the credits roll over it and lead on to
// the satellite.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class EpSnowEnd : public engine::Component {
public:
    engine::Ref<engine::SceneObject> goFade;
    engine::Ref<engine::SceneObject> goBase;
    engine::Ref<engine::SceneObject> goCredit;   // the credits roll, shown 5.5 s in
    engine::Ref<engine::ParticleSystem> psSnow;  // run by the template

    void Start() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
