/*
 * Answers time queries from the current Runtime's clock. During a fixed step, deltaTime and time
 * give the fixed-step values, so the same code works in both kinds of update; the unscaled
 * readings ignore that switch.
 */
#include "engine/Time.h"

#include "engine/Runtime.h"

namespace engine {

float Time::deltaTime() {
    auto& c = Runtime::Current().clock();
    return c.in_fixed ? kFixedDeltaTime : c.delta;
}
float Time::unscaledDeltaTime() {
    return Runtime::Current().clock().unscaled_delta;
}
double Time::time() {
    auto& c = Runtime::Current().clock();
    return c.in_fixed ? c.fixed_time : c.time;
}
double Time::unscaledTime() {
    return Runtime::Current().clock().unscaled_time;
}
double Time::realtimeSinceStartup() {
    return Runtime::Current().clock().unscaled_time;
}
float Time::timeScale() {
    return Runtime::Current().clock().scale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so time can stop but not run backwards.
    Runtime::Current().clock().scale = scale < 0 ? 0 : scale;
}
long Time::frameCount() {
    return Runtime::Current().clock().frame;
}

}  // namespace engine
