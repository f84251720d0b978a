/*
 * Runs the fight as a small state machine held in phase. Start plays the introduction through
 * nested callbacks, and start_battle hands over to Update once the sword is caught. Update then
 * alternates between trading blows and the special pose, while a tap in the pose leads through
 * Strike and Return back to the fight. The tap itself decides the hit and the winner;
 * BattleOmiyoBody, told through is_special, plays it when the colliders meet.
 */
#include "murk_b/epilogue/DinnerBattle.h"

#include <algorithm>

#include "engine/Collider2D.h"
#include "engine/Ease.h"
#include "engine/Random.h"
#include "engine/Reflect.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "murk_b/MusicId.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserProfile.h"
#include "murk_b/epilogue/BattleOmiyoBody.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

namespace {

float Now() {
    return static_cast<float>(engine::Time::time());
}

engine::Collider2D* ColliderOf(const engine::Ref<engine::SceneObject>& object) {
    engine::SceneObject* o = object.get();
    return o ? o->GetComponent<engine::Collider2D>() : nullptr;
}

}  // namespace

// The introduction: a flash, the teacher walks in, Omiyo provokes her.
void DinnerBattle::Start() {
    // Cleared for each battle, so the flag is true afterwards only if the third special hit
    // landed.
    UserProfile::Instance().winner_is_omiyo = false;
    ShowInColor(goFade, kWhite);
    FadeSprite(goFade, 0, 1.0f).SetLink(this);
    PlaySound(SoundId::FLASH);
    SetSpriteColor(goSenseiEnter, kWhite.WithAlpha(0));
    FadeSprite(goSenseiEnter, 1, 2.0f).SetEase(engine::Ease::Linear).SetLink(this);
    // The steps are chained: 3 seconds of walking, 1.5 of provoking and 1 of mosaic put
    // start_battle about 5.5 seconds in.
    engine::Tweens::MoveY(goSenseiEnter, -40, 3.0f)
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnComplete([this] {
            SetTrigger(goSenseiEnter, "stop");
            SetTrigger(goOmiyoProvoke, "on");
            After(*this, 1.5f, [this] {
                PlaySound(SoundId::PROVOKE);
                Show(goMosaic, true);
                After(*this, 1.0f, [this] {
                    Show(goMosaic, false);
                    Show(goOmiyoProvoke, false);
                    Show(goSenseiEnter, false);
                    start_battle();
                });
            });
        });
}

void DinnerBattle::start_battle() {
    // Counts down only in PHASE_FIGHT, so the first exchange comes 0.2 seconds after the catch,
    // not after this call.
    turn_omiyo = 0.2f;
    PlayMusic(MusicId::DINNER_BATTLE);
    Show(goOmiyo, true);
    Show(goSensei, true);
    engine::Tweens::MoveY(goSword, -24, 0.5f).SetEase(engine::Ease::InSine).SetLink(this).OnComplete([this] {
        SetTrigger(goOmiyo, "catch");
        Show(goSword, false);
        // Update does nothing until this point; the phase is still PHASE_INTRO while the sword
        // falls.
        phase = PHASE_FIGHT;
    });
    // Black covers the swap from the introduction's figures to the fighting ones.
    ShowInColor(goFade, kBlack);
    FadeSprite(goFade, 0, 1.0f).SetLink(this);
    After(*this, 3.0f, [this] { Show(goCredit, true); });
}

void DinnerBattle::Update() {
    if (phase == PHASE_WINDOW) {
        // The window passed without a tap: she drops the pose and the fight resumes with the
        // charge already refilled.
        if (Now() - waza_cancel_wait > WAZA_WINDOW) {
            phase = PHASE_FIGHT;
            SetTrigger(goOmiyo, "ret");
        }
        return;
    }
    // During the introduction and the strike neither the charge nor the wait between blows runs.
    if (phase != PHASE_FIGHT) return;
    const float dt = engine::Time::deltaTime();
    // The charge runs alongside the wait for the next exchange, but the pose starts only when that
    // wait is over too. If the charge fills with 1.2 seconds of waiting left, the pose comes 1.2
    // seconds later.
    if (time_to_waza > 0) time_to_waza -= dt;
    if (turn_omiyo > 0) {
        turn_omiyo -= dt;
    } else if (time_to_waza > 0) {
        Exchange();
    } else {
        SetTrigger(goOmiyo, "waza");
        phase = PHASE_WINDOW;
        waza_cancel_wait = Now();
        // Refilled as the pose begins, so a missed window costs the whole charge.
        time_to_waza = WAZA_CHARGE_TIME;
    }
}

// Both fighters lunge to the middle and spring back; the sword glows the
// brighter the fuller its charge.
void DinnerBattle::Exchange() {
    engine::Tweens::MoveX(goOmiyo, 0, 0.5f).SetEase(engine::Ease::OutBounce).SetLink(this).OnComplete([this] {
        engine::Tweens::MoveX(goOmiyo, INIT_OMIYO_X, 0.2f).SetLink(this);
    });
    engine::Tweens::MoveX(goSensei, 0, 0.5f)
        .SetEase(engine::Ease::OutBounce)
        .SetLink(this)
        .OnComplete([this] { engine::Tweens::MoveX(goSensei, INIT_SENSEI_X, 0.2f).SetLink(this); });
    // The shortest wait, 0.75 seconds, outlasts the 0.5 lunge plus the 0.2 return, so both are
    // back before the next exchange.
    turn_omiyo = engine::Random::Range(0.75f, 2.0f);
    // Set once per exchange, so the glow grows in steps: with 4 seconds left to charge it is (7 -
    // 4) * 7 = 21. The max guards against a negative rate.
    if (psSwordPower) psSwordPower->emissionRate = std::max(WAZA_CHARGE_TIME - time_to_waza, 0.0f) * 7;
}

