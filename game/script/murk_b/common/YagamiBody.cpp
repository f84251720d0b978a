/*
 * Repeats a twitch at random intervals: Awake draws the first wait, FixedUpdate runs it down in
 * fixed time steps, then plays the twitch and draws the next.
 */
#include "murk_b/common/YagamiBody.h"

#include "engine/Animator.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"
#include "murk_b/common/Countdown.h"

namespace Quenmark::Murkhold {

void YagamiBody::Awake() {
    next_time = engine::Random::Range(TWITCH_WAIT_MIN, TWITCH_WAIT_MAX);
}

void YagamiBody::FixedUpdate() {
    if (!Countdown::Run(next_time, engine::Time::fixedDeltaTime())) return;
    // The sound and the new wait do not depend on the animator being set.
    if (engine::Animator* body = animYagami_body.get()) body->SetTrigger("on");
    PlaySound(SoundId::YAGAMI_TWITCH);
    next_time = engine::Random::Range(TWITCH_WAIT_MIN, TWITCH_WAIT_MAX);
}

void YagamiBody::Reflect(engine::Binder& b) {
    b.field("animYagami_body", &YagamiBody::animYagami_body);
}

}  // namespace Quenmark::Murkhold
