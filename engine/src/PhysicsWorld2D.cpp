/*
 * Runs the engine's rigidbodies and colliders through a Box2D world. Adding a component only
 * registers it in a slot; FixedStep later creates its Box2D body or fixture, copies settings and
 * transforms in, steps the world, writes poses back and then delivers enter events. That order
 * matters: fixtures need bodies, and masses need fixtures. Contacts are queued in pending_ while
 * the world is locked and delivered once it may be changed again. The synced pose in a slot tells
 * a move made from outside from one made by the simulation.
 */
#include "PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

// Turns counterclockwise: (1, 0) by 90 degrees gives (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// An object on its way out or switched off takes part in nothing more.
bool Gone(const SceneObject& o) {
    if (!o.activeInHierarchy()) return true;
    // The whole parent chain is searched, so a child counts as gone as soon as an ancestor is
    // being destroyed.
    for (const SceneObject* p = &o; p; p = p->parent())
        if (p->IsDestroying()) return true;
    return false;
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D() : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    // Box2D now reports new contacts to BeginContact.
    world_->SetContactListener(this);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // The scene normally unregisters everything first; whatever is left keeps
    // no handle into the world that is going.
    for (BodySlot& b : bodies_) {
        b.rb->world_ = nullptr;
        // The body belongs to world_ and dies with it, so the handle is only cleared.
        b.rb->body_ = nullptr;
    }
    for (ColliderSlot& c : colliders_) c.collider->world_ = nullptr;
    world_->SetContactListener(nullptr);
}

Vec2 PhysicsWorld2D::gravity() const {
    return FromB2(world_->GetGravity());
}
void PhysicsWorld2D::SetGravity(Vec2 g) {
    world_->SetGravity(ToB2(g));
}

// Returns null for a collider that is not registered. The pointer leads into colliders_, so use it
// before a slot is added or removed.
PhysicsWorld2D::ColliderSlot* PhysicsWorld2D::FindSlot(const Collider2D& c) {
    for (ColliderSlot& s : colliders_)
        if (s.collider == &c) return &s;
    return nullptr;
}

PhysicsWorld2D::BodySlot* PhysicsWorld2D::FindSlot(const Rigidbody2D& rb) {
    for (BodySlot& s : bodies_)
        if (s.rb == &rb) return &s;
    return nullptr;
}

// ---- registration ----

void PhysicsWorld2D::Add(Rigidbody2D& rb) {
    rb.world_ = this;
    // Adding twice keeps the one slot. The Box2D body is not made here but by the next SyncBodies,
    // from the transform as it is then.
    if (FindSlot(rb)) return;
    BodySlot slot;
    slot.rb = &rb;
    bodies_.push_back(slot);
}

void PhysicsWorld2D::Remove(Rigidbody2D& rb) {
    rb.world_ = nullptr;
    auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](const BodySlot& s) { return s.rb == &rb; });
    if (it == bodies_.end()) return;
    if (auto* body = static_cast<b2Body*>(rb.body_)) {
        // Its velocity is kept for when it comes back.
        rb.velocity_ = FromB2(body->GetLinearVelocity());
        rb.angular_velocity_ = body->GetAngularVelocity();
        // These handles would dangle once the body is destroyed. With fixture null, the next
        // SyncColliders builds a new one, on another rigidbody or on a static body of the
        // collider's own.
        for (ColliderSlot& c : colliders_)
            if (c.body == body) {
                c.fixture = nullptr;  // destroyed with the body
                c.body = nullptr;
                c.rigidbody = nullptr;
            }
        world_->DestroyBody(body);
        rb.body_ = nullptr;
    }
    bodies_.erase(it);
}

void PhysicsWorld2D::Add(Collider2D& c) {
    c.world_ = this;
    if (FindSlot(c)) return;
    ColliderSlot slot;
    slot.collider = &c;
    slot.ref = Ref<Collider2D>(&c);
    colliders_.push_back(slot);
}

void PhysicsWorld2D::Remove(Collider2D& c) {
    c.world_ = nullptr;
    auto it = std::find_if(colliders_.begin(), colliders_.end(),
                           [&](const ColliderSlot& s) { return s.collider == &c; });
    if (it == colliders_.end()) return;
    // The fixture goes first: it may sit on a rigidbody's body, which stays, and its user data
    // points to the collider that is leaving.
    DropFixture(*it);
    if (it->own_body) world_->DestroyBody(it->own_body);
    colliders_.erase(it);
    // Enabled again while overlapping, it enters again.
    std::erase_if(overlaps_, [&](const Overlap& o) { return o.a.get() == &c || o.b.get() == &c; });
}

