#pragma once
// Easing curves: how a tween's progress in time maps to progress in value.
// Every curve takes t in [0, 1] and gives 0 at t = 0 and 1 at t = 1, except
// Flash, which bounces between the start and the end value `flash count`
// times and therefore ends at the end value only for an odd count.
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    OutBounce,
    // Swings start → end → start → … ; each swing takes 1 / count of the time.
    // The count is the tween's overshoot value (rounded, at least 1).
    Flash,
};

// The overshoot a tween takes when its easing is set without one: a single
// swing for Flash; the other curves do not read it.
float DefaultOvershoot(Ease ease);

// Progress of the value at time progress `t` (clamped to [0, 1]).
float EaseValue(Ease ease, float t, float overshoot);

}  // namespace engine
