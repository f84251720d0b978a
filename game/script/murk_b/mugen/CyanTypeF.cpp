/*
 * Paces between two absolute positions, with the sign of x choosing the far one.
 */
#include "murk_b/mugen/CyanTypeF.h"

#include "engine/Ease.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"

namespace Quenmark::Murkhold {

void CyanTypeF::MoveX(float vx) {
    if (Walking()) return;
    const bool to_left = transform().localPosition().x > 0;
    // Its sprite faces left as drawn.
    SetFlipped(!to_left);
    // The time is fixed, so vx sets the speed: from -80 to 80 is 160 units in 16 seconds.
    engine::Tweens::LocalMoveX(&gameObject(), to_left ? -vx : vx, PACE_TIME).SetEase(engine::Ease::InOutSine);
}

void CyanTypeF::Reflect(engine::Binder& b) {
    CyanCreature::Reflect(b);
    b.method("MoveX", &CyanTypeF::MoveX);
}

}  // namespace Quenmark::Murkhold