std::vector<Collider2D*> PhysicsWorld2D::Colliders() const {
    std::vector<Collider2D*> out;
    for (const ColliderSlot& s : colliders_)
        if (!s.collider->IsDestroying() && !Gone(s.collider->gameObject())) out.push_back(s.collider);
    return out;
}

// ---- bodies ----

void PhysicsWorld2D::CreateBody(BodySlot& slot) {
    Rigidbody2D& rb = *slot.rb;
    Transform& t = rb.transform();
    b2BodyDef def;
    def.type = ToB2(rb.bodyType);
    def.position = ToB2(t.position().xy());
    def.angle = t.eulerZ() * kDegToRad;
    // Takes up the velocity that Remove saved, so a body that comes back goes on at its former
    // speed.
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = rb.angular_velocity_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    b2Body* body = world_->CreateBody(&def);
    rb.body_ = body;
    // Recorded as synced, so that SyncBodies does not take the starting pose for an outside move.
    slot.synced_position = t.position().xy();
    slot.synced_angle = t.eulerZ();
    // The body has no fixtures yet; ApplyMass sets its mass after SyncColliders has added them.
    slot.mass_dirty = true;
}

// Brings each Box2D body in line with its component before the step: settings first, then outside
// moves, then requested move targets, then early forces. dt must be above zero, since the move
// velocities are divided by it.
void PhysicsWorld2D::SyncBodies(float dt) {
    for (BodySlot& slot : bodies_) {
        Rigidbody2D& rb = *slot.rb;
        bool fresh = rb.body_ == nullptr;
        if (fresh) CreateBody(slot);
        auto* body = static_cast<b2Body*>(rb.body_);

        b2BodyType type = ToB2(rb.bodyType);
        if (body->GetType() != type) {
            body->SetType(type);
            // Box2D recomputes the mass from the fixtures on a type change, so ApplyMass has to
            // put the rigidbody's own mass back. The same goes for fixed rotation below.
            slot.mass_dirty = true;
        }
        if (body->IsFixedRotation() != rb.freezeRotation) {
            body->SetFixedRotation(rb.freezeRotation);
            slot.mass_dirty = true;
        }
        if (rb.mass != slot.applied_mass) slot.mass_dirty = true;
        body->SetGravityScale(rb.gravityScale);
        // A negative drag would speed the body up, so it counts as zero.
        body->SetLinearDamping(std::max(0.0f, rb.linearDrag));
        body->SetAngularDamping(std::max(0.0f, rb.angularDrag));
        if (body->IsEnabled() != rb.simulated) body->SetEnabled(rb.simulated);

        // Moved by a script, a tween or a parent since the last step: the body follows.
        Transform& t = rb.transform();
        Vec2 pos = t.position().xy();
        float angle = t.eulerZ();
        // Exact comparison works because the synced values were themselves read from the
        // transform, not converted back from Box2D.
        if (pos != slot.synced_position || angle != slot.synced_angle) {
            body->SetTransform(ToB2(pos), angle * kDegToRad);
            // Setting the transform does not wake a sleeping body; without this, one lifted into
            // the air could hang there.
            body->SetAwake(true);
            slot.synced_position = pos;
            slot.synced_angle = angle;
        }

        slot.moving = false;
        slot.has_target_position = rb.has_move_position_;
        slot.has_target_angle = rb.has_move_rotation_;
        if (rb.has_move_position_ || rb.has_move_rotation_) {
            // If only one of position and rotation was requested, the other takes the body's
            // current value.
            slot.target_position = rb.has_move_position_ ? ToB2(rb.move_position_) : body->GetPosition();
            slot.target_angle = rb.has_move_rotation_ ? rb.move_rotation_ * kDegToRad : body->GetAngle();
            // A request lasts for one step; a body that is to keep moving this way needs a new one
            // each time.
            rb.has_move_position_ = rb.has_move_rotation_ = false;
            if (type == b2_staticBody) {
                body->SetTransform(slot.target_position, slot.target_angle);
                slot.has_target_position = slot.has_target_angle = false;
                slot.moving = true;  // written back to the transform after the step
            } else {
                // Carried there by velocity, so that it pushes what is in the way.
                slot.moving = true;
                // The borrowed velocity replaces the body's own for this step only; WriteBack puts
                // the saved one back.
                slot.restore_velocity = body->GetLinearVelocity();
                slot.restore_angular = body->GetAngularVelocity();
                // A target 0.5 away with dt 0.02 gives a speed of 25, which covers the distance in
                // one step.
                if (slot.has_target_position)
                    body->SetLinearVelocity((1.0f / dt) * (slot.target_position - body->GetPosition()));
                if (slot.has_target_angle)
                    body->SetAngularVelocity((slot.target_angle - body->GetAngle()) / dt);
                body->SetAwake(true);
            }
        }

        if (fresh && rb.simulated) {
            // Forces and impulses given before the body existed.
            if (rb.pending_force_ != Vec2{}) body->ApplyForceToCenter(ToB2(rb.pending_force_), true);
            if (rb.pending_torque_ != 0) body->ApplyTorque(rb.pending_torque_, true);
            if (rb.pending_angular_impulse_ != 0)
                body->ApplyAngularImpulse(rb.pending_angular_impulse_, true);
        }
        // Cleared whether or not they were applied, so that old forces do not act in a later step.
        rb.pending_force_ = Vec2{};
        rb.pending_torque_ = rb.pending_angular_impulse_ = 0;
    }
}

