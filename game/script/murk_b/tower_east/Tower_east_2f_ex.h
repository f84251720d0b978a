#pragma once
// The east tower's second-floor landing. The stairs end here; the door
// (a TowerDoorController) opens onto the room with the vase shelf.
#include "engine/Reflect.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Tower_east_2f_ex : public StageObject {
public:
    static void Reflect(engine::Binder& b) { StageObject::Reflect(b); }
};

}  // namespace Quenmark::Murkhold
