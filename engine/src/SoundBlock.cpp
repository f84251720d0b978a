/*
 * Holds what the sound blocks share: choosing a block from a recipe, reading its wave and vibrato,
 * and turning frequencies into phase. PhaseSteps yields the cycles to advance per frame, and
 * WaveAt turns a phase and its step into a sample. When the context has a period, rates and steps
 * are bent to whole cycles so that the end of a loop meets its start.
 */
#include "SoundBlock.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "BodyBlock.h"
#include "FmBlock.h"
#include "GrainBlock.h"
#include "NoiseBlock.h"
#include "RecipeFields.h"
#include "ToneBlock.h"
#include "VoiceBlock.h"

namespace engine {

namespace {

// The step smoothing a saw or square wave at its jump (a two-sample
// polynomial band-limited step).
double Blep(double t, double dt) {
    // The correction is 0 except within one step of the jump. It is -1 at t = 0 and nears +1 as t
    // nears 1, so the saw in WaveAt comes to 0 on both sides of its wrap.
    if (dt <= 0) return 0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

// With a period of one second, 5.3 Hz becomes 5 and 0.2 Hz becomes 1, since a positive rate gets
// at least one cycle. A rate of 0 stays 0.
double BlockContext::WholeCyclesRate(double hz) const {
    if (!period || hz <= 0) return hz;
    const double seconds = static_cast<double>(period) / rate;
    return std::max(1.0, std::round(hz * seconds)) / seconds;
}

std::unique_ptr<SoundBlock> SoundBlock::Read(RecipeFields& fields) {
    fields.Require("block");
    if (!fields.Has("block")) return nullptr;
    const std::string kind = fields.Word("block", {"noise", "tone", "fm", "body", "grains", "voice"});
    // The last return takes whatever the tests above it did not match, so a failed read has to
    // leave here.
    if (!fields.ok()) return nullptr;
    if (kind == "noise") return NoiseBlock::Read(fields);
    if (kind == "tone") return ToneBlock::Read(fields);
    if (kind == "fm") return FmBlock::Read(fields);
    if (kind == "body") return BodyBlock::Read(fields);
    if (kind == "grains") return GrainBlock::Read(fields);
    return VoiceBlock::Read(fields);
}

float SoundBlock::WaveAt(Wave wave, double phase, double step) {
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(2 * std::numbers::pi * phase));
        case Wave::Triangle:
            return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
        case Wave::Saw:
            return static_cast<float>(2 * phase - 1 - Blep(phase, step));
        case Wave::Square: {
            double s = phase < 0.5 ? 1 : -1;
            s += Blep(phase, step);
            // The square falls at half a cycle, so the same correction is applied again, shifted
            // by 0.5 and with the opposite sign.
            s -= Blep(std::fmod(phase + 0.5, 1.0), step);
            return static_cast<float>(s);
        }
    }
    return 0;
}

SoundBlock::Wave SoundBlock::ReadWave(RecipeFields& fields) {
    const std::string w = fields.Word("wave", {"sine", "triangle", "saw", "square"});
    if (w == "triangle") return Wave::Triangle;
    if (w == "saw") return Wave::Saw;
    if (w == "square") return Wave::Square;
    return Wave::Sine;
}

SoundBlock::Vibrato SoundBlock::ReadVibrato(RecipeFields& fields) {
    Vibrato out;
    const std::vector<double> vibrato = fields.Numbers("vibrato", 0, 40);
    // An absent vibrato leaves rate and depth at 0; a list of any other length is an error.
    if (vibrato.size() == 2) {
        out.rate = vibrato[0];
        out.depth = vibrato[1];
    } else if (!vibrato.empty()) {
        fields.Error(*fields.map().Get("vibrato"), "'vibrato' is [rate Hz, depth semitones]");
    }
    return out;
}

void SoundBlock::PhaseSteps(const BlockContext& ctx, const SynthEnvelope& hz, Vibrato vibrato,
                            std::span<double> steps) {
    const double vibrato_depth = vibrato.depth;
    const double vib_rate = ctx.WholeCyclesRate(vibrato.rate);
    // A linear swing around the frequency: over whole vibrato cycles it adds
    // no net phase, so a loop's trim below stays small.
    const double vib = std::pow(2.0, vibrato_depth / 12.0) - 1;
    const bool steady = hz.IsConstant() && vibrato_depth == 0;
    const double f0 = hz.At(0) * ctx.pitch;
    for (size_t i = 0; i < steps.size(); ++i) {
        double f = f0;
        if (!steady) {
            const double t = ctx.TimeAt(i);
            f = hz.At(t) * ctx.pitch;
            if (vibrato_depth != 0) f *= 1 + vib * std::sin(2 * std::numbers::pi * vib_rate * t);
        }
        // Limits the frequency to just under half the sample rate, above which it would alias,
        // then converts Hz to cycles per frame.
        steps[i] = std::clamp(f, 0.0, ctx.rate * 0.49) / ctx.rate;
    }
    TrimToWholeCycles(ctx, steps);
}

// Sums one period but scales every step, so later periods stay in line with the first. A period of
// 220.4 cycles is scaled by 220 / 220.4; one of 0.3 cycles is raised to 1. Steps that cover less
// than a period are left alone.
void SoundBlock::TrimToWholeCycles(const BlockContext& ctx, std::span<double> steps) {
    if (!ctx.period || steps.size() < ctx.period) return;
    double cycles = 0;
    for (size_t i = 0; i < ctx.period; ++i) cycles += steps[i];
    if (cycles <= 0) return;
    const double k = std::max(1.0, std::round(cycles)) / cycles;
    for (double& s : steps) s *= k;
}

}  // namespace engine
