/*
 * Reads one layer of a recipe, works out when it sounds, and renders each sounding. Occurrences
 * gives the start, length, pitch and seed of each repeat. Render then runs the block's raw samples
 * through the filters, the drive and finally the level shaping, all in the same buffer. In a loop
 * the shaping keeps only what repeats with the period.
 */
#include "SoundLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "RecipeFields.h"
#include "engine/SynthFilter.h"
#include "engine/SynthRandom.h"

namespace engine {

std::unique_ptr<SoundLayer> SoundLayer::Read(RecipeFields& fields) {
    auto layer = std::make_unique<SoundLayer>();
    layer->block_ = SoundBlock::Read(fields);
    layer->at_ = fields.Number("at", 0, 0, 600);
    layer->length_ = fields.Number("length", 0, 0.001, 600);
    layer->repeat_ = fields.Integer("repeat", 1, 1, 1000);
    layer->every_ = fields.Number("every", 0, 0, 600);
    layer->jitter_ = fields.Number("jitter", 0, 0, 10);
    layer->vary_ = fields.Number("vary", 0, 0, 24);
    // A repeat without a length would run to the clip's end, and without a spacing the repeats
    // would pile up on one start.
    if (layer->repeat_ > 1 && (layer->length_ <= 0 || layer->every_ <= 0))
        fields.Error(fields.map(), "a repeated layer needs its 'length' and 'every'");
    layer->gain_ = fields.Number("gain", 1, 0, 16);
    layer->attack_ = fields.Number("attack", 0.002, 0, 60);
    layer->decay_ = fields.Number("decay", 0, 0, 60);
    layer->release_ = fields.Number("release", 0.01, 0, 60);
    layer->has_amp_ = fields.Has("amp");
    layer->amp_ = fields.Envelope("amp", 1, 0, 16);
    const std::vector<double> tremolo = fields.Numbers("tremolo", 0, 200);
    // The reader allows numbers up to 200 for the rate's sake, so the depth needs its own limit of
    // 1; beyond it the level would turn negative.
    if (tremolo.size() == 2 && tremolo[1] <= 1) {
        layer->tremolo_rate_ = tremolo[0];
        layer->tremolo_depth_ = tremolo[1];
    } else if (!tremolo.empty()) {
        fields.Error(*fields.map().Get("tremolo"), "'tremolo' is [rate Hz, depth 0 to 1]");
    }
    // Filter goes by this flag, not by the cutoff, so the default envelope does not switch a
    // filter on.
    layer->has_lowpass_ = fields.Has("lowpass");
    layer->lowpass_ = fields.Envelope("lowpass", 11000, 20, 11000);
    layer->has_highpass_ = fields.Has("highpass");
    layer->highpass_ = fields.Envelope("highpass", 20, 20, 11000);
    layer->resonance_ = fields.Number("resonance", 0.707, 0.1, 30);
    layer->drive_ = fields.Number("drive", 0, 0, 50);
    fields.Finish();
    return layer;
}

std::vector<SoundLayer::Occurrence> SoundLayer::Occurrences(double clip_seconds, uint64_t seed) const {
    std::vector<Occurrence> out;
    for (int k = 0; k < repeat_; ++k) {
        // Each repeat has its own generator, seeded by its index, so changing the number of
        // repeats leaves the earlier ones as they were. The order of draws matters: jitter, then
        // pitch, then the seed.
        SynthRandom rnd(SynthRandom::Mix(seed, static_cast<uint64_t>(k) + 1));
        Occurrence o;
        // With at 0.1 and every 0.25, the third repeat (k = 2) starts at 0.6 s plus its jitter,
        // which only ever delays it.
        o.start = at_ + every_ * k + (jitter_ > 0 ? rnd.Range(0, jitter_) : 0);
        // A start at or past the clip's end closes the list, which can therefore be shorter than
        // the repeat count, or empty.
        if (o.start >= clip_seconds) break;
        o.length = length_ > 0 ? length_ : clip_seconds - o.start;
        o.pitch = vary_ > 0 ? std::pow(2.0, rnd.Range(-vary_, vary_) / 12.0) : 1;
        o.seed = rnd.Next();
        out.push_back(o);
    }
    return out;
}

double SoundLayer::AudibleSeconds(double length) const {
    // Past 1.2 decays it is 72 dB down: nothing to hear, so nothing to render.
    return decay_ > 0 ? std::min(length, attack_ + decay_ * 1.2) : length;
}

void SoundLayer::Render(const BlockContext& ctx, std::span<float> out) const {
    if (!block_) {
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    block_->Render(ctx, out);
    Filter(ctx, out);
    // Driven before Shape, so the distortion does not change as the sound fades. Dividing by norm
    // keeps an input of 1 at 1: with a drive of 2, 0.5 comes out near 0.79.
    if (drive_ > 0) {
        const double norm = std::tanh(drive_);
        for (float& s : out) s = static_cast<float>(std::tanh(drive_ * s) / norm);
    }
    Shape(ctx, out);
}

void SoundLayer::Filter(const BlockContext& ctx, std::span<float> out) const {
    if (!has_lowpass_ && !has_highpass_) return;
    SynthFilter low(SynthFilter::Type::LowPass, ctx.rate), high(SynthFilter::Type::HighPass, ctx.rate);
    low.Set(lowpass_.At(0), resonance_);
    high.Set(highpass_.At(0), 0.707);
    // Sweeping cutoffs are renewed every 32 frames, about 1.5 ms at 22050 Hz; constant ones keep
    // the setting made above.
    const bool sweeps = !lowpass_.IsConstant() || !highpass_.IsConstant();
    for (size_t i = 0; i < out.size(); ++i) {
        if (sweeps && i % 32 == 0) {
            const double t = ctx.TimeAt(i);
            if (has_lowpass_) low.Set(lowpass_.At(t), resonance_);
            if (has_highpass_) high.Set(highpass_.At(t), 0.707);
        }
        float s = out[i];
        if (has_lowpass_) s = low.Process(s);
        if (has_highpass_) s = high.Process(s);
        out[i] = s;
    }
}

void SoundLayer::Shape(const BlockContext& ctx, std::span<float> out) const {
    const bool loop = ctx.period != 0;
    const double frames = static_cast<double>(out.size());
    // The release takes at most half the sound, so 10 ms of sound fades over no more than its last
    // 5 ms.
    const double release = std::min(release_, frames / ctx.rate * 0.5);
    const double tremolo_rate = ctx.WholeCyclesRate(tremolo_rate_);
    // The decay falls by the same factor every frame.
    const double fall = decay_ > 0 ? std::exp(-6.907755 / (decay_ * ctx.rate)) : 1.0;
    double decay = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = ctx.TimeAt(i);
        double k = gain_;
        // Attack, decay and release happen once, so in a loop they would leave a jump where the
        // end meets the start.
        if (!loop) {
            if (attack_ > 0 && t < attack_) k *= t / attack_;
            k *= decay;
            decay *= fall;
            const double left = (frames - static_cast<double>(i)) / ctx.rate;
            if (release > 0 && left < release) k *= left / release;
        }
        if (has_amp_) k *= amp_.At(t);
        // The factor moves between 1 - depth and 1: a depth of 0.4 swings from 0.6 to 1, starting
        // at 0.8.
        if (tremolo_depth_ > 0)
            k *= 1 - tremolo_depth_ * (0.5 + 0.5 * std::sin(2 * std::numbers::pi * tremolo_rate * t));
        out[i] = static_cast<float>(out[i] * k);
    }
}

}  // namespace engine
