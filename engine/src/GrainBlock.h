#pragma once
// A cloud of short grains at random times, `density` a second on average:
// noise grains through a band at a random centre (rain, crackling fire,
// sizzling blood, film grain), tone grains with a glide (drips, chirps,
// sparks) or clicks (a ratchet, a projector's gate, gravel). Each grain's
// level varies by `spread`. In a loop the grains of one period repeat.
//
//   {block: grains, source: noise, density: 400, grain: 0.012, pitch: [2000, 7000], q: 3}
#include <memory>

#include "SoundBlock.h"
#include "engine/SynthEnvelope.h"

namespace engine {

class SynthRandom;

class GrainBlock final : public SoundBlock {
public:
    static std::unique_ptr<SoundBlock> Read(RecipeFields& fields);
    void Render(const BlockContext& ctx, std::span<float> out) const override;

private:
    enum class Source { Noise, Tone, Click };
    void AddGrain(const BlockContext& ctx, SynthRandom& rnd, size_t at, std::span<float> out) const;

    Source source_ = Source::Noise;
    SynthEnvelope density_;           // grains a second
    double grain_ = 0.02;             // seconds
    double low_ = 500, high_ = 4000;  // Hz: the band centres or tone pitches drawn from
    double q_ = 2;
    double glide_ = 1;  // a tone grain's end pitch over its start
    double spread_ = 0.5;
};

}  // namespace engine
