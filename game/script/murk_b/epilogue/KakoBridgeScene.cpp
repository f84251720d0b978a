/*
 * Supplies the fade-in and the run that derived scenes call from their own Start. FadeIn hands
 * back its tween so a caller can chain the next step; Run needs no follow-up call, as Kako's dash
 * hangs on the bridge's tween.
 */
#include "murk_b/epilogue/KakoBridgeScene.h"

#include "engine/Ease.h"
#include "engine/Reflect.h"
#include "engine/Tweens.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

engine::Tween KakoBridgeScene::FadeIn() {
    Show(goFade, true);
    return FadeSprite(goFade, 0, 2.0f);
}

void KakoBridgeScene::Run(float run_time) {
    // Restart puts the bridge back at its start for each pass, and completion comes once, after
    // all 12: at 2 s each the dash starts after 24 s.
    engine::Tweens::MoveX(goBridge, BRIDGE_END_X, run_time)
        .SetEase(engine::Ease::Linear)
        .SetLoops(BRIDGE_RUNS, engine::LoopType::Restart)
        .OnComplete([this] { engine::Tweens::MoveX(goKako, -120, 1.0f); });
    // The drift takes 24 s whatever run_time is.
    engine::Tweens::MoveX(goBg, 96, 24.0f).SetEase(engine::Ease::Linear);
}

void KakoBridgeScene::Validate(engine::BindContext& ctx) {
    RequireSprite(ctx, *this, "goFade", goFade);
    RequireObject(ctx, *this, "goBridge", goBridge);
    RequireObject(ctx, *this, "goBg", goBg);
    RequireObject(ctx, *this, "goKako", goKako);
}

void KakoBridgeScene::Reflect(engine::Binder& b) {
    b.field("goFade", &KakoBridgeScene::goFade);
    b.field("goCredit", &KakoBridgeScene::goCredit);
    b.field("goBridge", &KakoBridgeScene::goBridge);
    b.field("goBg", &KakoBridgeScene::goBg);
    b.field("goBridgePiece", &KakoBridgeScene::goBridgePiece);
    b.field("goKako", &KakoBridgeScene::goKako);
}

}  // namespace Quenmark::Murkhold
