/*
 * Plays numbered sound and music clips, mostly through one shared audio source, and runs the
 * delays and fades around them. Each play call looks its id up through Clip, which logs a bad id
 * and returns null so that the sound is skipped. Effects and music overlap as one-shots on the
 * shared source, so a volume change, stop or fade hits them together. Delays and fades are
 * coroutines on this component and need it active when they start.
 */
#include "murk_b/AudioManager.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "murk_b/MusicId.h"
#include "murk_b/SoundId.h"

namespace Quenmark::Murkhold {

engine::Ref<AudioManager> AudioManager::Instance;

namespace {

// The pendulum girl: the creak, then the thud as she swings back.
constexpr float PENDULUM_CREAK_DELAY = 0.8f;
// Counted from the creak: the thud comes about 0.8 + 0.2 = 1 second after the call.
constexpr float PENDULUM_THUD_AFTER = 0.2f;

}  // namespace

void AudioManager::Awake() {
    Instance = this;
    audio_source = gameObject().GetComponent<engine::AudioSource>();
    if (!audio_source)
        engine::Log::Error("AudioManager on '" + gameObject().Path() + "' has no audio source");
}

void AudioManager::OnDestroy() {
    // If another manager has already taken over Instance in its Awake, destroying this one must
    // not clear it.
    if (Instance == this) Instance = nullptr;
}

engine::AudioClipRef AudioManager::Clip(const std::vector<engine::AudioClipRef>& table, int id,
                                        const char* what) const {
    // With 40 entries, 39 is the last valid id; 40 and -1 are logged. An empty slot within the
    // table counts as missing too.
    if (id < 0 || id >= static_cast<int>(table.size()) || !table[id]) {
        engine::Log::Error(std::string("AudioManager: no clip for ") + what + " " + std::to_string(id));
        return nullptr;
    }
    return table[id];
}

void AudioManager::PlaySound(int nClip, engine::AudioSource* srcEx) {
    engine::AudioClipRef clip = Clip(acAudio, nClip, "sound id");
    if (!clip) return;
    if (srcEx) {
        // The caller's source keeps its own volume; only the manager's is reset below.
        srcEx->clip = clip;
        srcEx->Play();
        return;
    }
    if (!audio_source) return;
    // A fade leaves the shared source at or near 0, which would mute this sound. Music still
    // playing there goes to full volume with it.
    audio_source->volume = 1;
    audio_source->PlayOneShot(clip);
}

void AudioManager::PlaySoundDelay(int nClip, float delay) {
    DelayAction(delay, [this, nClip] {
        // Looked up when the delay ends, so a bad id is logged then and not at the call.
        engine::AudioClipRef clip = Clip(acAudio, nClip, "sound id");
        if (clip && audio_source) audio_source->PlayOneShot(clip);
    });
}

void AudioManager::PlayMusic(int nMusic) {
    engine::AudioClipRef clip = Clip(acMusic, nMusic, "music id");
    // Leaves the volume as it is, unlike PlaySound.
    if (clip && audio_source) audio_source->PlayOneShot(clip);
}

void AudioManager::StopSound() {
    if (audio_source) audio_source->Stop();
}

void AudioManager::FadeSound(float fade_time) {
    if (audio_source && isActiveAndEnabled()) StartCoroutine(FadeSoundSequence(fade_time));
}

engine::Routine AudioManager::FadeSoundSequence(float fade_time) {
    // Kept fixed so the volume falls in a straight line: from 0.8 over 2 seconds, a frame of 0.05
    // seconds takes off 0.8 * 0.05 / 2 = 0.02.
    const float start_volume = audio_source ? audio_source->volume : 0.0f;
    // The source is tested again after each wait, as it may be gone by then. A PlaySound during
    // the fade lifts the volume to 1, and the loop goes on lowering it from there.
    while (audio_source && audio_source->volume > 0) {
        // A fade of no time empties the volume in one pass.
        audio_source->volume -=
            fade_time > 0 ? start_volume * engine::Time::deltaTime() / fade_time : start_volume;
        co_await engine::NextFrame{};
    }
    // Without the stop, clips would run on unheard and come back when PlaySound resets the volume.
    if (audio_source) audio_source->Stop();
}

bool AudioManager::IsPlaying() const {
    return audio_source && audio_source->isPlaying();
}

void AudioManager::PlayScheduled_PendulumGirl() {
    DelayAction(PENDULUM_CREAK_DELAY, [this] {
        PlaySound(SoundId::NOTICE);
        DelayAction(PENDULUM_THUD_AFTER, [this] { PlaySound(SoundId::GAME_OVER_STING); });
    });
}

void AudioManager::SetAllLoopVolume(float val) {
    (void)val;
    engine::Log::Info("*** using SetAllLoopVolume ***");
}

void AudioManager::DelayAction(float delay, std::function<void()> act) {
    // On an inactive manager act is dropped, neither run at once nor kept for later.
    if (!isActiveAndEnabled()) return;
    StartCoroutine(DelaySequence(delay, std::move(act)));
}

// act is taken by value so the coroutine owns it during the wait, when the caller's copy may be
// gone.
engine::Routine AudioManager::DelaySequence(float delay, std::function<void()> act) {
    co_await engine::Seconds{delay};
    if (act) act();
}

void AudioManager::Validate(engine::BindContext& ctx) {
    engine::SceneObject& self = ctx.Self();
    engine::Value at;
    at.where = self.name;
    if (!self.GetComponent<engine::AudioSource>())
        ctx.Error(at, "AudioManager on '" + self.name + "' needs an AudioSource beside it");
    // MAX_ID is itself an index, so with MAX_ID 40 a size of 40 is an error and 41 passes. Only
    // the size is checked; Clip reports an empty slot when it is asked for.
    if (static_cast<int>(acAudio.size()) <= SoundId::MAX_ID)
        ctx.Error(at, "AudioManager.acAudio needs an entry for every sound id up to " +
                          std::to_string(SoundId::MAX_ID));
    if (static_cast<int>(acMusic.size()) <= MusicId::MAX_ID)
        ctx.Error(at, "AudioManager.acMusic needs an entry for every music id up to " +
                          std::to_string(MusicId::MAX_ID));
    // A new loop needs a row here as well as in Reflect, or its absence goes unreported.
    const std::pair<const char*, const engine::Ref<AudioLoop>*> loops[] = {
        {"scLoop_buzzsaw", &scLoop_buzzsaw},   {"scLoop_alternator", &scLoop_alternator},
        {"scLoop_winch", &scLoop_winch},       {"scLoop_blood", &scLoop_blood},
        {"scLoop_flybugs", &scLoop_flybugs},   {"scLoop_bloodsplash", &scLoop_bloodsplash},
        {"scLoop_handclap", &scLoop_handclap}, {"scLoop_filmnoise", &scLoop_filmnoise},
        {"scLoop_lullaby", &scLoop_lullaby},   {"scLoop_bloodrain", &scLoop_bloodrain},
        {"scLoop_mugen", &scLoop_mugen},
    };
    for (const auto& [name, loop] : loops)
        if (!*loop) ctx.Error(at, std::string("AudioManager needs ") + name + ", an AudioLoop");
}

void AudioManager::Reflect(engine::Binder& b) {
    b.field("acAudio", &AudioManager::acAudio);
    b.field("acMusic", &AudioManager::acMusic);
    b.field("scLoop_buzzsaw", &AudioManager::scLoop_buzzsaw);
    b.field("scLoop_alternator", &AudioManager::scLoop_alternator);
    b.field("scLoop_winch", &AudioManager::scLoop_winch);
    b.field("scLoop_blood", &AudioManager::scLoop_blood);
    b.field("scLoop_flybugs", &AudioManager::scLoop_flybugs);
    b.field("scLoop_bloodsplash", &AudioManager::scLoop_bloodsplash);
    b.field("scLoop_handclap", &AudioManager::scLoop_handclap);
    b.field("scLoop_filmnoise", &AudioManager::scLoop_filmnoise);
    b.field("scLoop_lullaby", &AudioManager::scLoop_lullaby);
    b.field("scLoop_bloodrain", &AudioManager::scLoop_bloodrain);
    b.field("scLoop_mugen", &AudioManager::scLoop_mugen);
    b.method("PlayMusic", &AudioManager::PlayMusic);
    b.method("StopSound", &AudioManager::StopSound);
    b.method("FadeSound", &AudioManager::FadeSound);
    b.method("PlayScheduled_PendulumGirl", &AudioManager::PlayScheduled_PendulumGirl);
    b.method("SetAllLoopVolume", &AudioManager::SetAllLoopVolume);
}

}  // namespace Quenmark::Murkhold
