#pragma once
// Clocks of the running game. Game time advances by the frame time scaled by
// the time scale; real time is the unscaled time since launch. Headless runs
// advance by a fixed frame time, so tests repeat exactly.
namespace engine {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    static float deltaTime();          // this frame, scaled
    static float unscaledDeltaTime();  // this frame, real
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static double time();  // game time since the runtime started
    static double unscaledTime();
    static double realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static long frameCount();
};

}  // namespace engine
