#pragma once
// The zombie capsule's lift, between the fourth-floor capsule room and
// Kako's rooftop. Its lever at either end sends the capsule the same way: a
// pause, then the ride with the lift's hum.
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class CapsuleLift {
public:
    static constexpr float RIDE_DELAY = 0.5f;
    static constexpr float RIDE_TIME = 3.0f;

    // Sends the capsule to world height `y`; `arrived` runs when it gets
    // there, and only while `owner` (the stage script) still exists.
    static void Ride(const engine::Ref<engine::SceneObject>& capsule, float y, engine::Component& owner,
                     std::function<void()> arrived);
};

}  // namespace Quenmark::Murkhold
