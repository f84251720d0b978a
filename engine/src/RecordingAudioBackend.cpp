/*
 * Records audio commands in memory so that they can be queried afterwards. StartVoice adds an
 * entry both to the history plays_ and to the live list voices_; StopVoice takes the live entry
 * out and logs it in stops_. The setters touch only live voices, so a play keeps the values it
 * started with.
 */
#include "engine/RecordingAudioBackend.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {

RecordingAudioBackend::Voice* RecordingAudioBackend::Live(AudioVoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

// Shares the lookup in Live; the cast is harmless because Live changes nothing, and the result is
// const again.
const RecordingAudioBackend::Voice* RecordingAudioBackend::FindVoice(AudioVoiceId id) const {
    return const_cast<RecordingAudioBackend*>(this)->Live(id);
}

int RecordingAudioBackend::CountPlays(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(plays_.begin(), plays_.end(), [&](const Play& p) { return p.clip == clip; }));
}

std::vector<std::string> RecordingAudioBackend::PlayedClips() const {
    std::vector<std::string> out;
    for (const Play& p : plays_) out.push_back(p.clip);
    return out;
}

// Empties only the two histories: voices still running stay in voices_ and can be stopped later.
void RecordingAudioBackend::Clear() {
    plays_.clear();
    stops_.clear();
}

void RecordingAudioBackend::StartVoice(const AudioVoiceStart& voice) {
    // A voice without a clip is recorded under an empty name.
    std::string clip = voice.clip ? voice.clip->name : std::string();
    plays_.push_back({voice.id, clip, voice.source, voice.volume, listener_volume_, voice.pitch, voice.loop,
                      voice.one_shot, Time::time(), Time::realtimeSinceStartup(), Time::frameCount()});
    voices_.push_back(
        {voice.id, clip, voice.source, voice.volume, voice.pitch, voice.loop, voice.one_shot, false});
}

void RecordingAudioBackend::StopVoice(AudioVoiceId id, bool reached_end) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    // An unknown or already stopped id leaves no stop entry.
    if (it == voices_.end()) return;
    stops_.push_back({id, it->clip, reached_end, Time::time(), Time::realtimeSinceStartup()});
    voices_.erase(it);
}

void RecordingAudioBackend::SetVoicePaused(AudioVoiceId id, bool paused) {
    if (Voice* v = Live(id)) v->paused = paused;
}
void RecordingAudioBackend::SetVoiceVolume(AudioVoiceId id, float volume) {
    if (Voice* v = Live(id)) v->volume = volume;
}
void RecordingAudioBackend::SetVoicePitch(AudioVoiceId id, float pitch) {
    if (Voice* v = Live(id)) v->pitch = pitch;
}
void RecordingAudioBackend::SetVoiceLoop(AudioVoiceId id, bool loop) {
    if (Voice* v = Live(id)) v->loop = loop;
}

}  // namespace engine
