#pragma once
// Noise: white, pink (softer highs) or brown (a rumble), optionally through a
// band-pass whose centre may sweep. Wind, rain beds, hiss, breath, the rasp
// of a saw. In a loop the noise itself repeats at the period, so the loop
// wraps without a seam.
//
//   {block: noise, color: pink, band: [[0, 400], [1, 1200]], q: 2}
#include <memory>

#include "SoundBlock.h"
#include "engine/SynthEnvelope.h"

namespace engine {

class NoiseBlock final : public SoundBlock {
public:
    enum class Color { White, Pink, Brown };
    static std::unique_ptr<SoundBlock> Read(RecipeFields& fields);
    void Render(const BlockContext& ctx, std::span<float> out) const override;

private:
    Color color_ = Color::White;
    bool banded_ = false;
    SynthEnvelope band_;  // Hz
    double q_ = 1;
};

}  // namespace engine
