/*
 * Makes the samples for a clip. A clip with a recipe is handed to SoundRecipe with a bounded
 * length; one without gets a placeholder, built by one of three generators chosen by the clip's
 * kind. The generators draw from a random source seeded by a hash of the clip's name, so a name
 * keeps its sound from run to run. Start returns a rendering the caller can step, and Synthesize
 * runs it to the end.
 */
#include "engine/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/SoundRecipe.h"
#include "engine/SynthRandom.h"

namespace engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// At least one frame comes back even for a length that rounds to zero, so the buffers sized by
// this are not empty.
size_t Frames(double seconds) {
    return std::max<size_t>(1, static_cast<size_t>(std::lround(seconds * ClipSynth::kRate)));
}

// Scales the loudest sample to `peak`.
void Normalize(std::vector<float>& data, float peak) {
    float top = 0;
    for (float s : data) top = std::max(top, std::fabs(s));
    // A silent buffer stays as it is, since the scale below would divide by zero.
    if (top <= 0) return;
    const float k = peak / top;
    for (float& s : data) s *= k;
}

// Short linear ramps at both ends, so a cue starts and stops without a click.
void Declick(std::vector<float>& data, size_t ramp) {
    // Half the buffer at most, so the two ramps do not overlap and scale a sample twice. The first
    // and last samples become exactly zero when the ramp is not empty.
    ramp = std::min(ramp, data.size() / 2);
    for (size_t i = 0; i < ramp; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(ramp);
        data[i] *= k;
        data[data.size() - 1 - i] *= k;
    }
}

// Effects: one of four cue shapes, pitched and timed by the name.
std::vector<float> Effect(SynthRandom& rnd, double seconds) {
    const size_t n = Frames(seconds);
    std::vector<float> out(n);
    // The order of these draws is part of the sound. Glide and decay are drawn for all shapes,
    // even those that do not use the glide, and adding or moving a draw changes the placeholders
    // of existing names.
    const int shape = rnd.Below(4);
    const double base = 110.0 * std::pow(2.0, rnd.Range(0.0, 4.0));  // 110 Hz to 1760 Hz
    const double glide = std::pow(2.0, rnd.Range(-1.5, 1.5));        // end frequency over start
    const double decay = rnd.Range(3.0, 9.0) / seconds;              // per second
    double phase = 0, phase2 = 0, lowpass = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / ClipSynth::kRate;
        const double u = t / seconds;
        // Rises over 4 ms while decaying. The decay was divided by the length, so the fall is the
        // same for short and long cues: a draw of 3 ends near 0.05 of full level, a draw of 9 near
        // 0.0001.
        const double env = std::exp(-decay * t) * std::min(1.0, t / 0.004);
        double s = 0;
        switch (shape) {
            case 0: {  // blip: a sine gliding between two pitches
                const double f = base * std::pow(glide, u);
                // The phase is summed frame by frame because the frequency moves; sin(2 pi f t)
                // with a changing f would give the wrong pitch.
                phase += kTwoPi * f / ClipSynth::kRate;
                s = std::sin(phase);
                break;
            }
            case 1: {  // knock: a low thump under a burst of dark noise
                phase += kTwoPi * (base * 0.25) / ClipSynth::kRate;
                // A one-pole low-pass: each frame moves 15% of the way towards the new noise
                // value, so the state must live outside the loop.
                lowpass += (rnd.Noise() - lowpass) * 0.15;
                s = 0.6 * std::sin(phase) * std::exp(-12.0 * t) + 1.6 * lowpass;
                break;
            }
            case 2: {  // chime: two inharmonic partials ringing out
                phase += kTwoPi * base / ClipSynth::kRate;
                phase2 += kTwoPi * base * 2.76 / ClipSynth::kRate;
                s = std::sin(phase) + 0.5 * std::sin(phase2) * std::exp(-3.0 * t);
                break;
            }
            default: {  // buzz: odd harmonics with a tremolo
                const double f = base * 0.5 * std::pow(glide, u * 0.5);
                phase += kTwoPi * f / ClipSynth::kRate;
                // The harmonics are multiples of one phase, which keeps them locked together
                // through the glide.
                s = std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5;
                s *= 0.7 + 0.3 * std::sin(kTwoPi * 18.0 * t);
                break;
            }
        }
        out[i] = static_cast<float>(s * env);
    }
    Normalize(out, 0.5f);
    Declick(out, ClipSynth::kRate / 200);
    return out;
}

