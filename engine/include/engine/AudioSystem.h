#pragma once
// The audio subsystem of a runtime: owns the backend, the listener state and
// the list of sources that are sounding. At the end of every frame (after
// destroyed objects have gone) it advances each source's voices and sends the
// backend what changed.
//
//   auto& audio = AudioSystem::Current();
//   audio.InstallBackend(std::make_unique<SdlAudioBackend>());   // the desktop
//   audio.recording()->CountPlays("se_door_open");               // tests
#include <memory>
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

namespace engine {

class AudioSource;
class RecordingAudioBackend;

class AudioSystem final : public Subsystem {
public:
    // Starts with a RecordingAudioBackend.
    AudioSystem();
    ~AudioSystem() override;

    static AudioSystem& Current() { return Runtime::Current().Get<AudioSystem>(); }

    // Replaces the backend. Voices that are sounding start again on the new one.
    void InstallBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    // The installed backend when it is a recording one, else null.
    RecordingAudioBackend* recording();

    float listenerVolume() const { return listener_volume_; }
    void SetListenerVolume(float volume);
    bool listenerPaused() const { return listener_paused_; }
    void SetListenerPaused(bool paused);

    // Voices sounding or paused, over all sources.
    int VoiceCount() const;

    int Order() const override { return 100; }
    void EndOfFrame() override;

private:
    friend class AudioSource;
    AudioVoiceId NextVoiceId() { return next_voice_++; }
    void Track(AudioSource& source);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> sources_;  // those with voices
    AudioVoiceId next_voice_ = 1;
    float listener_volume_ = 1;
    bool listener_paused_ = false;
};

}  // namespace engine
