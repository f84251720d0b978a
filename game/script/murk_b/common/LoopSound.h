#pragma once
// The audio manager's continuous sounds (flies, the buzzsaw, the lullaby...)
// reached by their member, so a stage script starts and fades them in one
// line. Every call does nothing when the scene has no audio manager (a stage
// laid out on its own in a test) or the manager lacks that loop.
#include "AudioLoop.h"
#include "engine/Object.h"
#include "murk_b/AudioManager.h"

namespace Quenmark::Murkhold {

class LoopSound {
public:
    using Member = engine::Ref<AudioLoop> AudioManager::*;

    static AudioLoop* Get(Member loop);
    static void PlayFade(Member loop, float fade_time, float vol_from, float vol_to);
    static void Play(Member loop, float volume);
    static void FadeOut(Member loop, float fade_time);
    static void Stop(Member loop);
};

}  // namespace Quenmark::Murkhold
