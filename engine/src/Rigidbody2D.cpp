/*
 * Gives a component one motion interface whether or not a Box2D body stands behind it. Enabling
 * adds it to the current physics world; disabling or destruction removes it. While body_ is set,
 * velocities and forces go straight to Box2D, otherwise to fields. Angular velocity is in degrees
 * per second for callers but radians per second in the field and the body.
 */
#include "engine/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

#include "PhysicsWorld2D.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {
b2Body* B(void* body) {
    return static_cast<b2Body*>(body);
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->Remove(*this);
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld2D::Current().Add(*this);
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->Remove(*this);
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = B(body_)->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (body_) B(body_)->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    // Both branches yield radians per second, so one division converts either: about 3.14159 comes
    // out as 180.
    return (body_ ? B(body_)->GetAngularVelocity() : angular_velocity_) / kDegToRad;
}

void Rigidbody2D::SetAngularVelocity(float degrees_per_second) {
    angular_velocity_ = degrees_per_second * kDegToRad;
    if (body_) B(body_)->SetAngularVelocity(angular_velocity_);
}

// The transform is the truth between steps: the body writes itself there
// after a step, and follows it when a script has moved it.
Vec2 Rigidbody2D::position() const {
    return transform().position().xy();
}
float Rigidbody2D::rotation() const {
    return transform().eulerZ();
}

// Forces reach a body that exists at once (Box2D keeps them until its next
// step); before the first step they wait in the component.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!simulated) return;
    if (mode == ForceMode2D::Force) {
        // The true wakes a sleeping body; Box2D would otherwise drop the force.
        if (body_)
            B(body_)->ApplyForceToCenter({force.x, force.y}, true);
        else
            pending_force_ = pending_force_ + force;
    } else {
        // Without a body the impulse becomes a velocity change at once: 6 on a mass of 2 adds 3.
        // The floor of 1e-4 keeps a zero mass from dividing by zero, and types other than Dynamic
        // take no impulse.
        if (body_)
            B(body_)->ApplyLinearImpulseToCenter({force.x, force.y}, true);
        else if (bodyType == RigidbodyType2D::Dynamic)
            velocity_ = velocity_ + force * (1.0f / std::max(mass, 1e-4f));
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!simulated) return;
    if (mode == ForceMode2D::Force) {
        if (body_)
            B(body_)->ApplyTorque(torque, true);
        else
            pending_torque_ += torque;
    } else {
        // Turning this into a spin needs the rotational inertia, not just the mass, so without a
        // body the impulse is only summed.
        if (body_)
            B(body_)->ApplyAngularImpulse(torque, true);
        else
            pending_angular_impulse_ += torque;
    }
}

void Rigidbody2D::MovePosition(Vec2 target) {
    // The flag tells a request for (0, 0) from no request; a second call replaces the target.
    has_move_position_ = true;
    move_position_ = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
    has_move_rotation_ = true;
    move_rotation_ = degrees;
}

void Rigidbody2D::Reflect(Binder& b) {
    b.field("bodyType", &Rigidbody2D::bodyType);
    b.field("mass", &Rigidbody2D::mass);
    b.field("gravityScale", &Rigidbody2D::gravityScale);
    b.field("linearDrag", &Rigidbody2D::linearDrag);
    b.field("angularDrag", &Rigidbody2D::angularDrag);
    b.field("simulated", &Rigidbody2D::simulated);
    b.field("freezeRotation", &Rigidbody2D::freezeRotation);
}

// Names must match exactly, so Dynamic with a capital is rejected; on failure out keeps its old
// value.
bool FieldCodec<RigidbodyType2D>::Read(const Value& v, RigidbodyType2D& out, BindContext& ctx) {
    static constexpr std::pair<const char*, RigidbodyType2D> kNames[] = {
        {"dynamic", RigidbodyType2D::Dynamic},
        {"kinematic", RigidbodyType2D::Kinematic},
        {"static", RigidbodyType2D::Static},
    };
    if (v.IsScalar())
        for (const auto& [name, type] : kNames)
            if (v.scalar == name) {
                out = type;
                return true;
            }
    ctx.Error(v, "expected a body type: dynamic, kinematic or static, found '" + v.scalar + "'");
    return false;
}

}  // namespace engine
