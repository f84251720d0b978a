/*
 * Keeps a list of cameras, picks the main one and converts between screen pixels and world units.
 * The list holds plain pointers, so each Awake needs its OnDestroy before the camera is freed.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/Platform.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    // The first active camera in Awake order wins.
    for (Camera* c : Cameras())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

void Camera::Awake() {
    Cameras().push_back(this);
}
void Camera::OnDestroy() {
    std::erase(Cameras(), this);
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    float w = static_cast<float>(Platform::ScreenWidth()), h = static_cast<float>(Platform::ScreenHeight());
    // orthographicSize is half the visible height: size 5 on a screen 1000 pixels high gives 0.01
    // units per pixel.
    float units_per_pixel = 2 * orthographicSize / h;
    Vec3 c = const_cast<Camera*>(this)->transform().position();
    // World y grows upwards and screen y downwards, hence the minus sign.
    return {c.x + (screen.x - w / 2) * units_per_pixel, c.y - (screen.y - h / 2) * units_per_pixel};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    float w = static_cast<float>(Platform::ScreenWidth()), h = static_cast<float>(Platform::ScreenHeight());
    float pixels_per_unit = h / (2 * orthographicSize);
    Vec3 c = const_cast<Camera*>(this)->transform().position();
    return {w / 2 + (world.x - c.x) * pixels_per_unit, h / 2 - (world.y - c.y) * pixels_per_unit};
}

void Camera::Reflect(Binder& b) {
    b.field("orthographicSize", &Camera::orthographicSize);
    b.field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace engine
