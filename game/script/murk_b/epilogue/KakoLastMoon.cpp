/*
 * Fades the black cover out over 2 s and brings up the game-over screen 1 s after that, 3 s from
 * Start.
 */
#include "murk_b/epilogue/KakoLastMoon.h"

#include "engine/Reflect.h"
#include "murk_b/Config.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

void KakoLastMoon::Start() {
    Show(goFade, true);
    FadeSprite(goFade, 0, 2.0f).OnComplete([this] {
        After(*this, 1.0f, [] { ShowGameOver(Config::END_TYPE_D); });
    });
}

void KakoLastMoon::Validate(engine::BindContext& ctx) {
    RequireSprite(ctx, *this, "goFade", goFade);
}

void KakoLastMoon::Reflect(engine::Binder& b) {
    b.field("goFade", &KakoLastMoon::goFade);
}

}  // namespace Quenmark::Murkhold
