#pragma once
// A fourth-floor room along the corridor: its wooden door opens onto the
// ledge outside the building's right wall, where J. Blair clings.
#include "engine/Reflect.h"
#include "murk_b/4F/WoodDoorRoom.h"
#include "murk_b/StageId.h"

namespace Quenmark::Murkhold {

class Room_4f_3_ex : public WoodDoorRoom {
public:
    Room_4f_3_ex() : WoodDoorRoom(StageId::OUTSIDE_4F_RIGHT) {}

    static void Reflect(engine::Binder& b) { WoodDoorRoom::Reflect(b); }
};

}  // namespace Quenmark::Murkhold
