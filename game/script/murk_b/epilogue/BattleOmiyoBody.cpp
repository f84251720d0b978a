/*
 * Turns contacts of Omiyo's trigger collider into sounds, sparks and shakes. DinnerBattle sets
 * is_special when the player's tap succeeds, and the next accepted contact uses it up; other
 * contacts play an ordinary clash. The blow's effect on the fight is counted in DinnerBattle, not
 * here.
 */
#include "murk_b/epilogue/BattleOmiyoBody.h"

#include "engine/Random.h"
#include "engine/Reflect.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "murk_b/SoundId.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

namespace {

float Now() {
    return static_cast<float>(engine::Time::time());
}

// The three sounds of a clash, by a uniform draw of 0, 1 or 2; the last
// throws sparks too.
constexpr int kClashSounds[] = {SoundId::SWORD_HIT_1, SoundId::SWORD_HIT_2, SoundId::SWORD_HIT_SPARK};

}  // namespace

void BattleOmiyoBody::Awake() {
    // Contacts in the first tenth of a second after waking are ignored too.
    previous_hit_time = Now();
}

void BattleOmiyoBody::OnTriggerEnter2D(engine::Collider2D&) {
    // An ignored contact neither restarts the interval nor clears is_special: after a hit at 5.00,
    // one at 5.06 is dropped and one at 5.11 counts.
    if (Now() - previous_hit_time < HIT_INTERVAL) return;
    if (is_special) {
        // Cleared at once, so one tap gives one special hit.
        is_special = false;
        PlaySound(SoundId::SPECIAL_HIT);
        SetTrigger(goSensei, "damage");
        engine::Tweens::PunchPosition(goBase, {8, 0, 0}, 0.5f, 10, 1);
    } else {
        const int r = engine::Random::Range(0, 3);
        PlaySound(kClashSounds[r]);
        if (r == 2 && psHibana) psHibana->Play();
        engine::Tweens::ShakePosition(goBase, 0.1f, 2.0f, 10, 90, false, true);
    }
    previous_hit_time = Now();
}

void BattleOmiyoBody::EventCatchSword() {
    PlaySound(SoundId::SWORD_CATCH);
}

void BattleOmiyoBody::Validate(engine::BindContext& ctx) {
    RequireObject(ctx, *this, "goBase", goBase);
    RequireAnimator(ctx, *this, "goSensei", goSensei, {"damage"});
}

void BattleOmiyoBody::Reflect(engine::Binder& b) {
    b.field("goBase", &BattleOmiyoBody::goBase);
    b.field("goSensei", &BattleOmiyoBody::goSensei);
    b.field("psHibana", &BattleOmiyoBody::psHibana);
    b.method("EventCatchSword", &BattleOmiyoBody::EventCatchSword);
}

}  // namespace Quenmark::Murkhold