// Box2D derives mass from the fixtures; the rigidbody's own mass wins, with
// the fixtures' centre and inertia scaled to it.
void PhysicsWorld2D::ApplyMass(BodySlot& slot) {
    if (!slot.mass_dirty) return;
    slot.mass_dirty = false;
    auto* body = static_cast<b2Body*>(slot.rb->body_);
    // Keeps the mass of a dynamic body above zero.
    float mass = std::max(slot.rb->mass, 1e-4f);
    // The unclamped value is stored, as SyncBodies compares it with rb.mass. Storing the clamped
    // one would mark a body of mass 0 dirty on every step.
    slot.applied_mass = slot.rb->mass;
    if (body->GetType() != b2_dynamicBody) return;
    // Starts again from the fixtures; otherwise the mass set last time would be scaled once more.
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    bool from_fixtures = false;
    // Triggers are created with density 0, so a body that has nothing else takes the branch
    // without a solid shape.
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        if (f->GetDensity() > 0) from_fixtures = true;
    if (from_fixtures && md.mass > 0) {
        // Box2D gives inertia about the body's origin. The part due to the centre's distance is
        // taken off, the rest scaled, and the part added again for the new mass. A 1 by 1 box
        // centred at (2, 0) has mass 1 and inertia 4.167, so 0.167 at its centre; for mass 3 that
        // becomes 0.5 + 12 = 12.5.
        float at_center = md.I - md.mass * b2Dot(md.center, md.center);
        float ratio = mass / md.mass;
        md.mass = mass;
        md.I = at_center * ratio + mass * b2Dot(md.center, md.center);
    } else {
        // No solid shape: it turns like a unit square of its mass.
        md.mass = mass;
        md.center.SetZero();
        md.I = mass * (1.0f + 1.0f) / 12.0f;
    }
    body->SetMassData(&md);
}

// ---- colliders ----

Rigidbody2D* PhysicsWorld2D::BodyOf(const Collider2D& c) const {
    // The nearest rigidbody wins, from the collider's own object upwards, stopping before the
    // scene root. One whose Box2D body does not exist yet is passed over, so SyncBodies has to run
    // before this is used to place fixtures.
    for (const SceneObject* o = &c.gameObject(); o && !o->IsSceneRoot(); o = o->parent())
        for (Rigidbody2D* rb : o->GetComponents<Rigidbody2D>())
            if (rb->world_ == this && rb->body_) return rb;
    return nullptr;
}

