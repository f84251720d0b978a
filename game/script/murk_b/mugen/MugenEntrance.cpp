/*
 * Fades the stage from black to fully clear as it starts; without srFade it simply appears.
 */
#include "murk_b/mugen/MugenEntrance.h"

#include "engine/SpriteRenderer.h"
#include "murk_b/mugen/MugenFade.h"

namespace Quenmark::Murkhold {

void MugenEntrance::Start() {
    MugenFade::FromBlack(srFade.get(), 0, FADE_IN_TIME);
}

void MugenEntrance::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("srFade", &MugenEntrance::srFade);
}

}  // namespace Quenmark::Murkhold
