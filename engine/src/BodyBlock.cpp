/*
 * Synthesizes a struck body. Read turns the recipe into one frequency, ring time and level per
 * mode, and Render makes a filtered strike signal that drives one resonator per mode and sums the
 * results. Render keeps its state in locals and seeds its noise from the context, so the block
 * itself is not changed.
 */
#include "BodyBlock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "RecipeFields.h"
#include "engine/SynthFilter.h"
#include "engine/SynthRandom.h"

namespace engine {

std::unique_ptr<SoundBlock> BodyBlock::Read(RecipeFields& fields) {
    auto block = std::make_unique<BodyBlock>();
    fields.Require("modes");
    block->modes_ = fields.Numbers("modes", 0.01, 11000);  // Hz, or ratios of a note
    std::vector<double> decays = fields.Numbers("ring", 0.005, 20);
    std::vector<double> levels = fields.Numbers("levels", 0, 4);
    const size_t n = block->modes_.size();
    // Missing decays and levels follow the last one given: higher modes of
    // a body usually die at least as fast as the one before.
    if (decays.empty()) decays.push_back(0.3);
    // Default levels fall with the square root of the mode's number: 1, 0.71, 0.58 and so on.
    if (levels.empty())
        for (size_t i = 0; i < n; ++i) levels.push_back(1.0 / std::sqrt(static_cast<double>(i + 1)));
    // Checked before the lists are filled up, because the loops below only lengthen them.
    if (decays.size() > n || levels.size() > n)
        fields.Error(fields.map(), "more decays or levels than modes");
    while (decays.size() < n) decays.push_back(decays.back());
    while (levels.size() < n) levels.push_back(levels.back());
    block->decays_ = std::move(decays);
    block->levels_ = std::move(levels);
    block->click_ = fields.Word("strike", {"noise", "click"}) == "click";
    block->strike_ = fields.Number("strike_length", 0.004, 0.0005, 0.5);
    block->hardness_ = fields.Number("hardness", 5000, 50, 11000);
    return block;
}

void BodyBlock::Render(const BlockContext& ctx, std::span<float> out) const {
    // The strike, again at every period in a loop.
    std::vector<float> strike(out.size(), 0.0f);
    SynthRandom rnd(ctx.seed);
    SynthFilter soft(SynthFilter::Type::LowPass, ctx.rate);
    soft.Set(hardness_, 0.707);
    // A 0.004 s strike at 48000 frames per second lasts 192 frames; the minimum of 1 keeps a very
    // short one from vanishing.
    const size_t burst = click_ ? 1 : std::max<size_t>(1, static_cast<size_t>(strike_ * ctx.rate));
    // Without a period the step goes past the end of the buffer, so the body is struck once.
    const size_t every = ctx.period ? ctx.period : out.size() + 1;
    for (size_t start = 0; start < out.size(); start += every)
        for (size_t i = 0; i < burst && start + i < out.size(); ++i) {
            // The noise fades in a straight line. Dividing by the root of the burst length keeps
            // the strike's energy about equal for short and long bursts.
            const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(burst);
            strike[start + i] =
                click_ ? 1.0f : static_cast<float>(rnd.Noise() * fade * 2.0 / std::sqrt(burst));
        }
    for (float& s : strike) s = soft.Process(s);

    std::fill(out.begin(), out.end(), 0.0f);
    for (size_t m = 0; m < modes_.size(); ++m) {
        const double f = modes_[m] * ctx.pitch;
        // Modes close to or above half the sample rate are left out, since they would fold back as
        // wrong lower tones.
        if (f >= ctx.rate * 0.49) continue;
        const double w = 2 * std::numbers::pi * f / ctx.rate;
        // 6.907755 is the natural logarithm of 1000, so after the ring time the factor r has
        // multiplied up to 1/1000, a fall of 60 dB.
        const double r = std::exp(-6.907755 / (decays_[m] * ctx.rate));
        // A two-pole resonator at angle w. Its answer to a single unit frame is level * r^i *
        // sin((i + 1) * w); the sine in g cancels the resonator's own gain, which would otherwise
        // grow at low frequencies.
        const double a1 = 2 * r * std::cos(w), a2 = -r * r, g = std::sin(w) * levels_[m];
        double y1 = 0, y2 = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            double y = a1 * y1 + a2 * y2 + g * strike[i];
            // Ends the tail at exact zero, well before the values become denormal and slow to
            // compute with.
            if (std::fabs(y) < 1e-20) y = 0;
            y2 = y1;
            y1 = y;
            out[i] += static_cast<float>(y);
        }
    }
}

}  // namespace engine