// The collider's box in the frame of the body it sits on: the offset and size
// carried through the local transforms between the collider's object and the
// body's object, then the body object's own scale. Built from local values, so
// it does not change (and the fixture is not rebuilt) while the body moves.
PhysicsWorld2D::Shape PhysicsWorld2D::ShapeOf(const Collider2D& c, const SceneObject& body_object) const {
    Vec2 size = c.ShapeSize();
    Vec2 p = c.offset;
    Vec2 h{std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f};
    float angle = 0;
    auto scale = [&](Vec3 s) {
        p = {p.x * s.x, p.y * s.y};
        // A box turned a quarter swaps which scale axis stretches which side.
        float r = std::fmod(std::abs(angle), 180.0f);
        // In between, the nearer axis is taken, as a box cannot hold a skew. With scale (2, 1),
        // h.x doubles at 30 degrees and h.y at 90.
        bool swapped = r > 45.0f && r < 135.0f;
        h = swapped ? Vec2{h.x * std::abs(s.y), h.y * std::abs(s.x)}
                    : Vec2{h.x * std::abs(s.x), h.y * std::abs(s.y)};
    };
    for (const SceneObject* o = &c.gameObject(); o && o != &body_object; o = o->parent()) {
        const Transform& t = o->transform();
        // Scale, then rotation, then position takes a point from the object's frame to its
        // parent's. Offset (1, 0) on a child with scale 2, turned by 90 degrees and placed at (0,
        // 3), goes to (2, 0), (0, 2) and (0, 5). The angle is added after scaling, because the
        // scale acts before the object's own turn.
        scale(t.localScale());
        p = Rotate(p, t.localEulerZ()) + t.localPosition().xy();
        angle += t.localEulerZ();
    }
    // A Box2D body has position and angle but no scale, so the scale has to be built into the
    // shape.
    scale(body_object.transform().lossyScale());
    Shape s;
    s.center = ToB2(p);
    // A collider of zero size still gets a thin box, since Box2D cannot build a polygon without
    // area.
    s.half = {std::max(h.x, b2_linearSlop), std::max(h.y, b2_linearSlop)};
    s.angle = angle * kDegToRad;
    s.trigger = c.isTrigger;
    return s;
}

void PhysicsWorld2D::DropFixture(ColliderSlot& slot) {
    if (slot.fixture && slot.body) {
        // Box2D recomputes the body's mass when a fixture goes, so the rigidbody's own mass must
        // be applied again.
        if (slot.rigidbody)
            if (BodySlot* b = FindSlot(*slot.rigidbody)) b->mass_dirty = true;
        slot.body->DestroyFixture(slot.fixture);
    }
    slot.fixture = nullptr;
    slot.body = nullptr;
    slot.rigidbody = nullptr;
}

// Gives each registered collider a fixture on its rigidbody's body or, without a rigidbody, on a
// static body of its own. Runs after SyncBodies, so that BodyOf finds the bodies made in this
// step.
void PhysicsWorld2D::SyncColliders() {
    for (ColliderSlot& slot : colliders_) {
        Collider2D& c = *slot.collider;
        Rigidbody2D* rb = BodyOf(c);
        // Without a rigidbody the collider's own object is the frame; the loop in ShapeOf then
        // does nothing and only the world scale applies.
        const SceneObject& frame = rb ? rb->gameObject() : c.gameObject();
        Shape shape = ShapeOf(c, frame);
        // Shape, offset and trigger flag are fixed when the fixture is made, so a change in them
        // means a new fixture, as does a change of rigidbody.
        if (slot.fixture && (slot.rigidbody != rb || !(slot.shape == shape))) DropFixture(slot);

        Transform& t = c.transform();
        if (!rb) {
            Vec2 pos = t.position().xy();
            float angle = t.eulerZ();
            if (!slot.own_body) {
                b2BodyDef def;
                def.type = b2_staticBody;
                def.position = ToB2(pos);
                def.angle = angle * kDegToRad;
                slot.own_body = world_->CreateBody(&def);
            } else if (pos != slot.synced_position || angle != slot.synced_angle) {
                slot.own_body->SetTransform(ToB2(pos), angle * kDegToRad);
            }
            slot.synced_position = pos;
            slot.synced_angle = angle;
        } else if (slot.own_body) {
            // The collider has come under a rigidbody. Its fixture was already dropped above,
            // because slot.rigidbody no longer matched, so nothing points into the body destroyed
            // here.
            world_->DestroyBody(slot.own_body);
            slot.own_body = nullptr;
        }

        if (!slot.fixture) {
            b2Body* body = rb ? static_cast<b2Body*>(rb->body_) : slot.own_body;
            b2PolygonShape box;
            box.SetAsBox(shape.half.x, shape.half.y, shape.center, shape.angle);
            b2FixtureDef def;
            def.shape = &box;
            def.isSensor = shape.trigger;
            def.density = shape.trigger ? 0.0f : 1.0f;  // triggers weigh nothing
            def.friction = kFriction;
            // BeginContact gets from a fixture back to its collider through this pointer.
            def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
            slot.fixture = body->CreateFixture(&def);
            slot.body = body;
            slot.rigidbody = rb;
            // Kept for the comparison in the next step, which decides whether the fixture can
            // stay.
            slot.shape = shape;
            if (rb)
                if (BodySlot* b = FindSlot(*rb)) b->mass_dirty = true;
        }
    }
}

