/*
 * Adds a decaying echo tail to samples in place. Each sample, scaled down, feeds every comb; their
 * sum runs through the all-passes in turn and is mixed with the input. The delay buffers belong to
 * the Pass, so the tail carries over from one Process call to the next.
 */
#include "RoomReverb.h"

#include <array>
#include <vector>

namespace engine {

namespace {

class Comb {
public:
    Comb(size_t length, double feedback, double damp)
        : buffer_(length, 0.0f), feedback_(feedback), damp_(damp) {}
    float Process(float in) {
        const float out = buffer_[at_];
        // A one-pole low-pass inside the feedback loop: the higher damp_ is, the more treble each
        // round trip loses.
        store_ = static_cast<float>(out * (1 - damp_) + store_ * damp_);
        buffer_[at_] = static_cast<float>(in + store_ * feedback_);
        if (++at_ == buffer_.size()) at_ = 0;
        return out;
    }

private:
    std::vector<float> buffer_;
    size_t at_ = 0;
    float store_ = 0;
    double feedback_, damp_;
};

class AllPass {
public:
    explicit AllPass(size_t length) : buffer_(length, 0.0f) {}
    float Process(float in) {
        const float delayed = buffer_[at_];
        buffer_[at_] = in + delayed * 0.5f;
        if (++at_ == buffer_.size()) at_ = 0;
        return delayed - in;
    }

private:
    std::vector<float> buffer_;
    size_t at_ = 0;
};

}  // namespace

struct RoomReverb::Pass::Filters {
    std::vector<Comb> combs;
    std::vector<AllPass> passes;
};

RoomReverb::Pass::Pass(const RoomReverb& room, double rate)
    : filters_(std::make_unique<Filters>()), mix_(room.mix_) {
    // Delay lengths (at 44.1 kHz) with no common factors, so the echoes do
    // not pile up into a tone.
    static constexpr std::array<double, 6> kCombs = {1116, 1188, 1277, 1356, 1422, 1491};
    static constexpr std::array<double, 2> kAllPasses = {556, 441};
    // At 44100 Hz and size 0.5 the scale is 0.7, so the first comb holds 781 + 1 samples. The
    // added one keeps a tiny scale from giving an empty buffer.
    const double scale = rate / 44100.0 * (0.4 + 0.6 * room.size_);
    // Sizes 0 to 1 give 0.72 to 0.97; staying below 1 is what makes the tail decay.
    const double feedback = 0.72 + 0.25 * room.size_;
    for (double d : kCombs)
        filters_->combs.emplace_back(static_cast<size_t>(d * scale) + 1, feedback, room.damp_ * 0.6);
    for (double d : kAllPasses) filters_->passes.emplace_back(static_cast<size_t>(d * scale) + 1);
}

RoomReverb::Pass::~Pass() = default;

void RoomReverb::Pass::Process(std::span<float> samples) {
    for (float& s : samples) {
        const float in = s * 0.12f;
        float wet = 0;
        for (Comb& c : filters_->combs) wet += c.Process(in);
        for (AllPass& p : filters_->passes) wet = p.Process(wet);
        s = static_cast<float>(s * (1 - mix_ * 0.5) + wet * mix_);
    }
}

}  // namespace engine
