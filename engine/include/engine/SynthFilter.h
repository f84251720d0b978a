#pragma once
// A two-pole filter (the usual biquad forms) for the synthesizer: low-pass,
// high-pass and band-pass with a resonance. The cutoff may move while it
// runs (a sweep); the coefficients follow it without a jump in the state.
namespace engine {

class SynthFilter {
public:
    enum class Type { LowPass, HighPass, BandPass };

    SynthFilter(Type type, double rate) : type_(type), rate_(rate) {}
    // `cutoff` in Hz is kept inside (10 Hz, 0.45 rate); `q` above 0.1.
    void Set(double cutoff, double q);
    float Process(float in);
    void Reset() { x1_ = x2_ = y1_ = y2_ = 0; }

private:
    Type type_;
    double rate_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace engine
