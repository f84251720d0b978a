/*
 * Sums the playing voices into one block of interleaved stereo floats for the audio device. A
 * voice enters through Start, either with its samples or with a rendering still under way, which
 * Mix checks at each block until it is ready or waited for too long. The setters only store
 * targets: the next Mix ramps the volume to them and steps through the clip at the new pitch. Mix
 * also removes the voices that have ended. No lock is taken here, so the caller must keep Mix and
 * the other calls from overlapping.
 */
#include "engine/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Pitch outside this range is either inaudible or a runaway tween; the
// engine's own clock keeps the voice's end where the pitch says.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8.0f;

// The finite test comes first because std::clamp hands a NaN straight back, and one NaN gain would
// spoil the whole mixed block. NaN and infinity become silence.
float ClampVolume(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
// A zero or negative pitch becomes 0.01, so a voice moves forward through its clip; NaN and
// infinity play at normal speed.
float ClampPitch(float p) {
    return std::isfinite(p) ? std::clamp(p, kMinPitch, kMaxPitch) : 1.0f;
}

}  // namespace

AudioMixer::Voice* AudioMixer::Find(AudioVoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(AudioVoiceId id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

// Stopping first keeps one voice per id, which Find relies on. It also means that a clip refused
// below still silences the voice that had the id.
void AudioMixer::Start(AudioVoiceId id, ClipSamplesRef clip, float volume, float pitch, bool loop) {
    Stop(id);
    // MixVoice takes a remainder by the frame count and by the sounding length, so neither may be
    // zero.
    if (!clip || clip->frames() == 0 || clip->sounding_frames == 0 || clip->rate <= 0) return;
    Voice v;
    v.id = id;
    v.clip = std::move(clip);
    // Starting with the applied volume at the target makes the sound begin at its own volume
    // instead of fading in.
    v.volume = v.applied_volume = ClampVolume(volume);
    v.pitch = ClampPitch(pitch);
    v.loop = loop;
    voices_.push_back(std::move(v));
}

// Takes a clip that may still be rendering. max_wait is in seconds of mixed audio; a negative
// value waits without limit.
void AudioMixer::Start(AudioVoiceId id, std::shared_ptr<const RenderedClip> clip, float volume, float pitch,
                       bool loop, double max_wait) {
    Stop(id);
    if (!clip) return;
    if (clip->ready()) {
        Start(id, clip->samples(), volume, pitch, loop);
        return;
    }
    Voice v;
    v.id = id;
    v.pending = std::move(clip);
    v.max_wait = max_wait;
    v.volume = v.applied_volume = ClampVolume(volume);
    v.pitch = ClampPitch(pitch);
    v.loop = loop;
    voices_.push_back(std::move(v));
}

// True when the voice has samples to mix in this block. The position does not move while waiting,
// so a late clip is not skipped into.
bool AudioMixer::TakeRendered(Voice& v, int frames) {
    if (v.clip) return true;
    if (v.pending && v.pending->ready()) {
        ClipSamplesRef c = v.pending->samples();
        v.pending.reset();
        // The same conditions as in Start, checked here because the samples were not known then.
        if (!c || c->frames() == 0 || c->sounding_frames == 0 || c->rate <= 0) {
            v.ended = true;
            return false;
        }
        v.clip = std::move(c);
        return true;
    }
    // Time is counted in mixed blocks, not by a clock. With 512 frames at 48000 Hz a block adds
    // about 0.0107 s, so a max_wait of 0.02 ends the voice on its second block without samples.
    v.waited += static_cast<double>(frames) / device_rate_;
    if (v.max_wait >= 0 && v.waited > v.max_wait) v.ended = true;
    return false;
}

void AudioMixer::Stop(AudioVoiceId id) {
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void AudioMixer::SetPaused(AudioVoiceId id, bool paused) {
    if (Voice* v = Find(id)) v->paused = paused;
}

void AudioMixer::SetVolume(AudioVoiceId id, float volume) {
    if (Voice* v = Find(id)) v->volume = ClampVolume(volume);
}

void AudioMixer::SetPitch(AudioVoiceId id, float pitch) {
    if (Voice* v = Find(id)) v->pitch = ClampPitch(pitch);
}

void AudioMixer::SetLoop(AudioVoiceId id, bool loop) {
    if (Voice* v = Find(id)) v->loop = loop;
}

void AudioMixer::SetListenerVolume(float volume) {
    listener_volume_ = ClampVolume(volume);
}

void AudioMixer::SetListenerPaused(bool paused) {
    listener_paused_ = paused;
}

void AudioMixer::StopAll() {
    voices_.clear();
}

// Also true for a voice that is paused or still waiting for its samples.
bool AudioMixer::HasVoice(AudioVoiceId id) const {
    return Find(id) != nullptr;
}

// Counted in the clip's own frames, not in seconds or device frames; -1 means no such voice, as 0
// is a valid position.
double AudioMixer::PositionOf(AudioVoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->position : -1.0;
}

void AudioMixer::MixVoice(Voice& v, float* out, int frames) {
    const ClipSamples& c = *v.clip;
    const size_t data_frames = c.frames();
    const double sounding = static_cast<double>(c.sounding_frames);
    // Clip frames to advance per device frame: a 22050 Hz clip on a 44100 Hz device steps by 0.5
    // at pitch 1 and by 1.0 at pitch 2.
    const double step = static_cast<double>(c.rate) / device_rate_ * v.pitch;
    const float* data = c.data.data();
    const bool stereo = c.channels == 2;

    // The gain ramps from where the last block left it to the target.
    const float from = v.applied_volume * applied_listener_;
    const float to = v.volume * listener_volume_;
    const float gain_step = (to - from) / static_cast<float>(frames);
    float gain = from;

    double pos = v.position;
    for (int i = 0; i < frames; ++i) {
        if (pos >= sounding) {
            if (!v.loop) {
                v.ended = true;
                break;
            }
            pos = std::fmod(pos, sounding);
        }
        const size_t whole = static_cast<size_t>(pos);
        const float frac = static_cast<float>(pos - static_cast<double>(whole));
        // The sounding length may exceed the data, which then repeats: with 100 data frames and
        // 250 sounding ones, position 230 reads frame 30.
        const size_t i0 = whole % data_frames;
        // The next frame wraps to the start: the data repeats (or loops) there.
        const size_t i1 = i0 + 1 < data_frames ? i0 + 1 : 0;
        gain += gain_step;
        if (stereo) {
            const float l = data[2 * i0] + (data[2 * i1] - data[2 * i0]) * frac;
            const float r = data[2 * i0 + 1] + (data[2 * i1 + 1] - data[2 * i0 + 1]) * frac;
            out[2 * i] += l * gain;
            out[2 * i + 1] += r * gain;
        } else {
            const float s = (data[i0] + (data[i1] - data[i0]) * frac) * gain;
            out[2 * i] += s;
            out[2 * i + 1] += s;
        }
        pos += step;
        if (pos >= sounding) {
            if (!v.loop) {
                v.ended = true;
                break;
            }
            // The remainder is kept so that a loop stays in time: with 250 sounding frames, 250.5
            // continues at 0.5, not at 0.
            pos = std::fmod(pos, sounding);
        }
    }
    v.position = pos;
    v.applied_volume = v.volume;
}

void AudioMixer::Mix(float* out, int frames) {
    // The block is cleared before the early return, so a paused listener gives silence; the max
    // keeps a negative count from becoming a huge size.
    std::memset(out, 0, sizeof(float) * 2 * static_cast<size_t>(std::max(frames, 0)));
    if (frames <= 0 || listener_paused_) return;
    // The tests run in this order so that a paused voice neither moves on nor uses up its waiting
    // time.
    for (Voice& v : voices_)
        if (!v.paused && !v.ended && TakeRendered(v, frames)) MixVoice(v, out, frames);
    // Set only after the loop, since every voice mixed in this block ramps from the same old
    // listener volume.
    applied_listener_ = listener_volume_;
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
    // Many loud voices at once are limited, not wrapped around.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
