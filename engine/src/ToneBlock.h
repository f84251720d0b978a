#pragma once
// An oscillator: sine, triangle, saw or square, its pitch an envelope in Hz
// (a glide, a drop), with a vibrato, a slow random wander (flies, a failing
// motor) and several detuned voices for a thicker sound. Hums, whines, the
// telepod's tone, a pad or a lead in the music.
//
//   {block: tone, wave: saw, pitch: [[0, 220], [0.5, 110]], voices: 3, detune: 12}
#include <memory>

#include "SoundBlock.h"
#include "engine/SynthEnvelope.h"

namespace engine {

class ToneBlock final : public SoundBlock {
public:
    static std::unique_ptr<SoundBlock> Read(RecipeFields& fields);
    void Render(const BlockContext& ctx, std::span<float> out) const override;

private:
    Wave wave_ = Wave::Sine;
    SynthEnvelope pitch_;  // Hz
    Vibrato vibrato_;
    double wander_ = 0, wander_rate_ = 3;  // semitones, Hz
    int voices_ = 1;
    double detune_ = 0;  // cents between the outer voices
};

}  // namespace engine