// Music: a minor-pentatonic melody over a root-and-fifth drone, one phrase.
std::vector<float> MusicPhrase(SynthRandom& rnd) {
    static constexpr std::array<int, 5> kScale = {0, 3, 5, 7, 10};
    const double root = 55.0 * std::pow(2.0, rnd.Range(0.0, 1.0));
    const double beat = 60.0 / rnd.Range(66.0, 104.0);
    const int notes = rnd.Below(2) ? 16 : 12;
    // Each note lasts half a beat. At 66 beats a minute, 16 notes take about 7.3 seconds. If the
    // cap below applies, the phrase keeps all its notes and plays them faster, as the note length
    // is taken from the capped frame count.
    double seconds = notes * beat * 0.5;
    seconds = std::min<double>(seconds, ClipSynth::kMaxPhraseSeconds);
    const size_t n = Frames(seconds);
    const size_t note_frames = std::max<size_t>(1, n / static_cast<size_t>(notes));

    std::vector<double> freqs;
    int degree = rnd.Below(5);
    for (int k = 0; k < notes; ++k) {
        // A random walk over ten degrees, two octaves of the five-note scale, held at the ends by
        // the clamp.
        degree = std::clamp(degree + rnd.Below(5) - 2, 0, 9);
        // Degree 7, for example, is scale step 2 an octave up: 5 + 12 + 24 = 41 semitones above
        // the root. The 24 lifts the melody two octaves clear of the drone.
        const int semitones = kScale[degree % 5] + 12 * (degree / 5) + 24;
        freqs.push_back(root * std::pow(2.0, semitones / 12.0));
    }
    // The drone's partials make whole cycles over the phrase, so repeating it
    // does not click.
    const double drone = std::round(root * seconds) / seconds;
    // With a root of 55 Hz and 7.27 seconds, the fifth's 599.8 cycles round to 600, a shift too
    // small to hear.
    const double fifth = std::round(root * 1.5 * seconds) / seconds;

    std::vector<float> out(n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / ClipSynth::kRate;
        // The division into notes drops a remainder, so the last few frames would index past the
        // end; they extend the last note instead.
        const size_t k = std::min(i / note_frames, freqs.size() - 1);
        const double in_note = static_cast<double>(i - k * note_frames) / ClipSynth::kRate;
        phase += kTwoPi * freqs[k] / ClipSynth::kRate;
        // The envelope restarts with each note while the phase runs on, so pitch changes do not
        // jump in the waveform.
        const double env = std::min(1.0, in_note / 0.01) * std::exp(-2.5 * in_note);
        const double melody = (std::sin(phase) + 0.3 * std::sin(2 * phase)) * env;
        const double bass = 0.35 * std::sin(kTwoPi * drone * t) + 0.2 * std::sin(kTwoPi * fifth * t);
        out[i] = static_cast<float>(melody * 0.6 + bass);
    }
    Normalize(out, 0.35f);
    Declick(out, ClipSynth::kRate / 200);
    return out;
}

