#pragma once
// All sound of the main scene: effects and music pieces are clips chosen by
// number (sound ids index acAudio, music ids index acMusic, both named in
// SoundId.h and MusicId.h) and played on the manager's own audio source; the
// eleven continuous sounds are AudioLoop components reached through the
// scLoop_ members. The listener volume (the player's master volume) is set
// by the game controller, never here. The title scene plays its own music.
#include <functional>
#include <vector>

#include "AudioLoop.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Quenmark::Murkhold {

class AudioManager : public engine::Component {
public:
    // The live manager of the main scene; reads null once the scene is gone.
    static engine::Ref<AudioManager> Instance;

    // Sound effects by sound id (entry 0 is unused) and music by music id.
    std::vector<engine::AudioClipRef> acAudio;
    std::vector<engine::AudioClipRef> acMusic;

    engine::Ref<AudioLoop> scLoop_buzzsaw;
    engine::Ref<AudioLoop> scLoop_alternator;
    engine::Ref<AudioLoop> scLoop_winch;
    engine::Ref<AudioLoop> scLoop_blood;
    engine::Ref<AudioLoop> scLoop_flybugs;
    engine::Ref<AudioLoop> scLoop_bloodsplash;
    engine::Ref<AudioLoop> scLoop_handclap;
    engine::Ref<AudioLoop> scLoop_filmnoise;
    engine::Ref<AudioLoop> scLoop_lullaby;
    engine::Ref<AudioLoop> scLoop_bloodrain;
    engine::Ref<AudioLoop> scLoop_mugen;

    // The manager's own source, taken from its object when it is created;
    // plays every effect and every music piece.
    engine::Ref<engine::AudioSource> audio_source;

    // With srcEx: that source's clip becomes the sound and it plays (a
    // caller that later asks whether its sound still plays passes its own
    // source). Without: the manager's source goes back to volume 1 and the
    // sound plays over whatever plays there.
    void PlaySound(int nClip, engine::AudioSource* srcEx = nullptr);
    // After `delay` seconds of game time, the sound over whatever plays on
    // the manager's source, at the volume the source has then.
    void PlaySoundDelay(int nClip, float delay);
    // Music does not loop and shares the source with the effects.
    void PlayMusic(int nMusic);
    // Cuts every effect and music piece playing on the manager's source.
    void StopSound();
    // Fades the manager's source out over fade_time and stops it; the next
    // PlaySound without a source brings the volume back to 1.
    void FadeSound(float fade_time);
    bool IsPlaying() const;
    // The pendulum girl's creak and thud (bound in scene data).
    void PlayScheduled_PendulumGirl();
    // Kept for scene data that still calls it; changes no volume.
    void SetAllLoopVolume(float val);

    AudioLoop* GetAudioLoop_alternator() const { return scLoop_alternator.get(); }
    AudioLoop* GetAudioLoop_buzzsaw() const { return scLoop_buzzsaw.get(); }
    AudioLoop* GetAudioLoop_winch() const { return scLoop_winch.get(); }
    AudioLoop* GetAudioLoop_blood() const { return scLoop_blood.get(); }
    AudioLoop* GetAudioLoop_flybugs() const { return scLoop_flybugs.get(); }
    AudioLoop* GetAudioLoop_bloodsplash() const { return scLoop_bloodsplash.get(); }
    AudioLoop* GetAudioLoop_handclap() const { return scLoop_handclap.get(); }
    AudioLoop* GetAudioLoop_filmnoise() const { return scLoop_filmnoise.get(); }
    AudioLoop* GetAudioLoop_lullaby() const { return scLoop_lullaby.get(); }
    AudioLoop* GetAudioLoop_bloodrain() const { return scLoop_bloodrain.get(); }
    AudioLoop* GetAudioLoop_mugen() const { return scLoop_mugen.get(); }

    // Runs act after `delay` seconds of game time (a timed sequence on the
    // manager, so it ends with the scene).
    void DelayAction(float delay, std::function<void()> act);

    void Awake() override;
    void OnDestroy() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    // The clip of an id, or null with an error naming the table and the id.
    engine::AudioClipRef Clip(const std::vector<engine::AudioClipRef>& table, int id, const char* what) const;
    engine::Routine DelaySequence(float delay, std::function<void()> act);
    engine::Routine FadeSoundSequence(float fade_time);
};

}  // namespace Quenmark::Murkhold
