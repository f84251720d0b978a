/*
 * Filters a sound one sample at a time with a second-order recursive filter: Set turns cutoff and
 * q into coefficients, and Process applies them to the last two inputs and outputs. Set leaves
 * that history alone, so the cutoff can move while sound is running.
 */
#include "engine/SynthFilter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SynthFilter::Set(double cutoff, double q) {
    constexpr double kPi = 3.141592653589793;
    // Kept below half the sample rate, the highest frequency the samples can carry: at 48000 Hz
    // the ceiling is 21600.
    const double f = std::clamp(std::isfinite(cutoff) ? cutoff : 1000.0, 10.0, rate_ * 0.45);
    // The floor keeps alpha's division away from zero.
    q = std::max(std::isfinite(q) ? q : 0.707, 0.1);
    const double w = 2 * kPi * f / rate_;
    const double cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    double b0 = 0, b1 = 0, b2 = 0;
    switch (type_) {
        case Type::LowPass:
            b0 = b2 = (1 - cw) / 2;
            b1 = 1 - cw;
            break;
        case Type::HighPass:
            b0 = b2 = (1 + cw) / 2;
            b1 = -(1 + cw);
            break;
        case Type::BandPass:  // unity gain at the centre
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
    }
    // Dividing by a0 here spares Process a division per sample.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2 * cw / a0;
    a2_ = (1 - alpha) / a0;
}

float SynthFilter::Process(float in) {
    const double y = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = in;
    y2_ = y1_;
    // Denormals would slow a long silent tail to a crawl.
    y1_ = std::fabs(y) < 1e-20 ? 0 : y;
    return static_cast<float>(y1_);
}

}  // namespace engine
