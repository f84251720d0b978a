/*
 * Covers the scene in black in Awake and clears it over two seconds in Start. Nothing here ends
 * the scene; EventJackSnowload does, from the animation.
 */
#include "murk_b/epilogue/EpSnowLoad.h"

#include "engine/Reflect.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

void EpSnowLoad::Awake() {
    ShowInColor(goFade, kBlack);
}

void EpSnowLoad::Start() {
    FadeSprite(goFade, 0, 2.0f);
}

void EpSnowLoad::Validate(engine::BindContext& ctx) {
    RequireSprite(ctx, *this, "goFade", goFade);
    RequireObject(ctx, *this, "goKuma", goKuma);
}

void EpSnowLoad::Reflect(engine::Binder& b) {
    b.field("goFade", &EpSnowLoad::goFade);
    b.field("goKuma", &EpSnowLoad::goKuma);
}

}  // namespace Quenmark::Murkhold
