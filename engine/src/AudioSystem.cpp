/*
 * Owns the audio backend, the listener settings and the list of sources that have voices. A source
 * enters the list through Track when it starts a voice, and EndOfFrame advances each one and
 * removes those that are gone or silent. A recording backend serves until InstallBackend puts
 * another in its place.
 */
#include "engine/AudioSystem.h"

#include <algorithm>

#include "engine/AudioSource.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<RecordingAudioBackend>()) {}

AudioSystem::~AudioSystem() {
    // The scene normally goes first and stops its sources; whatever still
    // sounds (a source outliving its runtime) is cut here.
    for (auto& ref : sources_)
        if (AudioSource* s = ref.get()) {
            for (const auto& v : s->voices_) backend_->StopVoice(v.id, false);
            // Clears the source's pointer to this system, so that its own destructor, running
            // later, does not reach a destroyed object.
            s->Detach();
        }
}

void AudioSystem::InstallBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    // Voices are stopped on the old backend and started on the new one under the same ids, so the
    // sources need no change.
    for (auto& ref : sources_)
        if (AudioSource* s = ref.get())
            for (const auto& v : s->voices_) backend_->StopVoice(v.id, false);
    backend_ = std::move(backend);
    backend_->SetListenerVolume(listener_volume_);
    backend_->SetListenerPaused(listener_paused_);
    for (auto& ref : sources_)
        if (AudioSource* s = ref.get())
            for (const auto& v : s->voices_) {
                backend_->StartVoice({v.id, v.clip, s->gameObject().Path(), v.sent_volume, v.sent_pitch,
                                      v.sent_loop, v.one_shot});
                // A start request carries no pause state, so a paused source's voices are paused
                // again separately.
                if (s->paused_) backend_->SetVoicePaused(v.id, true);
            }
}

RecordingAudioBackend* AudioSystem::recording() {
    return dynamic_cast<RecordingAudioBackend*>(backend_.get());
}

void AudioSystem::SetListenerVolume(float volume) {
    // NaN fails the comparison and becomes 0.
    listener_volume_ = volume >= 0 ? std::min(volume, 1.0f) : 0.0f;
    backend_->SetListenerVolume(listener_volume_);
}

void AudioSystem::SetListenerPaused(bool paused) {
    if (listener_paused_ == paused) return;
    listener_paused_ = paused;
    backend_->SetListenerPaused(paused);
}

int AudioSystem::VoiceCount() const {
    int n = 0;
    for (const auto& ref : sources_)
        if (const AudioSource* s = ref.get()) n += static_cast<int>(s->voices_.size());
    return n;
}

void AudioSystem::Track(AudioSource& source) {
    // A source must be listed once only: a second entry would advance its voices twice in a frame.
    for (const auto& ref : sources_)
        if (ref.get() == &source) return;
    sources_.emplace_back(&source);
}

void AudioSystem::EndOfFrame() {
    // While the listener is paused the step is 0: positions stand still, but sources still send
    // changed settings to the backend.
    float dt = listener_paused_ ? 0.0f : Time::unscaledDeltaTime();
    long frame = Time::frameCount();
    std::erase_if(sources_, [&](const Ref<AudioSource>& ref) {
        AudioSource* s = ref.get();
        return !s || !s->Advance(dt, frame);
    });
    backend_->EndOfFrame();
}

}  // namespace engine
