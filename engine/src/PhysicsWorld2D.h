#pragma once
// The Box2D world behind Rigidbody2D and Collider2D (private to the engine).
// One fixed step:
//   1. bodies take the fields of their Rigidbody2D and follow transforms that
//      scripts or tweens moved; pending moves and forces go in
//   2. colliders get a fixture on the body they belong to (their own static
//      body when no rigidbody holds them), rebuilt when size, offset, scale
//      or trigger changed
//   3. Box2D steps; its contact callback only writes down what began
//   4. bodies write their place back to their transforms
//   5. trigger overlaps are found (Box2D sensors ignore kinematic-against-
//      static pairs, which the game's triggers need)
//   6. the contacts written down are delivered; the callee may destroy or
//      create anything, since Box2D is no longer stepping
#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/Object.h"
#include "engine/Rigidbody2D.h"
#include "engine/Runtime.h"

namespace engine {

class PhysicsWorld2D final : public Subsystem, private b2ContactListener {
public:
    PhysicsWorld2D();
    ~PhysicsWorld2D() override;

    static PhysicsWorld2D& Current() { return Runtime::Current().Get<PhysicsWorld2D>(); }

    void Add(Rigidbody2D& rb);
    void Remove(Rigidbody2D& rb);
    void Add(Collider2D& c);
    void Remove(Collider2D& c);

    // Enabled colliders of active objects, in the order they were enabled.
    std::vector<Collider2D*> Colliders() const;

    Vec2 gravity() const;
    void SetGravity(Vec2 g);

    void FixedStep(float dt) override;

private:
    struct Shape {
        b2Vec2 center{0, 0};
        b2Vec2 half{0, 0};
        float angle = 0;  // radians, in the body's frame
        bool trigger = false;
        bool operator==(const Shape& o) const {
            return center == o.center && half.x == o.half.x && half.y == o.half.y && angle == o.angle &&
                   trigger == o.trigger;
        }
    };
    struct ColliderSlot {
        Collider2D* collider = nullptr;
        Ref<Collider2D> ref;
        Rigidbody2D* rigidbody = nullptr;  // the body's owner, null when static
        b2Body* body = nullptr;            // the body holding the fixture
        b2Body* own_body = nullptr;        // the static body of a collider without rigidbody
        b2Fixture* fixture = nullptr;
        Shape shape;
        Vec2 synced_position;  // of a static collider's transform, when last followed
        float synced_angle = 0;
    };
    struct BodySlot {
        Rigidbody2D* rb = nullptr;
        Vec2 synced_position;  // the transform as the body last wrote or read it
        float synced_angle = 0;
        float applied_mass = -1;
        bool mass_dirty = true;
        bool moving = false;  // a MovePosition/MoveRotation runs in this step
        bool has_target_position = false, has_target_angle = false;
        b2Vec2 target_position{0, 0};
        float target_angle = 0;
        b2Vec2 restore_velocity{0, 0};
        float restore_angular = 0;
    };
    struct PendingContact {
        Ref<Collider2D> a, b;
        bool trigger = false;
        std::vector<Vec2> points;
        Vec2 normal;             // from a towards b
        Vec2 relative_velocity;  // b's minus a's
    };
    struct Overlap {
        Ref<Collider2D> a, b;
    };

    void BeginContact(b2Contact* contact) override;

    ColliderSlot* FindSlot(const Collider2D& c);
    BodySlot* FindSlot(const Rigidbody2D& rb);
    // The registered rigidbody nearest above the collider (its own object first).
    Rigidbody2D* BodyOf(const Collider2D& c) const;
    Shape ShapeOf(const Collider2D& c, const SceneObject& body_object) const;
    void DropFixture(ColliderSlot& slot);
    void CreateBody(BodySlot& slot);
    void SyncBodies(float dt);
    void SyncColliders();
    void ApplyMass(BodySlot& slot);
    void WriteBack();
    void FindTriggers();
    void Deliver(std::vector<PendingContact> contacts);

    std::unique_ptr<b2World> world_;
    std::vector<BodySlot> bodies_;
    std::vector<ColliderSlot> colliders_;
    std::vector<Overlap> overlaps_;
    std::vector<PendingContact> pending_;
};

}  // namespace engine
