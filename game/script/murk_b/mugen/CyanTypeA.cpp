/*
 * Takes a random distance and side, then walks it as a relative tween.
 */
#include "murk_b/mugen/CyanTypeA.h"

#include <cmath>

#include "engine/Ease.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"

namespace Quenmark::Murkhold {

void CyanTypeA::MoveX(float vx) {
    if (Walking()) return;
    const float v = engine::Random::Range(vx / 2, vx);
    float d = engine::Random::Value() > 0.5f ? v : -v;
    const float x = transform().localPosition().x;
    // At x = 70 a step of 15 would reach 85, past 80, so it becomes -15 and ends at 55; at SPEED
    // that takes 3 seconds.
    if (x + d > BOUND_X) d = -d;
    if (x + d < -BOUND_X) d = -d;
    SetFlipped(d < 0);
    engine::Tweens::LocalMoveX(&gameObject(), d, std::fabs(v) / SPEED)
        .SetRelative()
        .SetEase(engine::Ease::OutQuad);
}

void CyanTypeA::Reflect(engine::Binder& b) {
    CyanCreature::Reflect(b);
    b.method("MoveX", &CyanTypeA::MoveX);
}

}  // namespace Quenmark::Murkhold
