/*
 * Reads an FM block's settings and renders it by running two phases side by side, the modulator's
 * sine bending the carrier's.
 */
#include "FmBlock.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "RecipeFields.h"

namespace engine {

std::unique_ptr<SoundBlock> FmBlock::Read(RecipeFields& fields) {
    auto block = std::make_unique<FmBlock>();
    fields.Require("pitch");
    block->pitch_ = fields.Envelope("pitch", 440, 0, 11000);
    block->ratio_ = fields.Number("ratio", 1, 0.01, 32);
    block->index_ = fields.Envelope("index", 2, 0, 60);
    block->vibrato_ = ReadVibrato(fields);
    return block;
}

void FmBlock::Render(const BlockContext& ctx, std::span<float> out) const {
    std::vector<double> carrier(out.size());
    PhaseSteps(ctx, pitch_, vibrato_, carrier);
    // The modulator has its own whole number of cycles in a loop.
    std::vector<double> modulator(carrier);
    for (double& s : modulator) s *= ratio_;
    // Trimmed after scaling, because whole carrier cycles do not stay whole: 10 cycles at a ratio
    // of 2.76 make 27.6.
    TrimToWholeCycles(ctx, modulator);
    double pc = 0, pm = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double index = index_.At(ctx.TimeAt(i));
        out[i] = static_cast<float>(
            std::sin(2 * std::numbers::pi * pc + index * std::sin(2 * std::numbers::pi * pm)));
        pc += carrier[i];
        pm += modulator[i];
        // Phases count cycles, so dropping whole ones changes no sine and keeps precision in long
        // sounds. The floor also handles steps larger than one cycle.
        if (pc >= 1) pc -= std::floor(pc);
        if (pm >= 1) pm -= std::floor(pm);
    }
}

}  // namespace engine
