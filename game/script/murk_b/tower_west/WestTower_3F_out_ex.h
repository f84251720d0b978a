#pragma once
// The lookout outside the west tower's third floor: the chapel stands far
// off across the water. Nothing to do but look.
#include "engine/Reflect.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class WestTower_3F_out_ex : public StageObject {
public:
    static void Reflect(engine::Binder& b) { StageObject::Reflect(b); }
};

}  // namespace Quenmark::Murkhold
