#pragma once
// One building block of a sound recipe: a source that writes raw samples
// (noise, an oscillator, FM, a struck body, a cloud of grains, a voice). The
// layer around it (SoundLayer) shapes them with envelopes and filters and
// places them in the clip. A block renders the same samples for the same
// context every time.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace engine {

class RecipeFields;
class SynthEnvelope;

struct BlockContext {
    double rate = 22050;
    double pitch = 1;  // multiplies every frequency of the block (a note, a variant)
    uint64_t seed = 0;
    // Frames after which the sound must repeat exactly (a loop's length), so
    // that its end leads into its start; 0 for a sound heard once.
    size_t period = 0;

    // The block's own time of frame `i`: it wraps at the period.
    double TimeAt(size_t i) const { return static_cast<double>(period ? i % period : i) / rate; }
    // A rate (Hz) of something that repeats (a vibrato, a tremolo) moved to
    // a whole number of cycles per period, so it wraps without a jump.
    double WholeCyclesRate(double hz) const;
};

class SoundBlock {
public:
    virtual ~SoundBlock() = default;
    // Writes `out.size()` frames of the block's sound from its start.
    virtual void Render(const BlockContext& ctx, std::span<float> out) const = 0;

    // The block named by the map's 'block' key, or null (and an error).
    static std::unique_ptr<SoundBlock> Read(RecipeFields& fields);

protected:
    enum class Wave { Sine, Triangle, Saw, Square };
    struct Vibrato {
        double rate = 0;   // Hz
        double depth = 0;  // semitones
    };
    // One sample of a wave at `phase` (in cycles, 0..1) moving by `step`
    // cycles a frame; saw and square are smoothed at their jumps so high
    // notes do not alias into whistles.
    static float WaveAt(Wave wave, double phase, double step);
    static Wave ReadWave(RecipeFields& fields);
    // `vibrato: [rate Hz, depth semitones]`, none when absent.
    static Vibrato ReadVibrato(RecipeFields& fields);
    // The per-frame phase steps (cycles) of a frequency envelope (Hz, scaled
    // by the context's pitch) over `frames`, with a vibrato; in a loop they
    // are trimmed to a whole number of cycles per period.
    static void PhaseSteps(const BlockContext& ctx, const SynthEnvelope& hz, Vibrato vibrato,
                           std::span<double> steps);
    // In a loop: scales the steps so one period holds a whole number of
    // cycles (nothing outside a loop).
    static void TrimToWholeCycles(const BlockContext& ctx, std::span<double> steps);
};

}  // namespace engine