// Loops: dark noise and a hum, both wrapping seamlessly at the end.
std::vector<float> LoopTexture(SynthRandom& rnd, double seconds) {
    const size_t n = Frames(seconds);
    // A tenth of a second, or a quarter of a very short loop, so the cross-fade stays within the
    // loop's head.
    const size_t fade = std::min<size_t>(n / 4, ClipSynth::kRate / 10);
    const double cutoff = rnd.Range(0.01, 0.2);
    const double hum = std::max(1.0, std::round(rnd.Range(40.0, 220.0) * seconds)) / seconds;
    // Whole cycles over the loop, and at least one. In a loop of 0.25 seconds, a draw of 0.5 Hz
    // rounds to zero cycles and is raised to one, which is 4 Hz.
    const double wobble = std::max(1.0, std::round(rnd.Range(0.5, 3.0) * seconds)) / seconds;
    const double noise_level = rnd.Range(0.3, 1.0);

    // Noise for the loop plus a tail that is cross-faded into its head.
    std::vector<double> noise(n + fade);
    double lp = 0;
    for (double& s : noise) {
        lp += (rnd.Noise() - lp) * cutoff;
        s = lp;
    }
    for (size_t i = 0; i < fade; ++i) {
        const double k = static_cast<double>(i) / static_cast<double>(fade);
        // Frame 0 is wholly noise[n], the value that follows noise[n - 1], so the wrap from the
        // last frame to the first continues the same noise. The weight then shifts to the head's
        // own noise.
        noise[i] = noise[i] * k + noise[n + i] * (1 - k);
    }
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / ClipSynth::kRate;
        const double h = std::sin(kTwoPi * hum * t) * (0.6 + 0.4 * std::sin(kTwoPi * wobble * t));
        // A lower cutoff leaves quieter noise, so dividing by it evens out the balance with the
        // hum; the floor of 0.02 limits that boost.
        out[i] = static_cast<float>(noise[i] * noise_level / std::max(cutoff, 0.02) * 0.1 + 0.4 * h);
    }
    // No Declick here: its ramps to zero would be heard as a dip at each repeat.
    Normalize(out, 0.35f);
    return out;
}

}  // namespace

uint64_t ClipSynth::NameHash(std::string_view name) {
    uint64_t h = 0xcbf29ce484222325ull;
    // Read as unsigned, so bytes above 127 hash alike whether or not char is signed on the
    // platform.
    for (unsigned char c : name) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

ClipSamples ClipSynth::Synthesize(const AudioClip& clip) {
    // The temporary rendering lives until the end of this full expression, long enough for Whole
    // to finish with it; the samples are then copied out.
    return *ClipRendering::Whole(*Start(clip));
}

// The placeholder branch captures the clip by value, because Placeholder runs only at the first
// step, when the caller's clip may be gone. For recipes, finiteness is tested before clamping,
// since std::clamp does not turn a NaN into a valid length.
std::unique_ptr<ClipRendering> ClipSynth::Start(const AudioClip& clip) {
    if (!clip.recipe)
        return ClipRendering::AtOnce(
            [clip] { return std::make_shared<const ClipSamples>(Placeholder(clip)); });
    const double length = std::isfinite(clip.length) && clip.length > 0 ? clip.length : 1.0;
    const double cap = clip.kind == AudioClipKind::Effect ? kMaxEffectSeconds
                       : clip.kind == AudioClipKind::Loop ? kMaxLoopSeconds
                                                          : kMaxMusicSeconds;
    return SoundRecipe::StartRendering(clip.recipe, clip.name,
                                       std::clamp(length, 0.05, static_cast<double>(cap)), clip.kind);
}

ClipSamples ClipSynth::Placeholder(const AudioClip& clip) {
    const double length = std::isfinite(clip.length) && clip.length > 0 ? clip.length : 0.0;
    SynthRandom rnd(NameHash(clip.name));
    ClipSamples out;
    out.rate = kRate;
    out.channels = 1;
    // A clip without a length still sounds: a fraction of a second for a
    // cue, one phrase for music, a second of texture for a loop.
    switch (clip.kind) {
        case AudioClipKind::Effect: {
            const double seconds =
                std::clamp(length > 0 ? length : 0.5, 0.05, static_cast<double>(kMaxEffectSeconds));
            out.data = Effect(rnd, seconds);
            out.sounding_frames = out.frames();
            break;
        }
        case AudioClipKind::Music: {
            out.data = MusicPhrase(rnd);
            // The data holds one phrase whatever the clip's length, so the two counts can differ:
            // a 60-second clip has 60 seconds of sounding frames over a phrase of a few seconds.
            out.sounding_frames = length > 0 ? Frames(length) : out.frames();
            break;
        }
        case AudioClipKind::Loop: {
            const double seconds =
                std::clamp(length > 0 ? length : 1.0, 0.25, static_cast<double>(kMaxPlaceholderLoopSeconds));
            out.data = LoopTexture(rnd, seconds);
            out.sounding_frames = out.frames();
            break;
        }
    }
    return out;
}

}  // namespace engine