// ---- after the step ----

void PhysicsWorld2D::WriteBack() {
    // Parents first, so that a child body's world place is set against its
    // parent's final one.
    std::vector<BodySlot*> order;
    // Pointers are sorted instead of the slots, so bodies_ keeps its order.
    for (BodySlot& s : bodies_) order.push_back(&s);
    auto depth = [](const SceneObject& o) {
        int d = 0;
        for (const SceneObject* p = o.parent(); p; p = p->parent()) ++d;
        return d;
    };
    std::stable_sort(order.begin(), order.end(), [&](BodySlot* a, BodySlot* b) {
        return depth(a->rb->gameObject()) < depth(b->rb->gameObject());
    });

    for (BodySlot* slot : order) {
        auto* body = static_cast<b2Body*>(slot->rb->body_);
        if (slot->moving && body->GetType() != b2_staticBody) {
            // Land exactly on the target and carry on as before the move.
            b2Vec2 p = slot->has_target_position ? slot->target_position : body->GetPosition();
            float a = slot->has_target_angle ? slot->target_angle : body->GetAngle();
            body->SetTransform(p, a);
            body->SetLinearVelocity(slot->restore_velocity);
            body->SetAngularVelocity(slot->restore_angular);
        }
        // Sleeping, static and disabled bodies leave their transform alone, unless a move was
        // requested for this step.
        bool moves = body->IsEnabled() && body->GetType() != b2_staticBody && body->IsAwake();
        if (!moves && !slot->moving) continue;
        slot->moving = false;
        Transform& t = slot->rb->transform();
        b2Vec2 p = body->GetPosition();
        // The simulation knows only x and y, so the transform keeps its own z.
        t.SetPosition({p.x, p.y, t.position().z});
        // With fixed rotation the transform's angle stays as it is, unless a rotation was
        // requested.
        if (!body->IsFixedRotation() || slot->has_target_angle) t.SetEulerZ(body->GetAngle() / kDegToRad);
    }
    // Read from the transforms once all of them are written, so that the next SyncBodies does not
    // take the simulation's own moves for a script's.
    for (BodySlot& s : bodies_) {
        s.synced_position = s.rb->transform().position().xy();
        s.synced_angle = s.rb->transform().eulerZ();
    }
}

// Called by Box2D from inside Step, while the world is locked, so it only records the contact;
// Deliver calls the components later.
void PhysicsWorld2D::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    // Triggers are found by FindTriggers, for every pair Box2D would skip too.
    if (fa->IsSensor() || fb->IsSensor()) return;
    auto* a = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
    auto* b = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
    if (!a || !b) return;
    PendingContact pc;
    pc.a = Ref<Collider2D>(a);
    pc.b = Ref<Collider2D>(b);
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    int n = contact->GetManifold()->pointCount;
    pc.normal = FromB2(wm.normal);
    // Without a contact point, the velocities are compared at the centre of mass of the first
    // body.
    b2Vec2 at = n > 0 ? wm.points[0] : fa->GetBody()->GetWorldCenter();
    for (int i = 0; i < n; ++i) pc.points.push_back(FromB2(wm.points[i]));
    // Velocity of b as seen from a, taken now because the solver is about to change it. With a
    // moving right at 3 and b at rest it is (-3, 0).
    pc.relative_velocity = FromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                                  fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
    pending_.push_back(std::move(pc));
}

