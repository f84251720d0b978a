/*
 * Scatters short grains over the output. Render first draws a list of start times and seeds for
 * one period, or for the whole sound without one, then has AddGrain mix each grain in, at every
 * period when looping. The context's seed drives the list, and each grain's own seed drives its
 * pitch, level, phase and noise.
 */
#include "GrainBlock.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "RecipeFields.h"
#include "engine/SynthFilter.h"
#include "engine/SynthRandom.h"

namespace engine {

std::unique_ptr<SoundBlock> GrainBlock::Read(RecipeFields& fields) {
    auto block = std::make_unique<GrainBlock>();
    const std::string source = fields.Word("source", {"noise", "tone", "click"});
    block->source_ = source == "tone" ? Source::Tone : source == "click" ? Source::Click : Source::Noise;
    fields.Require("density");
    block->density_ = fields.Envelope("density", 50, 0, 5000);
    block->grain_ = fields.Number("grain", 0.02, 0.0005, 1);
    const std::vector<double> pitch = fields.Numbers("pitch", 20, 11000);
    if (pitch.size() == 1) block->low_ = block->high_ = pitch[0];
    // Two values may come in either order. With no pitch given, the default range stays.
    if (pitch.size() == 2) {
        block->low_ = std::min(pitch[0], pitch[1]);
        block->high_ = std::max(pitch[0], pitch[1]);
    }
    if (pitch.size() > 2) fields.Error(*fields.map().Get("pitch"), "'pitch' is [lowest Hz, highest Hz]");
    block->q_ = fields.Number("q", 2, 0.1, 60);
    block->glide_ = fields.Number("glide", 1, 0.05, 20);
    block->spread_ = fields.Number("spread", 0.5, 0, 1);
    return block;
}

// Mixes into the output without clearing it, since grains overlap: 400 a second of 0.012 seconds
// each gives about five at once. A grain running past the end is cut off.
void GrainBlock::AddGrain(const BlockContext& ctx, SynthRandom& rnd, size_t at, std::span<float> out) const {
    const size_t frames = std::max<size_t>(2, static_cast<size_t>(grain_ * ctx.rate));
    // Centres spread evenly in pitch (octaves), not in Hz.
    const double f = low_ * std::pow(high_ / low_, rnd.Unit()) * ctx.pitch;
    const float level = static_cast<float>(1.0 - spread_ * rnd.Unit());
    SynthFilter band(SynthFilter::Type::BandPass, ctx.rate);
    band.Set(f, q_);
    double phase = rnd.Unit();
    for (size_t i = 0; i < frames && at + i < out.size(); ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(frames);
        double s = 0;
        switch (source_) {
            case Source::Noise:
                // A higher q passes a narrower band and so less noise, which the gain makes up
                // for. The half sine starts and ends the grain at silence.
                s = band.Process(rnd.Noise()) * (1.0 + q_ * 0.3) * std::sin(std::numbers::pi * u);
                break;
            case Source::Tone:
                phase += f * std::pow(glide_, u) / ctx.rate;
                s = std::sin(2 * std::numbers::pi * phase) * std::sin(std::numbers::pi * u);
                break;
            case Source::Click:
                // A single impulse sets the filter ringing; the rest of the grain is that ring
                // fading out.
                s = band.Process(i == 0 ? 1.0f : 0.0f) * 4.0 * (1.0 - u);
                break;
        }
        out[at + i] += static_cast<float>(s) * level;
    }
}

void GrainBlock::Render(const BlockContext& ctx, std::span<float> out) const {
    std::fill(out.begin(), out.end(), 0.0f);
    SynthRandom rnd(ctx.seed);
    // Grain times: a random process whose rate follows the density. In a
    // loop those of one period are laid again at every period after it.
    const size_t span = ctx.period ? std::min(ctx.period, out.size()) : out.size();
    std::vector<std::pair<size_t, uint64_t>> grains;
    double t = 0;
    const double seconds = static_cast<double>(span) / ctx.rate;
    while (true) {
        const double density = std::max(density_.At(t), 0.01);
        // Random gaps with an average of 1 / density. At 50 grains a second, a draw of 0.5 gives
        // 0.693 / 50, about 14 ms.
        t += -std::log(1.0 - rnd.Unit()) / density;
        if (t >= seconds) break;
        // The gap was drawn from the density at its start and may land where the density has
        // dropped to almost nothing; no grain is laid there.
        if (density_.At(t) <= 0.01) continue;
        // Keeping a seed instead of samples lets each period rebuild the identical grain.
        grains.emplace_back(static_cast<size_t>(t * ctx.rate), rnd.Next());
    }
    // Without a period, the step exceeds the output, so the outer loop runs once.
    const size_t every = ctx.period ? ctx.period : out.size() + 1;
    for (size_t base = 0; base < out.size(); base += every)
        for (const auto& [at, seed] : grains) {
            // The times only increase, so the grains after this one lie past the end too.
            if (base + at >= out.size()) break;
            SynthRandom grain(seed);
            AddGrain(ctx, grain, base + at, out);
        }
}

}  // namespace engine
