/*
 * Enlarges the camera's orthographic size once on narrow screens, using its own object's camera or
 * else the main one.
 */
#include "CameraController.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Platform.h"
#include "engine/SceneObject.h"

float CameraController::SizeFactor(int width, int height) {
    if (width <= 0 || height <= 0) return 1.0f;
    // The cap keeps the factor from falling below 1. For 1080 x 2400, 0.45 gives 0.5625 / 0.45 =
    // 1.25.
    const float r = std::min(static_cast<float>(width) / static_cast<float>(height), DESIGN_ASPECT);
    return 1.0f / (r / DESIGN_ASPECT);
}

void CameraController::Awake() {
    engine::Camera* camera = gameObject().GetComponent<engine::Camera>();
    if (!camera) camera = engine::Camera::main();
    if (!camera) return;
    camera->orthographicSize *= SizeFactor(engine::Platform::ScreenWidth(), engine::Platform::ScreenHeight());
}
