/*
 * Forwards gravity calls and point queries to the current PhysicsWorld2D.
 */
#include "engine/Physics2D.h"

#include "PhysicsWorld2D.h"

namespace engine {

Vec2 Physics2D::gravity() {
    return PhysicsWorld2D::Current().gravity();
}
void Physics2D::SetGravity(Vec2 g) {
    PhysicsWorld2D::Current().SetGravity(g);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 world) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : PhysicsWorld2D::Current().Colliders()) {
        const Rigidbody2D* rb = c->attachedRigidbody();
        // A collider on a body that is not simulated is left out; one without a body is still
        // tested.
        if (rb && !rb->simulated) continue;
        if (c->OverlapPoint(world)) out.push_back(c);
    }
    return out;
}

}  // namespace engine
