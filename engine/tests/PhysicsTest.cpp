// 2D physics: bodies under gravity, forces and drag, the simulate switch,
// colliders and their contacts (delivered after the step, safe to destroy
// from), and the point queries taps are routed by.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FakeBindContext.h"
#include "engine/BoxCollider2D.h"
#include "engine/Collider2D.h"
#include "engine/Physics2D.h"
#include "engine/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

using namespace engine;

namespace {

constexpr float kG = 9.81f;
constexpr float kH = Time::kFixedDeltaTime;

// Counts the contacts its object is told about.
class ContactLog : public Component {
public:
    std::vector<std::string> triggers;  // names of the other objects
    std::vector<Collision2D> collisions;
    void OnTriggerEnter2D(Collider2D& other) override { triggers.push_back(other.gameObject().name); }
    void OnCollisionEnter2D(const Collision2D& c) override { collisions.push_back(c); }
};

class PhysicsTest : public ::testing::Test {
protected:
    // Fixed steps run so far (0.02 s each, fewer than frames at 60 per second).
    int Steps() { return static_cast<int>(std::lround(rt.clock().fixed_time / kH)); }

    SceneObject* Box(const std::string& name, Vec2 at, Vec2 size, bool trigger = false) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetPosition(at);
        auto* c = o->AddComponent<BoxCollider2D>();
        c->size = size;
        c->isTrigger = trigger;
        return o;
    }
    Rigidbody2D* Body(SceneObject* o, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        auto* rb = o->AddComponent<Rigidbody2D>();
        rb->bodyType = type;
        return rb;
    }

    Runtime rt;
};

// Box2D integrates v += g h, then x += v h, so after n steps the drop is
// g h² n (n + 1) / 2.
TEST_F(PhysicsTest, FallingBodyDropsAsGravityAndGravityScaleSay) {
    for (float scale : {1.0f, 2.0f, 0.0f, -1.0f}) {
        SCOPED_TRACE("gravity scale " + std::to_string(scale));
        Runtime local;
        SceneObject* o = SceneObject::Create("stone");
        o->transform().SetPosition({3, 10, 5});
        auto* rb = o->AddComponent<Rigidbody2D>();
        rb->gravityScale = scale;
        local.RunFor(1.0f);
        int n = static_cast<int>(std::lround(local.clock().fixed_time / kH));
        ASSERT_EQ(n, 50);
        float drop = scale * kG * kH * kH * n * (n + 1) / 2;
        EXPECT_NEAR(o->transform().position().y, 10 - drop, 1e-3);
        EXPECT_NEAR(o->transform().position().x, 3, 1e-6);
        EXPECT_FLOAT_EQ(o->transform().position().z, 5);  // depth is the drawing's, not physics'
        EXPECT_NEAR(rb->velocity().y, -scale * kG * kH * n, 1e-3);
    }
}

TEST_F(PhysicsTest, NotSimulatedBodyHoldsStillAndGoesOnWithItsVelocity) {
    SceneObject* o = SceneObject::Create("stone");
    o->transform().SetPosition({0, 10});
    auto* rb = Body(o);
    rt.RunFor(0.5f);
    float y = o->transform().position().y;
    float vy = rb->velocity().y;
    ASSERT_LT(vy, -1.0f);

    rb->simulated = false;
    rb->AddForce({0, 1000});  // ignored while not simulated
    rt.RunFor(1.0f);
    EXPECT_FLOAT_EQ(o->transform().position().y, y);
    EXPECT_FLOAT_EQ(rb->velocity().y, vy);

    rb->simulated = true;
    rt.RunFor(0.1f);
    EXPECT_LT(o->transform().position().y, y + vy * 0.1f + 1e-3f);
}

