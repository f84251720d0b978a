#pragma once
// A voice suggested, never acted out: a pulse at `pitch` (0 for a whisper or
// a breath) with breath noise, through three formant bands that glide from
// vowel to vowel over the sound. `size` moves the formants (above 1 a
// smaller throat, below 1 a larger one); `rasp` roughens the pulse for a
// groan or a growl. Cries, moans, breathing, a laugh (with the layer's
// repeats), the teacher's bite.
//
//   {block: voice, pitch: [[0, 520], [0.8, 380]], vowels: [a, o], breath: 0.4}
#include <array>
#include <memory>
#include <vector>

#include "SoundBlock.h"
#include "engine/SynthEnvelope.h"

namespace engine {

class VoiceBlock final : public SoundBlock {
public:
    static std::unique_ptr<SoundBlock> Read(RecipeFields& fields);
    void Render(const BlockContext& ctx, std::span<float> out) const override;

private:
    using Formants = std::array<double, 3>;  // Hz
    Formants FormantsAt(double u) const;     // u: 0 at the start, 1 at the end

    SynthEnvelope pitch_;  // Hz; 0 is unvoiced
    std::vector<Formants> vowels_;
    double breath_ = 0.3;
    double size_ = 1;
    double rasp_ = 0;
    Vibrato vibrato_;
};

}  // namespace engine
