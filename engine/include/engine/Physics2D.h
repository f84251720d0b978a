#pragma once
// Questions and settings of the 2D physics world of the running game.
#include <vector>

#include "engine/Math.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static Vec2 gravity();  // (0, -9.81) unless set
    static void SetGravity(Vec2 g);
    // Every enabled collider of an active object whose box holds the point,
    // triggers included, in the order they were enabled. Colliders of a body
    // that is not simulated are left out, as they take part in nothing. The
    // tap router picks among them by sorting order.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 world);
};

}  // namespace engine
