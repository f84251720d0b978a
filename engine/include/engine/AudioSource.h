#pragma once
// Plays clips at its object. A source has one main clip (Play restarts it;
// it loops when `loop` is on) and any number of overlapping one-shots
// (PlayOneShot, never looping). Stop and Pause act on all of them. Sound time
// is real time scaled by pitch: a non-looping clip of length L stops playing
// L / pitch seconds after it started, whatever the game's time scale.
//
// Fields are read every frame, so a script or a tween may set volume, pitch,
// mute and loop at any time. A source that is disabled, deactivated or
// destroyed stops everything it plays.
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    AudioClipRef clip;
    float volume = 1;  // 0..1; values outside are heard as the nearest end
    float pitch = 1;   // 1 is normal speed; at 0 or below the sound holds still
    bool loop = false;
    // Plays the clip each time the source becomes enabled and active (off by
    // default: the game starts its sounds from scripts).
    bool playOnAwake = false;
    bool mute = false;

    ~AudioSource() override;

    // Starts `clip` from its beginning, cutting the main clip if it plays.
    // Refused (logged) without a clip or on a disabled or inactive source.
    void Play();
    // Plays `one` over whatever plays, at volume × volumeScale.
    void PlayOneShot(const AudioClipRef& one, float volumeScale = 1.0f);
    void Stop();
    // Holds every sound of the source in place; UnPause goes on from there.
    // Play or PlayOneShot on a paused source resumes it too.
    void Pause();
    void UnPause();
    // Something of this source sounds: false when stopped, finished or paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the main clip, 0 when it does not play.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(Binder& b);

private:
    friend class AudioSystem;
    struct Voice {
        AudioVoiceId id = 0;
        AudioClipRef clip;
        bool one_shot = false;
        float scale = 1;
        double position = 0;  // seconds into the clip
        long started_frame = 0;
        float sent_volume = 1;
        float sent_pitch = 1;
        bool sent_loop = false;
    };
    bool CanPlay(const char* what) const;
    void StartVoice(const AudioClipRef& c, bool one_shot, float scale);
    void StopVoices(bool main_only);
    float VoiceVolume(const Voice& v) const;
    // Called once a frame by the audio system: sends changed fields to the
    // backend, moves positions on by `dt` real seconds and ends clips that
    // have played out. False once nothing is left.
    bool Advance(float dt, long frame);
    // The audio system goes away: forget the voices without a backend.
    void Detach();

    std::vector<Voice> voices_;
    bool paused_ = false;
    AudioSystem* system_ = nullptr;
};

}  // namespace engine
