#pragma once
// One continuous sound of the main scene (a running buzzsaw, the alternator's
// hum, flies, a lullaby...): a component beside an audio source that holds a
// looping clip. Stage scripts start, stop and fade it through the audio
// manager's scLoop_ members; nothing of it is saved, so each stage restarts
// the loops it needs when it is created.
//
// A volume fade moves one full volume unit per fade time whatever the
// distance (0.5 to 1 over 2 s takes 1 s). At most one volume fade and one
// pitch fade run at a time: a second SetFadeVolume redirects the running
// fade, a second SetFadePitch is ignored.
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Object.h"

class AudioLoop : public engine::Component {
public:
    // Taken from this object when the component is created.
    engine::Ref<engine::AudioSource> audio_source;
    // A volume fade runs.
    bool is_fading = false;
    // The running fade-up is to end at once, at fade_to_volume (PlayLoop).
    bool fade_cancel = false;
    float fade_to_volume = 0;
    // Target minus the volume when the fade started or was redirected; its
    // sign says up or down.
    float fade_direction = 0;
    // A pitch fade runs.
    bool is_pitching = false;

    // During a volume fade: the fade ends at `vol` (at once when fading up).
    // Otherwise pitch 1, volume `vol`, and the loop plays.
    void PlayLoop(float vol);
    // Starts the loop at vol_from unless it plays, then fades to vol_to.
    void PlayFade(float fadetime, float vol_from, float vol_to);
    // Starts a fade, or redirects the running one (which keeps its fade time).
    void SetFadeVolume(float vol_to, float fadetime);
    // Fades to 0 and stops; nothing when the loop is not playing.
    void FadeOutLoop(float fade_time);
    void StopLoop();
    // Lowers the pitch to pitch_to over fade_time, then stops the loop.
    // Ignored while a pitch fade runs.
    void SetFadePitch(float pitch_to, float fade_time);
    void Pause(bool is_pause);
    bool IsLoopPlaying() const;
    engine::AudioSource* GetAudioSource() const { return audio_source.get(); }

    void Awake() override;
    void OnDisable() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    engine::Routine FadeVolumeSequence(float fade_time);
    engine::Routine FadePitchSequence(float pitch_to, float fade_time);
};
