#pragma once
// Behind the rolling shutter: the entrance of the endless corridor, which
// the player enters out of the dark.
#include "engine/Object.h"
#include "murk_b/StageObject.h"

namespace engine {
class SpriteRenderer;
}

namespace Quenmark::Murkhold {

class MugenEntrance : public StageObject {
public:
    static constexpr float FADE_IN_TIME = 0.5f;

    // The full-screen fade sprite.
    engine::Ref<engine::SpriteRenderer> srFade;

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
