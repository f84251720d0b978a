#pragma once
// A struck body: a short burst of noise (or a click) rings a bank of
// resonant modes, each with its frequency, its ring (seconds to fall by
// 60 dB) and its level. A few low modes that die fast are wood (a door, a
// crate, a knock); many inharmonic ones that ring are metal or glass. In a
// loop it is struck again at every period.
//
//   {block: body, modes: [110, 245, 410], ring: [0.3, 0.15, 0.08], strike: noise}
#include <memory>
#include <vector>

#include "SoundBlock.h"

namespace engine {

class BodyBlock final : public SoundBlock {
public:
    static std::unique_ptr<SoundBlock> Read(RecipeFields& fields);
    void Render(const BlockContext& ctx, std::span<float> out) const override;

private:
    std::vector<double> modes_;   // Hz
    std::vector<double> decays_;  // seconds, one per mode
    std::vector<double> levels_;
    bool click_ = false;      // a single-frame strike instead of a noise burst
    double strike_ = 0.004;   // seconds of the noise burst
    double hardness_ = 5000;  // Hz: a soft mallet below, a hard edge above
};

}  // namespace engine
