#pragma once
// The full-screen black the endless corridor's stages come out of: every
// stage here is entered from the dark.
#include "engine/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace Quenmark::Murkhold {

class MugenFade {
public:
    // Sets the sprite to black at full alpha and fades it to `alpha` in
    // `seconds`; an inactive tween without a sprite.
    static engine::Tween FromBlack(engine::SpriteRenderer* fade, float alpha, float seconds);
};

}  // namespace Quenmark::Murkhold
