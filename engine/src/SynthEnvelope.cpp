/*
 * Holds a value that changes over time as breakpoints joined by straight lines, and reads it from
 * a parsed Value that is either one number or a list of [seconds, value] pairs. Read lets in only
 * finite points whose times never fall, and At depends on that order for its binary search.
 */
#include "engine/SynthEnvelope.h"

#include <algorithm>
#include <cmath>

#include "engine/Value.h"

namespace engine {

double SynthEnvelope::At(double seconds) const {
    if (points_.empty()) return 0;
    if (seconds <= points_.front().first) return points_.front().second;
    if (seconds >= points_.back().first) return points_.back().second;
    // Finds the first point later than seconds, so where two points share a time the later one
    // counts and the value jumps there. From [0, 0] to [2, 10], 0.5 s gives 0 + 10 * 0.5 / 2 =
    // 2.5.
    const auto next = std::upper_bound(points_.begin(), points_.end(), seconds,
                                       [](double t, const auto& p) { return t < p.first; });
    const auto& [t1, v1] = *next;
    const auto& [t0, v0] = *(next - 1);
    return t1 > t0 ? v0 + (v1 - v0) * (seconds - t0) / (t1 - t0) : v1;
}

SynthEnvelope SynthEnvelope::Scaled(double k) const {
    SynthEnvelope out = *this;
    for (auto& p : out.points_) p.second *= k;
    return out;
}

double SynthEnvelope::Min() const {
    // Starts from the first value, not 0, so points of 3 and 5 give 3.
    double m = points_.empty() ? 0 : points_.front().second;
    for (const auto& p : points_) m = std::min(m, p.second);
    return m;
}

double SynthEnvelope::Max() const {
    double m = points_.empty() ? 0 : points_.front().second;
    for (const auto& p : points_) m = std::max(m, p.second);
    return m;
}

bool SynthEnvelope::Read(const Value& v, SynthEnvelope& out, std::string& error) {
    float number = 0;
    if (v.IsScalar()) {
        if (!v.AsFloat(number) || !std::isfinite(number)) {
            error = "expected a number or [[seconds, value], ...], found '" + v.scalar + "'";
            return false;
        }
        out = SynthEnvelope(number);
        return true;
    }
    if (!v.IsList() || v.list.empty()) {
        error = "expected a number or [[seconds, value], ...]";
        return false;
    }
    // Built aside so that a bad point leaves out untouched.
    SynthEnvelope env;
    for (const Value& point : v.list) {
        float t = 0, value = 0;
        if (!point.IsList() || point.list.size() != 2 || !point.list[0].AsFloat(t) ||
            !point.list[1].AsFloat(value) || !std::isfinite(t) || !std::isfinite(value) || t < 0) {
            error = "a breakpoint is [seconds, value] with seconds at or above 0";
            return false;
        }
        // Equal times pass: they make a step.
        if (!env.points_.empty() && t < env.points_.back().first) {
            error = "breakpoint times must not fall";
            return false;
        }
        env.points_.emplace_back(t, value);
    }
    out = std::move(env);
    return true;
}

}  // namespace engine
