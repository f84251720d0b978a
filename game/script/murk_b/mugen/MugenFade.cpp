/*
 * Blackens the sprite at once, before the tween's first step, and hands back the running fade.
 */
#include "murk_b/mugen/MugenFade.h"

#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"

namespace Quenmark::Murkhold {

engine::Tween MugenFade::FromBlack(engine::SpriteRenderer* fade, float alpha, float seconds) {
    if (!fade) return {};
    fade->color = engine::Color(0, 0, 0, 1);
    return engine::Tweens::Fade(fade, alpha, seconds);
}

}  // namespace Quenmark::Murkhold
