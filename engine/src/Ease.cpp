/*
 * Maps a tween's progress from 0 to 1 onto an eased value. EaseValue settles the ends first, then
 * picks the curve; the overshoot argument matters only to Flash, which reads it as a number of
 * swings.
 */
#include "engine/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;

float OutBounce(float t) {
    // Four parabolic arcs, each lower than the last, touching 1 between them.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Shifts t to the centre of this arc. For t = 0.5, it becomes about -0.045, and the result
        // is 0.0156 + 0.75 = 0.766.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Flash(float t, float count) {
    int n = std::max(1, static_cast<int>(std::lround(count)));
    if (t >= 1) return (n % 2) ? 1.0f : 0.0f;
    float span = t * static_cast<float>(n);
    int swing = static_cast<int>(span);
    float within = span - static_cast<float>(swing);
    // Even swings rise and odd ones fall. With a count of 4 and t = 0.3, the span is 1.2, so swing
    // 1 is 0.2 through and gives 0.8.
    return (swing % 2 == 0) ? within : 1.0f - within;
}

}  // namespace

float DefaultOvershoot(Ease ease) {
    return ease == Ease::Flash ? 1.0f : 1.70158f;
}

float EaseValue(Ease ease, float t, float overshoot) {
    // The ends are exact, so a finished tween sits exactly on its end value.
    if (t <= 0) return 0;
    // Flash is exempt because an even count ends back at 0.
    if (t >= 1 && ease != Ease::Flash) return 1;
    t = std::min(t, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2;
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::Flash:
            return Flash(t, overshoot);
    }
    return t;
}

}  // namespace engine