void DinnerBattle::OnClickSpecial() {
    if (psSwordPower) psSwordPower->emissionRate = 0;
    if (phase != PHASE_WINDOW) {
        // Outside the window the charge built so far bursts away unused.
        if (psPowerDiscard) {
            // The burst matches the charge lost: with 2 seconds left, (7 - 2) * 3 = 15 particles.
            // Right after a refill it is 0.
            psPowerDiscard->maxParticles =
                static_cast<int>(std::max(WAZA_CHARGE_TIME - time_to_waza, 0.0f) * 3);
            psPowerDiscard->Play();
        }
        time_to_waza = WAZA_CHARGE_TIME;
        return;
    }
    // The hit counts now, in the window; the dash only plays it.
    phase = PHASE_SPECIAL;
    // Leaving PHASE_WINDOW first makes a second tap count as outside the window. The hit points go
    // 3, 2, 1, 0 and stay there, so the flag is set once, on the third hit.
    if (sensei_hp > 0 && --sensei_hp == 0) UserProfile::Instance().winner_is_omiyo = true;
    if (goOmiyo) {
        if (auto* body = goOmiyo->GetComponent<BattleOmiyoBody>()) body->is_special = true;
    }
    // Drops any lunge or return still moving her, which would pull against the dash.
    engine::Tweens::KillTarget(goOmiyo);
    // The end at -70 lies beyond the teacher's place at -40, so the dash carries her collider
    // across the teacher.
    engine::Tweens::MoveX(goOmiyo, -70, 0.1f)
        .SetEase(engine::Ease::OutQuad)
        .SetDelay(0.2f)
        .SetLink(this)
        .OnComplete([this] { Strike(); });
}

void DinnerBattle::Strike() {
    SetTrigger(goOmiyo, "go");
    SetSpriteColor(goSwordZanzou, kWhite);
    FadeSprite(goSwordZanzou, 0, 2.0f).SetLink(this);
    // She stands behind the teacher for 1.5 seconds; with the 0.3 before and the 0.1 back, a
    // strike takes about 1.9 seconds.
    After(*this, 1.5f, [this] { Return(); });
}

// Back to her place with her collider off, so the way back hits nothing.
void DinnerBattle::Return() {
    SetTrigger(goOmiyo, "ret");
    if (engine::Collider2D* collider = ColliderOf(goOmiyo)) collider->SetEnabled(false);
    engine::Tweens::MoveX(goOmiyo, INIT_OMIYO_X, 0.1f)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(this)
        .OnComplete([this] {
            // The collider must be on again before the fight resumes, or the following exchanges
            // would make no contact.
            if (engine::Collider2D* collider = ColliderOf(goOmiyo)) collider->SetEnabled(true);
            phase = PHASE_FIGHT;
        });
}

void DinnerBattle::OnDisable() {
    KillOwnTweens(*this);
}

void DinnerBattle::Validate(engine::BindContext& ctx) {
    RequireAnimator(ctx, *this, "goOmiyo", goOmiyo, {"catch", "waza", "ret", "go"});
    RequireObject(ctx, *this, "goSensei", goSensei);
    RequireAnimator(ctx, *this, "goSenseiEnter", goSenseiEnter, {"stop"});
    RequireSprite(ctx, *this, "goSenseiEnter", goSenseiEnter);
    RequireAnimator(ctx, *this, "goOmiyoProvoke", goOmiyoProvoke, {"on"});
    RequireObject(ctx, *this, "goMosaic", goMosaic);
    RequireObject(ctx, *this, "goSword", goSword);
    RequireSprite(ctx, *this, "goSwordZanzou", goSwordZanzou);
    RequireObject(ctx, *this, "goCredit", goCredit);
    RequireSprite(ctx, *this, "goFade", goFade);
    // An unset goOmiyo passes this test; the checks above deal with it.
    Require(ctx, *this, !goOmiyo || (goOmiyo->GetComponent<BattleOmiyoBody>() && ColliderOf(goOmiyo)),
            "goOmiyo to carry a BattleOmiyoBody and its collider");
    Require(ctx, *this, psSwordPower && psPowerDiscard, "psSwordPower and psPowerDiscard, particle systems");
}

void DinnerBattle::Reflect(engine::Binder& b) {
    b.field("goOmiyo", &DinnerBattle::goOmiyo);
    b.field("goSensei", &DinnerBattle::goSensei);
    b.field("goSenseiEnter", &DinnerBattle::goSenseiEnter);
    b.field("goOmiyoProvoke", &DinnerBattle::goOmiyoProvoke);
    b.field("goMosaic", &DinnerBattle::goMosaic);
    b.field("goSword", &DinnerBattle::goSword);
    b.field("goSwordZanzou", &DinnerBattle::goSwordZanzou);
    b.field("goCredit", &DinnerBattle::goCredit);
    b.field("goFade", &DinnerBattle::goFade);
    b.field("psSwordPower", &DinnerBattle::psSwordPower);
    b.field("psPowerDiscard", &DinnerBattle::psPowerDiscard);
    b.method("OnClickSpecial", &DinnerBattle::OnClickSpecial);
}

}  // namespace Quenmark::Murkhold
