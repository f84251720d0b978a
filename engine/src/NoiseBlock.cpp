#include "NoiseBlock.h"

#include <vector>

#include "RecipeFields.h"
#include "engine/SynthFilter.h"
#include "engine/SynthRandom.h"

namespace engine {

std::unique_ptr<SoundBlock> NoiseBlock::Read(RecipeFields& fields) {
    auto block = std::make_unique<NoiseBlock>();
    const std::string color = fields.Word("color", {"white", "pink", "brown"});
    block->color_ = color == "pink" ? Color::Pink : color == "brown" ? Color::Brown : Color::White;
    block->banded_ = fields.Has("band");
    block->band_ = fields.Envelope("band", 1000, 0.01, 11000);  // Hz, or a ratio of a note
    block->q_ = fields.Number("q", 1, 0.1, 60);
    return block;
}

void NoiseBlock::Render(const BlockContext& ctx, std::span<float> out) const {
    SynthRandom rnd(ctx.seed);
    // In a loop the white noise is one period long, read round and round;
    // the colouring and band filters then settle into the same cycle.
    std::vector<float> table(ctx.period ? ctx.period : 0);
    for (float& s : table) s = rnd.Noise();
    SynthFilter band(SynthFilter::Type::BandPass, ctx.rate);
    if (banded_) band.Set(band_.At(0) * ctx.pitch, q_);
    double b0 = 0, b1 = 0, b2 = 0, brown = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float white = table.empty() ? rnd.Noise() : table[i % table.size()];
        double s = white;
        if (color_ == Color::Pink) {
            // Three first-order sections: near enough -3 dB an octave.
            b0 = 0.99765 * b0 + white * 0.0990460;
            b1 = 0.96300 * b1 + white * 0.2965164;
            b2 = 0.57000 * b2 + white * 1.0526913;
            s = (b0 + b1 + b2 + white * 0.1848) * 0.25;
        } else if (color_ == Color::Brown) {
            brown = brown * 0.995 + white * 0.1;
            s = brown * 1.5;
        }
        if (banded_) {
            if (!band_.IsConstant() && i % 32 == 0) band.Set(band_.At(ctx.TimeAt(i)) * ctx.pitch, q_);
            s = band.Process(static_cast<float>(s)) * (1.0 + q_ * 0.25);
        }
        out[i] = static_cast<float>(s);
    }
}

}  // namespace engine