// A unit box of mass 1 has inertia 1/6: a torque acts for one step only, and
// angular drag d divides the spin by (1 + h d) each step.
TEST_F(PhysicsTest, TorqueSpinsForOneStepAndAngularDragSlowsIt) {
    SceneObject* o = Box("blade", {0, 0}, {1, 1});
    auto* rb = Body(o);
    rb->gravityScale = 0;
    rb->angularDrag = 0;
    rb->AddTorque(2.0f);
    rt.Step();
    ASSERT_EQ(Steps(), 0);  // the first frame (1/60 s) does not yet fill a step
    rt.RunFor(0.1f);
    float omega = 2.0f * 6.0f * kH / kDegToRad;  // degrees per second
    EXPECT_NEAR(rb->angularVelocity(), omega, 1e-3);
    EXPECT_GT(o->transform().eulerZ(), 0.0f);  // positive torque turns counter-clockwise

    rb->angularDrag = 5;
    int before = Steps();
    rt.RunFor(0.5f);
    int k = Steps() - before;
    EXPECT_NEAR(rb->angularVelocity(), omega / std::pow(1 + kH * 5, k), 1e-3);

    rb->AddTorque(-4.0f, ForceMode2D::Impulse);  // an impulse changes the spin at once
    EXPECT_NEAR(rb->angularVelocity(), omega / std::pow(1 + kH * 5, k) - 4.0f * 6.0f / kDegToRad, 1e-2);
}

TEST_F(PhysicsTest, ForceAndImpulseMoveTheBodyByItsMass) {
    for (float mass : {1.0f, 2.0f, 4.0f}) {
        SCOPED_TRACE("mass " + std::to_string(mass));
        Runtime local;
        SceneObject* a = Box("pushed", {0, 0}, {2, 1});
        auto* pushed = Body(a);
        SceneObject* b = Box("kicked", {10, 0}, {2, 1});
        auto* kicked = Body(b);
        pushed->mass = kicked->mass = mass;
        pushed->gravityScale = kicked->gravityScale = 0;
        pushed->AddForce({10, 0});
        kicked->AddForce({10, 0}, ForceMode2D::Impulse);
        EXPECT_NEAR(kicked->velocity().x, 10 / mass, 1e-5);  // at once, before any step
        local.RunFor(0.2f);
        EXPECT_NEAR(pushed->velocity().x, 10 / mass * kH, 1e-5);
        EXPECT_NEAR(kicked->velocity().x, 10 / mass, 1e-5);
    }
}

TEST_F(PhysicsTest, MovePositionLandsOnTheTargetAndMovedTransformsAreFollowed) {
    SceneObject* lift = Box("lift", {0, 0}, {2, 0.5f});
    auto* rb = Body(lift, RigidbodyType2D::Kinematic);
    rt.RunFor(0.1f);
    rb->MovePosition({1, 2});
    rt.RunFor(0.05f);
    EXPECT_FLOAT_EQ(lift->transform().position().x, 1);
    EXPECT_FLOAT_EQ(lift->transform().position().y, 2);
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));

    // A tween or script moves the ground: a falling box lands where it now is.
    SceneObject* ground = Box("ground", {0, -100}, {10, 1});
    SceneObject* crate = Box("crate", {20, 3}, {1, 1});
    Body(crate);
    rt.Step();
    ground->transform().SetPosition({20, 0});
    rt.RunFor(2.0f);
    EXPECT_NEAR(crate->transform().position().y, 1.0f, 0.05f);
    EXPECT_NEAR(crate->transform().position().x, 20.0f, 1e-3);
}

TEST_F(PhysicsTest, CollisionEnterReachesBothObjectsOnceWithTheirView) {
    SceneObject* ground = Box("ground", {0, 0}, {10, 1});
    auto* ground_log = ground->AddComponent<ContactLog>();
    SceneObject* crate = Box("crate", {0, 3}, {1, 1});
    auto* crate_rb = Body(crate);
    auto* crate_log = crate->AddComponent<ContactLog>();
    rt.RunFor(2.0f);  // falls, lands, rests

    EXPECT_NEAR(crate->transform().position().y, 1.0f, 0.05f);
    ASSERT_EQ(ground_log->collisions.size(), 1u);
    ASSERT_EQ(crate_log->collisions.size(), 1u);
    const Collision2D& g = ground_log->collisions[0];
    EXPECT_EQ(g.gameObject, crate);
    EXPECT_EQ(g.collider, crate->GetComponent<Collider2D>());
    EXPECT_EQ(g.otherCollider, ground->GetComponent<Collider2D>());
    EXPECT_EQ(g.rigidbody, crate_rb);
    EXPECT_LT(g.relativeVelocity.y, -5.0f);  // the crate came down on the ground
    EXPECT_NEAR(g.normal.y, -1.0f, 1e-4);    // from the crate towards the ground
    EXPECT_FALSE(g.points.empty());
    const Collision2D& c = crate_log->collisions[0];
    EXPECT_EQ(c.gameObject, ground);
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_GT(c.relativeVelocity.y, 5.0f);
    EXPECT_NEAR(c.normal.y, 1.0f, 1e-4);
    EXPECT_TRUE(ground_log->triggers.empty());
}

