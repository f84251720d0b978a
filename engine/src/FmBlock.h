#pragma once
// Two-operator FM: a sine carrier whose phase a sine modulator at `ratio`
// times its pitch pushes by `index`. An inharmonic ratio with a high index
// that falls away is metal (a chain, a blade, a bell); a low index a soft
// electric tone (the projector, the elevator's chime).
//
//   {block: fm, pitch: 620, ratio: 2.76, index: [[0, 9], [0.4, 1]]}
#include <memory>

#include "SoundBlock.h"
#include "engine/SynthEnvelope.h"

namespace engine {

class FmBlock final : public SoundBlock {
public:
    static std::unique_ptr<SoundBlock> Read(RecipeFields& fields);
    void Render(const BlockContext& ctx, std::span<float> out) const override;

private:
    SynthEnvelope pitch_;  // Hz
    double ratio_ = 1;
    SynthEnvelope index_;
    Vibrato vibrato_;
};

}  // namespace engine
