/*
 * Plays, fades and stops the looping audio source beside it. The public calls set a target and a
 * flag, and two coroutines move volume and pitch frame by frame until the target is reached.
 * is_fading and is_pitching keep each kind of fade to one coroutine; later volume calls only
 * change the target the running one reads. Each coroutine clears its flag as it ends, and
 * OnDisable clears them when the coroutines are dropped.
 */
#include "AudioLoop.h"

#include <limits>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace {

// Volume or pitch units per second for a fade time; a fade of no time jumps.
float Rate(float fade_time) {
    // A 2 s fade gives 0.5 units per second. Zero or negative times give the largest float, so the
    // first step with any time in it passes the target.
    return fade_time > 0 ? 1.0f / fade_time : std::numeric_limits<float>::max();
}

}  // namespace

void AudioLoop::Awake() {
    audio_source = gameObject().GetComponent<engine::AudioSource>();
    if (!audio_source) engine::Log::Error("AudioLoop on '" + gameObject().Path() + "' has no audio source");
}

void AudioLoop::OnDisable() {
    // The engine drops the fades with the object's sequences; without this a
    // loop switched off mid-fade would take every later PlayLoop for a redirect
    // of a fade that no longer runs.
    is_fading = false;
    fade_cancel = false;
    // Left set, it would make SetFadePitch ignore every later call.
    is_pitching = false;
}

void AudioLoop::PlayLoop(float vol) {
    if (is_fading) {
        fade_cancel = true;
        // The direction stays as it was, so a fade-down at 0.4 runs on to a `vol` of 0.2, but
        // jumps up to a `vol` of 0.8 on its next turn, being already below it.
        fade_to_volume = vol;
        return;
    }
    if (!audio_source) return;
    // A pitch fade leaves the source at its lowered pitch; this undoes it.
    audio_source->pitch = 1;
    audio_source->volume = vol;
    if (!audio_source->isPlaying()) audio_source->Play();
}

void AudioLoop::PlayFade(float fadetime, float vol_from, float vol_to) {
    if (!audio_source) return;
    // vol_from counts only for a silent loop; one that already plays fades from its current
    // volume.
    if (!audio_source->isPlaying()) {
        audio_source->volume = vol_from;
        audio_source->Play();
    }
    SetFadeVolume(vol_to, fadetime);
}

void AudioLoop::SetFadeVolume(float vol_to, float fadetime) {
    if (!audio_source) return;
    if (is_fading) {
        fade_to_volume = vol_to;
        // Worked out again because a redirect can turn the fade round: rising at 0.6 and sent to
        // 0.2, the direction becomes -0.4.
        fade_direction = vol_to - audio_source->volume;
        return;
    }
    // Tested before the flag is set, as only the sequence's end or OnDisable clears it. The volume
    // stays unchanged in this case.
    if (!isActiveAndEnabled()) return;
    is_fading = true;
    fade_to_volume = vol_to;
    fade_direction = vol_to - audio_source->volume;
    StartCoroutine(FadeVolumeSequence(fadetime));
}

// The rate is fixed at the start, while target, direction and cancel flag are read again every
// frame; that is how a redirect takes effect.
engine::Routine AudioLoop::FadeVolumeSequence(float fade_time) {
    const float rate = Rate(fade_time);
    while (audio_source) {
        engine::AudioSource& src = *audio_source;
        const bool rising =
            src.isPlaying() && !fade_cancel && fade_direction > 0 && src.volume < fade_to_volume;
        // A fade-down runs on whether the loop plays or PlayLoop asked to
        // cancel: PlayLoop only moves its end.
        const bool falling = fade_direction < 0 && src.volume > fade_to_volume;
        if (!rising && !falling) break;
        // With a 2 s fade time and a frame of 0.02 s the volume moves by 0.01.
        const float step = engine::Time::deltaTime() * rate;
        src.volume += fade_direction > 0 ? step : -step;
        co_await engine::NextFrame{};
    }
    if (audio_source) {
        // The last step may overshoot, so the volume is set to the exact target; that also makes
        // the comparison with 0 below reliable.
        audio_source->volume = fade_to_volume;
        if (fade_to_volume == 0) audio_source->Stop();
    }
    is_fading = false;
    fade_cancel = false;
}

void AudioLoop::FadeOutLoop(float fade_time) {
    if (audio_source && audio_source->isPlaying()) SetFadeVolume(0, fade_time);
}

// A running fade-up notices the stop on its next turn and ends at its target volume; a fade-down
// keeps running.
void AudioLoop::StopLoop() {
    if (audio_source && audio_source->isPlaying()) audio_source->Stop();
}

void AudioLoop::SetFadePitch(float pitch_to, float fade_time) {
    if (is_pitching || !audio_source || !isActiveAndEnabled()) return;
    is_pitching = true;
    StartCoroutine(FadePitchSequence(pitch_to, fade_time));
}

engine::Routine AudioLoop::FadePitchSequence(float pitch_to, float fade_time) {
    const float rate = Rate(fade_time);
    // Only lowers: a target at or above the current pitch stops the loop at once. From 1 to 0.5
    // with a fade time of 2 s takes 1 s, as the rate is 0.5 per second.
    while (audio_source && audio_source->isPlaying() && audio_source->pitch > pitch_to) {
        audio_source->pitch -= engine::Time::deltaTime() * rate;
        co_await engine::NextFrame{};
    }
    if (audio_source) audio_source->Stop();
    is_pitching = false;
}

void AudioLoop::Pause(bool is_pause) {
    if (!audio_source) return;
    if (is_pause) {
        audio_source->Pause();
    } else {
        audio_source->UnPause();
    }
}

bool AudioLoop::IsLoopPlaying() const {
    return audio_source && audio_source->isPlaying();
}

void AudioLoop::Validate(engine::BindContext& ctx) {
    engine::SceneObject& self = ctx.Self();
    auto* src = self.GetComponent<engine::AudioSource>();
    engine::Value at;
    // Carries only the object's name, as the place the error is reported at.
    at.where = self.name;
    if (!src) {
        ctx.Error(at, "AudioLoop on '" + self.name + "' needs an AudioSource beside it");
    } else if (!src->clip || !src->loop) {
        ctx.Error(at,
                  "AudioLoop on '" + self.name + "' needs its AudioSource to hold a clip with loop: true");
    }
}

// PlayFade, SetFadeVolume and SetFadePitch are not bound, so they are reached from C++ only.
void AudioLoop::Reflect(engine::Binder& b) {
    b.method("PlayLoop", &AudioLoop::PlayLoop);
    b.method("StopLoop", &AudioLoop::StopLoop);
    b.method("FadeOutLoop", &AudioLoop::FadeOutLoop);
    b.method("Pause", &AudioLoop::Pause);
}
