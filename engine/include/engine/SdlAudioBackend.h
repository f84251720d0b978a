#pragma once
// The desktop's sound: an AudioBackend playing through the default SDL audio
// device with the software mixer. The device pulls mixed frames on SDL's
// audio thread; every call here takes the device lock for the short time it
// changes the mixer, and decodes or synthesizes clip samples before that.
#include <memory>
#include <string>

#include "engine/AudioBackend.h"

namespace engine {

class AudioMixer;

class SdlAudioBackend final : public AudioBackend {
public:
    // Opens the default output device (SDL's audio subsystem is started if
    // needed). Null, with the reason in `error`, when there is none.
    static std::unique_ptr<SdlAudioBackend> Open(std::string* error = nullptr);
    ~SdlAudioBackend() override;

    void StartVoice(const AudioVoiceStart& voice) override;
    void StopVoice(AudioVoiceId id, bool reached_end) override;
    void SetVoicePaused(AudioVoiceId id, bool paused) override;
    void SetVoiceVolume(AudioVoiceId id, float volume) override;
    void SetVoicePitch(AudioVoiceId id, float pitch) override;
    void SetVoiceLoop(AudioVoiceId id, bool loop) override;
    void SetListenerVolume(float volume) override;
    void SetListenerPaused(bool paused) override;

    int deviceRate() const;

private:
    SdlAudioBackend() = default;
    static void Callback(void* self, unsigned char* stream, int bytes);
    uint32_t device_ = 0;
    bool started_audio_ = false;  // SDL's audio subsystem started by Open
    std::unique_ptr<AudioMixer> mixer_;
};

}  // namespace engine
