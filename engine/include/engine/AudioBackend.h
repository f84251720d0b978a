#pragma once
// Where sound goes. The audio system decides what plays and for how long
// (positions advance in real time, scaled by pitch, so a clip's end is the
// same on every machine); a backend only makes it audible. The desktop build
// installs one on its sound device; tests and the headless runner keep the
// default RecordingAudioBackend.
#include <cstdint>
#include <string>

#include "engine/AudioClip.h"

namespace engine {

using AudioVoiceId = uint64_t;

// One sound starting on a source: the source's main clip or a one-shot.
struct AudioVoiceStart {
    AudioVoiceId id = 0;
    AudioClipRef clip;
    std::string source;  // path of the source's object, for messages and tests
    float volume = 1;    // the voice's own volume in 0..1, listener volume not applied
    float pitch = 1;
    bool loop = false;
    bool one_shot = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void StartVoice(const AudioVoiceStart& voice) = 0;
    // reached_end: the clip played out; otherwise it was cut (Stop, a new
    // Play, a disabled or destroyed source).
    virtual void StopVoice(AudioVoiceId id, bool reached_end) = 0;
    virtual void SetVoicePaused(AudioVoiceId id, bool paused) = 0;
    virtual void SetVoiceVolume(AudioVoiceId id, float volume) = 0;
    virtual void SetVoicePitch(AudioVoiceId id, float pitch) = 0;
    virtual void SetVoiceLoop(AudioVoiceId id, bool loop) = 0;
    // The master volume (0..1) over every voice.
    virtual void SetListenerVolume(float volume) = 0;
    // Silences every voice and holds its place.
    virtual void SetListenerPaused(bool paused) = 0;
    // Called at the end of every frame, after the voices' changes: a backend
    // without threads does its background work here, a slice at a time.
    virtual void EndOfFrame() {}
};

}  // namespace engine
