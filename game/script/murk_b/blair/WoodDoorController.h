#pragma once
// The wooden door on the chapel's top floor, between the rope and the
// chest room: it creaks open and its latch falls behind the player (sounds
// from its animation).
#include "engine/Reflect.h"
#include "murk_b/common/OpeningDoor.h"

namespace Quenmark::Murkhold {

class WoodDoorController : public OpeningDoor {
public:
    // Animation events of the opening.
    void WoodDoor_open();
    void WoodDoor_lock();

    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
