/*
 * Converts points, positions, Z angles and scales between local and world space by recursing up
 * the parent chain. At each level a point is scaled, turned about Z, then moved; the inverse
 * starts at the outermost ancestor and undoes these steps in reverse order. No result is stored,
 * so a change to a parent shows in the next query.
 */
#include "engine/Transform.h"

#include "engine/SceneObject.h"

namespace engine {

// Objects directly under the scene root get no parent here, so their local values are already
// world values.
Transform* Transform::parent() const {
    SceneObject* p = owner_.parent();
    return p && !p->IsSceneRoot() ? &p->transform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 s = local.Scaled(local_scale_);
    float r = local_rotation_ * kDegToRad;
    float c = std::cos(r), sn = std::sin(r);
    Vec3 p{s.x * c - s.y * sn + local_position_.x, s.x * sn + s.y * c + local_position_.y,
           s.z + local_position_.z};
    const Transform* up = parent();
    return up ? up->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* up = parent();
    Vec3 p = up ? up->InverseTransformPoint(world) : world;
    p = p - local_position_;
    float r = -local_rotation_ * kDegToRad;
    float c = std::cos(r), sn = std::sin(r);
    Vec3 q{p.x * c - p.y * sn, p.x * sn + p.y * c, p.z};
    // A zero scale cannot be undone, so that axis gives 0 instead of dividing by zero.
    auto safe = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {safe(q.x, local_scale_.x), safe(q.y, local_scale_.y), safe(q.z, local_scale_.z)};
}

Vec3 Transform::position() const {
    const Transform* up = parent();
    return up ? up->TransformPoint(local_position_) : local_position_;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* up = parent();
    local_position_ = up ? up->InverseTransformPoint(world) : world;
}

float Transform::eulerZ() const {
    const Transform* up = parent();
    return local_rotation_ + (up ? up->eulerZ() : 0.0f);
}

void Transform::SetEulerZ(float degrees) {
    const Transform* up = parent();
    // With a parent at 30 degrees, asking for 90 stores 60.
    local_rotation_ = degrees - (up ? up->eulerZ() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    const Transform* up = parent();
    return up ? local_scale_.Scaled(up->lossyScale()) : local_scale_;
}

}  // namespace engine
