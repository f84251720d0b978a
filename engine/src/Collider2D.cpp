/*
 * Ties a box-shaped collider to the physics world while it is enabled, and answers geometry
 * questions from its transform, offset and ShapeSize. Removal goes through the stored world_, not
 * the current world, and the destructor repeats it for a collider that still has one.
 */
#include "engine/Collider2D.h"

#include <cmath>

#include "PhysicsWorld2D.h"
#include "engine/Rigidbody2D.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

Collider2D::~Collider2D() {
    if (world_) world_->Remove(*this);
}

void Collider2D::OnEnable() {
    PhysicsWorld2D::Current().Add(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->Remove(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // The nearest active body wins, starting with this object itself; the scene root is not
    // searched.
    for (const SceneObject* o = &gameObject(); o && !o->IsSceneRoot(); o = o->parent())
        for (Rigidbody2D* rb : o->GetComponents<Rigidbody2D>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

ColliderBox Collider2D::worldBox() const {
    const Transform& t = transform();
    Vec2 size = ShapeSize();
    Vec3 s = t.lossyScale();
    ColliderBox box;
    box.center = t.TransformPoint(Vec3(offset)).xy();
    // Mirrored objects have negative scale, hence the absolute values.
    box.halfSize = {std::abs(size.x * s.x) * 0.5f, std::abs(size.y * s.y) * 0.5f};
    box.angle = t.eulerZ();
    return box;
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    // In the object's own space the box is upright, whatever turns and scales
    // the parents apply.
    Vec3 scale = transform().lossyScale();
    // Such a scale has no inverse to transform by.
    if (scale.x == 0 || scale.y == 0) return false;  // shrunk to nothing
    Vec2 local = transform().InverseTransformPoint(Vec3(world)).xy() - offset;
    Vec2 size = ShapeSize();
    // Edges count as inside.
    return std::abs(local.x) <= std::abs(size.x) * 0.5f && std::abs(local.y) <= std::abs(size.y) * 0.5f;
}

void Collider2D::Reflect(Binder& b) {
    b.field("offset", &Collider2D::offset);
    b.field("isTrigger", &Collider2D::isTrigger);
}

}  // namespace engine
