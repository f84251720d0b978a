#pragma once
// A fourth-floor room along the corridor: its wooden door opens onto the
// room with the screw-key box.
#include "engine/Reflect.h"
#include "murk_b/4F/WoodDoorRoom.h"
#include "murk_b/StageId.h"

namespace Quenmark::Murkhold {

class Room_4f_2_ex : public WoodDoorRoom {
public:
    Room_4f_2_ex() : WoodDoorRoom(StageId::SCREWBOX_ROOM) {}

    static void Reflect(engine::Binder& b) { WoodDoorRoom::Reflect(b); }
};

}  // namespace Quenmark::Murkhold
