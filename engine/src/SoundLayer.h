#pragma once
// One layer of a sound recipe: a block, where and how often it sounds in
// the clip, and how it is shaped: attack, decay (seconds to fall by 60 dB),
// release at its end, a breakpoint amplitude, a tremolo, low- and high-pass
// filters (which may sweep), a soft drive, a level. A layer without a length
// runs from `at` to the clip's end; `repeat` lays it again `every` seconds,
// moved by up to `jitter` seconds and `vary` semitones each time.
//
//   {block: body, modes: [90, 180], decay: 0.4, at: 0.1, repeat: 3, every: 0.25, gain: 0.8}
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "SoundBlock.h"
#include "engine/SynthEnvelope.h"

namespace engine {

class SoundLayer {
public:
    // One time the layer sounds.
    struct Occurrence {
        double start = 0;   // seconds into the clip
        double length = 0;  // seconds; a layer without a length runs to the clip's end
        double pitch = 1;
        uint64_t seed = 0;
    };

    static std::unique_ptr<SoundLayer> Read(RecipeFields& fields);

    // Whether it runs through the whole clip as one stream (no length, no
    // repeats): in a loop such a layer wraps at the period itself.
    bool streams() const { return length_ <= 0 && repeat_ == 1; }
    double length() const { return length_; }
    double start() const { return at_; }
    std::vector<Occurrence> Occurrences(double clip_seconds, uint64_t seed) const;
    // How much of an occurrence `length` seconds long can be heard (a
    // decaying layer dies away before its end).
    double AudibleSeconds(double length) const;
    // Renders `out.size()` frames of one occurrence, shaped and at its level.
    // A stream in a loop (ctx.period set) is shaped only by what repeats
    // (amplitude breakpoints over the period, tremolo, filters).
    void Render(const BlockContext& ctx, std::span<float> out) const;

private:
    void Shape(const BlockContext& ctx, std::span<float> out) const;
    void Filter(const BlockContext& ctx, std::span<float> out) const;

    std::unique_ptr<SoundBlock> block_;
    double at_ = 0, length_ = 0;
    int repeat_ = 1;
    double every_ = 0, jitter_ = 0, vary_ = 0;
    double gain_ = 1, attack_ = 0.002, decay_ = 0, release_ = 0.01;
    bool has_amp_ = false;
    SynthEnvelope amp_;
    double tremolo_rate_ = 0, tremolo_depth_ = 0;
    bool has_lowpass_ = false, has_highpass_ = false;
    SynthEnvelope lowpass_, highpass_;  // Hz
    double resonance_ = 0.707;
    double drive_ = 0;
};

}  // namespace engine
