#pragma once
// The backend of tests and the headless runner: plays nothing and keeps every
// play and stop with the clip, the source, the volumes and the times, so a
// test can check what the player would have heard and when.
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioBackend.h"

namespace engine {

class RecordingAudioBackend final : public AudioBackend {
public:
    struct Play {
        AudioVoiceId voice = 0;
        std::string clip;
        std::string source;
        float volume = 1;           // the voice's own volume when it started
        float listener_volume = 1;  // the master volume when it started
        float pitch = 1;
        bool loop = false;
        bool one_shot = false;
        double game_time = 0;
        double real_time = 0;
        long frame = 0;
    };
    struct Stop {
        AudioVoiceId voice = 0;
        std::string clip;
        bool reached_end = false;
        double game_time = 0;
        double real_time = 0;
    };
    // A voice that has started and not stopped, as the backend last heard of it.
    struct Voice {
        AudioVoiceId id = 0;
        std::string clip;
        std::string source;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool one_shot = false;
        bool paused = false;
    };

    const std::vector<Play>& plays() const { return plays_; }
    const std::vector<Stop>& stops() const { return stops_; }
    const std::vector<Voice>& voices() const { return voices_; }
    const Voice* FindVoice(AudioVoiceId id) const;
    // How many times the clip started.
    int CountPlays(std::string_view clip) const;
    // The clip names of every play, in order.
    std::vector<std::string> PlayedClips() const;
    float listenerVolume() const { return listener_volume_; }
    bool listenerPaused() const { return listener_paused_; }
    // Forgets the plays and stops recorded so far (the live voices stay).
    void Clear();

    void StartVoice(const AudioVoiceStart& voice) override;
    void StopVoice(AudioVoiceId id, bool reached_end) override;
    void SetVoicePaused(AudioVoiceId id, bool paused) override;
    void SetVoiceVolume(AudioVoiceId id, float volume) override;
    void SetVoicePitch(AudioVoiceId id, float pitch) override;
    void SetVoiceLoop(AudioVoiceId id, bool loop) override;
    void SetListenerVolume(float volume) override { listener_volume_ = volume; }
    void SetListenerPaused(bool paused) override { listener_paused_ = paused; }

private:
    Voice* Live(AudioVoiceId id);
    std::vector<Play> plays_;
    std::vector<Stop> stops_;
    std::vector<Voice> voices_;
    float listener_volume_ = 1;
    bool listener_paused_ = false;
};

}  // namespace engine
