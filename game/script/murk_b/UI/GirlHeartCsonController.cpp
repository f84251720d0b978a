/*
 * Replaces only the rescue look, and only once cson_grow_up_human is set; until then the base
 * version runs. The grown-up look tints through an engine tween, which the base's StopFade also
 * kills, so the inherited looks can interrupt it.
 */
#include "murk_b/UI/GirlHeartCsonController.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "murk_b/UserProfile.h"

namespace Quenmark::Murkhold {

void GirlHeartCsonController::SetRescue() {
    if (!UserProfile::Instance().user_status.cson_grow_up_human) {
        GirlHeartController::SetRescue();
        return;
    }
    // Ends a base fade or an earlier tween first, since two of them would fight over the heart's
    // colour.
    StopFade();
    if (imgFace) imgFace->sprite = spHuman;
    if (engine::Image* heart = HeartImage()) {
        heart->color = COLOR_RESCUE_START;
        engine::Tweens::Tint(heart, COLOR_RESCUED, FADE_TIME);
    }
}

void GirlHeartCsonController::Validate(engine::BindContext& ctx) {
    GirlHeartController::Validate(ctx);
    if (!spHuman) {
        engine::Value at;
        at.where = ctx.Self().name;
        ctx.Error(at, "GirlHeartCsonController needs spHuman, the grown-up face");
    }
}

void GirlHeartCsonController::Reflect(engine::Binder& b) {
    GirlHeartController::Reflect(b);
    b.field("spHuman", &GirlHeartCsonController::spHuman);
}

}  // namespace Quenmark::Murkhold
