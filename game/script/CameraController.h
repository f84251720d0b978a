#pragma once
// Fits the portrait layout to the screen, once, when the camera is created:
// a screen narrower than 9:16 shows more height, so that the whole width of
// the 9:16 design stays in view; a screen as wide as 9:16 or wider keeps the
// size authored in the scene. The game runs in portrait only, so the fit is
// never made again.
#include "engine/Component.h"
#include "engine/Reflect.h"

class CameraController : public engine::Component {
public:
    // Width over height of the design: 9:16.
    static constexpr float DESIGN_ASPECT = 0.5625f;

    // The factor the authored orthographic size is multiplied by on a
    // screen of width x height pixels.
    static float SizeFactor(int width, int height);

    void Awake() override;
    static void Reflect(engine::Binder&) {}
};
