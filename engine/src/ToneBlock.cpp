/*
 * Renders a pitched tone from one or more detuned voices, with optional vibrato and a random pitch
 * wander. Read fills the settings from a recipe; Render turns the pitch into a phase step per
 * sample for each voice, bends the steps by the wander and adds the voices into the output. The
 * wander and the starting phases are seeded from ctx.seed, so the same seed repeats them.
 */
#include "ToneBlock.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "RecipeFields.h"
#include "engine/SynthRandom.h"

namespace engine {

namespace {

// A smooth random curve in -1..1: random points `rate` times a second,
// joined by cosine steps. In a loop the points repeat at the period.
std::vector<double> Wander(const BlockContext& ctx, double rate, size_t frames, uint64_t seed) {
    std::vector<double> out(frames);
    rate = ctx.WholeCyclesRate(rate);
    // The period is in frames: at 3 points a second, 96000 frames at 48000 Hz hold 6 points, and
    // after the last the curve heads back to the first.
    const double points_per_period = ctx.period ? std::round(rate * ctx.period / ctx.rate) : 0;
    SynthRandom rnd(seed);
    std::vector<double> points(static_cast<size_t>(points_per_period > 0 ? points_per_period : 0));
    for (double& p : points) p = rnd.Noise();
    double prev = rnd.Noise(), next = rnd.Noise();
    long at = 0;
    for (size_t i = 0; i < frames; ++i) {
        const double pos = static_cast<double>(i) / ctx.rate * rate;
        const long k = static_cast<long>(pos);
        if (points.empty()) {
            for (; at < k; ++at) {
                prev = next;
                next = rnd.Noise();
            }
        } else {
            prev = points[static_cast<size_t>(k) % points.size()];
            next = points[static_cast<size_t>(k + 1) % points.size()];
        }
        // u runs from 0 to 1 with a flat slope at both ends, so the joins have no corners.
        const double u = 0.5 - 0.5 * std::cos(3.141592653589793 * (pos - static_cast<double>(k)));
        out[i] = prev + (next - prev) * u;
    }
    return out;
}

}  // namespace

std::unique_ptr<SoundBlock> ToneBlock::Read(RecipeFields& fields) {
    auto block = std::make_unique<ToneBlock>();
    block->wave_ = ReadWave(fields);
    fields.Require("pitch");
    block->pitch_ = fields.Envelope("pitch", 220, 0, 11000);
    block->vibrato_ = ReadVibrato(fields);
    block->wander_ = fields.Number("wander", 0, 0, 24);
    block->wander_rate_ = fields.Number("wander_rate", 3, 0.1, 60);
    block->voices_ = fields.Integer("voices", 1, 1, 7);
    block->detune_ = fields.Number("detune", 0, 0, 100);
    return block;
}

void ToneBlock::Render(const BlockContext& ctx, std::span<float> out) const {
    std::vector<double> steps(out.size());
    std::fill(out.begin(), out.end(), 0.0f);
    std::vector<double> wander;
    // All voices share one curve. Mixing in 7 keeps its seed input apart from the voices' 0 to 6.
    if (wander_ > 0) wander = Wander(ctx, wander_rate_, out.size(), SynthRandom::Mix(ctx.seed, 7));
    for (int v = 0; v < voices_; ++v) {
        BlockContext voice = ctx;
        // Three voices with detune 20 sit at -10, 0 and +10 cents: detune is the full width.
        const double spread = voices_ > 1 ? (static_cast<double>(v) / (voices_ - 1) - 0.5) : 0;
        voice.pitch *= std::pow(2.0, spread * detune_ / 1200.0);
        PhaseSteps(voice, pitch_, vibrato_, steps);
        if (!wander.empty()) {
            // wander_ is in semitones: 12 at a curve value of 1 doubles the step.
            for (size_t i = 0; i < steps.size(); ++i) steps[i] *= std::pow(2.0, wander_ * wander[i] / 12.0);
            TrimToWholeCycles(ctx, steps);
        }
        // Voices start at spread phases, so they do not all click in at once.
        double phase = SynthRandom(SynthRandom::Mix(ctx.seed, static_cast<uint64_t>(v))).Unit();
        // Dividing by the count keeps the sum within the peak of one voice.
        const float level = 1.0f / static_cast<float>(voices_);
        for (size_t i = 0; i < out.size(); ++i) {
            out[i] += WaveAt(wave_, phase, steps[i]) * level;
            phase += steps[i];
            if (phase >= 1) phase -= std::floor(phase);
        }
    }
}

}  // namespace engine
