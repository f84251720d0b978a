#pragma once
// A value over time for a synthesizer parameter: a constant, or breakpoints
// [[seconds, value], ...] joined by straight lines and held flat before the
// first and after the last. Recipes write pitch glides, filter sweeps and
// amplitude shapes this way.
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Value;

class SynthEnvelope {
public:
    SynthEnvelope() = default;
    explicit SynthEnvelope(double constant) : points_{{0.0, constant}} {}

    double At(double seconds) const;
    bool IsConstant() const { return points_.size() <= 1; }
    // The time of the last breakpoint (0 for a constant).
    double EndTime() const { return points_.empty() ? 0 : points_.back().first; }
    // The envelope with every value multiplied by `k`.
    SynthEnvelope Scaled(double k) const;
    double Min() const;
    double Max() const;

    // A number or a list of [seconds, value] pairs in rising time order;
    // false with the reason in `error` otherwise.
    static bool Read(const Value& v, SynthEnvelope& out, std::string& error);

private:
    std::vector<std::pair<double, double>> points_;  // (seconds, value), times not falling
};

}  // namespace engine
