#pragma once
// The chapel's great door between the nave and the chapel's front: the
// latch clicks, then the heavy leaf swings (sounds from its animation).
#include "engine/Reflect.h"
#include "murk_b/common/OpeningDoor.h"

namespace Quenmark::Murkhold {

class ChapelDoorController : public OpeningDoor {
public:
    // Animation events of the opening.
    void Event_Open();
    void Event_LargeOpen();

    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