// Tests every pair of live colliders, so the cost grows with the square of their number. overlaps_
// holds the pairs of the previous step; a pair not found there has just met and is queued as an
// enter event.
void PhysicsWorld2D::FindTriggers() {
    struct Candidate {
        Collider2D* c;
        b2Fixture* f;
        b2AABB box;
        bool has_body;
    };
    std::vector<Candidate> cands;
    for (ColliderSlot& s : colliders_) {
        if (!s.fixture || !s.body->IsEnabled() || s.collider->IsDestroying() ||
            Gone(s.collider->gameObject()))
            continue;
        // has_body is false for a collider on a static rigidbody too, so it counts like one
        // without a rigidbody.
        Candidate cand{s.collider, s.fixture, {}, s.rigidbody && s.body->GetType() != b2_staticBody};
        s.fixture->GetShape()->ComputeAABB(&cand.box, s.body->GetTransform(), 0);
        cands.push_back(cand);
    }
    std::vector<Overlap> now;
    for (size_t i = 0; i < cands.size(); ++i)
        for (size_t j = i + 1; j < cands.size(); ++j) {
            const Candidate& a = cands[i];
            const Candidate& b = cands[j];
            if (!a.f->IsSensor() && !b.f->IsSensor()) continue;
            if (!a.has_body && !b.has_body) continue;  // static shapes never meet
            // Parts of the same body do not trigger each other.
            if (a.f->GetBody() == b.f->GetBody()) continue;
            // The cheap box test spares most distant pairs the exact shape test below.
            if (!b2TestOverlap(a.box, b.box)) continue;
            if (!b2TestOverlap(a.f->GetShape(), 0, b.f->GetShape(), 0, a.f->GetBody()->GetTransform(),
                               b.f->GetBody()->GetTransform()))
                continue;
            Overlap o{Ref<Collider2D>(a.c), Ref<Collider2D>(b.c)};
            bool known = std::any_of(overlaps_.begin(), overlaps_.end(), [&](const Overlap& old) {
                // Both orders are compared, because a collider removed and added again moves to
                // the end of colliders_ and may swap places with its partner.
                return (old.a.get() == a.c && old.b.get() == b.c) ||
                       (old.a.get() == b.c && old.b.get() == a.c);
            });
            if (!known) {
                PendingContact pc;
                pc.a = o.a;
                pc.b = o.b;
                pc.trigger = true;
                pending_.push_back(std::move(pc));
            }
            // Known pairs are carried over too; otherwise a lasting overlap would enter again on
            // every other step.
            now.push_back(std::move(o));
        }
    // Replaced, not extended: a pair that has parted is forgotten and enters again at its next
    // meeting.
    overlaps_ = std::move(now);
}

void PhysicsWorld2D::Deliver(std::vector<PendingContact> contacts) {
    // Tells the components on one side's object about the other side. An earlier callback may have
    // destroyed or switched off either collider, and then the contact is dropped.
    auto deliver_side = [&](const PendingContact& pc, bool a_side) {
        Collider2D* self = (a_side ? pc.a : pc.b).get();
        Collider2D* other = (a_side ? pc.b : pc.a).get();
        if (!self || !other || Gone(self->gameObject()) || Gone(other->gameObject())) return;
        std::vector<Ref<Component>> targets;
        // Copied into references first, since a callback may add or remove components while the
        // list is being walked.
        for (const auto& comp : self->gameObject().components()) targets.emplace_back(comp.get());
        for (const Ref<Component>& ref : targets) {
            // Re-checked before every call: the previous callee may have
            // destroyed or switched off either side.
            Component* comp = ref.get();
            self = (a_side ? pc.a : pc.b).get();
            other = (a_side ? pc.b : pc.a).get();
            if (!comp || !self || !other) return;
            if (Gone(self->gameObject()) || Gone(other->gameObject())) return;
            // A disabled component is only skipped, while a side that is gone ends the delivery
            // for all the rest.
            if (comp->IsDestroying() || !comp->isActiveAndEnabled()) continue;
            if (pc.trigger) {
                comp->OnTriggerEnter2D(*other);
            } else {
                Collision2D col;
                col.collider = other;
                col.otherCollider = self;
                col.rigidbody = BodyOf(*other);
                col.gameObject = &other->gameObject();
                col.points = pc.points;
                // Box2D's normal points from a to b. It is turned round for a, so each side gets
                // one pointing from the other towards itself: a box a resting on a floor b
                // receives (0, 1).
                col.normal = a_side ? pc.normal * -1.0f : pc.normal;
                // Each side gets the other's velocity minus its own, hence the opposite sign for
                // b.
                col.relativeVelocity = a_side ? pc.relative_velocity : pc.relative_velocity * -1.0f;
                comp->OnCollisionEnter2D(col);
            }
        }
    };
    for (const PendingContact& pc : contacts) {
        deliver_side(pc, true);
        deliver_side(pc, false);
    }
}

void PhysicsWorld2D::FixedStep(float dt) {
    SyncBodies(dt);
    SyncColliders();
    // Comes after SyncColliders, as the centre and inertia are taken from the fixtures.
    for (BodySlot& b : bodies_) ApplyMass(b);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    WriteBack();
    // Runs after WriteBack, which may still set a moved body exactly on its target.
    FindTriggers();
    if (!pending_.empty()) {
        // The queue is emptied before any callback runs, so contacts recorded meanwhile wait for a
        // later delivery and do not alter the list being walked.
        std::vector<PendingContact> contacts = std::move(pending_);
        pending_.clear();
        Deliver(std::move(contacts));
    }
}

}  // namespace engine
