#pragma once
// The camera the stage is seen through: orthographic, centred on its object.
// Screen effects (full-screen passes found by name) ride on it.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5.0f;  // half the visible height, in world units
    Color backgroundColor{0, 0, 0, 1};
    // Full-screen passes by shader name ("ImageEffect/Mosaic") with their
    // parameters (Shader.h), drawn in order by the front end.
    struct Effect {
        std::string shader;
        bool enabled = true;
        std::vector<float> params;
        // The component that keeps this entry up to date, if one does.
        const void* owner = nullptr;
    };
    std::vector<Effect> effects;

    static Camera* main();
    // World point under a screen point (pixels, origin top-left), for the
    // current screen size.
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;

    void Awake() override;
    void OnDestroy() override;
    static void Reflect(Binder& b);
};

}  // namespace engine
