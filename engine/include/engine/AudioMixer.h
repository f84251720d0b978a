#pragma once
// The desktop's software mixer: voices of clip samples mixed into stereo
// float frames at the device rate. Each voice has its own volume and pitch
// (pitch scales the playback speed, resampled linearly), loops or plays once,
// and can be paused in place; the listener volume and pause apply over all.
// Volume changes ramp across one mixed block so they do not click. A voice
// may start before its clip is rendered (RenderedClip): it waits silently
// and plays from its start once the samples are there, or, past its
// `max_wait`, is dropped. Plain state without locks: the SDL backend guards
// it with the audio device lock.
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/ClipSamples.h"
#include "engine/RenderedClip.h"

namespace engine {

class AudioMixer {
public:
    explicit AudioMixer(int device_rate = 48000) : device_rate_(device_rate) {}

    void Start(AudioVoiceId id, ClipSamplesRef clip, float volume, float pitch, bool loop);
    // The same for a clip that may still be rendering; `max_wait` seconds
    // (of mixed time) is how late it may start, below 0 for no limit.
    void Start(AudioVoiceId id, std::shared_ptr<const RenderedClip> clip, float volume, float pitch,
               bool loop, double max_wait);
    void Stop(AudioVoiceId id);
    void SetPaused(AudioVoiceId id, bool paused);
    void SetVolume(AudioVoiceId id, float volume);
    void SetPitch(AudioVoiceId id, float pitch);
    void SetLoop(AudioVoiceId id, bool loop);
    void SetListenerVolume(float volume);
    void SetListenerPaused(bool paused);
    void StopAll();

    // Mixes `frames` stereo frames into `out` (2 * frames floats),
    // overwriting it. Voices that played out are dropped.
    void Mix(float* out, int frames);

    int deviceRate() const { return device_rate_; }
    void SetDeviceRate(int rate) { device_rate_ = rate > 0 ? rate : device_rate_; }
    // Voices not yet played out or stopped (paused ones included).
    int VoiceCount() const { return static_cast<int>(voices_.size()); }
    bool HasVoice(AudioVoiceId id) const;
    // A voice's place in its clip, in clip frames (-1 when there is no such voice).
    double PositionOf(AudioVoiceId id) const;

private:
    struct Voice {
        AudioVoiceId id = 0;
        ClipSamplesRef clip;
        std::shared_ptr<const RenderedClip> pending;  // until its samples are there
        double waited = 0;                            // seconds waited for them
        double max_wait = -1;
        double position = 0;  // clip frames
        float volume = 1;
        float applied_volume = 1;  // the gain reached at the end of the last block
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        bool ended = false;
    };
    Voice* Find(AudioVoiceId id);
    const Voice* Find(AudioVoiceId id) const;
    void MixVoice(Voice& v, float* out, int frames);
    // Whether a waiting voice's samples are there (it takes them); drops it
    // once it has waited too long.
    bool TakeRendered(Voice& v, int frames);

    int device_rate_;
    std::vector<Voice> voices_;
    float listener_volume_ = 1;
    float applied_listener_ = 1;
    bool listener_paused_ = false;
};

}  // namespace engine
