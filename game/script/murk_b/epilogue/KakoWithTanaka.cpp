/*
 * Sets the whole ending off from Start: the fade ends at 2 s, the walk lasts from 3 s to 10 s,
 * Tanaka answers at 11 s, the game-over screen comes at 12.5 s and the stage change at 14 s. The
 * last two are timers of their own, not links in the walk's chain, so a longer walk or delay needs
 * them moved as well.
 */
#include "murk_b/epilogue/KakoWithTanaka.h"

#include "engine/Ease.h"
#include "engine/Reflect.h"
#include "engine/Tweens.h"
#include "murk_b/Config.h"
#include "murk_b/StageId.h"
#include "murk_b/UserProfile.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

void KakoWithTanaka::Start() {
    Show(goFade, true);
    FadeSprite(goFade, 0, 2.0f).SetLink(this);
    engine::Tweens::MoveX(goKako, 40, 7.0f)
        .SetEase(engine::Ease::Linear)
        .SetDelay(3.0f)
        .SetLink(this)
        .OnComplete([this] {
            SetTrigger(goKako, "on");
            After(*this, 1.0f, [this] { SetTrigger(goTanaka, "on"); });
        });
    After(*this, 12.5f, [] { ShowGameOver(Config::END_TYPE_F); });
    // Behind the game-over screen: the scene that retitles it.
    After(*this, 14.0f, [] {
        // The winner is read when the timer fires, not at Start.
        ChangeStageImmediately(UserProfile::Instance().winner_is_omiyo ? StageId::EP_BREAK_SEAL
                                                                       : StageId::EP_OMIYO_DIED);
    });
}

void KakoWithTanaka::OnDisable() {
    KillOwnTweens(*this);
}

void KakoWithTanaka::Validate(engine::BindContext& ctx) {
    RequireSprite(ctx, *this, "goFade", goFade);
    RequireAnimator(ctx, *this, "goKako", goKako, {"on"});
    RequireAnimator(ctx, *this, "goTanaka", goTanaka, {"on"});
}

void KakoWithTanaka::Reflect(engine::Binder& b) {
    b.field("goFade", &KakoWithTanaka::goFade);
    b.field("goTanaka", &KakoWithTanaka::goTanaka);
    b.field("goKako", &KakoWithTanaka::goKako);
}

}  // namespace Quenmark::Murkhold
