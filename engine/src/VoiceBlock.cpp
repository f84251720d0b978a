/*
 * Synthesises a voice-like sound by sending a saw pulse mixed with noise through three band
 * filters whose centres move from vowel to vowel. Read builds the block from recipe fields and
 * leaves at least one vowel in it, which FormantsAt depends on. Render works out the pitch steps
 * first, then goes sample by sample with phase and filter state in locals, so the block itself
 * stays unchanged and one seed drives both breath and roughness.
 */
#include "VoiceBlock.h"

#include <algorithm>
#include <cmath>

#include "RecipeFields.h"
#include "engine/SynthFilter.h"
#include "engine/SynthRandom.h"

namespace engine {

namespace {

// Formant centres of a young voice; `h` is a breathy, open throat.
bool VowelFormants(const std::string& name, std::array<double, 3>& out) {
    struct Vowel {
        const char* name;
        std::array<double, 3> f;
    };
    static constexpr Vowel kVowels[] = {
        {"a", {850, 1220, 2810}}, {"e", {560, 2100, 2900}}, {"i", {320, 2750, 3300}},
        {"o", {480, 860, 2830}},  {"u", {380, 900, 2600}},  {"h", {700, 1500, 2600}},
    };
    for (const Vowel& v : kVowels)
        if (name == v.name) {
            out = v.f;
            return true;
        }
    return false;
}

}  // namespace

std::unique_ptr<SoundBlock> VoiceBlock::Read(RecipeFields& fields) {
    auto block = std::make_unique<VoiceBlock>();
    block->pitch_ = fields.Envelope("pitch", 0, 0, 2000);
    if (const Value* vowels = fields.Take("vowels")) {
        std::vector<const Value*> items;
        if (vowels->IsList())
            for (const Value& v : vowels->list) items.push_back(&v);
        else
            items.push_back(vowels);
        for (const Value* v : items) {
            Formants f{};
            if (!v->IsScalar() || !VowelFormants(v->scalar, f)) {
                fields.Error(*v, "a vowel is one of a, e, i, o, u, h; found '" + v->scalar + "'");
                continue;
            }
            block->vowels_.push_back(f);
        }
    }
    // Covers a missing field, an empty list and a list of bad names alike; with no vowel at all,
    // size() - 2 in FormantsAt would wrap around.
    if (block->vowels_.empty()) block->vowels_.push_back({700, 1500, 2600});
    block->breath_ = fields.Number("breath", 0.3, 0, 1);
    block->size_ = fields.Number("size", 1, 0.3, 3);
    block->rasp_ = fields.Number("rasp", 0, 0, 1);
    block->vibrato_ = ReadVibrato(fields);
    return block;
}

VoiceBlock::Formants VoiceBlock::FormantsAt(double u) const {
    if (vowels_.size() == 1) return vowels_[0];
    const double pos = std::clamp(u, 0.0, 1.0) * static_cast<double>(vowels_.size() - 1);
    // The cap keeps k + 1 in range at the end of the sound. With three vowels, u = 0.75 gives pos
    // 1.5, halfway from the second to the third; u = 1 gives pos 2, k = 1 and f = 1, exactly the
    // last.
    const size_t k = std::min(static_cast<size_t>(pos), vowels_.size() - 2);
    const double f = pos - static_cast<double>(k);
    Formants out{};
    for (size_t i = 0; i < 3; ++i) out[i] = vowels_[k][i] + (vowels_[k + 1][i] - vowels_[k][i]) * f;
    return out;
}

void VoiceBlock::Render(const BlockContext& ctx, std::span<float> out) const {
    std::vector<double> steps(out.size());
    PhaseSteps(ctx, pitch_, vibrato_, steps);
    SynthRandom rnd(ctx.seed);
    std::array<SynthFilter, 3> bands = {SynthFilter(SynthFilter::Type::BandPass, ctx.rate),
                                        SynthFilter(SynthFilter::Type::BandPass, ctx.rate),
                                        SynthFilter(SynthFilter::Type::BandPass, ctx.rate)};
    static constexpr std::array<double, 3> kLevels = {1.0, 0.6, 0.3};
    static constexpr std::array<double, 3> kQ = {6, 9, 12};
    const double frames = static_cast<double>(ctx.period ? ctx.period : out.size());
    // In a loop the breath noise repeats at the period, like NoiseBlock's.
    std::vector<float> table(ctx.period);
    // With no period the table is empty, and the loop below draws fresh noise for each sample
    // instead.
    for (float& n : table) n = rnd.Noise();
    double phase = 0, jitter = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        // Retuning once in 32 samples spares work on a slow glide. Sample 0 is included, so the
        // bands are set before they process anything.
        if (i % 32 == 0) {
            const Formants f = FormantsAt(static_cast<double>(ctx.period ? i % ctx.period : i) / frames);
            for (size_t b = 0; b < 3; ++b) bands[b].Set(f[b] * size_, kQ[b]);
        }
        // A rough voice wavers from one cycle to the next.
        if (rasp_ > 0 && phase + steps[i] * jitter >= 1) jitter = 1 + rasp_ * 0.25 * rnd.Noise();
        // A new jitter takes effect on the very sample that would have finished the cycle. At
        // phase 0.995 and a step of 0.01 the sum passes 1; with rasp 1, a noise of -0.4 makes the
        // factor 0.9 and the step 0.009.
        const double step = steps[i] * jitter;
        double pulse = 0;
        if (step > 0) {
            pulse = WaveAt(Wave::Saw, phase, step) * (1 - breath_);
            phase += step;
            if (phase >= 1) phase -= std::floor(phase);
        }
        const double noise = table.empty() ? rnd.Noise() : table[i % table.size()];
        // Where the pitch is 0 the noise runs at full level; elsewhere a breath of 0.3 mixes 0.7
        // of the pulse with 0.3 of noise.
        const double source = pulse + noise * (step > 0 ? breath_ : 1.0);
        double s = 0;
        for (size_t b = 0; b < 3; ++b) s += bands[b].Process(static_cast<float>(source)) * kLevels[b];
        out[i] = static_cast<float>(s * 2.0);
    }
}

}  // namespace engine
