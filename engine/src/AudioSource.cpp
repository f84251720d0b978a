/*
 * Plays clips as voices: Play and PlayOneShot append to voices_ and start the voice on the backend
 * of system_. AudioSystem then calls Advance at the end of each frame, which sends changed
 * settings, moves positions and drops finished voices. Positions are counted here from frame time
 * and are not read back from the backend. The pause flag covers the whole source, not single
 * voices.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioSystem.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

namespace {
constexpr float kMaxPitch = 3.0f;

float Clamp01(float v) {
    return v >= 0 ? std::min(v, 1.0f) : 0.0f;
}  // NaN reads as 0
// Keeps pitch between 0 and 3. A negative pitch or NaN becomes 0, which holds the position still
// instead of running it backwards.
float ClampPitch(float p) {
    return p >= 0 ? std::min(p, kMaxPitch) : 0.0f;
}
}  // namespace

AudioSource::~AudioSource() {
    StopVoices(false);
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled() && !IsDestroying()) return true;
    Log::Error(std::string("AudioSource.") + what + ": '" + gameObject().Path() +
               "' is disabled or inactive; nothing plays");
    return false;
}

void AudioSource::Play() {
    if (!clip) {
        Log::Error("AudioSource.Play: '" + gameObject().Path() + "' has no clip");
        return;
    }
    if (!CanPlay("Play")) return;
    // Cuts only the previous main voice; one-shots already sounding go on beside the new one.
    StopVoices(true);
    StartVoice(clip, false, 1.0f);
}

void AudioSource::PlayOneShot(const AudioClipRef& one, float volumeScale) {
    if (!one) {
        Log::Error("AudioSource.PlayOneShot: no clip given on '" + gameObject().Path() + "'");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    StartVoice(one, true, volumeScale);
}

void AudioSource::StartVoice(const AudioClipRef& c, bool one_shot, float scale) {
    // The system is chosen only when no voice sounds, because the ids of running voices were
    // issued by the system that started them.
    if (voices_.empty()) system_ = &AudioSystem::Current();
    // Done before the new voice is added, so starting any sound also resumes the voices that were
    // paused.
    UnPause();
    Voice v;
    v.id = system_->NextVoiceId();
    v.clip = c;
    v.one_shot = one_shot;
    v.scale = scale;
    v.started_frame = Time::frameCount();
    // The sent_ values record what the backend was last told, which lets Advance send only
    // differences.
    v.sent_volume = VoiceVolume(v);
    v.sent_pitch = ClampPitch(pitch);
    v.sent_loop = !one_shot && loop;
    system_->Track(*this);
    system_->backend().StartVoice(
        {v.id, c, gameObject().Path(), v.sent_volume, v.sent_pitch, v.sent_loop, one_shot});
    voices_.push_back(std::move(v));
}

void AudioSource::Stop() {
    StopVoices(false);
}

// With main_only the one-shots and the pause flag stay. A full stop clears the flag even when no
// voice is left.
void AudioSource::StopVoices(bool main_only) {
    if (!main_only) paused_ = false;
    if (voices_.empty()) return;
    // Taken out first: a backend must not see a voice twice.
    std::vector<Voice> doomed;
    std::erase_if(voices_, [&](Voice& v) {
        if (main_only && v.one_shot) return false;
        doomed.push_back(std::move(v));
        return true;
    });
    // The false marks a voice that was cut; Advance passes true for one that reached its end.
    for (const Voice& v : doomed) system_->backend().StopVoice(v.id, false);
}

void AudioSource::Pause() {
    // With no voices nothing is paused, so a source cannot be paused ahead of its first sound.
    if (paused_ || voices_.empty()) return;
    paused_ = true;
    for (const Voice& v : voices_) system_->backend().SetVoicePaused(v.id, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    for (const Voice& v : voices_) system_->backend().SetVoicePaused(v.id, false);
}

bool AudioSource::isPlaying() const {
    return !paused_ && !voices_.empty();
}

float AudioSource::time() const {
    // Only the main voice has a reported time; one-shots are passed over, and without a main voice
    // the result is 0.
    for (const Voice& v : voices_)
        if (!v.one_shot) return static_cast<float>(v.position);
    return 0;
}

float AudioSource::VoiceVolume(const Voice& v) const {
    if (mute) return 0;
    // The volume is limited before scaling and the product again after it: volume 2 with scale 0.5
    // gives 0.5, and volume 0.5 with scale 3 gives 1. A negative or NaN scale is silent.
    return Clamp01(Clamp01(volume) * (v.scale >= 0 ? v.scale : 0.0f));
}

// Returns whether any voice is left; on false AudioSystem drops the source from its list until
// StartVoice tracks it again.
bool AudioSource::Advance(float dt, long frame) {
    AudioBackend& backend = system_->backend();
    float p = ClampPitch(pitch);
    for (size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        float vol = VoiceVolume(v);
        if (vol != v.sent_volume) backend.SetVoiceVolume(v.id, v.sent_volume = vol);
        if (p != v.sent_pitch) backend.SetVoicePitch(v.id, v.sent_pitch = p);
        bool looping = !v.one_shot && loop;
        if (looping != v.sent_loop) backend.SetVoiceLoop(v.id, v.sent_loop = looping);
        // A voice started this frame has not sounded for any of the frame's time yet.
        if (!paused_ && v.started_frame != frame) v.position += static_cast<double>(dt) * p;
        double length = v.clip->length;
        if (looping) {
            // Wrapping keeps the overshoot: at length 2, position 2.5 becomes 0.5. A zero length
            // is left alone, as fmod by zero gives NaN.
            if (length > 0 && v.position >= length) v.position = std::fmod(v.position, length);
        } else if (v.position >= length - 1e-6) {
            // The id is copied because erase ends the life of what v refers to. The index stays
            // put, since the next voice has moved into this slot.
            AudioVoiceId id = v.id;
            voices_.erase(voices_.begin() + static_cast<long>(i));
            backend.StopVoice(id, true);
            continue;
        }
        ++i;
    }
    if (voices_.empty()) paused_ = false;
    return !voices_.empty();
}

// Forgets the voices without telling the backend, so the caller must stop them there first. With
// voices_ empty, later stops never touch system_, and the next StartVoice picks a system afresh.
void AudioSource::Detach() {
    voices_.clear();
    paused_ = false;
    system_ = nullptr;
}

void AudioSource::OnEnable() {
    // Play runs on every enable, so a source that was disabled and enabled again starts its clip
    // from the beginning.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    StopVoices(false);
}

void AudioSource::Reflect(Binder& b) {
    b.field("clip", &AudioSource::clip);
    b.field("volume", &AudioSource::volume);
    b.field("pitch", &AudioSource::pitch);
    b.field("loop", &AudioSource::loop);
    b.field("playOnAwake", &AudioSource::playOnAwake);
    b.field("mute", &AudioSource::mute);
    b.method("Play", &AudioSource::Play);
    b.method("Stop", &AudioSource::Stop);
    b.method("Pause", &AudioSource::Pause);
    b.method("UnPause", &AudioSource::UnPause);
}

}  // namespace engine
