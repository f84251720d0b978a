/*
 * Decides at the end of the walk between game over and the next stage, from the rescue count and
 * the state of the gate. Both ways first stop the walking figure.
 */
#include "murk_b/blair/EventRedOmiyoWalkPedestal.h"

#include "engine/Ease.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "murk_b/Config.h"
#include "murk_b/GameController.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void EventRedOmiyoWalkPedestal::OnWalkFinish() {
    SetTrigger(goOmiyoWalk, "off");
    const UserStatus& status = Progress();
    // A count of 0 or 1 ends the game, and so does the gate flag at any count. EventSpitout tests
    // the same condition before it starts the music, so the two must change together.
    if (status.GetRescueCount() < 2 || status.someone_empty_gate) {
        Show(goOmiyoWalk, false);
        Show(goOmiyoSitDown, true);
        if (UIController* ui = FindUI()) ui->ShowGameOver(Config::END_TYPE_H);
        PlaySound(SoundId::GAME_OVER_STING);
        return;
    }
    Show(goFade, true);
    engine::SceneObject* fade = goFade.get();
    auto* renderer = fade ? fade->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) return;
    // The stage changes when the fade completes, so goFade needs a SpriteRenderer for the scene to
    // go on.
    engine::Tweens::Fade(renderer, 1, FADE_TIME).SetEase(engine::Ease::InQuad).OnComplete([] {
        if (GameController* gc = GameController::Instance.get())
            gc->ChangeStageImmediately(STAGE_ID_OMIYO_GUN);
    });
}

void EventRedOmiyoWalkPedestal::Reflect(engine::Binder& b) {
    b.field("goOmiyoWalk", &EventRedOmiyoWalkPedestal::goOmiyoWalk);
    b.field("goOmiyoSitDown", &EventRedOmiyoWalkPedestal::goOmiyoSitDown);
    b.field("goFade", &EventRedOmiyoWalkPedestal::goFade);
    b.method("OnWalkFinish", &EventRedOmiyoWalkPedestal::OnWalkFinish);
}

}  // namespace Quenmark::Murkhold
