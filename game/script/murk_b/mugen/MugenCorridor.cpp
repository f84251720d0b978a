/*
 * Start brings the stage and its sound loop in together and may leave a whisper pending in
 * twDelay; OnDisable fades the loop out and drops that whisper.
 */
#include "murk_b/mugen/MugenCorridor.h"

#include "AudioLoop.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "murk_b/ArrowController.h"
#include "murk_b/AudioManager.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserProfile.h"
#include "murk_b/mugen/MugenFade.h"

namespace Quenmark::Murkhold {

namespace {

// Null without an audio manager; both callers then go on without the loop.
AudioLoop* CorridorLoop() {
    AudioManager* audio = AudioManager::Instance.get();
    return audio ? audio->GetAudioLoop_mugen() : nullptr;
}

}  // namespace

void MugenCorridor::Start() {
    MugenFade::FromBlack(srFade.get(), 0, FADE_IN_TIME);
    Show(goCableTerm, true);
    if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Down(true);
    if (AudioLoop* loop = CorridorLoop()) loop->PlayFade(LOOP_FADE_TIME, 0, 1);
    // Everything but the whisper has to come before this return, or it would be skipped once the
    // flag is set.
    if (UserProfile::Instance().mugen_want_to_die) return;
    twDelay = engine::Tweens::DelayedCall(engine::Random::Range(WHISPER_WAIT_MIN, WHISPER_WAIT_MAX), [] {
                  PlaySound(SoundId::MUGEN_WHISPER);
                  UserProfile::Instance().mugen_want_to_die = true;
              }).SetLink(this);
}

void MugenCorridor::OnDisable() {
    if (AudioLoop* loop = CorridorLoop()) loop->FadeOutLoop(LOOP_FADE_TIME);
    // The flag is set only when the call fires, so a call killed here leaves the next Start free
    // to schedule another.
    twDelay.Kill();
}

void MugenCorridor::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("srFade", &MugenCorridor::srFade);
    b.field("goCableTerm", &MugenCorridor::goCableTerm);
}

}  // namespace Quenmark::Murkhold
