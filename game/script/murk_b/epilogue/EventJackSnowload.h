#pragma once
// Events of Jack's animation in the snow: she sneezes, and the sneeze ends
// the snow road, fading to the end of the snow.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class EventJackSnowload : public engine::Component {
public:
    engine::Ref<engine::SceneObject> goFade;  // the scene's fade object

    void OnSneezeStart();
    void OnSneezeEnd();

    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
