/*
 * Runs the bear's scene: Update twitches its ears on a random countdown, and OnClickKuma either
 * trades the selected hair for an opened mouth or starts the ending. The ending is a chain,
 * StartJackEnding, OnJackArrived, OnKumaStanding, each step set off when the move or wait before
 * it is over. Progress() keeps the opened mouth, so Start can restore it together with the film on
 * a later visit.
 */
#include "murk_b/blair/blair_3f_term.h"

#include "engine/Collider2D.h"
#include "engine/Ease.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "murk_b/GameController.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

bool blair_3f_term::IsJackAlone(const UserStatus& status) {
    return status.GetRescueCount() == 1 && status.girl_rescued[Girl::JBLAIR];
}

void blair_3f_term::Start() {
    // Drawn before the early return below: the field starts at 0, and Update would otherwise
    // twitch the ears on its first frame.
    wait_ear_animation = engine::Random::Range(EAR_WAIT_MIN, EAR_WAIT_MAX);
    if (!Progress().kuma_mouth_opening) return;
    SetTrigger(goKuma, "open_init");
    Show(goItemFilm, true);
}

void blair_3f_term::Update() {
    if (wait_ear_animation > 0) {
        // With 0.01 left and a frame of 0.016 the wait falls to -0.006, so the twitch comes in
        // this same frame.
        wait_ear_animation -= engine::Time::deltaTime();
        if (wait_ear_animation > 0) return;
    }
    SetTrigger(goKuma, "on");
    wait_ear_animation = engine::Random::Range(EAR_WAIT_MIN, EAR_WAIT_MAX);
}

void blair_3f_term::OnClickKuma() {
    // Tested before the item, so a tap that starts the ending does not use up selected hair.
    if (IsJackAlone(Progress())) {
        StartJackEnding();
        return;
    }
    if (SelectedItem() != Item::WOMENS_HAIR) return;
    ConsumeSelected();
    SetTrigger(goKuma, "realize");
    Progress().kuma_mouth_opening = true;
}

void blair_3f_term::StartJackEnding() {
    if (engine::SceneObject* kuma = goKuma.get())
        if (auto* collider = kuma->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    Show(goArrow, false);
    if (UIController* ui = FindUI()) ui->InterceptInput(true);
    UserProfile::Instance().is_disable_save = true;
    if (!goJackRoot) return;
    engine::Ref<blair_3f_term> self(this);
    engine::Tweens::MoveX(goJackRoot, JACK_PULL_X, JACK_WALK_TIME)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) self->OnJackArrived();
        });
}

void blair_3f_term::OnJackArrived() {
    SetTrigger(goJackBody, "pull");
    engine::Ref<blair_3f_term> self(this);
    engine::Tweens::DelayedCall(STAND_DELAY, [self] {
        if (self) self->OnKumaStanding();
    }).SetLink(this);
}

void blair_3f_term::OnKumaStanding() {
    SetTrigger(goKuma, "stand");
    engine::SceneObject* fade = goFade.get();
    auto* renderer = fade ? fade->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) return;
    // The stage changes only when this fade completes, so goFade must carry a SpriteRenderer.
    // Counted from the tap: 2.0 walking, 2.0 until the bear stands, 0.3 delay and 3.0 fading, 7.3
    // seconds in all.
    engine::Tweens::Fade(renderer, 1, FADE_TIME)
        .SetDelay(FADE_DELAY)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([] {
            if (GameController* gc = GameController::Instance.get())
                gc->ChangeStageImmediately(STAGE_ID_SNOW_LOAD);
        });
}

void blair_3f_term::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goFade", &blair_3f_term::goFade);
    b.field("goKuma", &blair_3f_term::goKuma);
    b.field("goItemFilm", &blair_3f_term::goItemFilm);
    b.field("goJackRoot", &blair_3f_term::goJackRoot);
    b.field("goJackBody", &blair_3f_term::goJackBody);
    b.field("wait_ear_animation", &blair_3f_term::wait_ear_animation);
    b.method("OnClickKuma", &blair_3f_term::OnClickKuma);
}

}  // namespace Quenmark::Murkhold
