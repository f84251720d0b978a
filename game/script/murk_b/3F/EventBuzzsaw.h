#pragma once
// The events of the buzz saw's cutting animation: the blade comes down into
// Rson, her blood sprays onto it, it bites (her body is cut, she shakes),
// and it rises again, leaving the cut bleeding.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"

namespace engine {
class ParticleSystem;
}

namespace Quenmark::Murkhold {

class EventBuzzsaw : public engine::Component {
public:
    static constexpr float BITE_SHAKE_TIME = 2.75f;

    engine::Ref<engine::ParticleSystem> psBloodSpread;
    engine::Ref<engine::SceneObject> goSawBlood;
    // Rson's figure (it carries GirlBuzzsaw).
    engine::Ref<engine::SceneObject> goGirl;

    void OnSawDown();
    void OnSawBlood();
    void OnSawBite();
    void OnSawUp();

    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
