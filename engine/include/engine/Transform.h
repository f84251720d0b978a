#pragma once
// Position, rotation (z, degrees) and scale of a scene object, relative to its
// parent. World values are composed through the parents on demand.
#include "engine/Math.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return local_position_; }
    void SetLocalPosition(Vec3 p) { local_position_ = p; }
    float localEulerZ() const { return local_rotation_; }
    void SetLocalEulerZ(float degrees) { local_rotation_ = degrees; }
    Vec3 localScale() const { return local_scale_; }
    void SetLocalScale(Vec3 s) { local_scale_ = s; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float eulerZ() const;
    void SetEulerZ(float degrees);
    Vec3 lossyScale() const;

    // Maps a point between this transform's local space and the world.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    void Translate(Vec3 delta) { SetPosition(position() + delta); }

private:
    SceneObject& owner_;
    Vec3 local_position_{};
    float local_rotation_ = 0;
    Vec3 local_scale_{1, 1, 1};
};

}  // namespace engine
