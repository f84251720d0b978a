/*
 * Drives a roll as one linear tween with two hooks: OnRollStart runs before the tween is made,
 * OnScrollEnd when it completes. Derived rolls can call FadeToStage from either hook.
 */
#include "murk_b/epilogue/CreditRoll.h"

#include "engine/Ease.h"
#include "engine/Reflect.h"
#include "engine/Tweens.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

void CreditRoll::Start() {
    OnRollStart();
    engine::Tweens::MoveY(gameObject(), target_y_, scroll_time_)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { OnScrollEnd(); });
}

void CreditRoll::FadeToStage(float seconds, int stage_id, float delay) {
    // The stage changes in the fade's completion, so not before the screen is covered.
    FadeSprite(goFade, 1, seconds).SetDelay(delay).OnComplete([stage_id] {
        ChangeStageImmediately(stage_id);
    });
}

void CreditRoll::Validate(engine::BindContext& ctx) {
    RequireSprite(ctx, *this, "goFade", goFade);
}

void CreditRoll::Reflect(engine::Binder& b) {
    b.field("goFade", &CreditRoll::goFade);
}

}  // namespace Quenmark::Murkhold
