#pragma once
// The shape of an object for 2D physics and for taps. A collider belongs to
// the nearest enabled Rigidbody2D on its object or a parent and moves with
// it; without one it is static: it stays where its transform puts it (moved
// objects are followed at the next physics step).
//
// Contacts call, after each physics step, on every enabled component of both
// objects:
//   OnTriggerEnter2D(other)        when a trigger collider starts to overlap
//                                  another (one of the two needs a rigidbody);
//   OnCollisionEnter2D(collision)  when two solid colliders start to touch
//                                  (one of the two needs a dynamic rigidbody).
// Each start of a contact is reported once; a collider that is disabled and
// enabled again while overlapping reports it anew.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class PhysicsWorld2D;
class Collider2D;
class Rigidbody2D;
class SceneObject;

// A contact as seen from one of its two objects.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other object's collider
    Collider2D* otherCollider = nullptr;  // this object's collider
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body, null when static
    SceneObject* gameObject = nullptr;    // the other object
    Vec2 relativeVelocity;                // the other's velocity minus this one's, at the contact
    std::vector<Vec2> points;             // contact points in world space
    Vec2 normal;                          // unit, from the other collider towards this one
};

// A collider's outline in world space: a box turned by `angle` degrees.
struct ColliderBox {
    Vec2 center;
    Vec2 halfSize;
    float angle = 0;
};

class Collider2D : public Component {
public:
    Vec2 offset;  // centre of the shape in the object's space
    bool isTrigger = false;

    ~Collider2D() override;

    // The enabled rigidbody this collider moves with, or null (static).
    Rigidbody2D* attachedRigidbody() const;
    // The outline in world space, from the transform as it is now.
    ColliderBox worldBox() const;
    bool OverlapPoint(Vec2 world) const;

    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(Binder& b);

protected:
    // Width and height of the shape in the object's space, before scale.
    virtual Vec2 ShapeSize() const = 0;

private:
    friend class PhysicsWorld2D;
    PhysicsWorld2D* world_ = nullptr;  // set while registered
};

}  // namespace engine
