#pragma once
// A body for 2D physics: its object moves as the simulation says. Colliders on
// the object and its children (that have no rigidbody of their own) give it
// its shape.
//
// Fields take effect at the next physics step (0.02 s, before the step). The
// body follows its transform when a script or tween moves the object, and
// writes its position and rotation back after every step.
//
//   dynamic    moved by gravity, forces and contacts; `mass` is its mass
//   kinematic  moved only by its velocity and MovePosition; pushes dynamic bodies
//   static     never moves on its own
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
// Force: spread over the next physics step. Impulse: a change of momentum at once.
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;          // above 0
    float gravityScale = 1;  // multiplies Physics2D gravity
    float linearDrag = 0;    // slows the velocity by the factor 1 / (1 + dt * drag) each step
    float angularDrag = 0.05f;
    // Off: the body stays where it is, keeps its velocity for later, and its
    // colliders take part in no contact.
    bool simulated = true;
    bool freezeRotation = false;

    ~Rigidbody2D() override;

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degrees_per_second);
    // The body's place in the world: its object's world position and rotation.
    Vec2 position() const;
    float rotation() const;

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // Counter-clockwise for positive values.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to `target` during the next step (a kinematic body pushes
    // what is in its way); a static body is put there.
    void MovePosition(Vec2 target);
    void MoveRotation(float degrees);

    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(Binder& b);

private:
    friend class PhysicsWorld2D;
    PhysicsWorld2D* world_ = nullptr;  // set while registered
    void* body_ = nullptr;             // the simulation's body, opaque outside the physics sources
    // Kept while there is no body yet (before the first step, or not simulated).
    Vec2 velocity_;
    float angular_velocity_ = 0;  // radians per second
    Vec2 pending_force_;
    float pending_torque_ = 0;
    float pending_angular_impulse_ = 0;
    bool has_move_position_ = false;
    Vec2 move_position_;
    bool has_move_rotation_ = false;
    float move_rotation_ = 0;
};

// Templates name body types: dynamic, kinematic or static.
template <>
struct FieldCodec<RigidbodyType2D> {
    static bool Read(const Value& v, RigidbodyType2D& out, BindContext& ctx);
};

}  // namespace engine
