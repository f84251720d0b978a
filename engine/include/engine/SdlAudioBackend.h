#pragma once
// The desktop's sound: an AudioBackend playing through the default SDL audio
// device with the software mixer. The device pulls mixed frames on SDL's
// audio thread; every call here takes the device lock for the short time it
// changes the mixer. Clips are rendered (or decoded) by a ClipRenderQueue:
// when the device opens, every effect and loop is queued on its helper
// thread; music, long and heard seldom, renders when first played. A frame
// never waits on a render: a voice whose clip is not ready yet waits in the
// mixer and starts when it is. A late effect may start at most
// kEffectMaxWait after its cue and is skipped after that (a door's thud
// heard long after the door moved is worse than none); loops and music
// always start, since their place in a scene matters more than their first
// moment. Without background renders (no threads) the queue renders in
// slices at the end of each frame, and a clip played before its turn renders
// there and then.
#include <memory>
#include <string>

#include "engine/AudioBackend.h"
#include "engine/ClipRenderQueue.h"

namespace engine {

class AudioMixer;

class SdlAudioBackend final : public AudioBackend {
public:
    // Opens the default output device (SDL's audio subsystem is started if
    // needed). Null, with the reason in `error`, when there is none.
    static std::unique_ptr<SdlAudioBackend> Open(
        std::string* error = nullptr, bool background_renders = ClipRenderQueue::kThreadsAvailable);
    static constexpr double kEffectMaxWait = 0.15;  // seconds
    ~SdlAudioBackend() override;

    void StartVoice(const AudioVoiceStart& voice) override;
    void StopVoice(AudioVoiceId id, bool reached_end) override;
    void SetVoicePaused(AudioVoiceId id, bool paused) override;
    void SetVoiceVolume(AudioVoiceId id, float volume) override;
    void SetVoicePitch(AudioVoiceId id, float pitch) override;
    void SetVoiceLoop(AudioVoiceId id, bool loop) override;
    void SetListenerVolume(float volume) override;
    void SetListenerPaused(bool paused) override;
    void EndOfFrame() override;

    int deviceRate() const;

private:
    SdlAudioBackend() = default;
    static void Callback(void* self, unsigned char* stream, int bytes);
    uint32_t device_ = 0;
    bool started_audio_ = false;  // SDL's audio subsystem started by Open
    std::unique_ptr<AudioMixer> mixer_;
    std::unique_ptr<ClipRenderQueue> renders_;
};

}  // namespace engine