// Triggers need a rigidbody on one side, of any kind: a kinematic trigger
// meets a plain collider, which Box2D alone would not report.
TEST_F(PhysicsTest, TriggerEnterFiresOncePerOverlapOnBothSides) {
    struct Case {
        const char* name;
        RigidbodyType2D mover;
        bool mover_is_trigger;
        bool wall_is_trigger;
        bool expect;
    } cases[] = {
        {"kinematic trigger, solid wall", RigidbodyType2D::Kinematic, true, false, true},
        {"kinematic solid, trigger wall", RigidbodyType2D::Kinematic, false, true, true},
        {"dynamic trigger, trigger wall", RigidbodyType2D::Dynamic, true, true, true},
        {"static body trigger, solid wall", RigidbodyType2D::Static, true, false, false},
        {"kinematic solid, solid wall", RigidbodyType2D::Kinematic, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime local;
        SceneObject* wall = Box("wall", {5, 0}, {1, 4}, c.wall_is_trigger);
        auto* wall_log = wall->AddComponent<ContactLog>();
        SceneObject* sword = Box("sword", {0, 0}, {1, 1}, c.mover_is_trigger);
        auto* rb = Body(sword, c.mover);
        rb->gravityScale = 0;
        auto* sword_log = sword->AddComponent<ContactLog>();
        local.RunFor(0.1f);
        sword->transform().SetPosition({5, 0});  // a tween carries it into the wall
        local.RunFor(0.5f);
        size_t expected = c.expect ? 1u : 0u;
        EXPECT_EQ(wall_log->triggers.size(), expected);
        EXPECT_EQ(sword_log->triggers.size(), expected);
        if (c.expect) {
            EXPECT_EQ(wall_log->triggers[0], "sword");
            EXPECT_EQ(sword_log->triggers[0], "wall");
        }
        sword->transform().SetPosition({0, 0});
        local.RunFor(0.1f);
        sword->transform().SetPosition({5, 0});
        local.RunFor(0.1f);
        EXPECT_EQ(wall_log->triggers.size(), 2 * expected);
        EXPECT_TRUE(wall_log->collisions.empty());
    }
}

TEST_F(PhysicsTest, FallingBodyPassesThroughATriggerAndADisabledCollider) {
    SceneObject* zone = Box("zone", {0, 0}, {4, 1}, true);
    auto* zone_log = zone->AddComponent<ContactLog>();
    SceneObject* floor = Box("floor", {0, -3}, {4, 1});
    auto* floor_log = floor->AddComponent<ContactLog>();
    floor->GetComponent<BoxCollider2D>()->SetEnabled(false);
    SceneObject* crate = Box("crate", {0, 2}, {1, 1});
    Body(crate);
    rt.RunFor(2.0f);
    EXPECT_LT(crate->transform().position().y, -5.0f);
    EXPECT_EQ(zone_log->triggers, std::vector<std::string>{"crate"});
    EXPECT_TRUE(zone_log->collisions.empty());
    EXPECT_TRUE(floor_log->collisions.empty());
    EXPECT_TRUE(floor_log->triggers.empty());

    // Enabled again, the floor catches the next crate.
    floor->GetComponent<BoxCollider2D>()->SetEnabled(true);
    SceneObject* second = Box("second", {0, -1}, {1, 1});
    Body(second);
    rt.RunFor(1.0f);
    EXPECT_NEAR(second->transform().position().y, -2.0f, 0.05f);
    EXPECT_EQ(floor_log->collisions.size(), 1u);
}

TEST_F(PhysicsTest, ChildCollidersShapeTheParentBody) {
    SceneObject* ground = Box("ground", {0, 0}, {10, 1});
    SceneObject* cart = SceneObject::Create("cart");
    cart->transform().SetPosition({0, 5});
    Body(cart);
    SceneObject* wheel = SceneObject::Create("wheel", cart);
    wheel->transform().SetLocalPosition({0, -1});
    wheel->transform().SetLocalScale({2, 2, 1});
    auto* c = wheel->AddComponent<BoxCollider2D>();
    c->size = {0.5f, 0.5f};
    rt.RunFor(3.0f);
    // The wheel (1 x 1 after its scale) rests on the ground top at 0.5, one unit under the cart.
    EXPECT_NEAR(cart->transform().position().y, 2.0f, 0.05f);
    EXPECT_NEAR(wheel->transform().position().y, 1.0f, 0.05f);
    EXPECT_EQ(c->attachedRigidbody(), cart->GetComponent<Rigidbody2D>());
    EXPECT_EQ(ground->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
}

// The callee may destroy anything, at once or at the end of the frame;
// contacts of what went are not delivered, and the world carries on.
class Destroyer : public Component {
public:
    bool now = true;
    bool destroy_self = false;
    int* calls = nullptr;  // outside, since the destroyer may go itself
    void Hit(SceneObject& other) {
        ++*calls;
        SceneObject* doomed = destroy_self ? &gameObject() : &other;
        if (now)
            Runtime::Current().DestroyNow(doomed);
        else
            Destroy(doomed);
    }
    void OnCollisionEnter2D(const Collision2D& c) override { Hit(*c.gameObject); }
    void OnTriggerEnter2D(Collider2D& other) override { Hit(other.gameObject()); }
};

TEST_F(PhysicsTest, DestroyingFromAContactCallbackIsSafe) {
    struct Case {
        const char* name;
        bool now;
        bool destroy_self;
        bool trigger;
    } cases[] = {
        {"ground destroys each crate at once", true, false, false},
        {"ground destroys each crate at the end of the frame", false, false, false},
        {"trigger destroys itself at once", true, true, true},
        {"trigger destroys itself at the end of the frame", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime local;
        SceneObject* ground = Box("ground", {0, 0}, {20, 1}, c.trigger);
        int calls = 0;
        auto* d = ground->AddComponent<Destroyer>();
        d->now = c.now;
        d->destroy_self = c.destroy_self;
        d->calls = &calls;
        Ref<ContactLog> after(ground->AddComponent<ContactLog>());  // called after the destroyer
        std::vector<Ref<SceneObject>> crates;
        std::vector<Ref<ContactLog>> crate_logs;
        for (int i = 0; i < 3; ++i) {
            // All three land in the same step, so their contacts are delivered together.
            SceneObject* crate = Box("crate" + std::to_string(i), {-4.0f + 4 * i, 2}, {1, 1});
            Body(crate);
            crate_logs.emplace_back(crate->AddComponent<ContactLog>());
            crates.emplace_back(crate);
        }
        Ref<SceneObject> ground_ref(ground);
        local.RunFor(2.0f);
        if (c.destroy_self) {
            EXPECT_FALSE(ground_ref);
            EXPECT_EQ(calls, 1);  // the later contacts were with an object on its way out
            for (size_t i = 0; i < crates.size(); ++i) {
                ASSERT_TRUE(crates[i]);
                EXPECT_LT(crates[i]->transform().position().y, -5.0f);  // they fall on through
                EXPECT_TRUE(crate_logs[i]->triggers.empty());
            }
        } else {
            EXPECT_TRUE(ground_ref);
            EXPECT_EQ(calls, 3);
            for (auto& crate : crates) EXPECT_FALSE(crate);
            // Whatever came after the destroyer on the ground heard of no destroyed crate.
            EXPECT_TRUE(after->collisions.empty());
        }
        local.RunFor(0.5f);  // the world steps on without the bodies that went
    }
}

TEST_F(PhysicsTest, OverlapPointAllTestsEachEnabledColliderTurnedAndScaled) {
    SceneObject* stage = SceneObject::Create("stage");
    stage->transform().SetPosition({10, 0});
    stage->transform().SetLocalScale({2, 2, 1});
    SceneObject* door = Box("door", {0, 0}, {2, 1});
    door->SetParent(stage, false);
    door->transform().SetLocalPosition({1, 0});
    door->transform().SetLocalEulerZ(90);  // world: centred at (12, 0), 2 wide and 4 high
    SceneObject* lamp = Box("lamp", {12, 1.5f}, {1, 1}, true);
    lamp->GetComponent<BoxCollider2D>()->offset = {0, 0.5f};  // covers y 1.5 .. 2.5
    SceneObject* off = Box("off", {12, 0}, {10, 10});
    off->GetComponent<BoxCollider2D>()->SetEnabled(false);
    SceneObject* hidden = Box("hidden", {12, 0}, {10, 10});
    hidden->SetActive(false);
    SceneObject* flat = Box("flat", {12, 0}, {10, 10});
    flat->transform().SetLocalScale({0, 1, 1});
    SceneObject* frozen = Box("frozen", {12, 0}, {10, 10});
    Body(frozen)->simulated = false;

    auto names = [](Vec2 p) {
        std::vector<std::string> out;
        for (Collider2D* c : Physics2D::OverlapPointAll(p)) out.push_back(c->gameObject().name);
        return out;
    };
    using Names = std::vector<std::string>;
    struct Case {
        Vec2 point;
        Names expected;
    } cases[] = {
        {{12, 0}, {"door"}},       {{12.4f, 1.9f}, {"door", "lamp"}},
        {{12.4f, 2.1f}, {"lamp"}}, {{12.9f, 1.9f}, {"door"}},
        {{13.1f, 0}, {}},         // beyond the turned door's width
        {{12, -1.9f}, {"door"}},  // inside its height, which the turn made 4
        {{12, 2.6f}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(names(c.point), c.expected) << c.point.x << ", " << c.point.y;

    ColliderBox box = door->GetComponent<Collider2D>()->worldBox();
    EXPECT_NEAR(box.center.x, 12, 1e-4);
    EXPECT_NEAR(box.halfSize.x, 2, 1e-4);
    EXPECT_NEAR(box.halfSize.y, 1, 1e-4);
    EXPECT_FLOAT_EQ(box.angle, 90);
}

TEST_F(PhysicsTest, BoxColliderTakesTheSpriteSizeUnlessGivenOne) {
    auto sprite = std::make_shared<Sprite>();
    sprite->pixel_size = {200, 100};
    sprite->pixels_per_unit = 100;
    sprite->pivot = {0, 0};
    SceneObject* fade = SceneObject::Create("fade");
    fade->AddComponent<SpriteRenderer>()->sprite = sprite;
    auto* fitted = fade->AddComponent<BoxCollider2D>();
    EXPECT_EQ(fitted->size, (Vec2{2, 1}));
    EXPECT_EQ(fitted->offset, (Vec2{1, 0.5f}));

    SceneObject* given = SceneObject::Create("given");
    given->SetActive(false);
    given->AddComponent<SpriteRenderer>()->sprite = sprite;
    auto* sized = given->AddComponent<BoxCollider2D>();
    sized->size = {3, 3};
    given->SetActive(true);
    EXPECT_EQ(sized->size, (Vec2{3, 3}));

    auto* bare = SceneObject::Create("bare")->AddComponent<BoxCollider2D>();
    EXPECT_EQ(bare->size, (Vec2{1, 1}));
}

TEST_F(PhysicsTest, TemplatesNameBodyTypes) {
    const TypeInfo* type = ComponentRegistry::Instance().Find("Rigidbody2D");
    ASSERT_NE(type, nullptr);
    ASSERT_NE(ComponentRegistry::Instance().Find("BoxCollider2D"), nullptr);
    SceneObject* o = SceneObject::Create("body");
    auto* rb = Body(o);
    FakeBindContext ctx;
    ctx.self = o;
    Value v;
    v.kind = Value::Kind::Scalar;
    v.scalar = "kinematic";
    EXPECT_TRUE(type->fields.at("bodyType").read(*rb, v, ctx));
    EXPECT_EQ(rb->bodyType, RigidbodyType2D::Kinematic);
    v.scalar = "flying";
    v.where = "stage.yaml: components[0].bodyType";
    EXPECT_FALSE(type->fields.at("bodyType").read(*rb, v, ctx));
    EXPECT_EQ(ctx.errors,
              std::vector<std::string>{"stage.yaml: components[0].bodyType: expected a body type: "
                                       "dynamic, kinematic or static, found 'flying'"});
}

}  // namespace
