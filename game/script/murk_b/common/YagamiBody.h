#pragma once
// Yagami's body on the elevator car's roof, after the car crushed her: it
// twitches now and then, with a wet sound.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class Animator;
}

namespace Quenmark::Murkhold {

class YagamiBody : public engine::Component {
public:
    static constexpr float TWITCH_WAIT_MIN = 0.5f;
    static constexpr float TWITCH_WAIT_MAX = 3.0f;

    // The body's animator, with the trigger "on" (a twitch).
    engine::Ref<engine::Animator> animYagami_body;
    float next_time = 0;

    void Awake() override;
    void FixedUpdate() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
