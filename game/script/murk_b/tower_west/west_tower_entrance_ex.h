#pragma once
// The west tower's entrance, where the pickaxe lies among the junk. The
// tower door (a TowerDoorController) opens onto the first floor.
#include "engine/Reflect.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class west_tower_entrance_ex : public StageObject {
public:
    static void Reflect(engine::Binder& b) { StageObject::Reflect(b); }
};

}  // namespace Quenmark::Murkhold
