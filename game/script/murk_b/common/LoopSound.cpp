/*
 * Every call looks its loop up afresh through Get, so no pointer is kept between calls; a null
 * result makes the call do nothing.
 */
#include "murk_b/common/LoopSound.h"

namespace Quenmark::Murkhold {

AudioLoop* LoopSound::Get(Member loop) {
    AudioManager* audio = AudioManager::Instance.get();
    // The member pointer names a field of AudioManager, so another loop needs no new method here.
    return audio ? (audio->*loop).get() : nullptr;
}

void LoopSound::PlayFade(Member loop, float fade_time, float vol_from, float vol_to) {
    if (AudioLoop* l = Get(loop)) l->PlayFade(fade_time, vol_from, vol_to);
}

void LoopSound::Play(Member loop, float volume) {
    if (AudioLoop* l = Get(loop)) l->PlayLoop(volume);
}

void LoopSound::FadeOut(Member loop, float fade_time) {
    if (AudioLoop* l = Get(loop)) l->FadeOutLoop(fade_time);
}

void LoopSound::Stop(Member loop) {
    if (AudioLoop* l = Get(loop)) l->StopLoop();
}

}  // namespace Quenmark::Murkhold
